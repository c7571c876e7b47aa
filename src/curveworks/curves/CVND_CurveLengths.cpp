#include "curveworks/curves/CVND_Curve.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <shared_mutex>
#include <utility>

#include "curveworks/curves/CurveQueryTools.h"
#include "platform/common/CompareTools.h"
#include "platform/common/ExpressionTools.h"
#include "platform/numerics/CLine2.h"

// Lengths of the curve and stations of points.

using namespace curve_query;

namespace {

// How near a point must be to a chord to lie on it, in plan and in elevation.
constexpr double kOnChord = 0.01;
// The station of a point beyond the ends of a "points" curve measured
// along an axis.
constexpr double kOutOfRange = -999;

// The value of an expression in the variable L; 0 when it does not parse or
// gives no finite number.
double EvaluateInLength(const CString& text, double length)
{
    const double value = math_tools::calculate_expression(text, false, {{"L", length}}, 0.0);
    return std::isfinite(value) ? value : 0;
}

} // namespace

double CVND_Curve::CachedLength() const
{
    // Read by the queries that take no lock while a locking query may store
    // it, so both sides go through an atomic view of the member.
    return std::atomic_ref<double>(m_dLength).load(std::memory_order_relaxed);
}

void CVND_Curve::StoreLength(double length) const
{
    std::atomic_ref<double>(m_dLength).store(length, std::memory_order_relaxed);
}

// Stations given to and returned by the queries are shifted by the start
// length whether or not an end is set, so that a station taken to a point
// and back comes out as it went in.
double CVND_Curve::ExtentStart() const
{
    return m_dStartLength;
}

double CVND_Curve::LengthOf(Access access) const
{
    if (m_vecPoint.size() < 2) {
        return 0;
    }
    if (m_dEndLength > 0) {
        return m_dEndLength - m_dStartLength;
    }
    if (m_strCurveType == "3D") {
        const CQVProjectCurve* plan = m_curve3D.GetHCurve();
        return plan ? (*plan)->Length() : 0;
    }
    if (m_strCurveType == "2D") {
        if (m_strCurveDir == "L") {
            return m_curve2D.Length();
        }
        const CDblPoint start = m_curve2D.StartPoint();
        const CDblPoint end = m_curve2D.EndPoint();
        if (m_strCurveDir == "X") {
            return std::fabs(end.x - start.x);
        }
        return m_strCurveDir == "Y" ? std::fabs(end.y - start.y) : 0;
    }
    if (m_strCurveDir == "L") {
        if (access == Access::Exclusive && m_vecSegmentLength.empty()) {
            updateSegmentLengthCache();
        }
        if (access != Access::Unlocked && !m_vecSegmentLength.empty()) {
            return m_vecSegmentLength.back();
        }
        return ChordSums(m_vecPoint).back();
    }
    const int axis = AxisOf(m_strCurveDir);
    if (axis < 0) {
        return 0;
    }
    return std::fabs(Coordinate(m_vecPoint.back().m_point, axis) - Coordinate(m_vecPoint.front().m_point, axis));
}

double CVND_Curve::getLengthImplement() const
{
    return LengthOf(Access::Unlocked);
}

double CVND_Curve::GetLength()
{
    return std::as_const(*this).GetLength();
}

double CVND_Curve::GetLength() const
{
    {
        std::shared_lock lock(g_mtxCurveCache);
        if (m_vecPoint.size() < 2) {
            return 0;
        }
        if (m_dEndLength > 0) {
            return m_dEndLength - m_dStartLength;
        }
        const double cached = CachedLength();
        if (cached > 0) {
            return cached;
        }
    }
    std::unique_lock lock(g_mtxCurveCache);
    const double length = LengthOf(Access::Exclusive);
    StoreLength(length);
    return length;
}

