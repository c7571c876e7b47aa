// How sections of a curve component stand in space: the section direction
// type, the main axis, the install directions and the mapping of
// section-local points to global points.
#include <cmath>
#include <cstdlib>

#include "curveworks/curves/Curvix.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/routines/QVAlgorTempl.h"

using CQVMathLib2::Vector3d;

namespace {

const Vector3d kUp(0, 0, 1);
// A branch pipe's axis shorter than this across the vertical counts as
// vertical.
constexpr double kVerticalPipeLength = 0.001;
// A quarter turn as the corner smoothing uses it, radians.
constexpr double kQuarterTurn = 1.5707963;

Vector3d ToVector(const CDblPoint3& point) { return {point.x, point.y, point.z}; }
Vector3d ToVector(const CVnPoint3D& point) { return {point.x, point.y, point.z}; }
CDblPoint3 ToDblPoint(const Vector3d& vector) { return {vector.x, vector.y, vector.z}; }

Vector3d Unit(Vector3d vector) {
    vector.Normalize();
    return vector;
}

// base - u * (point.x - origin.x) + v * (point.y - origin.y)
Vector3d Place(const Vector3d& base, const Vector3d& u, const Vector3d& v, const CDblPoint& origin,
               const CDblPoint& point) {
    return base - u * (point.x - origin.x) + v * (point.y - origin.y);
}

// The directions the component's entry keeps for the node (ids count from
// 1, the entry's keys from 0); false when it keeps none.
bool StoredDirections(const CVND_CurveComponent& component, unsigned nodeId, Vector3d& u, Vector3d& v) {
    const CVNM_Component* entry = component.GetComponent();
    if (!entry) return false;
    const auto found = entry->m_mapPointPairs.find(static_cast<int>(nodeId) - 1);
    if (found == entry->m_mapPointPairs.end()) return false;
    u = ToVector(found->second.first);
    v = ToVector(found->second.second);
    return true;
}

// The section directions at the start (first) or end node of an element.
void NodeDirections(const CVND_CurveComponent& component, bool first, unsigned leftNode, unsigned rightNode,
                    const Vector3d& direction, int dirType, double angle, Vector3d& u, Vector3d& v) {
    if (StoredDirections(component, first ? leftNode : rightNode, u, v)) return;
    component.GetSectionInstallDir(u, v, direction, dirType, angle);
}

// The plan direction across the line from the point to the corner's
// centre, turned toward growing x, with the rise of the segment.
Vector3d CornerDirection(const CDblPoint3& point, const TangentCacheItem& corner, double rise) {
    const CDblPoint toCentre(corner.m_ptPoint.x - point.x, corner.m_ptPoint.y - point.y);
    CDblPoint across = toCentre.LeftNormal();
    if (std::fabs(std::atan2(across.y, across.x)) >= kQuarterTurn) across = -across;
    return {across.x, across.y, rise};
}

// The cache record the point's key falls in, by bisection; -1 when none.
int FindTangentRecord(const std::vector<TangentCacheItem>& cache, long long key) {
    int low = 0;
    int high = static_cast<int>(cache.size()) - 1;
    int index = -1;
    while (low <= high) {
        if (high == low + 1 || high == low) {
            index = low;
            break;
        }
        const int middle = (low + high) / 2;
        if (cache[middle].m_nKey == key) {
            index = middle;
            break;
        }
        if (cache[middle].m_nKey < key) {
            low = middle + 1;
            if (cache[middle + 1].m_nKey >= key) {
                index = middle;
                break;
            }
        } else {
            high = middle - 1;
            if (cache[middle - 1].m_nKey < key) {
                index = high;
                break;
            }
        }
    }
    return index >= 0 && index < static_cast<int>(cache.size()) ? index : -1;
}

// The axis at the point from record index of the cache over key points keys.
Vector3d CachedAxis(const std::vector<TangentCacheItem>& cache, const std::vector<CVND_KeyPoint>& keys, int index,
                    const CDblPoint3& point) {
    const int last = static_cast<int>(cache.size()) - 1;
    const auto key = [&](int at) { return keys[at].m_point; };
    const auto bent = [&](int at) { return cache[at].m_dOffset > std::fabs(key(at).x - point.x); };
    if (index == 0) {
        const double rise = key(1).z - key(0).z;
        return bent(1) ? CornerDirection(point, cache[1], rise) : Vector3d(key(0), key(1));
    }
    if (index == last) {
        const double rise = key(last).z - key(last - 1).z;
        return bent(last - 1) ? CornerDirection(point, cache[last - 1], rise) : Vector3d(key(last - 1), key(last));
    }
    const double rise = key(index + 1).z - key(index).z;
    if (bent(index)) return CornerDirection(point, cache[index], rise);
    if (bent(index + 1)) return CornerDirection(point, cache[index + 1], rise);
    return Vector3d(key(index), key(index + 1));
}

}  // namespace

