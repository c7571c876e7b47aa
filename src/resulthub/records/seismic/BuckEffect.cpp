#include "resulthub/records/seismic/BuckEffect.h"

#include "platform/blockstore/CVnBlockFile.h"

namespace VnData {

void BuckEffect::Write(CVnBlockFile* file) const {
    file->WriteData(m_dFactor);
    WriteEffects(file);
}

void BuckEffect::Read(CVnBlockFile* file) {
    if (file->ReadData(m_dFactor)) ReadEffects(file);
}

}  // namespace VnData
