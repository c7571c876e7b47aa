#include "analysis/LaneLiveLoad.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <span>
#include <tuple>

#include <tbb/task_arena.h>

#include "analysis/InfluenceLines.h"
#include "analysis/OrderedPipeline.h"
#include "resulthub/records/liveload/LiveLoadResult.h"
#include "resulthub/results/forces/Force.h"

namespace solver {

namespace {

constexpr int LaneLiveLoadQy = 1;
constexpr int LaneLiveLoadQz = 2;
constexpr int LaneLiveLoadFz = 2;

// One effect's line of a lane: a value read from the result of the unit
// load at each position.
template <typename Result, typename Pick>
std::vector<double> LaneLiveLoadLine(const std::vector<Result>& positions, const Pick& pick) {
    std::vector<double> line;
    line.reserve(positions.size());
    for (const Result& position : positions) line.push_back(pick(position));
    return line;
}

// The six lines of an element end, a node or a support, [component]
// [position], and whether every value is finite: the effects of a
// placement are then summed over its loaded positions alone.
struct LaneLiveLoadSix {
    std::array<std::vector<double>, 6> lines;
    bool finite = true;

    // Refills the lines (their storage reused) with pick(position)[k].
    template <typename Positions, typename Pick>
    void Fill(const Positions& positions, const Pick& pick) {
        for (std::vector<double>& line : lines) line.resize(positions.size());
        for (size_t p = 0; p < positions.size(); ++p) {
            const Six& values = pick(positions[p]);
            for (size_t k = 0; k < 6; ++k) lines[k][p] = values[k];
        }
        finite = std::all_of(lines.begin(), lines.end(), [](const std::vector<double>& line) {
            return std::all_of(line.begin(), line.end(), [](double value) { return std::isfinite(value); });
        });
    }
};

// An element's lines, [lane][position], and a support's.
using LaneLiveLoadElementLines = std::vector<std::vector<ElementResult>>;
using LaneLiveLoadSupportLines = std::vector<std::vector<SupportResult>>;

class LaneLiveLoadLane {
public:
    LaneLiveLoadLane(const std::vector<double>& distances, const std::vector<double>& factors,
                     const LaneLoadValues& values)
        : m_placer(distances, factors, kDeckElementPositions), m_values(values) {}

    // Both extremes of the governing line, [maximum], with the six lines'
    // values under each; the loads that stood on the lane, when asked for.
    void Extremes(const LaneLiveLoadSix& six, int governing, bool shearLike, std::array<VnData::DPair, 2>& pairs,
                  const std::array<VnData::ActedLoad*, 2>& acted = {}) const {
        // Reused by every line this thread loads: a line's placements
        // allocate nothing.
        thread_local std::array<LanePlacement, 2> placements;
        m_placer.PlaceBoth(six.lines[static_cast<size_t>(governing)], m_values.uniform, Concentrated(shearLike),
                           placements[1], placements[0]);
        std::array<const std::vector<double>*, 6> lines{};
        for (size_t k = 0; k < 6; ++k) lines[k] = &six.lines[k];
        for (size_t b = 0; b < 2; ++b) {
            const LanePlacement& placement = placements[b];
            std::array<double, 6> effects{};
            if (six.finite)
                effects = placement.Effects(lines);
            else
                for (size_t k = 0; k < 6; ++k) effects[k] = placement.Effect(six.lines[k]);
            VnData::DPair pair;
            for (size_t k = 0; k < 6; ++k) pair.m_dValue[k] = m_values.longitudinal * effects[k];
            if (acted[b]) Acted(placement, pair.m_dValue[governing], *acted[b]);
            pairs[b] = std::move(pair);
        }
    }

    // The lane load placed for the extreme of the line.
    LanePlacement Place(const std::vector<double>& line, bool maximum, bool shearLike) const {
        return m_placer.Place(line, maximum ? 1 : -1, m_values.uniform, Concentrated(shearLike));
    }

