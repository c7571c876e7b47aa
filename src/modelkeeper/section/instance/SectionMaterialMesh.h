#pragma once
// The steps that meshing several sub-sections of several materials
// together shares: the whole-section and stage properties and the
// automatic grillage cut lines each walk the sub-sections for their
// outlines and moduli, unite the outlines, mesh the union and weigh its
// triangles by the modulus under them.
#include <map>
#include <memory>
#include <vector>

#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "platform/afx/CString.h"
#include "platform/shapes/CVnPolygon2D.h"

class CVnSectMesh;
class CVND_SubSection;
class CVNM_SynModel;

namespace section_material_mesh {

using Polygons = std::vector<CVnPolygon2D>;
using Ratios = std::map<int, double>;

// Where the modulus and unit-weight references start before a main
// sub-section gives its own.
constexpr double kInitialReference = 1e-6;

// What the walk over the sub-sections gathers.
struct MaterialWalk {
    Polygons mainPolygons;
    Polygons otherPolygons;
    CVND_SectionInst::MaterialPolygons materialPolygons;
    // By position in the list walked.
    Ratios moduli;
    Ratios unitWeights;
    std::vector<double> distinctModuli;
    double modulusReference = kInitialReference;
    double unitWeightReference = kInitialReference;
    bool hasModulusReference = false;
    bool hasUnitWeightReference = false;
    bool foldedPlate = false;
    // The sub-sections taken (prepared copies where they were made), in
    // order; the copies are owned here.
    std::vector<CVND_SubSection*> processed;
    std::vector<std::unique_ptr<CVND_SubSection>> copies;
};

// A steel plate too narrow to take part.
bool IsNarrowSteelPlate(const CVND_SubSection& subSection);
// The sub-section's polygons (a folded plate's before their union) into the
// main or the other polygons; a built-up steel section takes only its
// steel parts' solid polygons.
void AddPolygons(const CVND_SubSection& subSection, bool builtUp, MaterialWalk& walk);
// The sub-section's modulus and unit weight under its position, the main
// one's as the references, and its polygons with the modulus.
void AddMaterial(const CVND_SubSection& subSection, int index, CVNM_SynModel* model, MaterialWalk& walk);
// The number of distinct moduli, values within the tolerance taken as one.
int CountDistinct(std::vector<double> moduli, double tolerance = -1);
int CountSolids(const Polygons& polygons);
// The union's polygons replaced by those of a coordinate outline made from
// it when that outline passes its check; each closed by its first point.
void CleanUnion(CVND_SectionInst& instance, Polygons& united);
// The union meshed: every polygon's points but its closing one as nodes.
// A failure is reported with the format (headed by the name), or silently
// with none.
bool MeshUnion(const Polygons& united, int triangles, bool foldedPlate, const CString& name, CVnSectMesh& mesh,
               const char* failure);
// Each triangle weighs the mean modulus of its corners over the reference,
// from the moduli of the listed sub-sections that hold them.
void WeighTriangles(const std::vector<CVND_SubSection*>& list, const MaterialWalk& walk, CVnSectMesh& mesh);

}  // namespace section_material_mesh
