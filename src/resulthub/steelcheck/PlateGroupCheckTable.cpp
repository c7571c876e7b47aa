#include "resulthub/steelcheck/PlateGroupCheckTable.h"

#include <algorithm>

#include "resulthub/records/steel/SteelSectionRecords.h"

namespace {

constexpr double PlateGroupCheckTableLow = -1e30;
constexpr double PlateGroupCheckTableHigh = 1e10;

}  // namespace

PlateGroupCheckTable::PlateGroupCheckTable(int groups, bool startHigh)
    : m_nGroups(groups < 0 ? 0 : groups), m_dStart(startHigh ? PlateGroupCheckTableHigh : PlateGroupCheckTableLow) {}

PlateGroupCheckTable::Entry* PlateGroupCheckTable::Find(const CString& plate, int group) {
    if (group < 0 || group >= m_nGroups) return nullptr;
    auto found = m_mapPlate.find(plate);
    if (found == m_mapPlate.end()) {
        std::vector<Entry> row(static_cast<std::size_t>(m_nGroups));
        for (int g = 0; g < m_nGroups; ++g) {
            row[static_cast<std::size_t>(g)].m_dCoefficient = m_dStart;
            row[static_cast<std::size_t>(g)].m_nGroup = g;
        }
        found = m_mapPlate.emplace(plate, std::move(row)).first;
    }
    return &found->second[static_cast<std::size_t>(group)];
}

bool PlateGroupCheckTable::UpdateMin(const CString& plate, double value, int group) {
    const bool known = m_mapPlate.count(plate) > 0;
    Entry* entry = Find(plate, group);
    if (!entry) return false;
    if (known && value >= entry->m_dCoefficient) return false;
    entry->m_dCoefficient = value;
    return true;
}

void PlateGroupCheckTable::SetCoefficient(const CString& plate, double value, int group) {
    if (Entry* entry = Find(plate, group)) entry->m_dCoefficient = value;
}

void PlateGroupCheckTable::SetValue1(const CString& plate, double value, int group) {
    if (Entry* entry = Find(plate, group)) entry->m_dValue1 = value;
}

void PlateGroupCheckTable::SetValue2(const CString& plate, double value, int group) {
    if (Entry* entry = Find(plate, group)) entry->m_dValue2 = value;
}

void PlateGroupCheckTable::SetValue4(const CString& plate, double value, int group) {
    if (Entry* entry = Find(plate, group)) entry->m_dValue4 = value;
}

void PlateGroupCheckTable::SetValue5(const CString& plate, double value, int group) {
    if (Entry* entry = Find(plate, group)) entry->m_dValue5 = value;
}

void PlateGroupCheckTable::SetFlag(const CString& plate, int flag, int group) {
    if (Entry* entry = Find(plate, group)) entry->m_nFlag = flag;
}

void PlateGroupCheckTable::SetValue6(const CString& plate, double value, int group) {
    if (Entry* entry = Find(plate, group)) entry->m_dValue6 = value;
}

void PlateGroupCheckTable::SetValue7(const CString& plate, double value, int group) {
    if (Entry* entry = Find(plate, group)) entry->m_dValue7 = value;
}

std::vector<PlateGroupCheckTable::Entry> PlateGroupCheckTable::SetEntries(const CString& plate) const {
    std::vector<Entry> entries;
    const auto found = m_mapPlate.find(plate);
    if (found == m_mapPlate.end()) return entries;
    for (const Entry& entry : found->second) {
        if (entry.m_dCoefficient != m_dStart) entries.push_back(entry);
    }
    return entries;
}

std::vector<PlateGroupCheckTable::Entry> PlateGroupCheckTable::SortEntries(const CString& plate) const {
    std::vector<Entry> entries = SetEntries(plate);
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.m_dCoefficient > b.m_dCoefficient; });
    return entries;
}

std::vector<PlateGroupCheckTable::Entry> PlateGroupCheckTable::SortByFirstRatio(const CString& plate) const {
    std::vector<Entry> entries = SetEntries(plate);
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return VnData::OrderingRatio(a.m_dValue7, a.m_dValue6) < VnData::OrderingRatio(b.m_dValue7, b.m_dValue6);
    });
    return entries;
}

std::vector<PlateGroupCheckTable::Entry> PlateGroupCheckTable::SortBySecondRatio(const CString& plate) const {
    std::vector<Entry> entries = SetEntries(plate);
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return VnData::OrderingRatio(a.m_dValue5, a.m_dValue4) > VnData::OrderingRatio(b.m_dValue5, b.m_dValue4);
    });
    return entries;
}

std::vector<CString> PlateGroupCheckTable::GetPlates() const {
    std::vector<CString> plates;
    for (const auto& [name, row] : m_mapPlate) plates.push_back(name);
    return plates;
}
