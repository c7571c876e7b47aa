#pragma once
// Influence lines of a frame for loads that run along a deck: a unit load
// (1 N, downwards) stands in turn on each end of each deck element, and on
// its thirds when the lines are wanted inside the elements, lane by lane,
// and the frame is solved for every position on one factorisation. Each
// effect's line (an element end's force or displacement, a support's
// reaction) is read by position.
#include <array>
#include <cstddef>
#include <vector>

#include "analysis/FrameModel.h"
#include "analysis/FrameResult.h"
#include "analysis/FrameSolver.h"

namespace solver {

// Where the unit load stands: on a deck element, at a ratio of its length
// from its left node (0 at the left end, 1 at the right end), its distance
// along the deck (m) and the deck's direction in plan there (a unit vector
// in global x and y). An inner node is two positions, one on the end of each
// element that meets there: the element the load stands on takes it as its
// own load at that end, so that the shear at that end jumps between them.
// A position inside an element is at neither end (rightEnd false).
struct DeckLoadPoint {
    double distance = 0.0;
    int element = 0;
    bool rightEnd = false;
    std::array<double, 2> tangent{1.0, 0.0};
    double ratio = 0.0;
    bool interior = false;
};

// The positions of one deck element when the lines are wanted inside the
// elements: its first end, its thirds and its other end, evenly along the
// deck. A unit load inside an element reaches the frame through the fixed-end
// forces of its element, which the cubic bending and linear axial and
// torsion shapes make cubic in the load's place, and every end force,
// displacement and reaction is linear in those forces: each line is,
// inside an element, the cubic through the element's four positions.
constexpr size_t kDeckElementPositions = 4;

// The lines of one lane: the results of the unit load at each deck
// position, in the positions' order. A lane whose offset is not zero carries
// the load e to the left of the deck direction: the load brings the moment
// -e·t about the plan tangent t.
struct InfluenceLane {
    double offset = 0.0;
    std::vector<LoadCaseResult> positions;
};

// The deck positions of the elements given in deck order: both ends of each,
// at the distance along the deck that the element's nodes lie at in plan,
// starting from the start distance; an element that runs against the deck
// direction keeps its right end first. False with a message when an element
// or one of its nodes is not in the frame.
bool MakeDeckLoadPoints(const FrameModel& frame, const std::vector<int>& deckElements, double start,
                        std::vector<DeckLoadPoint>& points);

// The positions of MakeDeckLoadPoints (two a deck element) with the
// element's thirds between its two ends: kDeckElementPositions an element.
std::vector<DeckLoadPoint> WithThirdsOfElements(const std::vector<DeckLoadPoint>& ends);

// The lines of every lane, made one effect at a time by reciprocity on one
// factorisation of the frame: an element's or a support's lines are made
// when asked for and kept by the caller only as long as it needs them, so
// that the memory grows with the positions and the frame, not with their
// product. A force or reaction line that is the solve's rounding alone is
// given as zero. The frame must outlive the solver.
class InfluenceLineSolver {
public:
    // One lane per offset (m). False, with the frame's message, when the
    // frame cannot be solved or a position's element is not in it.
    bool Build(const FrameModel& frame, const std::vector<DeckLoadPoint>& points, const std::vector<double>& offsets);
    std::size_t LaneCount() const { return m_offsets.size(); }
    double Offset(std::size_t lane) const { return m_offsets[lane]; }
    // The ends of the element (the frame's element order) under the unit
    // load at each position, [lane][position].
    bool ElementLines(std::size_t element, std::vector<std::vector<ElementResult>>& lanes) const;
    // The same with the end forces alone (displacements zero), and one
    // node's (by id) displacements alone, every lane's positions after
    // another ([lane · positions + position]): an element's end
    // displacements are its nodes', which the elements that meet there
    // share.
    bool ElementForceLines(std::size_t element, std::vector<std::vector<ElementResult>>& lanes) const;
    bool NodeLines(int node, std::vector<Six>& lines) const;
    // The element's ends from the lines of its nodes as NodeLines gives
    // them, [lane][position]: solves for the shears alone, the end
    // displacements the nodes'.
    bool ElementForceLinesFromNodes(std::size_t element, const std::vector<Six>& left, const std::vector<Six>& right,
                                    std::vector<std::vector<ElementResult>>& lanes) const;
    // The support's (the frame's support order) forces and displacements,
    // [lane][position].
    bool SupportLines(std::size_t support, std::vector<std::vector<SupportResult>>& lanes) const;

private:
    template <typename Result>
    void SplitLanes(std::vector<Result>& all, std::vector<std::vector<Result>>& lanes) const;
    // Each end force's line (all lanes) given as zero where it is the
    // solve's rounding alone.
    void ClearForceRounding(std::vector<std::vector<ElementResult>>& lanes) const;

    FrameInfluence m_influence;
    std::size_t m_positions = 0;
    std::vector<double> m_offsets;
    double m_deckLength = 1.0;  // m, at least 1
};

// The element-end positions (indices into points) that a line is stored
// at for its readers: both positions of a node together, none closer along
// the deck than spacing (m) to the last one kept, except that the deck's
// first and last positions and those on the given nodes are always kept; so
// many a metre of deck however finely it is divided.
std::vector<std::size_t> StoredLinePositions(const FrameModel& frame, const std::vector<DeckLoadPoint>& points,
                                             const std::vector<int>& keptNodes, double spacing);

// Solves the frame's lines whole: one lane per offset (m), every element
// and support under every position; the memory grows with their product,
// for a small frame. The frame's own load cases are not solved. False, with
// the frame's message, when the frame cannot be solved or a position's
// element is not in it.
bool SolveInfluenceLines(const FrameModel& frame, const std::vector<DeckLoadPoint>& points,
                         const std::vector<double>& offsets, std::vector<InfluenceLane>& lanes);

}  // namespace solver
