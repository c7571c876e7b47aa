#include "resulthub/records/seismic/ModalEffect.h"

#include "platform/blockstore/CVnBlockFile.h"

namespace VnData {

void ModalEffect::Write(CVnBlockFile* file) const {
    file->WriteData(m_dFrequency);
    file->WriteData(m_dValue1.data(), static_cast<int>(m_dValue1.size()));
    file->WriteData(m_dValue2.data(), static_cast<int>(m_dValue2.size()));
    WriteEffects(file);
}

void ModalEffect::Read(CVnBlockFile* file) {
    if (!file->ReadData(m_dFrequency) || !file->ReadData(m_dValue1.data(), static_cast<int>(m_dValue1.size())) ||
        !file->ReadData(m_dValue2.data(), static_cast<int>(m_dValue2.size())))
        return;
    ReadEffects(file);
}

}  // namespace VnData
