#pragma once
// Plate ends that the user meant to meet but typed a little apart: the ends
// of the master plates gathered into clusters of nearby points, and each
// cluster brought onto one point, so that the plates join instead of
// leaving a sliver between them.
#include <vector>

class CVND_MasterPlate;
class CVND_SectionCoor;

using PlateEndCluster = std::vector<CVND_SectionCoor*>;

// Ends nearer than this to a point of a cluster join it.
constexpr double kPlateEndJoinDistance = 0.1;
// A cluster whose points all lie within this of each other is left alone.
constexpr double kPlateEndSameDistance = 1e-6;

// The first and the last point of every plate with at least two points, in
// plate order, by their evaluated numbers. The first such plate founds a
// cluster with each of its two ends; every later end joins every cluster
// that holds a point within kPlateEndJoinDistance of it, or founds a new
// one. A point may so belong to several clusters. The pointers refer to
// the plates' points.
std::vector<PlateEndCluster> ClusterPlateEnds(std::vector<CVND_MasterPlate>& plates);

// Moves every point of a cluster of at least two points onto their mean,
// unless they already coincide within kPlateEndSameDistance.
void SnapCluster(const PlateEndCluster& cluster);
