#pragma once
// What the stirrup, connector and rib rows share of their layouts: the row
// runs from its start point by the cumulative entries of its values (the
// first entry the distance to the first piece), its end lies at the last
// piece, and its positions, on the level of the bottom edge's lowest point,
// are cut into runs of equal spacing, each run after the first beginning
// with the last position of the run before.
#include <utility>
#include <vector>

#include "platform/afx/CString.h"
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

// Moves a row by dx along x: the start is bound anew to the X line nearest
// to where it lands, at offset 0, and the first distance becomes the moved
// first piece's offset from that line; the spacings stay.
void ShiftDistributedLayout(CRefLinePoint& start, CRefLinePoint& end, std::vector<double>& values, double dx);
// Start and end mirrored about the line through p1 and p2, each bound anew
// in X; every value changes its sign.
void MirrorDistributedLayout(CRefLinePoint& start, CRefLinePoint& end, std::vector<double>& values,
                             const CDblPoint& p1, const CDblPoint& p2);

// The values after an edit of a spacing dimension: index -1 is the distance
// from the start to the first piece, which takes the number; any other
// negative index the distance from the last piece to the end, whose change
// moves the whole row; an index from 0 is a run, whose spacings the values
// of the text replace. False, values untouched, for a row without
// positions, a run that is not there or is empty, or a text that reads as
// no values.
bool EditDistributedSpacing(std::vector<double>& values, const CRefLinePoint& end, const DistributedRuns& runs,
                            int index, const CString& text);
// Densifies the zone [zoneStart, zoneEnd] of a row starting at startX:
// every piece outside the zone stays where it stands, those inside go, and
// new pieces run at the spacing from the last piece at or before the zone
// start (or from the zone start, which gets one, when there is none) up to
// the zone end; the first piece after the zone takes what gap is left.
// False, values untouched, for a spacing that is not positive or an end
// that is not after the start.
bool DensifyDistributedValues(double startX, std::vector<double>& values, double zoneStart, double zoneEnd,
                              double spacing);

// The sub-sections of the edited component at the start's x measured from
// the plane's left end line; empty outside the steel editor's document,
// without its project steel data or without that line.
std::vector<CString> CollectSubSectionNamesAt(const CP0DataBase* document, unsigned planeID, const CRefLinePoint& start);