double CVND_CurveComponent::GetBetaAngle(double distance) const {
    if (m_General.m_nBetaType != 0) {
        double relative = 0;
        if (const CVND_CompElement* element = GetCompElement(relative, distance)) return element->section_beta();
    }
    return m_General.m_fBeta;
}

int CVND_CurveComponent::GetSectionDirType() const {
    const int type = m_General.m_bVerticalSect;
    return m_General.m_strForceType.Find("柱") >= 0 ? 3 - type : type;
}

CDblPoint3 CVND_CurveComponent::GetMainAxis(const CDblPoint3& direction, double angle) const {
    const bool column = m_General.m_strForceType == "柱构件";
    const int source = m_General.m_nBetaType;
    double unused = 0;
    return m_CtrlLine.m_Curve.getMainAxis(column, direction, source > 1, source == 1 ? angle : m_General.m_fBeta,
                                          unused);
}

CDblPoint3 CVND_CurveComponent::GetMainAxisConsiderAngle(const CDblPoint3& direction, int unused,
                                                         double angle) const {
    (void)unused;
    return GetMainAxis(direction, angle);
}

void CVND_CurveComponent::GetSectionInstallDir(Vector3d& u, Vector3d& v, const Vector3d& direction, int dirType,
                                               double angle) const {
    Vector3d along = Unit(direction);
    u = Unit(ToVector(GetMainAxis(ToDblPoint(direction), angle)));
    if (dirType == 2) {
        along = along.Dot(kUp) <= 0 ? Vector3d(0, 0, -1) : kUp;
        v = Unit(along.Cross(u));
    } else if (dirType == 1) {
        // The section plane holds the vertical, rolled by the angle about
        // the axis's horizontal direction.
        const Vector3d horizontal = kUp.Cross(along).Cross(kUp);
        const CVnPoint3D rolled = Curvix::MakePointRotate(CVnPoint3D(horizontal.x, horizontal.y, horizontal.z),
                                                          angle, CVnPoint3D(0, 0, 1));
        v = Unit(ToVector(rolled));
        u = Unit(v.Cross(horizontal));
    } else {
        v = Unit(along.Cross(u));
    }
}

void CVND_CurveComponent::GetSectionInstallDir_BranchPipe(Vector3d& u, Vector3d& v,
                                                          const Vector3d& direction) const {
    const double tolerance = QVAlgorTempl::GetQVAlgor_EPS();
    u = Unit(direction);
    if (std::fabs(direction.x) < tolerance && std::fabs(direction.y) < tolerance) {
        v = Vector3d(0, 1, 0);
    } else {
        v = Unit(u.Cross(u.Cross(kUp)));
    }
}

CDblPoint3 CVND_CurveComponent::GetGlobalPoint(unsigned leftNode, unsigned rightNode, bool first,
                                               const CDblPoint3& leftPoint, const CDblPoint3& rightPoint,
                                               const CDblPoint& origin, double beta, const CDblPoint& point,
                                               int dirType) const {
    Vector3d u;
    Vector3d v;
    NodeDirections(*this, first, leftNode, rightNode, Vector3d(leftPoint, rightPoint), dirType, beta, u, v);
    return ToDblPoint(Place(ToVector(first ? leftPoint : rightPoint), u, v, origin, point));
}

CDblPoint3 CVND_CurveComponent::GetGlobalPoint2(unsigned leftNode, unsigned rightNode, bool first,
                                                const CDblPoint3& base, const CDblPoint3& before,
                                                const CDblPoint3& after, const CDblPoint& origin, double beta,
                                                const CDblPoint& point, int dirType) const {
    Vector3d u;
    Vector3d v;
    NodeDirections(*this, first, leftNode, rightNode, Vector3d(before, after), dirType, beta, u, v);
    return ToDblPoint(Place(ToVector(base), u, v, origin, point));
}

