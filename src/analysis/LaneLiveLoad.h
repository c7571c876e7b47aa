#pragma once
// The extremes of one lane-loaded live load on a frame: its influence lines
// loaded lane by lane with the design code's lane load, each extreme with
// its concurrent effects, the lanes added and reduced by the code's factor
// for the number of lanes loaded at once.
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "analysis/FrameModel.h"
#include "analysis/InfluenceLines.h"
#include "analysis/LaneLoading.h"
#include "resulthub/records/liveload/DLiveLoadDistribute.h"

namespace VnData {
class LiveLoadResult;
}

namespace solver {

struct LaneLiveLoad {
    // The deck elements in deck order and the distance (m) along the deck
    // at which the first one starts.
    std::vector<int> deck;
    double deckStart = 0.0;
    // The lanes' offsets (m) left of the deck direction; one lane when
    // empty or when the transverse distribution factors are given.
    std::vector<double> offsets;
    // The transverse distribution factors by distance along the deck (m);
    // empty without. With them there is one line, on the deck's axis, and
    // no lane factor.
    std::map<double, double> distributionFactors;
    LaneLoadValues values;
    // The factors for the number of lanes loaded at once.
    std::map<int, double> laneFactors;
    // The elements whose end forces and end-node displacements are kept,
    // and the support nodes whose reactions are kept.
    std::vector<int> elements;
    std::vector<int> supportNodes;
    // Element ends that meet at a support: the target end's shear is kept
    // while the origin end is at each of its extremes.
    struct ConcurrentShear {
        int origin = 0;
        bool originLeft = true;
        int target = 0;
        bool targetLeft = true;
    };
    std::vector<ConcurrentShear> concurrentShears;
    // Groups of support nodes: while a node's reaction is at an extreme,
    // the reactions of every node of its group are kept.
    std::vector<std::vector<int>> reactionGroups;
};

// The result of the live load: per element of the load, both ends' extremes
// of N, Qy, Qz, T, My, Mz with their concurrent forces; the extremes of its
// end nodes' displacements; per support node the extremes of its six
// reactions, under the lowest-id element of the load that ends there. The
// concentrated load is raised by the code's factor for Qy, Qz and the
// vertical reaction, and everything is reduced by the longitudinal factor.
// The concurrent shears and reactions are added and reduced with the lanes
// and the factor that reduce the extreme they go with.
// False when the frame cannot be solved or a deck element is not in it.
// The lines are solved at the ends and thirds of the deck elements and
// loaded as the cubics through them, so that the extremes are those of the
// exact lines between the nodes too.
// Each line is made, loaded and dropped in turn, so that the memory grows
// with the positions and the frame, not with their product.
// The positions and the lanes' offsets it was loaded on are kept when asked
// for (positions as WithThirdsOfElements gives them), and with them the
// loads that stood on each lane (line id = lane from 1) at each
// element-force extreme, indexed [left end][maximum][component]; the
// reduction factor of a lane is the one the lanes' sum was reduced by.
struct LaneLiveLoadLines {
    std::vector<DeckLoadPoint> points;
    std::vector<double> offsets;
    std::array<std::array<std::array<VnData::DLiveLoadDistribute, 6>, 2>, 2> arrangements;
};

// What a visitor makes of an element's lines on the thread that made them.
class LaneLinePrepared {
public:
    virtual ~LaneLinePrepared() = default;
};

// Receives the lines as they are made: first the positions and the lanes'
// offsets, then each element of the load in its order with its lines
// [lane][position], then each support node of the load that a support
// holds, then the end. A false answer stops the loading, which then gives
// false. Before an element reaches Element, Prepare sees its lines on the
// thread that made them, several elements at once on as many threads, and
// what it answers goes to Element with them: the work that need not wait
// for the order.
class LaneLineVisitor {
public:
    virtual ~LaneLineVisitor() = default;
    virtual bool Begin(const std::vector<DeckLoadPoint>& points, const std::vector<double>& offsets) = 0;
    virtual std::unique_ptr<LaneLinePrepared> Prepare(int /*id*/,
                                                      const std::vector<std::vector<ElementResult>>& /*lanes*/) const {
        return nullptr;
    }
    virtual bool Element(int id, const std::vector<std::vector<ElementResult>>& lanes,
                         std::unique_ptr<LaneLinePrepared> prepared) = 0;
    virtual bool Support(int node, const std::vector<std::vector<SupportResult>>& lanes) = 0;
    virtual bool End() = 0;
};

bool SolveLaneLiveLoad(const FrameModel& frame, const LaneLiveLoad& load, VnData::LiveLoadResult& result,
                       LaneLiveLoadLines* lines = nullptr, LaneLineVisitor* visitor = nullptr);

// The longest span of the deck between supported positions (m): positions
// whose element end rests on a node that a support holds vertically; 0 with
// fewer than two.
double LongestSupportedSpan(const FrameModel& frame, const std::vector<int>& deck);
// The supported positions' distances along the deck (m), ascending.
std::vector<double> SupportedDistances(const FrameModel& frame, const std::vector<int>& deck);

}  // namespace solver
