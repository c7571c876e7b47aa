#include "host/solver/LaneLiveLoad.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "host/solver/InfluenceLines.h"
#include "resulthub/records/liveload/LiveLoadResult.h"

namespace solver {

namespace {

constexpr int LaneLiveLoadQy = 1;
constexpr int LaneLiveLoadQz = 2;
constexpr int LaneLiveLoadFz = 2;

// Reads one value of a position's result.
using LaneLiveLoadPick = std::function<double(const LoadCaseResult&)>;

class LaneLiveLoadLane {
public:
    LaneLiveLoadLane(const InfluenceLane& lane, const std::vector<double>& distances,
                     const std::vector<double>& factors, const LaneLoadValues& values)
        : m_lane(lane), m_distances(distances), m_factors(factors), m_values(values) {}

    std::vector<double> Line(const LaneLiveLoadPick& pick) const {
        std::vector<double> line;
        line.reserve(m_lane.positions.size());
        for (const LoadCaseResult& position : m_lane.positions) line.push_back(pick(position));
        return line;
    }

    // The extreme of the governing line, and the six lines' values under it;
    // the loads that stood on the lane, when asked for.
    VnData::DPair Extreme(const std::vector<std::vector<double>>& six, int governing, bool maximum, bool shearLike,
                          VnData::ActedLoad* acted = nullptr) const {
        const double concentrated = m_values.concentrated * (shearLike ? m_values.shearFactor : 1.0);
        const LanePlacement placement = PlaceLaneLoad(m_distances, m_factors, six[static_cast<size_t>(governing)],
                                                      maximum ? 1 : -1, m_values.uniform, concentrated);
        VnData::DPair pair;
        for (size_t k = 0; k < 6; ++k) pair.m_dValue[k] = m_values.longitudinal * placement.Effect(six[k]);
        if (acted) {
            acted->m_dResult = pair.m_dValue[governing];
            acted->m_dReductionFactor = 1.0;
            if (placement.concentrated)
                acted->m_vecCentralLoad.push_back({placement.concentratedAt, placement.concentratedLoad});
            for (const LanePlacement::Part& part : placement.uniformParts)
                acted->m_vecDistributedLoad.push_back({part.from, part.to, part.load});
        }
        return pair;
    }

private:
    const InfluenceLane& m_lane;
    const std::vector<double>& m_distances;
    const std::vector<double>& m_factors;
    const LaneLoadValues& m_values;
};

double LaneLiveLoadFactorAt(const std::map<double, double>& factors, double distance) {
    if (factors.empty()) return 1.0;
    const auto after = factors.lower_bound(distance);
    if (after == factors.begin()) return after->second;
    if (after == factors.end()) return std::prev(after)->second;
    const auto before = std::prev(after);
    const double span = after->first - before->first;
    return before->second + (after->second - before->second) * (distance - before->first) / span;
}

struct LaneLiveLoadIndex {
    std::map<int, size_t> elements;
    std::map<int, size_t> supports;
    std::map<int, const FrameElement*> frameElements;
};

// The arrangements of one lane, [left end][maximum][component]; null when
// not kept.
struct LaneLiveLoadArrangements {
    LaneLiveLoadLines* lines = nullptr;
    int line = 1;
    VnData::ActedLoad* At(bool left, bool maximum, int component, int element) const {
        if (!lines) return nullptr;
        return &lines->arrangements[left ? 1 : 0][maximum ? 1 : 0][static_cast<size_t>(component)]
                    .m_mapElement[element]
                    .m_mapLoad[line];
    }
};

void LaneLiveLoadElement(const LaneLiveLoadLane& lane, int id, size_t at, const FrameElement& element,
                         const LaneLiveLoadArrangements& arrangements, VnData::LiveLoadResult& result) {
    for (const bool left : {true, false}) {
        const auto end = [at, left](const LoadCaseResult& r) -> const ElementEnd& {
            return left ? r.elements[at].left : r.elements[at].right;
        };
        std::vector<std::vector<double>> forces, displacements;
        for (int k = 0; k < 6; ++k) {
            forces.push_back(lane.Line([&, k](const LoadCaseResult& r) { return end(r).force[k]; }));
            displacements.push_back(lane.Line([&, k](const LoadCaseResult& r) { return end(r).displacement[k]; }));
        }
        for (const bool maximum : {true, false}) {
            for (int k = 0; k < 6; ++k) {
                const bool shear = k == LaneLiveLoadQy || k == LaneLiveLoadQz;
                (*result.GetEleForce(left, maximum, k))[id] =
                    lane.Extreme(forces, k, maximum, shear, arrangements.At(left, maximum, k, id));
                VnData::DPairs& nodes = (*result.GetNodeDisplace(maximum, k))[id];
                nodes.m_nLeftNode = static_cast<unsigned>(element.leftNode);
                nodes.m_nRightNode = static_cast<unsigned>(element.rightNode);
                (left ? nodes.m_Left : nodes.m_Right) = lane.Extreme(displacements, k, maximum, false);
            }
        }
    }
}

void LaneLiveLoadSupport(const LaneLiveLoadLane& lane, size_t at, const FrameElement& element, int node,
                         VnData::LiveLoadResult& result) {
    std::vector<std::vector<double>> reactions;
    for (int k = 0; k < 6; ++k)
        reactions.push_back(lane.Line([at, k](const LoadCaseResult& r) { return r.supports[at].force[k]; }));
    for (const bool maximum : {true, false}) {
        for (int k = 0; k < 6; ++k) {
            VnData::DPairs& pairs = (*result.GetNodeForce(maximum, k))[element.id];
            pairs.m_nLeftNode = static_cast<unsigned>(element.leftNode);
            pairs.m_nRightNode = static_cast<unsigned>(element.rightNode);
            (element.leftNode == node ? pairs.m_Left : pairs.m_Right) =
                lane.Extreme(reactions, k, maximum, k == LaneLiveLoadFz);
        }
    }
}

// The lowest-id element of the load that ends at the node; null without.
const FrameElement* LaneLiveLoadSupportElement(const LaneLiveLoad& load, const LaneLiveLoadIndex& index, int node) {
    const FrameElement* found = nullptr;
    for (int id : load.elements) {
        const auto element = index.frameElements.find(id);
        if (element == index.frameElements.end()) continue;
        const FrameElement* candidate = element->second;
        if (candidate->leftNode != node && candidate->rightNode != node) continue;
        if (!found || candidate->id < found->id) found = candidate;
    }
    return found;
}

void LaneLiveLoadFill(const LaneLiveLoad& load, const LaneLiveLoadIndex& index, const LaneLiveLoadLane& lane,
                      const LaneLiveLoadArrangements& arrangements, VnData::LiveLoadResult& result) {
    for (int id : load.elements) {
        const auto at = index.elements.find(id);
        if (at == index.elements.end()) continue;
        LaneLiveLoadElement(lane, id, at->second, *index.frameElements.at(id), arrangements, result);
    }
    for (int node : load.supportNodes) {
        const auto at = index.supports.find(node);
        const FrameElement* element = LaneLiveLoadSupportElement(load, index, node);
        if (at == index.supports.end() || !element) continue;
        LaneLiveLoadSupport(lane, at->second, *element, node, result);
    }
}

void LaneLiveLoadNodePairs(VnData::LiveLoadResult& result, const std::function<void(VnData::DPair&, int)>& apply) {
    for (const bool maximum : {true, false}) {
        for (int k = 0; k < 6; ++k) {
            for (auto* map : {result.GetNodeDisplace(maximum, k), result.GetNodeForce(maximum, k)}) {
                for (auto& [id, pairs] : *map) {
                    apply(pairs.m_Left, k);
                    apply(pairs.m_Right, k);
                }
            }
        }
    }
}

// Each lane's reduction factor: the reduced extreme over the sum of the
// lanes' own values, 1 where the lanes sum to nothing.
void LaneLiveLoadReductions(const VnData::LiveLoadResult& result, LaneLiveLoadLines& lines) {
    for (const bool left : {true, false}) {
        for (const bool maximum : {true, false}) {
            for (int k = 0; k < 6; ++k) {
                auto& arrangement = lines.arrangements[left ? 1 : 0][maximum ? 1 : 0][static_cast<size_t>(k)];
                for (auto& [id, acted] : arrangement.m_mapElement) {
                    const auto extreme = result.GetEleForce(left, maximum, k)->find(id);
                    double sum = 0.0;
                    for (const auto& [line, load] : acted.m_mapLoad) sum += load.m_dResult;
                    if (extreme == result.GetEleForce(left, maximum, k)->end() || std::fabs(sum) < 1e-9) continue;
                    for (auto& [line, load] : acted.m_mapLoad) load.m_dReductionFactor = extreme->second.m_dValue[k] / sum;
                }
            }
        }
    }
}

}  // namespace

bool SolveLaneLiveLoad(const FrameModel& frame, const LaneLiveLoad& load, VnData::LiveLoadResult& result,
                       LaneLiveLoadLines* lines) {
    std::vector<DeckLoadPoint> points;
    if (!MakeDeckLoadPoints(frame, load.deck, load.deckStart, points)) return false;
    const bool byFactors = !load.distributionFactors.empty();
    std::vector<double> offsets = byFactors || load.offsets.empty() ? std::vector<double>{0.0} : load.offsets;
    std::vector<InfluenceLane> lanes;
    if (!SolveInfluenceLines(frame, points, offsets, lanes) || lanes.empty()) return false;
    std::vector<double> distances, factors;
    for (const DeckLoadPoint& point : points) {
        distances.push_back(point.distance);
        factors.push_back(LaneLiveLoadFactorAt(load.distributionFactors, point.distance));
    }
    LaneLiveLoadIndex index;
    for (size_t i = 0; i < frame.elements.size(); ++i) {
        index.elements[frame.elements[i].id] = i;
        index.frameElements[frame.elements[i].id] = &frame.elements[i];
    }
    // The solver gives each support the whole reaction of its node.
    const LoadCaseResult& first = lanes.front().positions.front();
    for (size_t i = 0; i < first.supports.size(); ++i) index.supports.emplace(first.supports[i].node, i);

    result = VnData::LiveLoadResult();
    for (size_t i = 0; i < lanes.size(); ++i) {
        const LaneLiveLoadLane lane(lanes[i], distances, factors, load.values);
        const LaneLiveLoadArrangements arrangements{lines, static_cast<int>(i) + 1};
        if (i == 0) {
            LaneLiveLoadFill(load, index, lane, arrangements, result);
            result.InitCount();
            LaneLiveLoadNodePairs(result, [](VnData::DPair& pair, int) { pair.InitCount(); });
            continue;
        }
        VnData::LiveLoadResult other;
        LaneLiveLoadFill(load, index, lane, arrangements, other);
        result.Merge(other, true);
    }
    if (!byFactors) {
        result.Discount(load.laneFactors);
        LaneLiveLoadNodePairs(result, [&](VnData::DPair& pair, int k) { pair.Discount(load.laneFactors, k); });
    }
    result.ClearCount();
    LaneLiveLoadNodePairs(result, [](VnData::DPair& pair, int) { pair.ClearCount(); });
    if (lines) {
        lines->points = std::move(points);
        lines->lanes = std::move(lanes);
        LaneLiveLoadReductions(result, *lines);
    }
    return true;
}

std::vector<double> SupportedDistances(const FrameModel& frame, const std::vector<int>& deck) {
    std::vector<DeckLoadPoint> points;
    if (!MakeDeckLoadPoints(frame, deck, 0.0, points)) return {};
    std::map<int, const FrameElement*> elements;
    for (const FrameElement& element : frame.elements) elements[element.id] = &element;
    std::vector<int> held;
    for (const FrameSupport& support : frame.supports) {
        if (support.fixed[LaneLiveLoadFz]) held.push_back(support.node);
    }
    for (const FrameSpring& spring : frame.springs) {
        if (spring.other == 0 && spring.stiffness[LaneLiveLoadFz] > 0.0) held.push_back(spring.node);
    }
    std::vector<double> supported;
    for (const DeckLoadPoint& point : points) {
        const FrameElement& element = *elements.at(point.element);
        const int node = point.rightEnd ? element.rightNode : element.leftNode;
        const bool found = std::find(held.begin(), held.end(), node) != held.end();
        // An inner node is two positions at one distance: one support.
        if (found && (supported.empty() || supported.back() != point.distance)) supported.push_back(point.distance);
    }
    std::sort(supported.begin(), supported.end());
    return supported;
}

double LongestSupportedSpan(const FrameModel& frame, const std::vector<int>& deck) {
    const std::vector<double> supported = SupportedDistances(frame, deck);
    double longest = 0.0;
    for (size_t i = 0; i + 1 < supported.size(); ++i) longest = std::max(longest, supported[i + 1] - supported[i]);
    return longest;
}

}  // namespace solver
