// The section placement of a curve component as its elements use it, until
// the control-line geometry places sections along the line.
#include "curveworks/curves/Curvix.h"
#include "modelkeeper/component/CVND_CurveComponent.h"

namespace {

CDblPoint3 StartValue(const CDblPoint& point) { return {0.0, point.x, point.y}; }

}  // namespace

CDblPoint3 CVND_CurveComponent::GetGlobalPoint(unsigned leftNode, unsigned rightNode, bool first,
                                               const CDblPoint3& leftPoint, const CDblPoint3& rightPoint,
                                               const CDblPoint& origin, double beta, const CDblPoint& point,
                                               int dirType) const {
    (void)leftNode, (void)rightNode, (void)first, (void)leftPoint, (void)rightPoint, (void)origin, (void)beta,
        (void)dirType;
    return StartValue(point);
}

CDblPoint3 CVND_CurveComponent::GetGlobalPoint2(unsigned leftNode, unsigned rightNode, bool first,
                                                const CDblPoint3& base, const CDblPoint3& before,
                                                const CDblPoint3& after, const CDblPoint& origin, double beta,
                                                const CDblPoint& point, int dirType) const {
    (void)leftNode, (void)rightNode, (void)first, (void)base, (void)before, (void)after, (void)origin, (void)beta,
        (void)dirType;
    return StartValue(point);
}

CDblPoint3 CVND_CurveComponent::GetGlobalPoint_BranchPipe(bool first, const CDblPoint3& leftPoint,
                                                          const CDblPoint3& rightPoint, const CDblPoint& origin,
                                                          double beta, const CDblPoint& point,
                                                          const CVND_Curve& line, int dirType) const {
    (void)first, (void)leftPoint, (void)rightPoint, (void)origin, (void)beta, (void)line, (void)dirType;
    return StartValue(point);
}

std::vector<CVnPoint3D> CVND_CurveComponent::GetGlobalPoints2(const std::vector<CVnPoint2D>& points,
                                                              const CVnPoint3D& origin,
                                                              const CVnPoint3D& direction, double beta,
                                                              int dirType) const {
    return Curvix::GetGlobalPoints2(points, origin, direction, beta, dirType);
}

std::vector<CVnPoint3D> CVND_CurveComponent::GetGlobalPoints2_BranchPipe(const std::vector<CVnPoint2D>& points,
                                                                         const CVnPoint3D& origin,
                                                                         const CVnPoint3D& direction) const {
    return Curvix::GetGlobalPoints2(points, origin, direction, 0.0, 0);
}
