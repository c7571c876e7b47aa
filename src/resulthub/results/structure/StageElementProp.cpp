#include "resulthub/results/structure/StageElementProp.h"

#include <new>

#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/records/containers/ContainerRecords.h"

namespace VnData {

namespace {

// The id and two ends of at least their ints, three text lengths, three
// doubles of their own and the list count.
constexpr std::size_t kEndBytes = 3 * sizeof(int) + 3 * sizeof(unsigned long long) + 4 * sizeof(double) +
                                  sizeof(unsigned long long);
constexpr std::size_t kStageElementPropEntryBytes = sizeof(int) + 2 * kEndBytes;

}  // namespace

void StageElementProp::Write(CVnBlockFile* file) const {
    file->WriteData(static_cast<unsigned long long>(m_mapElementProp.size()));
    for (const auto& [id, properties] : m_mapElementProp) {
        file->WriteData(id);
        properties.Write(file);
    }
}

void StageElementProp::Read(CVnBlockFile* file) {
    unsigned long long count = 0;
    if (!vncontainer::ReadCount(file, count, kStageElementPropEntryBytes)) return;
    vncontainer::ReadValueEntries(file, m_mapElementProp, count,
                                  [file](ElementProp& properties) { return properties.Read(file); });
}

bool StageElementProp::Find(unsigned element, bool left, SectionProperty& out) const {
    const auto found = m_mapElementProp.find(static_cast<int>(element));
    if (found == m_mapElementProp.end()) return false;
    out = left ? found->second.m_LeftProp : found->second.m_RightProp;
    return true;
}

CVnDataBlock* StageElementProp::createStageElementProp() { return new (std::nothrow) StageElementProp; }

}  // namespace VnData
