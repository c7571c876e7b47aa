#pragma once
// What a coordinate sub-section's property calculation on a cached mesh
// would otherwise set up the section engine for: the shear centre turned
// into the input axes, and the torsion and warping values at the stress
// points. They are the same wherever the same mesh and points come again (a
// section repeated along a girder), and finding them anew would solve the
// section's torsion problem once more, which is most of what a cache hit
// otherwise costs. Process-wide, under a shared-exclusive lock; emptied
// with the coordinate meshes.
#include <utility>
#include <vector>

#include "modelkeeper/section/subsection/SubSectionRecords.h"

class VnSectionFeatureParameters;

struct CoordEngineValues {
    // The key beside the mesh's: the points (x, y) in order, and whether
    // shear factors and warping records are wanted.
    std::vector<std::pair<double, double>> points;
    bool factors = false;
    bool warping = false;
    // The values: the shear centre, then one factor pair (and warping
    // record) per point.
    double xs = 0;
    double ys = 0;
    std::vector<std::pair<double, double>> shearFactors;
    std::vector<SectionExtData> extras;
};

// The values stored for an equal mesh key, equal points and the same
// switches; false when none are.
bool FindCoordEngineValues(const VnSectionFeatureParameters& mesh, CoordEngineValues& values);
void AddCoordEngineValues(const VnSectionFeatureParameters& mesh, const CoordEngineValues& values);
void ClearCoordEngineValues();
