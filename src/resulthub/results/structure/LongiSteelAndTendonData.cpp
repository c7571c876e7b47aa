#include "resulthub/results/structure/LongiSteelAndTendonData.h"

#include "platform/blockstore/CVnBlockFile.h"

namespace VnData {

void LongiSteelAndTendonData::Write(CVnBlockFile* file) const { m_data.Write(file); }

void LongiSteelAndTendonData::Read(CVnBlockFile* file) {
    if (!m_data.Read(file)) file->MarkFailed();
}

void LongiSteelAndTendonData::Print() const { m_data.Print(); }

}  // namespace VnData
