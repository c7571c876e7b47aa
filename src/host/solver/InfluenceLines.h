#pragma once
// Influence lines of a frame for loads that run along a deck: a unit load
// (1 N, downwards) stands in turn on each end of each deck element, lane by
// lane, and the frame is solved for every position on one factorisation.
// Each position gives the end forces and displacements of every element and
// the reactions of every support, so that any effect's line is read by
// position.
#include <array>
#include <vector>

#include "host/solver/FrameModel.h"
#include "host/solver/FrameResult.h"

namespace solver {

// Where the unit load stands: an end of a deck element, its distance along
// the deck (m) and the deck's direction in plan there (a unit vector in
// global x and y). An inner node is two positions, one on the end of each
// element that meets there: the element the load stands on takes it as its
// own load at that end, so that the shear at that end jumps between them.
struct DeckLoadPoint {
    double distance = 0.0;
    int element = 0;
    bool rightEnd = false;
    std::array<double, 2> tangent{1.0, 0.0};
};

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

// Solves the frame's lines: one lane per offset (m). The frame's own load
// cases are not solved. False, with the frame's message, when the frame
// cannot be solved or a position's element is not in it.
bool SolveInfluenceLines(const FrameModel& frame, const std::vector<DeckLoadPoint>& points,
                         const std::vector<double>& offsets, std::vector<InfluenceLane>& lanes);

}  // namespace solver