CDblPoint3 CVND_CurveComponent::GetGlobalPoint3(unsigned leftNode, unsigned rightNode, bool first,
                                                const CDblPoint3& leftPoint, const CDblPoint3& rightPoint,
                                                const CDblPoint& origin, double beta, const CDblPoint& point,
                                                int dirType) const {
    Vector3d u;
    Vector3d v;
    NodeDirections(*this, first, leftNode, rightNode, Vector3d(leftPoint, rightPoint), dirType, beta, u, v);
    const Vector3d base = ToVector(first ? leftPoint : rightPoint);
    Vector3d global = Place(base, u, v, origin, point);
    const double dx = point.x - origin.x;
    const double dy = point.y - origin.y;
    global.x = base.x + (u * dx).x - (v * dy).x;
    return ToDblPoint(global);
}

CDblPoint3 CVND_CurveComponent::GetGlobalPoint_BranchPipe(bool first, const CDblPoint3& leftPoint,
                                                          const CDblPoint3& rightPoint, const CDblPoint& origin,
                                                          double beta, const CDblPoint& point,
                                                          const CVND_Curve& line, int dirType) const {
    (void)beta, (void)line, (void)dirType;
    Vector3d u;
    Vector3d v;
    GetSectionInstallDir_BranchPipe(u, v, Vector3d(leftPoint, rightPoint));
    return ToDblPoint(Place(ToVector(first ? leftPoint : rightPoint), u, v, origin, point));
}

std::vector<CVnPoint3D> CVND_CurveComponent::GetGlobalPoints2(const std::vector<CVnPoint2D>& points,
                                                              const CVnPoint3D& origin,
                                                              const CVnPoint3D& direction, double beta,
                                                              int dirType) const {
    Vector3d u;
    Vector3d v;
    GetSectionInstallDir(u, v, ToVector(direction), dirType, beta);
    std::vector<CVnPoint3D> placed;
    placed.reserve(points.size());
    for (const CVnPoint2D& point : points) {
        const Vector3d global = Place(ToVector(origin), u, v, CDblPoint(), CDblPoint(point.x, point.y));
        placed.emplace_back(global.x, global.y, global.z);
    }
    return placed;
}

std::vector<CVnPoint3D> CVND_CurveComponent::GetGlobalPoints2_BranchPipe(const std::vector<CVnPoint2D>& points,
                                                                         const CVnPoint3D& origin,
                                                                         const CVnPoint3D& direction) const {
    const Vector3d across = kUp.Cross(ToVector(direction));
    Vector3d u(0, 1, 0);
    Vector3d v(1, 0, 0);
    if (across.Length() >= kVerticalPipeLength) {
        v = Unit(across);
        u = Unit(across.Cross(across.Cross(kUp)));
    }
    std::vector<CVnPoint3D> placed;
    placed.reserve(points.size());
    for (const CVnPoint2D& point : points) {
        const Vector3d global = Place(ToVector(origin), u, v, CDblPoint(), CDblPoint(point.x, point.y));
        placed.emplace_back(global.x, global.y, global.z);
    }
    return placed;
}

int CVND_CurveComponent::GetGlobalPoint2Ex(const CDblPoint3& base, const CDblPoint& origin, double angle,
                                           const CDblPoint& point, int dirType, CDblPoint3& global) const {
    if (!CVNM_SynModel::steel_ctrl_line_tangent() || m_CtrlLine.m_Curve.m_strCurveType != "points") return 0;
    const std::vector<CVND_KeyPoint>& keys = m_CtrlLine.m_Curve.m_vecPoint;
    // A cache that does not match the key points (or cannot hold a corner)
    // answers nothing rather than reading past either list.
    if (m_vecTangentCache.size() < 2 || m_vecTangentCache.size() != keys.size()) return 0;
    const int index = FindTangentRecord(m_vecTangentCache, TangentCacheKey(base.x));
    if (index < 0) return 0;
    Vector3d u;
    Vector3d v;
    GetSectionInstallDir(u, v, CachedAxis(m_vecTangentCache, keys, index, base), dirType, angle);
    global = ToDblPoint(Place(ToVector(base), u, v, origin, point));
    return 1;
}
