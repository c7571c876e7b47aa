#pragma once
// The steps of a sub-section's property calculation on the finite-element
// section engine that every meshing kind and the light section take alike:
// setting the engine up on a mesh with its own work paths, the torsion
// constant and shear areas with their stand-in value, the shear centre and
// warping values, and the values at the stress points. The coordinate
// outlines also share the step that meshes their points. Each step reports
// its own failure, headed by the name it is given.
#include <utility>
#include <vector>

#include "platform/afx/CString.h"
#include "platform/shapes/CVnPoint2DEx.h"
#include "platform/shapes/CVnPolygon2D.h"

class CSectionProperties;
class CVND_SubSection;
class SectionExtData;
class CVNM_SynModel;
class CVnSectMesh;
class VnSectionFeatureParameters;
class VnSectionMeshEx;

class SubSectionEngineRoute {
public:
    // What a torsion constant or shear area that cannot be computed is
    // stored as.
    static constexpr double kUncomputed = 1e9;
    // What a mesh the mesher or the engine refuses is reported as.
    static constexpr const char* kMeshFailure = "截面\"%s\"三角形网格剖分失败，无法计算截面特性。";

    // The polygon formulas over the outline polygons, each closed by its
    // first point: area, centroid x and y, the first moments and the second
    // moments about the axes, in the order of CalculateGenerSecProps. False
    // when the formulas refuse the outline (too few points, no area).
    static bool PolygonSums(const std::vector<CVnPolygon2D>& polygons, double (&sums)[8]);

    // Gives the engine the work paths "\st" and "\stNoRota" with the next
    // number of the process-wide count in the model's folder, so that
    // engines of one run never share work files; nothing without a model.
    static void SetSectionPropertiesFiles(CVNM_SynModel* model, CSectionProperties& engine);

    // A fresh mesh-cache key of the outline polygons: counts of polygons,
    // points, solid areas and holes, and every point in order. The caller
    // sets the triangle count.
    static void OutlineKey(const std::vector<CVnPolygon2D>& polygons, VnSectionFeatureParameters& key);

    // Meshes an outline given as points with the outer loop and the holes
    // as point numbers: each point becomes a node numbered from 1, holes of
    // fewer than 3 points are left out. On success the mesh holds the nodes
    // and triangles; otherwise the failure format (the mesh-failure message
    // unless given another; null for none) is reported, headed by the name,
    // and the mesh is left as it was.
    static bool MeshOutline(const std::vector<CVnPoint2DEx>& points, std::vector<int>& outer,
                            std::vector<std::vector<int>>& holes, int triangles, bool foldedPlate,
                            const CString& name, CVnSectMesh& mesh, const char* failure = kMeshFailure);

    // Work paths, Poisson's ratio 0 and the mesh; false, with the
    // mesh-failure message, when the engine refuses either.
    static bool SetUp(CSectionProperties& engine, CVNM_SynModel* model, const CVnSectMesh& mesh,
                      const CString& name);

    // The torsion constant, or the stand-in, reported, when the engine
    // gives none above 0 (compared with the tolerance).
    static double TorsionConstant(CSectionProperties& engine, const CString& name, double tolerance);

    // The two shear areas, each replaced by the stand-in, reported, when it
    // is not above 0: a bad one never hides behind a good one.
    static void ShearAreas(CSectionProperties& engine, const CString& name, double tolerance, double& alongY,
                           double& alongZ);

    // The shear centre as the engine gives it (principal axes), the warping
    // constant and the warping routine's constant, into values 10 to 13;
    // false, reported, when the engine cannot give them.
    static bool Warping(CSectionProperties& engine, const CString& name, VnSectionMeshEx& values);

    // The torsion shear factors and, for a curve component with warping,
    // the warping data at each stress point of the sub-section, after the
    // centroid formulas "scx" and "scy" have become the centroid's numbers.
    // values holds the shear centre and warping constant of Warping. False
    // when a point's values could not be computed (reported, taken as 0).
    static bool StressPointValues(CSectionProperties& engine, CVND_SubSection& subSection,
                                  const VnSectionMeshEx& values);
    // The same values worked out ahead, on another thread, from the values
    // the engine gave (centroid, torsion constant, shear centre, warping):
    // the sub-section's stress points are read and nothing of it is
    // changed. Its calculation later reads the centroid, the torsion
    // constant and the warping values from just these, so that what it
    // takes from here is what it would compute; the reports go wherever
    // the thread's messages go, and the answer is StressPointValues'.
    static bool StressPointValuesAhead(CSectionProperties& engine, const CVND_SubSection& subSection,
                                       const VnSectionMeshEx& values,
                                       std::vector<std::pair<double, double>>& factors,
                                       std::vector<SectionExtData>& extras);
    // The stress points (x, y) as StressPointValues reads them, after the
    // centroid formulas have become numbers, and whether it computes shear
    // factors and warping records for them.
    static std::vector<std::pair<double, double>> StressPointCoordinates(CVND_SubSection& subSection,
                                                                         bool& factors, bool& warping);
};
