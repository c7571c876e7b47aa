#include "analysis/InfluenceLines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <map>

#include "analysis/FrameSolver.h"
#include "platform/hostlink/HostLink.h"

namespace solver {

namespace {

constexpr int InfluenceLinesFz = 2;
constexpr int InfluenceLinesMx = 3;
constexpr int InfluenceLinesMy = 4;

// The unit load at one position of one lane, as the load of the element it
// stands on at that end.
ElementLoad InfluenceLinesUnitLoad(const DeckLoadPoint& point, double offset) {
    ElementLoad load;
    load.element = point.element;
    load.start = load.end = point.ratio;
    load.startValues[InfluenceLinesFz] = -1.0;
    // A downward unit force at e·n (n = z × t, left of t) has the moment
    // e·n × (−z) = −e·t.
    load.startValues[InfluenceLinesMx] = -offset * point.tangent[0];
    load.startValues[InfluenceLinesMy] = -offset * point.tangent[1];
    load.endValues = load.startValues;
    return load;
}

// A unit load of 1 N gives end forces and reactions of about 1 N at most,
// and moments of about the deck's length (m) at most. A force or moment
// line whose every value lies below this share of that is the solve's
// rounding of an effect the load does not reach (the moment at a pinned
// end, the axial force of a level girder), and is given as zero: loaded by
// its rounding, it would hand the extremes and checks concurrent forces
// chosen by the last digits of the solve.
constexpr double InfluenceLinesRounding = 1e-8;

// Sets to zero each of the six lines of each accessor (every lane and
// position) whose values all lie within its rounding: 0-2 forces (N per N),
// 3-5 moments (N·m per N) against the deck length (m). One pass takes each
// line's largest magnitude, without a branch a value, and stops once no
// line is left in the rounding (asked every few hundred positions).
template <typename Result, typename... Sixes>
void InfluenceLinesClearRounding(std::vector<std::vector<Result>>& lanes, double deckLength, const Sixes&... sixes) {
    constexpr size_t lines = 6 * sizeof...(Sixes);
    constexpr size_t kAskEvery = 256;  // positions
    std::array<double, lines> rounding{};
    for (size_t line = 0; line < lines; ++line) rounding[line] = InfluenceLinesRounding * (line % 6 < 3 ? 1.0 : deckLength);
    // Per line: its largest magnitude so far, and nought while every value
    // is finite (not a number once one is not).
    std::array<double, lines> largest{}, probe{};
    const auto small = [&](size_t line) { return probe[line] == 0.0 && largest[line] <= rounding[line]; };
    const auto anySmall = [&] {
        for (size_t line = 0; line < lines; ++line) {
            if (small(line)) return true;
        }
        return false;
    };
    size_t read = 0;
    for (std::vector<Result>& all : lanes) {
        for (Result& r : all) {
            size_t line = 0;
            const auto take = [&](const auto& six) {
                const auto& values = six(r);
                for (size_t k = 0; k < 6; ++k, ++line) {
                    const double size = std::fabs(values[k]);
                    probe[line] += size - size;
                    largest[line] = largest[line] < size ? size : largest[line];
                }
            };
            (take(sixes), ...);
            if (++read % kAskEvery == 0 && !anySmall()) return;
        }
    }
    // A line of zeros already (−0 among them) is kept as it is.
    size_t line = 0;
    const auto clear = [&](const auto& six) {
        for (size_t k = 0; k < 6; ++k, ++line) {
            if (!small(line) || largest[line] == 0.0) continue;
            for (std::vector<Result>& all : lanes)
                for (Result& r : all) six(r)[k] = 0.0;
        }
    };
    (clear(sixes), ...);
}

}  // namespace

bool MakeDeckLoadPoints(const FrameModel& frame, const std::vector<int>& deckElements, double start,
                        std::vector<DeckLoadPoint>& points) {
    points.clear();
    std::map<int, const FrameNode*> nodes;
    for (const FrameNode& node : frame.nodes) nodes[node.id] = &node;
    std::map<int, const FrameElement*> elements;
    for (const FrameElement& element : frame.elements) elements[element.id] = &element;
    double distance = start;
    int lastNode = 0;
    for (size_t i = 0; i < deckElements.size(); ++i) {
        const auto element = elements.find(deckElements[i]);
        const auto left = element == elements.end() ? nodes.end() : nodes.find(element->second->leftNode);
        const auto right = element == elements.end() ? nodes.end() : nodes.find(element->second->rightNode);
        if (left == nodes.end() || right == nodes.end()) {
            vn_print_info(hostlink::kMessageDataError, "桥面单元 %d 不在计算模型中", deckElements[i]);
            return false;
        }
        // An element runs against the deck when it starts where the deck
        // goes on: at the node the element before ended on, or, for the
        // first, at a node of the next one.
        bool reversed = lastNode != 0 && right->second->id == lastNode;
        if (lastNode == 0 && i + 1 < deckElements.size()) {
            const auto next = elements.find(deckElements[i + 1]);
            reversed = next != elements.end() &&
                       (next->second->leftNode == left->second->id || next->second->rightNode == left->second->id);
        }
        const FrameNode& first = reversed ? *right->second : *left->second;
        const FrameNode& second = reversed ? *left->second : *right->second;
        const double dx = second.x - first.x;
        const double dy = second.y - first.y;
        const double length = std::hypot(dx, dy);
        const std::array<double, 2> tangent =
            length > 0.0 ? std::array<double, 2>{dx / length, dy / length} : std::array<double, 2>{1.0, 0.0};
        points.push_back({distance, element->first, reversed, tangent, reversed ? 1.0 : 0.0});
        distance += length;
        points.push_back({distance, element->first, !reversed, tangent, reversed ? 0.0 : 1.0});
        lastNode = second.id;
    }
    return true;
}

std::vector<DeckLoadPoint> WithThirdsOfElements(const std::vector<DeckLoadPoint>& ends) {
    std::vector<DeckLoadPoint> points;
    points.reserve(ends.size() / 2 * kDeckElementPositions);
    for (size_t i = 0; i + 1 < ends.size(); i += 2) {
        const DeckLoadPoint& first = ends[i];
        const DeckLoadPoint& last = ends[i + 1];
        points.push_back(first);
        for (const double third : {1.0 / 3.0, 2.0 / 3.0}) {
            DeckLoadPoint inside = first;
            inside.distance = first.distance + third * (last.distance - first.distance);
            inside.ratio = first.ratio + third * (last.ratio - first.ratio);
            inside.rightEnd = false;
            inside.interior = true;
            points.push_back(inside);
        }
        points.push_back(last);
    }
    return points;
}

std::vector<size_t> StoredLinePositions(const FrameModel& frame, const std::vector<DeckLoadPoint>& points,
                                        const std::vector<int>& keptNodes, double spacing) {
    constexpr double tolerance = 1e-9;  // m
    std::map<int, const FrameElement*> elements;
    for (const FrameElement& element : frame.elements) elements[element.id] = &element;
    const auto node = [&](const DeckLoadPoint& point) {
        const auto element = elements.find(point.element);
        if (element == elements.end()) return 0;
        return point.rightEnd ? element->second->rightNode : element->second->leftNode;
    };
    size_t last = points.size();
    for (size_t p = points.size(); p-- > 0;) {
        if (!points[p].interior) {
            last = p;
            break;
        }
    }
    std::vector<size_t> kept;
    double keptAt = 0.0;
    for (size_t p = 0; p < points.size(); ++p) {
        const DeckLoadPoint& point = points[p];
        if (point.interior) continue;
        const bool keep = kept.empty() || p == last || point.distance == keptAt ||
                          point.distance - keptAt >= spacing - tolerance ||
                          std::find(keptNodes.begin(), keptNodes.end(), node(point)) != keptNodes.end();
        if (!keep) continue;
        kept.push_back(p);
        keptAt = point.distance;
    }
    return kept;
}

bool InfluenceLineSolver::Build(const FrameModel& frame, const std::vector<DeckLoadPoint>& points,
                                const std::vector<double>& offsets) {
    m_positions = points.size();
    m_offsets = offsets;
    m_deckLength = 1.0;
    if (points.size() > 1) m_deckLength = std::max(1.0, std::fabs(points.back().distance - points.front().distance));
    std::vector<ElementLoad> units;
    units.reserve(points.size() * offsets.size());
    for (double offset : offsets) {
        for (const DeckLoadPoint& point : points) units.push_back(InfluenceLinesUnitLoad(point, offset));
    }
    return m_influence.Build(frame, units);
}

void InfluenceLineSolver::ClearForceRounding(std::vector<std::vector<ElementResult>>& lanes) const {
    InfluenceLinesClearRounding(lanes, m_deckLength, [](ElementResult& r) -> Six& { return r.left.force; },
                                [](ElementResult& r) -> Six& { return r.right.force; });
}

template <typename Result>
void InfluenceLineSolver::SplitLanes(std::vector<Result>& all, std::vector<std::vector<Result>>& lanes) const {
    lanes.resize(m_offsets.size());
    for (size_t lane = 0; lane < m_offsets.size(); ++lane) {
        const auto from = all.begin() + static_cast<long>(lane * m_positions);
        lanes[lane].assign(std::make_move_iterator(from), std::make_move_iterator(from + static_cast<long>(m_positions)));
    }
}

bool InfluenceLineSolver::ElementLines(size_t element, std::vector<std::vector<ElementResult>>& lanes) const {
    std::vector<ElementResult> all;
    if (!m_influence.ElementLines(element, all)) return false;
    SplitLanes(all, lanes);
    ClearForceRounding(lanes);
    return true;
}

bool InfluenceLineSolver::ElementForceLines(size_t element, std::vector<std::vector<ElementResult>>& lanes) const {
    std::vector<ElementResult> all;
    if (!m_influence.ElementForceLines(element, all)) return false;
    SplitLanes(all, lanes);
    ClearForceRounding(lanes);
    return true;
}

bool InfluenceLineSolver::ElementForceLinesFromNodes(size_t element, const std::vector<Six>& left,
                                                     const std::vector<Six>& right,
                                                     std::vector<std::vector<ElementResult>>& lanes) const {
    const size_t lines = m_offsets.size() * m_positions;
    if (left.size() != lines || right.size() != lines) return false;
    // Made straight into the lanes: megabytes for a finely divided girder,
    // made thousands of times. Lanes kept from an element are not cleared.
    lanes.resize(m_offsets.size());
    for (std::vector<ElementResult>& lane : lanes) lane.resize(m_positions);
    if (!m_influence.ElementForceLinesFromNodes(element, left, right, lanes)) return false;
    ClearForceRounding(lanes);
    return true;
}

bool InfluenceLineSolver::NodeLines(int node, std::vector<Six>& lines) const {
    return m_influence.NodeLines(node, lines);
}

bool InfluenceLineSolver::SupportLines(size_t support, std::vector<std::vector<SupportResult>>& lanes) const {
    std::vector<SupportResult> all;
    if (!m_influence.SupportLines(support, all)) return false;
    SplitLanes(all, lanes);
    InfluenceLinesClearRounding(lanes, m_deckLength, [](SupportResult& r) -> Six& { return r.force; });
    return true;
}

bool SolveInfluenceLines(const FrameModel& frame, const std::vector<DeckLoadPoint>& points,
                         const std::vector<double>& offsets, std::vector<InfluenceLane>& lanes) {
    lanes.clear();
    InfluenceLineSolver solver;
    if (!solver.Build(frame, points, offsets)) return false;
    std::vector<InfluenceLane> solved(offsets.size());
    for (size_t lane = 0; lane < offsets.size(); ++lane) {
        solved[lane].offset = offsets[lane];
        solved[lane].positions.resize(points.size());
        for (LoadCaseResult& position : solved[lane].positions) {
            position.elements.resize(frame.elements.size());
            position.supports.resize(frame.supports.size());
        }
    }
    std::vector<std::vector<ElementResult>> elementLines;
    for (size_t element = 0; element < frame.elements.size(); ++element) {
        if (!solver.ElementLines(element, elementLines)) return false;
        for (size_t lane = 0; lane < offsets.size(); ++lane) {
            for (size_t p = 0; p < points.size(); ++p) solved[lane].positions[p].elements[element] = elementLines[lane][p];
        }
    }
    std::vector<std::vector<SupportResult>> supportLines;
    for (size_t support = 0; support < frame.supports.size(); ++support) {
        if (!solver.SupportLines(support, supportLines)) return false;
        for (size_t lane = 0; lane < offsets.size(); ++lane) {
            for (size_t p = 0; p < points.size(); ++p) solved[lane].positions[p].supports[support] = supportLines[lane][p];
        }
    }
    lanes = std::move(solved);
    return true;
}

}  // namespace solver
