#include "resulthub/records/strengths/LatticeStrength.h"

#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/records/containers/ContainerRecords.h"

namespace VnData {

namespace {

// A section number and the smallest stored record.
constexpr std::size_t kEntryBytes = sizeof(int) + NormalStrength::kStoredBytes;

}  // namespace

void LatticeStrength::Write(CVnBlockFile* file) const {
    vncontainer::WriteValueMap(file, m_mapStrength, [file](const NormalStrength& record) { record.Write(file); });
}

bool LatticeStrength::Read(CVnBlockFile* file) {
    m_mapStrength.clear();
    return vncontainer::ReadValueMap(file, m_mapStrength, kEntryBytes,
                                     [file](NormalStrength& record) { return record.Read(file); });
}

bool LatticeStrength::Find(int section, NormalStrength& out) const {
    const auto found = m_mapStrength.find(section);
    if (found == m_mapStrength.end()) return false;
    out = found->second;
    return true;
}

}  // namespace VnData
