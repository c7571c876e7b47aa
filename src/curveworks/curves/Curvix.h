#pragma once
// Free functions of the curve library: building outside curves from key
// points and the arc between two points.
#include <vector>

#include <osg/Vec2d>
#include <osg/Vec3d>

#include "curveworks/curves/CVND_KeyPoint.h"
#include "platform/numerics/CDblPoint.h"
#include "platform/shapes/CVnAxis3D.h"
#include "platform/shapes/CVnPoint2D.h"
#include "platform/shapes/CVnPoint3D.h"

class CQVCurve;
class CQVCurve3;
class CQVCSArc2;
class CVND_Curve;

namespace Curvix {

// Builds the plane curve from the key points run by run: a run ends at each
// key point whose segment word is not "随后". The tolerance is not read.
void UpdateCurve2D(double unitFactor, double tolerance, const std::vector<CVND_KeyPoint>& points, CQVCurve& curve);

// Builds the plan-and-elevation curve. An empty elevation list receives a
// level line at 0 over the whole plan length.
void UpdateCurve3D(double unitFactor, double tolerance, const std::vector<CVND_KeyPoint>& planPoints,
                   std::vector<CVND_KeyPoint>& elevationPoints, CQVCurve3& curve);

// The arc from the first to the second point with the signed radius
// (positive counter-clockwise); minorArc picks the arc of at most a half
// turn. A new segment owned by the caller, or null when the radius cannot
// span the chord or the points coincide. A radius short of half the chord by
// no more than the compare tolerance gives the half circle.
CQVCSArc2* GetArc(const CDblPoint& first, const CDblPoint& second, double radius, bool minorArc);

// Turns a key-point list end for end. Every segment keeps its points, word
// and parameter text: the run's new last point takes the word and the points
// between keep "随后"; the turning sense of arcs and transition curves
// changes sign. The new first point has an empty word and parameters.
void ReserveCurve(std::vector<CVND_KeyPoint>& points);

// Draw points of a plane curve, z = 0. With a step count (taken as at least
// 1) curved segments give count + 1 samples and a joint is listed once;
// without one arcs are sampled every 5 degrees, parabolas and catenaries by
// 20 abscissa steps, and every joint is listed twice.
std::vector<osg::Vec3d> GetDrawPointsByCurvce(const CQVCurve& curve, int steps);
std::vector<CDblPoint3> GetDrawPointsByCurvce(const CQVCurve& curve);

// Local axes and global points. Angles are in degrees except where named;
// every system is right-handed and a direction counts as vertical when the
// sine of its angle to global Z is below 0.001.

// X along the direction; mode 1 or less keeps Y horizontal (the angle is
// not used), mode 2 or more, and any vertical direction, takes Y from global
// Y turned about global Z by the angle.
CVnAxis3D VNGetLocalCoordSystem(const CVnPoint3D& origin, CVnPoint3D direction, double angle, int mode);
// The system at the first point toward the second; the curve is not read.
CVnAxis3D GetLocalCoordSystem(const CVnPoint3D& first, const CVnPoint3D& second, const CVND_Curve& curve,
                              double angle, int mode);

// A section point placed in space: base - u*y + v*z with (u, v) the section
// point less the reference point and (y, z) the section axes the type
// selects (0 normal to the member, 1 vertical and rolled by the angle, 2
// horizontal, 3 or more y from global Y turned about Z).
CVnPoint3D GetGlobalPoint(bool atStart, const CVnPoint3D& start, const CVnPoint3D& end,
                          const CVnPoint2D& reference, double angle, const CVnPoint2D& point, int type);
CVnPoint3D GetGlobalPoint2(bool flag, const CVnPoint3D& base, const CVnPoint3D& directionStart,
                           const CVnPoint3D& directionEnd, const CVnPoint2D& reference, double angle,
                           const CVnPoint2D& point, int type);
// Each point's own (x, y) placed at the origin; the direction is used as
// given, not normalised.
std::vector<osg::Vec3d> GetGlobalPoints3(const std::vector<osg::Vec2d>& points, const osg::Vec3d& origin,
                                         const osg::Vec3d& direction, double angle, int type);
std::vector<CVnPoint3D> GetGlobalPoints2(const std::vector<CVnPoint2D>& points, const CVnPoint3D& origin,
                                         const CVnPoint3D& direction, double angle, int type);

// The point turned about the axis through the global origin; an angle of at
// most 1e-6 returns the point.
CVnPoint3D MakePointRotate(const CVnPoint3D& axis, double angle, const CVnPoint3D& point);
// The row-vector rotation matrix about unit(second - first) through the
// global origin by the angle in radians, row by row.
std::vector<double> GetMatrixByRotate(const CDblPoint3& first, const CDblPoint3& second, double radians);

// The angle plus the unsigned angle (0 to 180) from the direction's
// horizontal normal (flag non-zero) or global Y (flag zero, vertical
// direction only) to the reference.
double GetElementAlfa(double angle, int flag, const CVnPoint3D& direction, const CVnPoint3D& reference);
// Z x direction, not normalised (global Y when it vanishes) for a non-zero
// flag; global Y otherwise.
CVnPoint3D GetElementMainAxis(int flag, const CVnPoint3D& direction);

} // namespace Curvix

// The plan crossings of two curves appended as (x, y, 0); 1 when there is
// one, else 0 with the points unchanged. The int is not read.
int IntersectImplementXOY(CVND_Curve& first, CVND_Curve& second, std::vector<osg::Vec3d>& points, int unused);

// Multiplies the positions and the length parameters of the key points by
// the factor; the long-arc flag of an arc and the coefficient of an arch
// axis stay.
void setCurveUnitFactor(std::vector<CVND_KeyPoint>& points, double factor);

CDblPoint3 GetPoint3ByVec(osg::Vec3d vector);
osg::Vec3d GetVecByPoint3(CDblPoint3 point);
