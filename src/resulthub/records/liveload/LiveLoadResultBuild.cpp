// The operations with which the solver fills and combines live-load
// results: concurrent records, layer shears, load numbers, lane counters
// and discount, and the merge of the results of several load cases.
#include "resulthub/records/liveload/LiveLoadResult.h"
#include "resulthub/results/forces/Force.h"

namespace VnData {

namespace {

// Every record of the key takes the value at the chosen end; a new record
// of the key is appended when none held it.
template <class Record, class SetValue>
void AddLiveConcurrencyValue(std::vector<Record>& records, const Record& key, SetValue setValue) {
    bool matched = false;
    for (Record& record : records) {
        if (!record.IsThis(key)) continue;
        setValue(record);
        matched = true;
    }
    if (matched) return;
    Record added = key;
    setValue(added);
    records.push_back(added);
}

// An empty vector takes a copy of the other's; vectors of the same length
// merge element by element; vectors of different lengths stay.
template <class Record>
void MergeLiveConcurrencyVectors(std::vector<Record>& mine, const std::vector<Record>& others, bool add) {
    if (mine.empty()) {
        mine = others;
        return;
    }
    if (mine.size() != others.size()) return;
    for (std::size_t i = 0; i < mine.size(); ++i) mine[i].Merge(others[i], add);
}

// Applies op to the entries of this map that the other also holds.
template <class Map, class Op>
void ForLiveCommonKeys(Map& mine, const Map& others, Op op) {
    for (auto& [key, value] : mine) {
        const auto found = others.find(key);
        if (found != others.end()) op(value, found->second);
    }
}

// The whole pair of the other replaces this one when its governing value
// is strictly beyond this one's; a tie keeps this block's.
void EnvelopeLivePair(DPair& mine, const DPair& others, bool maximum, int component) {
    const double value = mine.m_dValue[component];
    const double otherValue = others.m_dValue[component];
    if (maximum ? otherValue > value : otherValue < value) mine = others;
}

}  // namespace

void LiveLoadResult::AddEleConcurrencyShear(int origin, bool maximum, int component, int target, bool left,
                                            const Force& force) {
    if (origin == target) return;
    const ConcurrencyLiveLoadShear key(static_cast<unsigned>(origin), component, maximum ? 1 : 0,
                                       static_cast<unsigned>(target));
    const double shear = force[2];
    AddLiveConcurrencyValue(m_vecConcurrencyShear, key, [&](ConcurrencyLiveLoadShear& record) {
        (left ? record.m_dVL : record.m_dVR) = shear;
    });
}

void LiveLoadResult::AddEleConcurrencyAxialForce(int origin, bool maximum, int target, bool left,
                                                 const Force& force) {
    const ConcurrencyLiveLoadAxialForce key(static_cast<unsigned>(origin), maximum ? 1 : 0,
                                            static_cast<unsigned>(target));
    const double axial = force[2];
    AddLiveConcurrencyValue(m_vecConcurrencyAxialForce, key, [&](ConcurrencyLiveLoadAxialForce& record) {
        (left ? record.m_dNL : record.m_dNR) = axial;
    });
}

void LiveLoadResult::AddLayerShearResult(int element, bool maximum, bool left, bool node,
                                         const std::map<int, double>& values) {
    GetLayerShearResult(maximum, left, node)[element] = values;
}

void LiveLoadResult::SetCaseIndex(int index) {
    for (auto& end : m_mapEleForce)
        for (auto& extreme : end)
            for (auto& map : extreme)
                for (auto& [element, pair] : map) pair.m_nLoadNumber = static_cast<unsigned char>(index);
}

void LiveLoadResult::InitCountOne(EleForceMap& map) {
    for (auto& [element, pair] : map) pair.InitCount();
}

void LiveLoadResult::ClearCountOne(EleForceMap& map) {
    for (auto& [element, pair] : map) pair.ClearCount();
}

void LiveLoadResult::InitCount() {
    for (auto& end : m_mapEleForce)
        for (auto& extreme : end)
            for (auto& map : extreme) InitCountOne(map);
}

void LiveLoadResult::ClearCount() {
    for (auto& end : m_mapEleForce)
        for (auto& extreme : end)
            for (auto& map : extreme) ClearCountOne(map);
}

void LiveLoadResult::DiscountOne(const std::map<int, double>& factors, EleForceMap& map, int component) {
    for (auto& [element, pair] : map) pair.Discount(factors, component);
}

void LiveLoadResult::Discount(const std::map<int, double>& factors) {
    for (auto& end : m_mapEleForce)
        for (auto& extreme : end)
            for (int component = 0; component < 6; ++component) DiscountOne(factors, extreme[component], component);
}

void LiveLoadResult::MergeAdd(const LiveLoadResult& other) {
    for (int end = 0; end < 2; ++end) {
        for (int extreme = 0; extreme < 2; ++extreme) {
            for (int component = 0; component < 6; ++component)
                ForLiveCommonKeys(m_mapEleForce[end][extreme][component], other.m_mapEleForce[end][extreme][component],
                              [](DPair& mine, const DPair& others) { mine += others; });
            for (int k = 0; k < 3; ++k)
                ForLiveCommonKeys(m_mapEleSubSectForce[end][extreme][k], other.m_mapEleSubSectForce[end][extreme][k],
                              [](SubDPair& mine, const SubDPair& others) { mine += others; });
        }
    }
    for (int extreme = 0; extreme < 2; ++extreme) {
        for (int component = 0; component < 6; ++component) {
            const auto add = [](DPairs& mine, const DPairs& others) { mine += others; };
            ForLiveCommonKeys(m_mapNodeDisplace[extreme][component], other.m_mapNodeDisplace[extreme][component], add);
            ForLiveCommonKeys(m_mapNodeForce[extreme][component], other.m_mapNodeForce[extreme][component], add);
        }
        for (int end = 0; end < 2; ++end)
            ForLiveCommonKeys(m_mapLayerShearLoad[extreme][end], other.m_mapLayerShearLoad[extreme][end],
                          [](stdIntDoubleMap& mine, const stdIntDoubleMap& others) {
                              ForLiveCommonKeys(mine, others, [](double& value, double otherValue) { value += otherValue; });
                          });
    }
}

void LiveLoadResult::MergeEnvelope(const LiveLoadResult& other) {
    for (int end = 0; end < 2; ++end) {
        for (int extreme = 0; extreme < 2; ++extreme) {
            const bool maximum = extreme == 0;
            for (int component = 0; component < 6; ++component)
                ForLiveCommonKeys(m_mapEleForce[end][extreme][component], other.m_mapEleForce[end][extreme][component],
                              [&](DPair& mine, const DPair& others) {
                                  EnvelopeLivePair(mine, others, maximum, component);
                              });
            for (int k = 0; k < 3; ++k)
                ForLiveCommonKeys(m_mapEleSubSectForce[end][extreme][k], other.m_mapEleSubSectForce[end][extreme][k],
                              [&](SubDPair& mine, const SubDPair& others) {
                                  if (mine.m_mapForce.size() == others.m_mapForce.size())
                                      mine.MinMax(others, maximum, k);
                              });
        }
    }
    for (int extreme = 0; extreme < 2; ++extreme) {
        const bool maximum = extreme == 0;
        for (int component = 0; component < 6; ++component) {
            const auto envelope = [&](DPairs& mine, const DPairs& others) {
                EnvelopeLivePair(mine.m_Left, others.m_Left, maximum, component);
                EnvelopeLivePair(mine.m_Right, others.m_Right, maximum, component);
            };
            ForLiveCommonKeys(m_mapNodeDisplace[extreme][component], other.m_mapNodeDisplace[extreme][component],
                          envelope);
            ForLiveCommonKeys(m_mapNodeForce[extreme][component], other.m_mapNodeForce[extreme][component], envelope);
        }
        for (int end = 0; end < 2; ++end)
            ForLiveCommonKeys(m_mapLayerShearLoad[extreme][end], other.m_mapLayerShearLoad[extreme][end],
                          [&](stdIntDoubleMap& mine, const stdIntDoubleMap& others) {
                              ForLiveCommonKeys(mine, others, [&](double& value, double otherValue) {
                                  if (maximum ? otherValue > value : otherValue < value) value = otherValue;
                              });
                          });
    }
}

// The element's own layer shears and those at its nodes are results of
// one load case and are not merged.
void LiveLoadResult::Merge(const LiveLoadResult& other, bool add) {
    if (add)
        MergeAdd(other);
    else
        MergeEnvelope(other);
    m_ConcurrencySupportForce.Merge(other.m_ConcurrencySupportForce, add);
    MergeLiveConcurrencyVectors(m_vecConcurrencyAxialForce, other.m_vecConcurrencyAxialForce, add);
    MergeLiveConcurrencyVectors(m_vecConcurrencyShear, other.m_vecConcurrencyShear, add);
}

}  // namespace VnData
