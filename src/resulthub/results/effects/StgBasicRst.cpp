#include "resulthub/results/effects/StgBasicRst.h"

#include <cstdint>
#include <cstring>
#include <iterator>
#include <new>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/records/containers/ContainerRecords.h"
#include "resulthub/results/forces/DispPair.h"
#include "resulthub/results/effects/ElementEffect.h"
#include "resulthub/results/effects/ElementSimpleEffect.h"
#include "resulthub/results/forces/ForcePair.h"

namespace VnData {

namespace {

// The least bytes of one stored entry of each map: key and record.
constexpr std::size_t kStgBasicRstElementBytes = sizeof(int) + 3 * sizeof(int) + 24 * sizeof(double) +
                                      sizeof(unsigned long long) + 2 * sizeof(int);
constexpr std::size_t kSupportBytes = sizeof(int) + SupportRst::kRawBytes;
constexpr std::size_t kReactionBytes = 2 * sizeof(int) + 12 * sizeof(double);
constexpr std::size_t kLayerShearBytes = 2 * sizeof(unsigned long long);

template <class Record>
void WriteMap(CVnBlockFile* file, const std::map<int, Record>& records) {
    file->WriteData(static_cast<unsigned long long>(records.size()));
    // A large block's records lie far apart in memory, and stepping through
    // the map waits for every entry in turn. The entry after next is
    // fetched while this one is written, with the map's links just before
    // it, which the step to the one after reads. Entries made one after
    // another mostly lie at one distance from each other: while two steps
    // in a row have gone the same distance, the entry that many distances
    // further on is fetched too, so that memory is read ahead of the steps
    // instead of one entry at a time. A fetch is only a hint: a wrong
    // address costs a wasted read, never a fault.
    constexpr std::intptr_t kStridesAhead = 12;
    const auto fetchAt = [](std::uintptr_t entry) {
        // An address, not a pointer into the entry: the links lie outside it.
        const std::uintptr_t first = entry - 64;
        for (std::uintptr_t line = 0; line < sizeof(std::pair<const int, Record>) + 64; line += 64) {
            __builtin_prefetch(reinterpret_cast<const void*>(first + line));
        }
    };
    const auto address = [](const std::pair<const int, Record>& entry) {
        return reinterpret_cast<std::uintptr_t>(&entry);
    };
    auto ahead = records.begin();
    if (ahead != records.end() && ++ahead != records.end()) fetchAt(address(*ahead));
    std::uintptr_t last = 0;
    std::intptr_t lastStride = 0;
    for (auto entry = records.begin(); entry != records.end(); ++entry) {
        if (ahead != records.end() && ++ahead != records.end()) fetchAt(address(*ahead));
        const std::uintptr_t here = address(*entry);
        const auto stride = static_cast<std::intptr_t>(here - last);
        if (stride == lastStride) fetchAt(here + static_cast<std::uintptr_t>(stride * kStridesAhead));
        last = here;
        lastStride = stride;
        file->WriteData(entry->first);
        entry->second.Write(file);
    }
}

// A record just placed in the map, which the map drops when the read fails.
template <class Record>
bool StgBasicRstReadNewRecord(Record& record, CVnBlockFile* file) {
    if constexpr (requires { record.ReadFresh(file); }) {
        if (!record.ReadFresh(file)) file->MarkFailed();
        return !file->IsFailed();
    } else {
        return vncontainer::ReadRecord(record, file);
    }
}

// Plain element results that come in ascending id after the map's last,
// taken straight from the payload, up to count of them; the number taken.
unsigned long long TakePlainElements(CVnBlockFile* file, std::map<int, EleRst>& records, unsigned long long count) {
    constexpr std::size_t entryBytes = sizeof(int) + EleRst::kPlainBytes;
    const std::vector<BYTE>& payload = file->GetPayload();
    std::size_t position = static_cast<std::size_t>(file->GetPosition());
    unsigned long long taken = 0;
    for (; taken < count && position <= payload.size() && payload.size() - position >= entryBytes; ++taken) {
        const BYTE* entry = payload.data() + position;
        int id = 0;
        std::memcpy(&id, entry, sizeof(id));
        if (!EleRst::IsPlain(entry + sizeof(id)) || (!records.empty() && records.rbegin()->first >= id)) break;
        records.emplace_hint(records.end(), std::piecewise_construct, std::forward_as_tuple(id),
                             std::forward_as_tuple(entry + sizeof(id)));
        position += entryBytes;
    }
    if (taken > 0) file->Seek(static_cast<LONGLONG>(position), CFile::begin);
    return taken;
}

// Each entry read replaces the record of its key.
template <class Record>
bool ReadMap(CVnBlockFile* file, std::map<int, Record>& records, std::size_t entryBytes) {
    unsigned long long count = 0;
    if (!file->ReadData(count) || !vncontainer::CheckCount(file, count, entryBytes)) return false;
    for (unsigned long long i = 0; i < count; ++i) {
        if constexpr (std::is_same_v<Record, EleRst>) {
            i += TakePlainElements(file, records, count - i);
            if (i == count) break;
        }
        int id = 0;
        if (!file->ReadData(id)) return false;
        // Stored in ascending key: a new key goes last, in constant time, and
        // its record is read where it lies. A failed read leaves a partly
        // read record, but the caller then drops the whole map.
        if (records.empty() || records.rbegin()->first < id) {
            const auto placed = records.emplace_hint(records.end(), std::piecewise_construct,
                                                     std::forward_as_tuple(id), std::forward_as_tuple());
            if (!StgBasicRstReadNewRecord(placed->second, file)) return false;
            continue;
        }
        Record record;
        if (!vncontainer::ReadRecord(record, file)) return false;
        records.insert_or_assign(id, std::move(record));
    }
    return true;
}

bool ReadLayerShears(CVnBlockFile* file, std::map<CString, CompNodeLayerShear>& shears) {
    unsigned long long count = 0;
    if (!file->ReadData(count) || !vncontainer::CheckCount(file, count, kLayerShearBytes)) return false;
    for (unsigned long long i = 0; i < count; ++i) {
        CString name;
        CompNodeLayerShear record;
        if (!file->ReadData(name) || !vncontainer::ReadRecord(record, file)) return false;
        shears[name] = std::move(record);
    }
    return true;
}

// Adds the other's records to those this map also holds, or takes a copy
// of the other's map when this one is empty.
template <class Record>
void AddRecords(std::map<int, Record>& own, const std::map<int, Record>& other) {
    if (own.empty()) {
        own = other;
        return;
    }
    for (auto& [id, record] : own) {
        const auto found = other.find(id);
        if (found != other.end()) record += found->second;
    }
}

template <class Record>
void SubtractRecords(std::map<int, Record>& own, const std::map<int, Record>& other) {
    for (auto& [id, record] : own) {
        const auto found = other.find(id);
        if (found != other.end()) record -= found->second;
    }
}

}  // namespace

StgBasicRst::~StgBasicRst() = default;

CVnDataBlock* StgBasicRst::createStgBasicRst() { return new (std::nothrow) StgBasicRst; }

void StgBasicRst::Write(CVnBlockFile* file) const {
    file->WriteData(m_nSolverInfo);
    WriteMap(file, m_mapElements);
    WriteMap(file, m_mapSupports);
    WriteMap(file, m_mapReactions);
    file->WriteData(static_cast<unsigned long long>(m_mapLayerShears.size()));
    for (const auto& [name, shears] : m_mapLayerShears) {
        file->WriteData(name);
        shears.Write(file);
    }
}

void StgBasicRst::Read(CVnBlockFile* file) {
    int solverInfo = 0;
    std::map<int, EleRst> elements = m_mapElements;
    std::map<int, SupportRst> supports = m_mapSupports;
    std::map<int, ReactionRst> reactions = m_mapReactions;
    std::map<CString, CompNodeLayerShear> shears = m_mapLayerShears;
    if (!file->ReadData(solverInfo) || !ReadMap(file, elements, kStgBasicRstElementBytes) ||
        !ReadMap(file, supports, kSupportBytes) || !ReadMap(file, reactions, kReactionBytes) ||
        !ReadLayerShears(file, shears)) {
        return;
    }
    m_nSolverInfo = solverInfo;
    m_mapElements = std::move(elements);
    m_mapSupports = std::move(supports);
    m_mapReactions = std::move(reactions);
    m_mapLayerShears = std::move(shears);
}

bool StgBasicRst::GetElementResult(int element, EleRst& out) const {
    const auto found = m_mapElements.find(element);
    if (found == m_mapElements.end()) return false;
    out = found->second;
    return true;
}

bool StgBasicRst::UpdateElementSubEffect(int element, const std::vector<SectionForce>& subForces) {
    const auto found = m_mapElements.find(element);
    if (found == m_mapElements.end()) return false;
    found->second.m_vecSubForces = subForces;
    return true;
}

bool StgBasicRst::GetElementForce(unsigned int element, ForcePair& pair) const {
    const int id = static_cast<int>(element);
    const auto found = m_mapElements.find(id);
    if (found != m_mapElements.end()) {
        found->second.GetForce(pair);
        return true;
    }
    const auto support = m_mapSupports.find(id);
    if (support == m_mapSupports.end()) return false;
    support->second.GetForce(pair.first);
    pair.second = pair.first;
    return true;
}

bool StgBasicRst::GetElementDisplace(int element, DispPair& pair) const {
    const auto found = m_mapElements.find(element);
    if (found == m_mapElements.end()) return false;
    found->second.GetDisplace(pair);
    return true;
}

bool StgBasicRst::GetElementEffect(int element, bool forces, ElementEffect& effect) const {
    const auto found = m_mapElements.find(element);
    if (found == m_mapElements.end()) return false;
    effect.SetEffect(forces, found->second);
    return true;
}

bool StgBasicRst::GetElementSubSectEffect(int element, int subSection, ElementEffect& effect) const {
    const auto found = m_mapElements.find(element);
    if (found == m_mapElements.end()) return false;
    bool matched = false;
    for (const SectionForce& subForce : found->second.m_vecSubForces) {
        if (subForce.m_nID != subSection) continue;
        ForcePair pair;
        subForce.GetForcePair(pair);
        ElementSimpleEffect state;
        state.SetForce(pair, true);
        effect.Clear();
        effect.SetSimpleEffect(state);
        matched = true;
    }
    return matched;
}

bool StgBasicRst::GetNodeForce(int node, Force& out) const {
    const auto found = m_mapReactions.find(node);
    if (found == m_mapReactions.end()) return false;
    found->second.GetForce(out);
    return true;
}

bool StgBasicRst::GetNodeDisplace(int node, Displace& out) const {
    const auto found = m_mapReactions.find(node);
    if (found == m_mapReactions.end()) return false;
    found->second.GetDisplace(out);
    return true;
}

bool StgBasicRst::GetNodeEffect(int node, ReactionRst& out) const {
    const auto found = m_mapReactions.find(node);
    if (found == m_mapReactions.end()) return false;
    out = found->second;
    return true;
}

void StgBasicRst::GetSupportList(std::vector<unsigned int>& nodes) const {
    nodes.clear();
    for (const auto& entry : m_mapReactions) nodes.push_back(static_cast<unsigned int>(entry.second.m_nNodeID));
}

double StgBasicRst::GetLayerShear(const CString& component, int node, int subSection) const {
    const auto found = m_mapLayerShears.find(component);
    return found != m_mapLayerShears.end() ? found->second.GetLayerShear(node, subSection) : 0.0;
}

double StgBasicRst::GetElementLayerShear(int element, int subSection) const {
    const auto found = m_mapElements.find(element);
    double left = 0.0;
    double right = 0.0;
    if (found == m_mapElements.end() || !found->second.GetElementLayerShear(subSection, left, right)) return 0.0;
    return left;
}

bool StgBasicRst::GetLayerShearLoad(int element, int subSection, double& left, double& right) const {
    const auto found = m_mapElements.find(element);
    if (found == m_mapElements.end()) return false;
    const auto load = [subSection](const std::map<int, double>& loads) {
        const auto entry = loads.find(subSection);
        return entry != loads.end() ? entry->second : 0.0;
    };
    left = load(found->second.m_mapShearLoad[0]);
    right = load(found->second.m_mapShearLoad[1]);
    return true;
}

void StgBasicRst::Abs() {
    for (auto& entry : m_mapElements) entry.second.Abs();
    for (auto& entry : m_mapSupports) entry.second.Abs();
    for (auto& entry : m_mapReactions) entry.second.Abs();
}

StgBasicRst& StgBasicRst::operator+=(const StgBasicRst& other) {
    AddRecords(m_mapElements, other.m_mapElements);
    AddRecords(m_mapSupports, other.m_mapSupports);
    AddRecords(m_mapReactions, other.m_mapReactions);
    return *this;
}

StgBasicRst& StgBasicRst::operator-=(const StgBasicRst& other) {
    SubtractRecords(m_mapElements, other.m_mapElements);
    SubtractRecords(m_mapSupports, other.m_mapSupports);
    SubtractRecords(m_mapReactions, other.m_mapReactions);
    return *this;
}

void StgBasicRst::Print() const {
    for (const auto& entry : m_mapElements) {
        entry.second.Print(true);
        entry.second.Print(false);
    }
}

void StgBasicRst::Print(const std::vector<int>& elements) const {
    for (const int element : elements) {
        const auto found = m_mapElements.find(element);
        if (found == m_mapElements.end()) continue;
        found->second.Print(true);
        found->second.Print(false);
    }
}

}  // namespace VnData
