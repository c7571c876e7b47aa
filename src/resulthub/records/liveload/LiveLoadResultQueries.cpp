// The value queries of the live-load results: element end extremes, node
// values, sub-section forces and the concurrent forces.
#include <algorithm>

#include "platform/shapes/CVnMatrix.h"
#include "resulthub/records/liveload/LiveLoadResult.h"
#include "resulthub/results/effects/ElementEffect.h"
#include "resulthub/results/effects/ElementResults.h"
#include "resulthub/results/effects/ElementSimpleEffect.h"
#include "resulthub/results/forces/DispPair.h"
#include "resulthub/results/forces/Displace.h"
#include "resulthub/results/forces/Force.h"
#include "resulthub/results/forces/ForcePair.h"
#include "resulthub/results/forces/ReactionRst.h"
#include "resulthub/results/structure/FemStructure.h"

namespace VnData {

namespace {

bool IsLiveQueryComponent(int component) { return component >= 0 && component < 6; }

template <class Values>
void CopyLivePairValues(const DPair& pair, Values& out) {
    std::copy_n(pair.m_dValue, 6, out.m_dValue);
}

// The values at the node when it is one of the entry's end nodes.
template <class Values>
bool LiveNodeValues(const DPairs& entry, unsigned node, Values& out) {
    if (node == entry.m_nLeftNode) {
        CopyLivePairValues(entry.m_Left, out);
        return true;
    }
    if (node == entry.m_nRightNode) {
        CopyLivePairValues(entry.m_Right, out);
        return true;
    }
    return false;
}

void SetLiveMatrixRow(CVnMatrix& matrix, int row, const double* values) {
    for (int column = 0; column < 6; ++column) matrix(row, column) = values[column];
}

}  // namespace

bool LiveLoadResult::GetEndForce(unsigned element, int component, bool maximum, ForcePair& out) const {
    if (!IsLiveQueryComponent(component)) return false;
    const EleForceMap& left = *GetEleForce(true, maximum, component);
    const EleForceMap& right = *GetEleForce(false, maximum, component);
    const auto atLeft = left.find(static_cast<int>(element));
    const auto atRight = right.find(static_cast<int>(element));
    if (atLeft == left.end() || atRight == right.end()) return false;
    CopyLivePairValues(atLeft->second, out.first);
    CopyLivePairValues(atRight->second, out.second);
    return true;
}

bool LiveLoadResult::GetEndForce(int component, bool maximum, ElementResults& out) const {
    out.Clear();
    bool result = true;
    for (const auto& [element, pair] : *GetEleForce(true, true, 0)) {
        ForcePair ends;
        if (!GetEndForce(static_cast<unsigned>(element), component, maximum, ends)) {
            result = false;
            continue;
        }
        ElementSimpleEffect simple;
        simple.SetForce(ends, false);
        auto* effect = new ElementEffect;
        effect->SetSimpleEffect(simple);
        out.SetEffect(static_cast<unsigned>(element), effect, CString());
    }
    return result;
}

bool LiveLoadResult::GetEndForce(unsigned element, bool left, bool maximum, CVnMatrix& out) const {
    out.Resize(6, 6);
    bool result = true;
    for (int component = 0; component < 6; ++component) {
        const EleForceMap& map = *GetEleForce(left, maximum, component);
        const auto found = map.find(static_cast<int>(element));
        if (found == map.end()) {
            result = false;
            continue;
        }
        SetLiveMatrixRow(out, component, found->second.m_dValue);
    }
    return result;
}

bool LiveLoadResult::GetEndForce(unsigned element, ElementEffect& out) const {
    out.m_bSimpleEffect = 0;
    GetEndForce(element, true, false, out.m_matLeft[0]);
    GetEndForce(element, true, true, out.m_matLeft[1]);
    GetEndForce(element, false, false, out.m_matRight[0]);
    GetEndForce(element, false, true, out.m_matRight[1]);
    return true;
}

bool LiveLoadResult::GetNodeDisplace(unsigned element, unsigned node, int component, bool maximum,
                                     Displace& out) const {
    if (!IsLiveQueryComponent(component)) return false;
    const NodeMap& map = *GetNodeDisplace(maximum, component);
    const auto found = map.find(static_cast<int>(element));
    return found != map.end() && LiveNodeValues(found->second, node, out);
}

bool LiveLoadResult::GetNodeForce(unsigned element, unsigned node, int component, bool maximum, Force& out) const {
    if (!IsLiveQueryComponent(component)) return false;
    const NodeMap& map = *GetNodeForce(maximum, component);
    const auto found = map.find(static_cast<int>(element));
    if (found != map.end()) return LiveNodeValues(found->second, node, out);
    if (element != 0) return false;
    bool matched = false;
    for (const auto& [id, entry] : map) matched = LiveNodeValues(entry, node, out) || matched;
    return matched;
}

bool LiveLoadResult::GetEndDisp(unsigned element, unsigned node, bool maximum, CVnMatrix& out) const {
    out.Resize(6, 6);
    for (int component = 0; component < 6; ++component) {
        Displace displace;
        if (!GetNodeDisplace(element, node, component, maximum, displace)) return false;
        SetLiveMatrixRow(out, component, displace.m_dValue);
    }
    return true;
}

bool LiveLoadResult::GetEndDisp(unsigned element, unsigned leftNode, unsigned rightNode, ElementEffect& out) const {
    out.m_bSimpleEffect = 0;
    const bool leftMin = GetEndDisp(element, leftNode, false, out.m_matLeft[0]);
    const bool leftMax = GetEndDisp(element, leftNode, true, out.m_matLeft[1]);
    const bool rightMin = GetEndDisp(element, rightNode, false, out.m_matRight[0]);
    const bool rightMax = GetEndDisp(element, rightNode, true, out.m_matRight[1]);
    return leftMin && leftMax && rightMin && rightMax;
}

bool LiveLoadResult::GetEndSingleForce(int element, Vn::EnvelopeForceType type, ElementEffect& out) const {
    ForcePair ends;
    if (!GetEndForce(static_cast<unsigned>(element), Vn::PIndex(type) - 1, Vn::IsMax(type), ends)) return false;
    ElementSimpleEffect simple;
    simple.SetForce(ends, false);
    out.SetSimpleEffect(simple);
    return true;
}

bool LiveLoadResult::GetEndDisp(const FemStructure* structure, unsigned element, int type, ElementEffect& out) const {
    unsigned first = 0;
    unsigned second = 0;
    if (!structure || !structure->GetElementNode(element, first, second)) return false;
    const int component = Vn::PIndex(type) - 1;
    const bool maximum = Vn::IsMax(type);
    DispPair ends;
    const bool atFirst = GetNodeDisplace(element, first, component, maximum, ends.first);
    const bool atSecond = GetNodeDisplace(element, second, component, maximum, ends.second);
    ElementSimpleEffect simple;
    simple.SetDisplace(ends);
    out.SetSimpleEffect(simple);
    return atFirst && atSecond;
}

bool LiveLoadResult::GetNodeEffect(unsigned element, unsigned node, Vn::EnvelopeForceType type,
                                   ReactionRst& out) const {
    Force force;
    if (!GetNodeForce(element, node, Vn::PIndex(type) - 1, Vn::IsMax(type), force)) return false;
    std::copy_n(force.m_dValue, 6, out.m_dForce);
    return true;
}

bool LiveLoadResult::GetEndSubSectForce(unsigned element, int component, bool maximum, int subId,
                                        ForcePair& out) const {
    if (!IsLiveQueryComponent(component)) return false;
    const SubSectForceMap* left = GetEleSubSectForce(true, maximum, component);
    const SubSectForceMap* right = GetEleSubSectForce(false, maximum, component);
    if (!left || !right) return false;
    const auto atLeft = left->find(static_cast<int>(element));
    const auto atRight = right->find(static_cast<int>(element));
    if (atLeft == left->end() || atRight == right->end()) return false;
    if (atLeft->second.m_mapForce.size() != atRight->second.m_mapForce.size()) return false;
    // A sub-section that neither end holds is not found: the answer must
    // not pass off an untouched pair as its forces.
    return atLeft->second.GetForcePair(atRight->second, subId, out);
}

bool LiveLoadResult::GetEndSingleSubSectForce(int element, Vn::EnvelopeForceType type, int subId,
                                              ElementEffect& out) const {
    ForcePair ends;
    if (!GetEndSubSectForce(static_cast<unsigned>(element), Vn::PIndex(type) - 1, Vn::IsMax(type), subId, ends))
        return false;
    ElementSimpleEffect simple;
    simple.SetForce(ends, true);
    out.SetSimpleEffect(simple);
    return true;
}

bool LiveLoadResult::GetConcurrencyEndForce(unsigned origin, int component, bool maximum, unsigned target,
                                            ForcePair& out) const {
    const ConcurrencyLiveLoadShear key(origin, component, maximum ? 1 : 0, target);
    for (const ConcurrencyLiveLoadShear& record : m_vecConcurrencyShear) {
        if (!record.IsThis(key)) continue;
        out.first[2] = record.m_dVL;
        out.second[2] = record.m_dVR;
        return true;
    }
    return false;
}

bool LiveLoadResult::GetConcurrencyAxialForce(unsigned origin, bool maximum, unsigned target, ForcePair& out) const {
    const ConcurrencyLiveLoadAxialForce key(origin, maximum ? 1 : 0, target);
    for (const ConcurrencyLiveLoadAxialForce& record : m_vecConcurrencyAxialForce) {
        if (!record.IsThis(key)) continue;
        out.first[2] = record.m_dNL;
        out.second[2] = record.m_dNR;
        return true;
    }
    return false;
}

namespace {

double LiveLayerValue(const LiveLoadResult::LayerMap& map, int element, int layer) {
    const auto entry = map.find(element);
    if (entry == map.end()) return 0.0;
    const auto value = entry->second.find(layer);
    return value != entry->second.end() ? value->second : 0.0;
}

}  // namespace

double LiveLoadResult::GetLayerShear(int element, bool maximum, bool left, bool node, int layer) const {
    return LiveLayerValue(GetLayerShearResult(maximum, left, node), element, layer);
}

double LiveLoadResult::GetLayerShearLoad(int element, bool maximum, bool left, int layer) const {
    return LiveLayerValue(GetLayerShearLoad(maximum, left), element, layer);
}

}  // namespace VnData