double CVND_Curve::GetRealLength() const
{
    if (m_vecPoint.size() < 2) {
        return 0;
    }
    if (m_strCurveType == "3D") {
        const CQVProjectCurve* plan = m_curve3D.GetHCurve();
        return plan ? (*plan)->Length() : 0;
    }
    if (m_strCurveType == "2D") {
        return m_curve2D.Length();
    }
    double length = 0;
    for (size_t i = 1; i < m_vecPoint.size(); ++i) {
        length += (m_vecPoint[i].m_point - m_vecPoint[i - 1].m_point).Length();
    }
    return length;
}

double CVND_Curve::KnownLength(Access access) const
{
    const double cached = CachedLength();
    return cached >= 0 ? cached : LengthOf(access);
}

double CVND_Curve::GetArcLength(const CDblPoint3& point) const
{
    double length = 0;
    if (m_strCurveType == "3D") {
        m_curve3D.ParameterFromPoint(point, length, 0);
    } else if (m_strCurveType == "2D") {
        CDblPoint foot;
        if (m_curve2D.ShortestDistance(ToPlane(point), foot) >= 0) {
            length = m_curve2D.LengthFromPoint(foot);
        } else if (!m_vecPoint.empty()) {
            length = (point - m_vecPoint.front().m_point).Length();
        }
    } else {
        for (size_t i = 0; i < m_vecPoint.size(); ++i) {
            const CDblPoint3& to = m_vecPoint[i].m_point;
            if (i == 0) {
                if (point == to) {
                    break;
                }
                continue;
            }
            const CDblPoint3& from = m_vecPoint[i - 1].m_point;
            const bool inPlan = CLine2(from.XY(), to.XY()).IsPointOnSegment(point.XY(), kOnChord);
            const bool inElevation = CLine2(CDblPoint(from.x, from.z), CDblPoint(to.x, to.z))
                                         .IsPointOnSegment(CDblPoint(point.x, point.z), kOnChord);
            if (inPlan && inElevation) {
                length += (point - from).Length();
                break;
            }
            length += (to - from).Length();
        }
    }
    return length - ExtentStart();
}

bool CVND_Curve::FindCachedStation(const CDblPoint3& point, double& length) const
{
    for (const auto& [key, cached] : m_mapPointCache) {
        if (cached == point) {
            length = GetPointCacheLength(key);
            return true;
        }
    }
    return false;
}

void CVND_Curve::CacheCurvePoint(double length, const CDblPoint3& point)
{
    // The cache answers the point query at this station too, so it takes
    // the curve's own point there, and only when the query point is on the
    // curve: a point beside the curve must never become the curve's point.
    const CDblPoint3 onCurve = PointAt(length, Access::Exclusive);
    if ((onCurve - point).Length() <= kLengthTolerance * m_dUnitFactor) {
        StoreCachedPoint(GetPointCacheKey(length), onCurve);
    }
}

double CVND_Curve::RawStationOfPlanePoint(const CDblPoint3& point) const
{
    const CDblPoint start = m_curve2D.StartPoint();
    const CDblPoint end = m_curve2D.EndPoint();
    CDblPoint nearest;
    if (m_curve2D.ShortestDistance(ToPlane(point), nearest) >= 0) {
        if (m_strCurveDir == "L") {
            return m_curve2D.LengthFromPoint(nearest);
        }
        if (m_strCurveDir == "X") {
            return (nearest.x - start.x) * Sense(start.x, end.x);
        }
        return m_strCurveDir == "Y" ? (nearest.y - start.y) * Sense(start.y, end.y) : 0;
    }
    const CDblPoint3& first = m_vecPoint.front().m_point;
    if (m_strCurveDir == "L") {
        return (point - first).Length();
    }
    if (m_strCurveDir == "X") {
        return (point.x - first.x) * Sense(start.x, end.x);
    }
    return m_strCurveDir == "Y" ? (point.y - first.y) * Sense(start.y, end.y) : 0;
}

