#pragma once
// The torsion and warping values at the stress points of a folded plate
// whose mesh came from the mesh cache. They are the same wherever the same
// mesh and points come again (a section repeated along a girder), and
// finding them anew would solve the section's torsion problem once more,
// which is most of what a cache hit otherwise costs. Process-wide, under
// a shared-exclusive lock; emptied with the folded plates' meshes.
#include <utility>
#include <vector>

#include "modelkeeper/section/subsection/SubSectionRecords.h"

class VnSectionFeatureParameters;

struct PlateStressPointValues {
    // The key beside the mesh's: the points (x, y) in order, and whether
    // warping records are wanted.
    std::vector<std::pair<double, double>> points;
    bool warping = false;
    // The values, one per point.
    std::vector<std::pair<double, double>> factors;
    std::vector<SectionExtData> extras;
};

// The values stored for an equal mesh key, equal points and the same
// warping wish; false when none are.
bool FindPlateStressPointValues(const VnSectionFeatureParameters& mesh, PlateStressPointValues& values);
void AddPlateStressPointValues(const VnSectionFeatureParameters& mesh, const PlateStressPointValues& values);
void ClearPlateStressPointValues();