    // A line's effect under the placement, reduced for the span.
    double Value(const LanePlacement& placement, const std::vector<double>& line) const {
        return m_values.longitudinal * placement.Effect(line);
    }

private:
    double Concentrated(bool shearLike) const {
        return m_values.concentrated * (shearLike ? m_values.shearFactor : 1.0);
    }

    static void Acted(const LanePlacement& placement, double value, VnData::ActedLoad& acted) {
        acted.m_dResult = value;
        acted.m_dReductionFactor = 1.0;
        if (placement.concentrated)
            acted.m_vecCentralLoad.push_back({placement.concentratedAt, placement.concentratedLoad});
        for (const LanePlacement::Part& part : placement.uniformParts)
            acted.m_vecDistributedLoad.push_back({part.from, part.to, part.load});
    }

    LanePlacer m_placer;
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

// One element's extremes on every lane, made apart from the results so
// that several elements can be made at once: per lane, [left end][maximum]
// [component], the end forces' and displacements' extremes and the loads
// behind each force extreme.
struct LaneLiveLoadElementMade {
    template <typename T>
    using Table = std::array<std::array<std::array<T, 6>, 2>, 2>;
    LaneLiveLoadElementLines lines;
    std::vector<Table<VnData::DPair>> forces;
    std::vector<Table<VnData::DPair>> displacements;
    std::vector<Table<VnData::ActedLoad>> acted;
    // What the visitor made of the lines beside them.
    std::unique_ptr<LaneLinePrepared> prepared;
};

// A node's displacement lines, every lane's positions after another, and
// per lane their extremes, [maximum][component]: the same for every element
// that ends at the node.
struct LaneLiveLoadNode {
    using Table = std::array<std::array<VnData::DPair, 6>, 2>;
    std::vector<Six> lines;
    std::vector<Table> extremes;
};

// The extremes of six lines of one lane, [maximum][k].
LaneLiveLoadNode::Table LaneLiveLoadDisplacementExtremes(const LaneLiveLoadLane& lane, const LaneLiveLoadSix& six) {
    LaneLiveLoadNode::Table extremes;
    for (int k = 0; k < 6; ++k) {
        std::array<VnData::DPair, 2> pairs;
        lane.Extremes(six, k, false, pairs);
        for (size_t b = 0; b < 2; ++b) extremes[b][static_cast<size_t>(k)] = std::move(pairs[b]);
    }
    return extremes;
}

bool LaneLiveLoadMakeNode(const InfluenceLineSolver& solver, const LaneLiveLoadLane& lane, int id,
                          LaneLiveLoadNode& node) {
    if (!solver.NodeLines(id, node.lines)) return false;
    const size_t lanes = solver.LaneCount();
    const size_t positions = lanes == 0 ? 0 : node.lines.size() / lanes;
    thread_local LaneLiveLoadSix six;
    for (size_t i = 0; i < lanes; ++i) {
        six.Fill(std::span<const Six>(node.lines).subspan(i * positions, positions),
                 [](const Six& r) -> const Six& { return r; });
        node.extremes.push_back(LaneLiveLoadDisplacementExtremes(lane, six));
    }
    return true;
}

// Lane i's extremes of the element's ends: the forces' from its lines, the
// displacements' its nodes' when given, else from its lines.
void LaneLiveLoadElement(const LaneLiveLoadLane& lane, const std::vector<ElementResult>& positions, bool keepActed,
                         const LaneLiveLoadNode* leftNode, const LaneLiveLoadNode* rightNode, size_t i,
                         LaneLiveLoadElementMade::Table<VnData::DPair>& forceExtremes,
                         LaneLiveLoadElementMade::Table<VnData::DPair>& displacementExtremes,
                         LaneLiveLoadElementMade::Table<VnData::ActedLoad>& acted) {
    thread_local LaneLiveLoadSix forces, displacementLines;
    for (const bool left : {true, false}) {
        const auto end = [left](const ElementResult& r) -> const ElementEnd& { return left ? r.left : r.right; };
        forces.Fill(positions, [&](const ElementResult& r) -> const Six& { return end(r).force; });
        const LaneLiveLoadNode* node = left ? leftNode : rightNode;
        LaneLiveLoadNode::Table own;
        if (!node) {
            displacementLines.Fill(positions, [&](const ElementResult& r) -> const Six& { return end(r).displacement; });
            own = LaneLiveLoadDisplacementExtremes(lane, displacementLines);
        }
        const LaneLiveLoadNode::Table& displacements = node ? node->extremes[i] : own;
        const size_t a = left ? 1 : 0;
        for (int k = 0; k < 6; ++k) {
            const bool shear = k == LaneLiveLoadQy || k == LaneLiveLoadQz;
            const size_t c = static_cast<size_t>(k);
            std::array<VnData::DPair, 2> pairs;
            lane.Extremes(forces, k, shear, pairs,
                          {keepActed ? &acted[a][0][c] : nullptr, keepActed ? &acted[a][1][c] : nullptr});
            for (size_t b = 0; b < 2; ++b) {
                forceExtremes[a][b][c] = std::move(pairs[b]);
                displacementExtremes[a][b][c] = displacements[b][c];
            }
        }
    }
}

// The displacement lines of the nodes that the load's elements end at,
// each made once, by the first element that asks, and dropped when the last
// element that ends there has taken it: only the nodes of the elements in
// hand are kept.
class LaneLiveLoadNodeCache {
public:
    // One entry of nodes per element end that will take its node.
    LaneLiveLoadNodeCache(const InfluenceLineSolver& solver, const LaneLiveLoadLane& lane, const std::vector<int>& nodes)
        : m_solver(solver), m_lane(lane) {
        for (int node : nodes) ++m_slots[node].users;
    }