double CVND_Curve::GetLengthByPoint(const CDblPoint3& point)
{
    {
        std::shared_lock lock(g_mtxCurveCache);
        double cached = 0;
        if (FindCachedStation(point, cached)) {
            return cached;
        }
        if (m_vecPoint.size() < 2) {
            return 0;
        }
    }
    std::unique_lock lock(g_mtxCurveCache);
    double raw = 0;
    if (m_strCurveType == "3D") {
        m_curve3D.ParameterFromPoint(point, raw, 0);
    } else if (m_strCurveType == "2D") {
        raw = RawStationOfPlanePoint(point);
    } else if (m_strCurveDir == "L") {
        raw = RawStationOnChords(point);
    } else if (const int axis = AxisOf(m_strCurveDir); axis >= 0 && !RawStationAlongAxis(point, axis, raw)) {
        return kOutOfRange;
    }
    const double length = raw - m_dStartLength;
    if (compare_tools::is_great_equal(length, 0)) {
        CacheCurvePoint(length, point);
    }
    return length;
}

double CVND_Curve::GetLengthByPoint(const CDblPoint3& point) const
{
    {
        // A constant query must not read the cache while a locking query
        // fills it. It never waits for the lock either (its caller may hold
        // it): when the lock is taken it computes without the cache.
        std::shared_lock lock(g_mtxCurveCache, std::try_to_lock);
        double cached = 0;
        if (lock.owns_lock() && FindCachedStation(point, cached)) {
            return cached;
        }
    }
    if (m_vecPoint.size() < 2) {
        return 0;
    }
    double raw = 0;
    if (m_strCurveType == "3D") {
        m_curve3D.ParameterFromPoint(point, raw, 0);
    } else if (m_strCurveType == "2D") {
        raw = RawStationOfPlanePoint(point);
    } else if (m_strCurveDir == "L") {
        raw = ConstantStationOnChords(point);
    } else if (const int axis = AxisOf(m_strCurveDir); axis >= 0) {
        raw = std::fabs(Coordinate(point, axis) - Coordinate(m_vecPoint.front().m_point, axis));
    }
    return raw - m_dStartLength;
}

double CVND_Curve::GetLengthByPoint(const CVND_KeyPoint& key)
{
    return GetLengthByPoint(key.m_point);
}

double CVND_Curve::GetLengthByLocalPoint(const CDblPoint& point)
{
    if (m_strCurveType != "2D") {
        return 0;
    }
    const CDblPoint start = m_curve2D.StartPoint();
    CDblPoint nearest;
    const double distance = m_curve2D.ShortestDistance(point, nearest);
    double raw = 0;
    if (!compare_tools::is_great_equal(distance, 0)) {
        if (!m_vecPoint.empty()) {
            const CDblPoint3& first = m_vecPoint.front().m_point;
            if (m_strCurveDir == "L") {
                raw = (first - CDblPoint3(point, 0)).Length();
            } else if (m_strCurveDir == "X") {
                raw = point.x - first.x;
            } else if (m_strCurveDir == "Y") {
                raw = point.y - first.y;
            }
        }
    } else if (m_strCurveDir == "L") {
        raw = m_curve2D.LengthFromPoint(nearest);
    } else if (m_strCurveDir == "X") {
        raw = nearest.x - start.x;
    } else if (m_strCurveDir == "Y") {
        raw = nearest.y - start.y;
    }
    return raw - m_dStartLength;
}

bool CVND_Curve::GetLengthByPMPoint(CDblPoint3& point, double& length)
{
    if (m_strCurveType != "3D") {
        return false;
    }
    const CQVProjectCurve* plan = m_curve3D.GetHCurve();
    if (!plan) {
        return false;
    }
    CDblPoint nearest;
    if ((*plan)->ShortestDistance(point.XY(), nearest) < -1) {
        return false;
    }
    length = (*plan)->LengthFromPoint(nearest);
    return true;
}

double CVND_Curve::GetLengthByPosX(const CString& text)
{
    if (text == "L" || text == "l") {
        return GetLength();
    }
    if (text.Find('L') < 0) {
        return std::strtod(text, nullptr);
    }
    return EvaluateInLength(text, GetLength());
}
