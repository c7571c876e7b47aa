#pragma once
// What the stirrup, connector and rib rows share of their layouts: the row
// runs from its start point by the cumulative entries of its values (the
// first entry the distance to the first piece), its end lies at the last
// piece, and its positions, on the level of the bottom edge's lowest point,
// are cut into runs of equal spacing, each run after the first beginning
// with the last position of the run before.
#include <utility>
#include <vector>

#include "platform/numerics/CDblPoint.h"

class CP0DataBase;
class CRefLinePoint;

using DistributedPositions = std::vector<std::pair<unsigned, CDblPoint>>;
using DistributedRuns = std::vector<DistributedPositions>;

// Every entry but the first that is 0 within 1e-6 goes.
void RemoveZeroEntries(std::vector<double>& values);
// RemoveZeroEntries, then the end point set at the start's x plus the sum
// of the values, keeping its own line names.
void UpdateDistributedEndPoint(const CRefLinePoint& start, CRefLinePoint& end, std::vector<double>& values);
// Empty unless the plane has its top and bottom edge lines.
void CollectDistributedPositions(const CP0DataBase* document, unsigned planeID, const CRefLinePoint& start,
                                 const std::vector<double>& values, DistributedPositions& positions);
// UpdateDistributedEndPoint, the positions and their runs.
void RefreshDistributedLayout(const CP0DataBase* document, unsigned planeID, CRefLinePoint& start,
                              CRefLinePoint& end, std::vector<double>& values, DistributedRuns& runs);
// Every position once, in order; the number of runs.
int CollectDistributedGroupPoints(const DistributedRuns& runs, std::vector<CDblPoint>& points);