    // Makes the node's lines now unless they are made or another thread is
    // making them: an element asks for both its nodes first this way, and
    // then takes them, so that an element whose neighbour is making their
    // shared node makes its other node meanwhile.
    void Prepare(int node) {
        Slot& slot = m_slots.at(node);
        std::unique_lock lock(slot.mutex, std::try_to_lock);
        if (lock.owns_lock()) MakeLocked(slot, node);
    }

    // The node's lines for one element end; null when they cannot be made.
    // Any thread may ask.
    std::shared_ptr<const LaneLiveLoadNode> Take(int node) {
        Slot& slot = m_slots.at(node);
        std::lock_guard lock(slot.mutex);
        MakeLocked(slot, node);
        std::shared_ptr<const LaneLiveLoadNode> lines = slot.lines;
        if (--slot.users == 0) slot.lines.reset();
        return lines;
    }

private:
    struct Slot;

    void MakeLocked(Slot& slot, int node) const {
        if (slot.lines || slot.failed) return;
        auto lines = std::make_shared<LaneLiveLoadNode>();
        if (LaneLiveLoadMakeNode(m_solver, m_lane, node, *lines))
            slot.lines = std::move(lines);
        else
            slot.failed = true;
    }

    struct Slot {
        std::mutex mutex;
        std::shared_ptr<const LaneLiveLoadNode> lines;
        size_t users = 0;
        bool failed = false;
    };
    const InfluenceLineSolver& m_solver;
    const LaneLiveLoadLane& m_lane;
    std::map<int, Slot> m_slots;  // not changed after construction: read by every thread
};

// Makes the element's lines, its end displacements its nodes', and its
// extremes; false when its lines cannot be made.
bool LaneLiveLoadMakeElement(const InfluenceLineSolver& solver, const LaneLiveLoadLane& lane, size_t at,
                             const FrameElement& element, LaneLiveLoadNodeCache& nodes,
                             const LaneLiveLoadElementLines* kept, bool keepActed, LaneLiveLoadElementMade& made) {
    std::shared_ptr<const LaneLiveLoadNode> leftNode, rightNode;
    if (!kept) {
        // The end forces but the shears come from the nodes' lines, which
        // the elements that meet at a node share: six solves a node and four
        // an element, not twelve an element.
        nodes.Prepare(element.leftNode);
        nodes.Prepare(element.rightNode);
        leftNode = nodes.Take(element.leftNode);
        rightNode = nodes.Take(element.rightNode);
        if (!leftNode || !rightNode) return false;
        if (!solver.ElementForceLinesFromNodes(at, leftNode->lines, rightNode->lines, made.lines)) return false;
    }
    const LaneLiveLoadElementLines& lines = kept ? *kept : made.lines;
    made.forces.resize(lines.size());
    made.displacements.resize(lines.size());
    made.acted.resize(keepActed ? lines.size() : 0);
    LaneLiveLoadElementMade::Table<VnData::ActedLoad> unused;
    for (size_t i = 0; i < lines.size(); ++i)
        LaneLiveLoadElement(lane, lines[i], keepActed, leftNode.get(), rightNode.get(), i, made.forces[i],
                            made.displacements[i], keepActed ? made.acted[i] : unused);
    return true;
}

// Puts lane i's extremes of the element in the lane's result, and the loads
// behind them in its arrangements.
void LaneLiveLoadStoreElement(LaneLiveLoadElementMade& made, size_t i, int id, const FrameElement& element,
                              const LaneLiveLoadArrangements& arrangements, VnData::LiveLoadResult& result) {
    for (const bool left : {true, false}) {
        for (const bool maximum : {true, false}) {
            for (int k = 0; k < 6; ++k) {
                const size_t a = left ? 1 : 0, b = maximum ? 1 : 0, c = static_cast<size_t>(k);
                (*result.GetEleForce(left, maximum, k))[id] = made.forces[i][a][b][c];
                if (VnData::ActedLoad* acted = arrangements.At(left, maximum, k, id))
                    *acted = std::move(made.acted[i][a][b][c]);
                VnData::DPairs& nodes = (*result.GetNodeDisplace(maximum, k))[id];
                nodes.m_nLeftNode = static_cast<unsigned>(element.leftNode);
                nodes.m_nRightNode = static_cast<unsigned>(element.rightNode);
                (left ? nodes.m_Left : nodes.m_Right) = made.displacements[i][a][b][c];
            }
        }
    }
}

void LaneLiveLoadSupport(const LaneLiveLoadLane& lane, const std::vector<SupportResult>& positions,
                         const FrameElement& element, int node, VnData::LiveLoadResult& result) {
    LaneLiveLoadSix reactions;
    reactions.Fill(positions, [](const SupportResult& r) -> const Six& { return r.force; });
    for (int k = 0; k < 6; ++k) {
        std::array<VnData::DPair, 2> extremes;
        lane.Extremes(reactions, k, k == LaneLiveLoadFz, extremes);
        for (const bool maximum : {true, false}) {
            VnData::DPairs& pairs = (*result.GetNodeForce(maximum, k))[element.id];
            pairs.m_nLeftNode = static_cast<unsigned>(element.leftNode);
            pairs.m_nRightNode = static_cast<unsigned>(element.rightNode);
            (element.leftNode == node ? pairs.m_Left : pairs.m_Right) = std::move(extremes[maximum ? 1 : 0]);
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

// The lane-by-lane values of the shears and reactions concurrent with an
// extreme, beside the extreme's own lane values that choose the lanes kept.
class LaneLiveLoadConcurrency {
public:
    LaneLiveLoadConcurrency(const LaneLiveLoad& load, const LaneLiveLoadIndex& index) : m_load(load), m_index(index) {
        for (const std::vector<int>& group : load.reactionGroups) {
            for (int governing : group) {
                if (index.supports.count(governing) == 0) continue;
                for (int node : group) {
                    if (index.supports.count(node) != 0) m_groups[governing].insert(node);
                }
            }
        }
    }

    // The elements and supports whose lines the concurrent values read.
    std::set<size_t> Elements() const {
        std::set<size_t> elements;
        for (const LaneLiveLoad::ConcurrentShear& ends : m_load.concurrentShears) {
            const auto origin = m_index.elements.find(ends.origin);
            const auto target = m_index.elements.find(ends.target);
            if (origin == m_index.elements.end() || target == m_index.elements.end() || ends.origin == ends.target)
                continue;
            elements.insert(origin->second);
            elements.insert(target->second);
        }
        return elements;
    }
    std::set<int> SupportNodes() const {
        std::set<int> nodes;
        for (const auto& [governing, group] : m_groups) nodes.insert(group.begin(), group.end());
        return nodes;
    }

    // One lane's values, from the lines of Elements() by their place and
    // of SupportNodes() by their node.
    void AddLane(const LaneLiveLoadLane& lane, size_t laneIndex, const std::map<size_t, LaneLiveLoadElementLines>& elements,
                 const std::map<int, LaneLiveLoadSupportLines>& supports) {
        for (size_t i = 0; i < m_load.concurrentShears.size(); ++i) AddShear(lane, laneIndex, elements, i);
        for (const auto& [governing, nodes] : m_groups) AddReactions(lane, laneIndex, supports, governing, nodes);
    }

    void Write(const std::map<int, double>& factors, VnData::LiveLoadResult& result) const {
        for (const auto& [key, shear] : m_shears) {
            const auto& [at, maximum, component] = key;
            const LaneLiveLoad::ConcurrentShear& ends = m_load.concurrentShears[at];
            VnData::Force force;
            force[LaneLiveLoadQz] = VnData::DPair::ChooseLanes(factors, shear.governing).Apply(shear.target);
            result.AddEleConcurrencyShear(ends.origin, maximum, component, ends.target, ends.targetLeft, force);
        }
        for (const auto& [key, reaction] : m_reactions) {
            const auto& [governing, maximum, component] = key;
            const VnData::DPair::LaneChoice choice = VnData::DPair::ChooseLanes(factors, reaction.governing);
            for (const auto& [node, lines] : reaction.nodes) {
                VnData::Force force;
                for (int k = 0; k < 6; ++k) force[k] = choice.Apply(lines[static_cast<size_t>(k)]);
                result.m_ConcurrencySupportForce.SetResult(governing, maximum, component, node, force);
            }
        }
    }

private:
    struct Shear {
        std::vector<double> governing;
        std::vector<double> target;
    };
    struct Reaction {
        std::vector<double> governing;
        std::map<int, std::array<std::vector<double>, 6>> nodes;
    };

    static std::vector<double> EndLine(const std::vector<ElementResult>& positions, bool left, int k) {
        return LaneLiveLoadLine(positions,
                                [left, k](const ElementResult& r) { return (left ? r.left : r.right).force[k]; });
    }

    static std::vector<std::vector<double>> ReactionLines(const std::vector<SupportResult>& positions) {
        std::vector<std::vector<double>> lines;
        for (int k = 0; k < 6; ++k)
            lines.push_back(LaneLiveLoadLine(positions, [k](const SupportResult& r) { return r.force[k]; }));
        return lines;
    }

    void AddShear(const LaneLiveLoadLane& lane, size_t laneIndex,
                  const std::map<size_t, LaneLiveLoadElementLines>& elements, size_t i) {
        const LaneLiveLoad::ConcurrentShear& ends = m_load.concurrentShears[i];
        const auto origin = m_index.elements.find(ends.origin);
        const auto target = m_index.elements.find(ends.target);
        if (origin == m_index.elements.end() || target == m_index.elements.end() || ends.origin == ends.target) return;
        const std::vector<double> shear = EndLine(elements.at(target->second)[laneIndex], ends.targetLeft, LaneLiveLoadQz);
        for (int c = 0; c < 6; ++c) {
            const std::vector<double> line = EndLine(elements.at(origin->second)[laneIndex], ends.originLeft, c);
            for (const bool maximum : {true, false}) {
                const LanePlacement placement =
                    lane.Place(line, maximum, c == LaneLiveLoadQy || c == LaneLiveLoadQz);
                Shear& values = m_shears[{i, maximum, c}];
                values.governing.push_back(lane.Value(placement, line));
                values.target.push_back(lane.Value(placement, shear));
            }
        }
    }

    void AddReactions(const LaneLiveLoadLane& lane, size_t laneIndex,
                      const std::map<int, LaneLiveLoadSupportLines>& supports, int governing, const std::set<int>& nodes) {
        const std::vector<std::vector<double>> own = ReactionLines(supports.at(governing)[laneIndex]);
        std::map<int, std::vector<std::vector<double>>> others;
        for (int node : nodes) others[node] = ReactionLines(supports.at(node)[laneIndex]);
        for (int c = 0; c < 6; ++c) {
            for (const bool maximum : {true, false}) {
                const std::vector<double>& line = own[static_cast<size_t>(c)];
                const LanePlacement placement = lane.Place(line, maximum, c == LaneLiveLoadFz);
                Reaction& values = m_reactions[{governing, maximum, c}];
                values.governing.push_back(lane.Value(placement, line));
                for (const auto& [node, lines] : others) {
                    for (size_t k = 0; k < 6; ++k) values.nodes[node][k].push_back(lane.Value(placement, lines[k]));
                }
            }
        }
    }

    const LaneLiveLoad& m_load;
    const LaneLiveLoadIndex& m_index;
    std::map<int, std::set<int>> m_groups;
    std::map<std::tuple<size_t, bool, int>, Shear> m_shears;
    std::map<std::tuple<int, bool, int>, Reaction> m_reactions;
};

}  // namespace

bool SolveLaneLiveLoad(const FrameModel& frame, const LaneLiveLoad& load, VnData::LiveLoadResult& result,
                       LaneLiveLoadLines* lines, LaneLineVisitor* visitor) {
    std::vector<DeckLoadPoint> ends;
    if (!MakeDeckLoadPoints(frame, load.deck, load.deckStart, ends)) return false;
    // The lines inside the elements, so that the loads stand where the
    // lines peak and change sign, between the nodes too.
    std::vector<DeckLoadPoint> points = WithThirdsOfElements(ends);
    const bool byFactors = !load.distributionFactors.empty();
    std::vector<double> offsets = byFactors || load.offsets.empty() ? std::vector<double>{0.0} : load.offsets;
    InfluenceLineSolver solver;
    if (!solver.Build(frame, points, offsets)) return false;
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
    for (size_t i = 0; i < frame.supports.size(); ++i) index.supports.emplace(frame.supports[i].node, i);
    if (visitor && !visitor->Begin(points, offsets)) return false;
    const LaneLiveLoadLane lane(distances, factors, load.values);

    // The few lines that the concurrent values read are kept through the
    // loading; every other line is made, loaded and dropped.
    LaneLiveLoadConcurrency concurrency(load, index);
    std::map<size_t, LaneLiveLoadElementLines> concurrentElements;
    for (size_t at : concurrency.Elements()) {
        if (!solver.ElementLines(at, concurrentElements[at])) return false;
    }
    std::map<int, LaneLiveLoadSupportLines> supportLines;
    std::set<int> supportNodes = concurrency.SupportNodes();
    supportNodes.insert(load.supportNodes.begin(), load.supportNodes.end());
    for (int node : supportNodes) {
        const auto at = index.supports.find(node);
        if (at != index.supports.end() && !solver.SupportLines(at->second, supportLines[node])) return false;
    }
    for (size_t i = 0; i < offsets.size(); ++i) concurrency.AddLane(lane, i, concurrentElements, supportLines);

    std::vector<VnData::LiveLoadResult> results(offsets.size());
    std::vector<std::pair<int, size_t>> elements;  // id, place in the frame
    for (int id : load.elements) {
        const auto at = index.elements.find(id);
        if (at != index.elements.end()) elements.emplace_back(id, at->second);
    }
    // Each element's lines and extremes made apart on every thread, then,
    // in the load's order, handed on and stored as soon as each is ready,
    // so that the results do not depend on the threads. A few elements per
    // thread are in hand at a time.
    std::vector<int> nodeUsers;  // an element end per element whose lines are made
    for (const auto& [id, at] : elements) {
        if (concurrentElements.count(at) != 0) continue;
        nodeUsers.push_back(frame.elements[at].leftNode);
        nodeUsers.push_back(frame.elements[at].rightNode);
    }
    LaneLiveLoadNodeCache nodes(solver, lane, nodeUsers);
    std::vector<LaneLiveLoadElementMade> made(elements.size());
    // The lanes of an element's lines, once stored, are handed to an element
    // still to be made: of the same sizes, they are filled again without
    // being allocated and cleared anew (megabytes an element).
    std::mutex spareMutex;
    std::vector<LaneLiveLoadElementLines> spare;
    const auto make = [&](size_t j) {
        const size_t at = elements[j].second;
        const auto kept = concurrentElements.find(at);
        const LaneLiveLoadElementLines* keptLines = kept == concurrentElements.end() ? nullptr : &kept->second;
        if (!keptLines) {
            std::lock_guard lock(spareMutex);
            if (!spare.empty()) {
                made[j].lines = std::move(spare.back());
                spare.pop_back();
            }
        }
        if (!LaneLiveLoadMakeElement(solver, lane, at, frame.elements[at], nodes, keptLines, lines != nullptr, made[j]))
            return false;
        if (visitor) made[j].prepared = visitor->Prepare(elements[j].first, keptLines ? *keptLines : made[j].lines);
        return true;
    };
    const auto store = [&](size_t j) {
        const auto [id, at] = elements[j];
        const auto kept = concurrentElements.find(at);
        LaneLiveLoadElementMade element = std::move(made[j]);
        if (visitor && !visitor->Element(id, kept == concurrentElements.end() ? element.lines : kept->second,
                                         std::move(element.prepared)))
            return false;
        for (size_t i = 0; i < offsets.size(); ++i) {
            const LaneLiveLoadArrangements arrangements{lines, static_cast<int>(i) + 1};
            LaneLiveLoadStoreElement(element, i, id, frame.elements[at], arrangements, results[i]);
        }
        if (kept == concurrentElements.end()) {
            std::lock_guard lock(spareMutex);
            spare.push_back(std::move(element.lines));
        }
        return true;
    };
    const size_t window = 3 * static_cast<size_t>(std::max(1, tbb::this_task_arena::max_concurrency()));
    if (!RunOrdered(elements.size(), window, make, store)) return false;
    for (int node : load.supportNodes) {
        const auto at = supportLines.find(node);
        if (at == supportLines.end()) continue;
        if (visitor && !visitor->Support(node, at->second)) return false;
        const FrameElement* element = LaneLiveLoadSupportElement(load, index, node);
        if (!element) continue;
        for (size_t i = 0; i < offsets.size(); ++i) LaneLiveLoadSupport(lane, at->second[i], *element, node, results[i]);
    }
    if (visitor && !visitor->End()) return false;

    result = std::move(results.front());
    result.InitCount();
    LaneLiveLoadNodePairs(result, [](VnData::DPair& pair, int) { pair.InitCount(); });
    for (size_t i = 1; i < results.size(); ++i) result.Merge(results[i], true);
    if (!byFactors) {
        result.Discount(load.laneFactors);
        LaneLiveLoadNodePairs(result, [&](VnData::DPair& pair, int k) { pair.Discount(load.laneFactors, k); });
    }
    concurrency.Write(byFactors ? std::map<int, double>{} : load.laneFactors, result);
    result.ClearCount();
    LaneLiveLoadNodePairs(result, [](VnData::DPair& pair, int) { pair.ClearCount(); });
    if (lines) {
        lines->points = std::move(points);
        lines->offsets = std::move(offsets);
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
