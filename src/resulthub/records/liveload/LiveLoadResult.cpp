#include "resulthub/records/liveload/LiveLoadResult.h"

#include "resulthub/records/containers/UnbuiltForm.h"
#include "resulthub/results/forces/ForcePair.h"

namespace VnData {

void LiveLoadResult::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void LiveLoadResult::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

namespace {

template <typename Map, std::size_t N>
const Map* TableOf(const std::array<Map, N>& tables, std::size_t index) {
    if (index >= N || tables[index].empty()) return nullptr;
    return &tables[index];
}

bool IsComponent(int component) { return component >= 0 && component < 6; }

}  // namespace

const std::map<int, DPair>* LiveLoadResult::GetEleForce(bool left, bool maximum, int component) const {
    if (!IsComponent(component)) return nullptr;
    return TableOf(m_mapEleForce, 12 * (maximum ? 0 : 1) + 6 * (left ? 0 : 1) + component);
}

const std::map<int, DPairs>* LiveLoadResult::GetNodeDisplace(bool maximum, int component) const {
    if (!IsComponent(component)) return nullptr;
    return TableOf(m_mapNodeDisplace, 6 * (maximum ? 0 : 1) + component);
}

const std::map<int, DPairs>* LiveLoadResult::GetNodeForce(bool maximum, int component) const {
    if (!IsComponent(component)) return nullptr;
    return TableOf(m_mapNodeForce, 6 * (maximum ? 0 : 1) + component);
}

namespace {

double LayerValue(const std::map<int, stdIntDoubleMap>& table, int element, int layer) {
    const auto entry = table.find(element);
    if (entry == table.end()) return 0.0;
    const auto value = entry->second.find(layer);
    return value != entry->second.end() ? value->second : 0.0;
}

std::size_t ExtremeAndEnd(bool maximum, bool left) { return 2 * (maximum ? 0 : 1) + (left ? 0 : 1); }

}  // namespace

double LiveLoadResult::GetLayerShear(int element, bool maximum, bool left, bool node, int layer) const {
    if (!node) return LayerValue(m_mapEleLayerShear[maximum ? 0 : 1], element, layer);
    return LayerValue(m_mapNodeLayerShear[ExtremeAndEnd(maximum, left)], element, layer);
}

double LiveLoadResult::GetLayerShearLoad(int element, bool maximum, bool left, int layer) const {
    return LayerValue(m_mapLayerShearLoad[ExtremeAndEnd(maximum, left)], element, layer);
}

bool LiveLoadResult::GetConcurrencyAxialForce(unsigned origin, bool maximum, unsigned target, ForcePair& out) const {
    for (const ConcurrencyLiveLoadAxialForce& record : m_vecConcurrencyAxialForce) {
        if (static_cast<unsigned>(record.m_nSourceElement) != origin || (record.m_bMax != 0) != maximum ||
            static_cast<unsigned>(record.m_nTargetElement) != target) {
            continue;
        }
        out.first[2] = record.m_dNL;
        out.second[2] = record.m_dNR;
        return true;
    }
    return false;
}

}  // namespace VnData
