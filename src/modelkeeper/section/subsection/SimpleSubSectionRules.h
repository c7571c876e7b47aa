#pragma once
// The rules the closed-form sub-section kinds (rectangle, circle, ring,
// ellipse, virtual crossbeam, steel plate) share: the torsion constant of a
// solid rectangle, the check of a dimension that must be positive, the edge
// and core distances that end each property computation, and the refusal
// of a grillage split.
#include <vector>

#include "platform/afx/CString.h"
#include "platform/shapes/CVnPoint2DEx.h"

class CSectionProperties;
class CVND_SectionStressPoint;
class CVND_SectionalProperties;
class CVND_SubSection;
class CVND_SubSection_Coord;
class CVNM_SynModel;
class CVnSectMesh;

namespace simple_subsection {

// Torsion constant of a solid b1 x b2 rectangle (Saint-Venant, series form
// of the half sides a >= b): a*b^3*(16/3 - 3.36*(b/a)*(1 - b^4/(12*a^4))).
double RectTorsionConstant(double b1, double b2);

// True when the value is positive beyond the algorithm tolerance; else the
// message (level 0) with the sub-section's name and the value, and false.
// The format takes the name and the value's text, in that order.
bool RequirePositive(double value, const char* format, const CString& name);

// Up, down, left and right distances from the centroid to the kind's
// bounds, the core distances Ku = Iy/(A*down), Kd = Iy/(A*up) and
// rho = (Ku + Kd)/H with the kind's height.
void SetEdgeAndCoreDistances(CVND_SubSection& subSection);

// The effective values equal the gross ones: for kinds whose effective
// section is the whole section.
void SetEffectiveAsGross(CVND_SubSection& subSection);

// The instance the sub-section belongs to needs a mesh of it.
bool InstanceWantsMesh(const CVND_SubSection& subSection);

// The point's coordinates; the formulas "scx" and "scy", which stand for
// the centroid, become the centroid numbers x and own height y first.
void ResolveStressPoint(CVND_SectionStressPoint& point, double centroidX, double centroidY, double& x, double& y);

// Meshes the outline (nodes 1..n in order) with at most one hole (nodes
// n+1.. in order) into the mesh; false, the mesh left empty, when the
// mesher refuses it.
bool MeshOutline(const std::vector<CVnPoint2DEx>& outer, const std::vector<CVnPoint2DEx>& hole, int triangles,
                 CVnSectMesh& mesh);
// Nodes and triangles both.
bool HasMesh(const CVnSectMesh& mesh);

// Hands the mesh to the engine with its work paths and Poisson's ratio 0;
// false, with the meshing-failure message headed by the section and
// sub-section names, when the engine refuses either.
bool LoadEngine(const CVND_SubSection& subSection, CVNM_SynModel* model, const CVnSectMesh& mesh,
                CSectionProperties& engine);
// The level-2 message of a stress point whose torsional stress failed.
void ReportStressPointFailure(const CVND_SubSection& subSection, double x, double y);

// With the whole section's properties: the inertia about the whole
// section's centroid height, which becomes the centroid height.
void ShiftToWholeCentroid(CVND_SubSection& subSection, const CVND_SectionalProperties* properties);
// The effective values summed over the effective-section items; the gross
// ones when the items give no area. Nothing without a model.
void CalcEffectiveFromItems(CVND_SubSection& subSection, CVNM_SynModel* model,
                            const CVND_SectionalProperties* properties);
// Mirrors every effective-section item about x = at (alongX) or y = at.
void MirrorEffectiveItems(CVND_SubSection& subSection, bool alongX, double at);
// The user-given properties replace the computed ones.
void ApplyUserProperties(CVND_SubSection& subSection);

// The torsional shear stresses per unit torque of a circular shaft about
// (x0, y0) at every stress point, in SI units; (0, 0) for a point outside
// the kind's outline or when J is 0.
void SetCircularShearStresses(CVND_SubSection& subSection, double x0, double y0);

// The coordinate sub-section becomes the outline: the outer points
// numbered from 1 as one solid area, then the hole's points, when given, as
// one hole; it takes the source's section instance and component.
void OutlineToCoord(const CVND_SubSection& source, const std::vector<CVnPoint2DEx>& outer,
                    const std::vector<CVnPoint2DEx>& hole, CVND_SubSection_Coord& target);

// The height of the sub-section's bounding rectangle.
double MaxHeight(const CVND_SubSection& subSection);

// The text of a value in messages: eight decimals, trailing zeros dropped.
CString ValueText(double value);

}  // namespace simple_subsection
