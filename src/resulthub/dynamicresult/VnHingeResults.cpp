#include "resulthub/dynamicresult/VnHingeResults.h"

#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/records/containers/ContainerRecords.h"

namespace VnData {

namespace {

constexpr int kRows = 12;
constexpr int kStateValues = 12;
constexpr int kDisplaceRowsStart = 72;
// The least a stored record takes: its mode and its first 12 values.
constexpr std::size_t kRecordBytes = sizeof(int) + kStateValues * sizeof(double);
// The least a stored element takes: its id and two empty lists.
constexpr std::size_t kVnHingeResultsElementBytes = sizeof(int) + 2 * sizeof(unsigned long long);

// The first value of row k (1 to 12) of the kind, or of the one state in mode 0.
std::size_t RowStart(int mode, int k, bool displace) {
    if (mode == 0 || k < 1 || k > kRows) return 0;
    return static_cast<std::size_t>((displace ? kDisplaceRowsStart : 0) + 6 * (k - 1));
}

template <class Six>
void SetRow(std::array<double, 144>& values, std::size_t start, const Six& six) {
    for (int c = 0; c < 6; ++c) values[start + static_cast<std::size_t>(c)] = six[c];
}

template <class Six>
void GetRow(const std::array<double, 144>& values, std::size_t start, Six& six) {
    for (int c = 0; c < 6; ++c) six[c] = values[start + static_cast<std::size_t>(c)];
}

void WriteList(CVnBlockFile* file, const std::vector<VnHingeTickResult>& records) {
    file->WriteData(static_cast<unsigned long long>(records.size()));
    for (const VnHingeTickResult& record : records) record.Write(file);
}

bool ReadList(CVnBlockFile* file, std::vector<VnHingeTickResult>& records) {
    unsigned long long count = 0;
    if (!vncontainer::ReadCount(file, count, kRecordBytes)) return false;
    records.resize(static_cast<std::size_t>(count));
    for (VnHingeTickResult& record : records) {
        if (!record.Read(file)) return false;
    }
    return true;
}

}  // namespace

void VnHingeTickResult::SetSameForce(const Force& force) {
    SetRow(m_dValue, 0, force);
    m_nMode = 0;
}

void VnHingeTickResult::SetSameDisplace(const Displace& displace) {
    SetRow(m_dValue, 0, displace);
    m_nMode = 0;
}

void VnHingeTickResult::SetForce(int k, const Force& force) {
    if (k < 1 || k > kRows) return;
    if (k > 1) m_nMode = 1;
    SetRow(m_dValue, RowStart(1, k, false), force);
}

void VnHingeTickResult::SetDisplace(int k, const Displace& displace) {
    if (k < 1 || k > kRows) return;
    if (k > 1) m_nMode = 1;
    SetRow(m_dValue, RowStart(1, k, true), displace);
}

void VnHingeTickResult::GetForce(int k, Force& out) const { GetRow(m_dValue, RowStart(m_nMode, k, false), out); }

void VnHingeTickResult::GetDisplace(int k, Displace& out) const {
    GetRow(m_dValue, RowStart(m_nMode, k, true), out);
}

void VnHingeTickResult::Write(CVnBlockFile* file) const {
    file->WriteData(m_nMode);
    file->WriteData(m_dValue.data(), m_nMode != 0 ? static_cast<int>(m_dValue.size()) : kStateValues);
}

bool VnHingeTickResult::Read(CVnBlockFile* file) {
    return file->ReadData(m_nMode) &&
           file->ReadData(m_dValue.data(), m_nMode != 0 ? static_cast<int>(m_dValue.size()) : kStateValues);
}

void VnHingeResult::SetTotalTimeTick(int n) {
    const auto count = static_cast<std::size_t>(n < 0 ? 0 : n);
    m_vecLeft.resize(count);
    m_vecRight.resize(count);
}

bool VnHingeResult::GetForce(bool left, int tick, Force& out) const {
    const std::vector<VnHingeTickResult>& records = left ? m_vecLeft : m_vecRight;
    if (tick < 1 || tick > static_cast<int>(records.size())) return false;
    records[static_cast<std::size_t>(tick - 1)].GetForce(1, out);
    return true;
}

bool VnHingeResult::GetDisplace(bool left, int tick, Displace& out) const {
    const std::vector<VnHingeTickResult>& records = left ? m_vecLeft : m_vecRight;
    if (tick < 1 || tick > static_cast<int>(records.size())) return false;
    records[static_cast<std::size_t>(tick - 1)].GetDisplace(1, out);
    return true;
}

void VnHingeResult::GetDisplace(bool left, std::vector<Displace>& out) const {
    const std::vector<VnHingeTickResult>& records = left ? m_vecLeft : m_vecRight;
    out.assign(records.size(), Displace());
    for (std::size_t i = 0; i < records.size(); ++i) records[i].GetDisplace(1, out[i]);
}

void VnHingeResult::Write(CVnBlockFile* file) const {
    WriteList(file, m_vecLeft);
    WriteList(file, m_vecRight);
}

bool VnHingeResult::Read(CVnBlockFile* file) { return ReadList(file, m_vecLeft) && ReadList(file, m_vecRight); }

void VnHingeResults::Write(CVnBlockFile* file) const {
    file->WriteData(m_nKind);
    file->WriteData(static_cast<unsigned long long>(m_mapElement.size()));
    for (const auto& [element, result] : m_mapElement) {
        file->WriteData(element);
        result.Write(file);
    }
}

void VnHingeResults::Read(CVnBlockFile* file) {
    unsigned long long count = 0;
    if (!file->ReadData(m_nKind) || !vncontainer::ReadCount(file, count, kVnHingeResultsElementBytes)) return;
    for (unsigned long long i = 0; i < count; ++i) {
        int element = 0;
        if (!file->ReadData(element) || !m_mapElement[element].Read(file)) return;
    }
}

template <class Pair, class Setter>
void VnHingeResults::AddTick(int tick, const std::map<int, Pair>& pairs, int totalTicks, Setter set) {
    const bool first = m_mapElement.empty();
    const auto position = static_cast<std::size_t>(tick - 1);
    for (const auto& [element, pair] : pairs) {
        auto found = m_mapElement.find(element);
        if (found == m_mapElement.end()) {
            if (!first) continue;
            found = m_mapElement.emplace(element, VnHingeResult()).first;
            found->second.SetTotalTimeTick(totalTicks);
        }
        VnHingeResult& result = found->second;
        if (tick < 1 || position >= result.m_vecLeft.size()) continue;
        set(result.m_vecLeft[position], pair.first);
        set(result.m_vecRight[position], pair.second);
    }
}

void VnHingeResults::AddForce(int tick, const std::map<int, ForcePair>& forces, int totalTicks) {
    AddTick(tick, forces, totalTicks, [](VnHingeTickResult& record, const Force& force) { record.SetSameForce(force); });
}

void VnHingeResults::AddDisplace(int tick, const std::map<int, DispPair>& displaces, int totalTicks) {
    AddTick(tick, displaces, totalTicks,
            [](VnHingeTickResult& record, const Displace& displace) { record.SetSameDisplace(displace); });
}

const VnHingeResult* VnHingeResults::Find(int element) const {
    const auto found = m_mapElement.find(element);
    return found == m_mapElement.end() ? nullptr : &found->second;
}

bool VnHingeResults::GetForce(unsigned element, bool left, int tick, Force& out) const {
    const VnHingeResult* result = Find(static_cast<int>(element));
    return result && result->GetForce(left, tick, out);
}

bool VnHingeResults::GetDisplace(unsigned element, bool left, int tick, Displace& out) const {
    const VnHingeResult* result = Find(static_cast<int>(element));
    return result && result->GetDisplace(left, tick, out);
}

bool VnHingeResults::GetElementDisplace(int element, bool left, std::vector<Displace>& out) const {
    const VnHingeResult* result = Find(element);
    if (!result) return false;
    result->GetDisplace(left, out);
    return true;
}

}  // namespace VnData
