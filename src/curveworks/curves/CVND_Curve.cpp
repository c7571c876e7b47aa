#include "curveworks/curves/CVND_Curve.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <utility>

#include <osg/Vec3d>

#include "curveworks/curves/Curvix.h"
#include "platform/afx/CArchive.h"
#include "platform/arcs/CQVCSLine2.h"
#include "platform/arcs/CQVCurveSegment.h"
#include "platform/common/ExpressionTools.h"
#include "platform/common/CompareTools.h"
#include "platform/numerics/CLine2.h"

boost::shared_mutex g_mtxCurveCache;

namespace {

// The tolerance that every curve builder of this library is handed; the
// builders do not read it.
constexpr double kBuildTolerance = 0.1;
// Shared-coordinate test of a point-list curve, absolute.
constexpr double kSameCoordinate = 0.001;
// Squared length below which a plane normal is taken as not found.
constexpr double kTinySquared = 1e-6;

void ForceFlat(std::vector<CVND_KeyPoint>& points)
{
    for (CVND_KeyPoint& point : points) {
        point.m_point.z = 0;
    }
}

// Entry i: the length of the polyline from key point 0 to key point i.
std::vector<double> ChordSums(const std::vector<CVND_KeyPoint>& points)
{
    std::vector<double> sums(points.size(), 0.0);
    for (size_t i = 1; i < points.size(); ++i) {
        sums[i] = sums[i - 1] + (points[i].m_point - points[i - 1].m_point).Length();
    }
    return sums;
}

} // namespace

CVND_Curve::CVND_Curve() = default;

CVND_Curve::CVND_Curve(const CVND_Curve& other)
{
    CopyFrom(other);
}

CVND_Curve& CVND_Curve::operator=(const CVND_Curve& other)
{
    std::unique_lock lock(g_mtxCurveCache);
    if (this != &other) {
        CopyFrom(other);
    }
    return *this;
}

CVND_Curve::~CVND_Curve() = default;

void CVND_Curve::CopyFrom(const CVND_Curve& other)
{
    m_dLength = other.m_dLength;
    m_bFlag = other.m_bFlag;
    m_strCurveType = other.m_strCurveType;
    m_strCurveDir = other.m_strCurveDir;
    m_bPlanar = other.m_bPlanar;
    m_ptPlaneNormal = other.m_ptPlaneNormal;
    m_dStartLength = other.m_dStartLength;
    m_dEndLength = other.m_dEndLength;
    m_ptOrigin = other.m_ptOrigin;
    m_ptAxisX = other.m_ptAxisX;
    m_ptAxisY = other.m_ptAxisY;
    m_ptAxisZ = other.m_ptAxisZ;
    m_dUnitFactor = other.m_dUnitFactor;
    UpdateMatrix();
    m_vecPoint = other.m_vecPoint;
    m_vecLMPoint = other.m_vecLMPoint;
    m_curve3D = other.m_curve3D;
    m_curve2D = other.m_curve2D;
    m_mapPointCache = other.m_mapPointCache;
    m_vecSegmentLength = other.m_vecSegmentLength;
    m_nScale = other.m_nScale;
}

void CVND_Curve::AppendMerged(const std::vector<CVND_KeyPoint>& points)
{
    for (const CVND_KeyPoint& point : points) {
        if (m_vecPoint.empty() || m_vecPoint.back().m_point != point.m_point) {
            m_vecPoint.push_back(point);
        } else if (point.m_strSegType != "随后") {
            m_vecPoint.back() = point;
        }
    }
}

void CVND_Curve::SetPoint(const std::vector<CVND_KeyPoint>& points)
{
    std::unique_lock lock(g_mtxCurveCache);
    // The list may be the curve's own, so take a copy before clearing it.
    std::vector<CVND_KeyPoint> copy = points;
    // A plane curve drops z: points are merged as the curve will hold them,
    // or two that differ only in z would stay as a zero-length segment that
    // the next load merges away.
    if (m_strCurveType == "2D" || m_strCurveType == "3D") {
        ForceFlat(copy);
    }
    m_dLength = kLengthNotComputed;
    m_vecPoint.clear();
    AppendMerged(copy);
    UpdateCurve();
}

void CVND_Curve::SetXYZPoint(const std::vector<CVND_KeyPoint>& planPoints,
                             const std::vector<CVND_KeyPoint>& elevationPoints)
{
    std::unique_lock lock(g_mtxCurveCache);
    const std::vector<CVND_KeyPoint> plan = planPoints;
    const std::vector<CVND_KeyPoint> elevation = elevationPoints;
    m_dLength = kLengthNotComputed;
    m_vecPoint = plan;
    m_vecLMPoint = elevation;
    UpdateCurve();
}

void CVND_Curve::UpdateCurve()
{
    m_vecSegmentLength.clear();
    if (m_strCurveType == "2D") {
        m_curve2D.Clear();
        ForceFlat(m_vecPoint);
        Curvix::UpdateCurve2D(m_dUnitFactor, kBuildTolerance, m_vecPoint, m_curve2D);
    } else if (m_strCurveType == "3D") {
        m_curve3D.Clear();
        ForceFlat(m_vecPoint);
        ForceFlat(m_vecLMPoint);
        Curvix::UpdateCurve3D(m_dUnitFactor, kBuildTolerance, m_vecPoint, m_vecLMPoint, m_curve3D);
    } else if (m_strCurveType == "points" && m_vecPoint.size() >= 2) {
        updateSegmentLengthCache();
        UpdatePlanarity();
    }
    m_mapPointCache.clear();
    m_dLength = kLengthNotComputed;
}

void CVND_Curve::InitCurve()
{
    if (m_strCurveType == "3D") {
        const CQVProjectCurve* plan = m_curve3D.GetHCurve();
        if (!plan || (*plan)->IsEmpty()) {
            Curvix::UpdateCurve3D(m_dUnitFactor, kBuildTolerance, m_vecPoint, m_vecLMPoint, m_curve3D);
        }
    } else if (m_strCurveType == "2D" && m_curve2D.IsEmpty()) {
        Curvix::UpdateCurve2D(m_dUnitFactor, kBuildTolerance, m_vecPoint, m_curve2D);
    }
}

void CVND_Curve::updateSegmentLengthCache() const
{
    const size_t count = m_vecPoint.size();
    if (count < 2) {
        return;
    }
    m_vecSegmentLength = ChordSums(m_vecPoint);
}

void CVND_Curve::UpdatePlanarity()
{
    const size_t count = m_vecPoint.size();
    const CDblPoint3& first = m_vecPoint.front().m_point;
    const CDblPoint3& last = m_vecPoint.back().m_point;
    bool sameX = true;
    bool sameY = true;
    bool sameZ = true;
    for (const CVND_KeyPoint& key : m_vecPoint) {
        sameX = sameX && std::fabs(key.m_point.x - first.x) <= kSameCoordinate;
        sameY = sameY && std::fabs(key.m_point.y - first.y) <= kSameCoordinate;
        sameZ = sameZ && std::fabs(key.m_point.z - first.z) <= kSameCoordinate;
    }
    m_bPlanar = true;
    if (sameX || sameY || sameZ) {
        if (sameX && sameY) {
            m_ptPlaneNormal = CDblPoint3(0, 1, 0);
        } else if ((sameX && sameZ) || (sameY && sameZ)) {
            m_ptPlaneNormal = CDblPoint3(0, 0, 1);
        } else if (sameX) {
            m_ptPlaneNormal = CDblPoint3(last.y > first.y ? 1 : -1, 0, 0);
        } else if (sameY) {
            m_ptPlaneNormal = CDblPoint3(0, last.x > first.x ? 1 : -1, 0);
        } else {
            m_ptPlaneNormal = CDblPoint3(0, 0, 1);
        }
        return;
    }
    if (count <= 2) {
        return;
    }
    const CDblPoint3 u = (m_vecPoint[1].m_point - first).Unit();
    const CDblPoint3 v = (m_vecPoint[2].m_point - m_vecPoint[1].m_point).Unit();
    CDblPoint3 normal = u.Cross(v);
    for (size_t j = 3; normal.SquaredLength() < kTinySquared && j < count; ++j) {
        normal = u.Cross(m_vecPoint[j].m_point - first);
    }
    normal = normal.Unit();
    const double d0 = first.Dot(normal);
    for (size_t k = 3; k < count; ++k) {
        if (std::fabs(m_vecPoint[k].m_point.Dot(normal) - d0) > 0.001 * m_dUnitFactor) {
            m_bPlanar = false;
            return;
        }
    }
    if (normal.SquaredLength() < kTinySquared) {
        normal = CDblPoint3(0, 1, 0);
    }
    m_ptPlaneNormal = normal.Unit();
}

void CVND_Curve::GetPureMatrix(osg::Matrixd& matrix) const
{
    CDblPoint3 x = m_ptAxisX;
    CDblPoint3 y = m_ptAxisY;
    const CDblPoint3 z = x.Cross(y).Unit();
    y = z.Cross(x).Unit();
    x = x.Unit();
    matrix.set(x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, 0, 0, 0, 1);
}

void CVND_Curve::UpdateMatrix()
{
    CDblPoint3 x = m_ptAxisX;
    CDblPoint3 y = m_ptAxisY;
    CDblPoint3 z = x.Cross(y);
    y = z.Cross(x);
    m_ptAxisX = x.Unit();
    m_ptAxisY = y.Unit();
    m_ptAxisZ = z.Unit();
    m_matPlacement.set(m_ptAxisX.x, m_ptAxisX.y, m_ptAxisX.z, 0, m_ptAxisY.x, m_ptAxisY.y, m_ptAxisY.z, 0,
                       m_ptAxisZ.x, m_ptAxisZ.y, m_ptAxisZ.z, 0, m_ptOrigin.x, m_ptOrigin.y, m_ptOrigin.z, 1);
}

void CVND_Curve::GetInverseMatrix(osg::Matrixd& matrix) const
{
    matrix = osg::Matrixd::inverse(m_matPlacement);
}

CQVProjectCurve* CVND_Curve::GetHCurve()
{
    return m_strCurveType == "3D" ? m_curve3D.GetHCurve() : nullptr;
}

long long CVND_Curve::GetPointCacheKey(double length) const
{
    // A key beyond the 64-bit range (or of no number at all) would be
    // undefined; such stations share the outermost keys.
    constexpr double limit = 9.2e18;
    const double scaled = m_nScale * length / m_dUnitFactor;
    if (std::isnan(scaled)) {
        return 0;
    }
    return static_cast<long long>(std::clamp(scaled, -limit, limit));
}

double CVND_Curve::GetPointCacheLength(long long key) const
{
    return m_dUnitFactor * static_cast<double>(key) / m_nScale;
}

// ---------------------------------------------------------------------------
// Lengths, points at stations and stations of points

namespace {

// Step along the curve that gives the direction of its straight extension.
constexpr double kExtendStep = 0.01;
// Length tolerance of the curve's unit (scaled by the unit factor).
constexpr double kLengthTolerance = 0.001;
// How near a point must be to a key point, per coordinate.
constexpr double kKeyPointNear = 0.001;
// How near a point must be to a chord to lie on it, in plan and in elevation.
constexpr double kOnChord = 0.01;
// Chord ends closer than this in every coordinate make a point.
constexpr double kDegenerateChord = 1e-6;
// The station of a point beyond the ends of a "points" curve measured
// along an axis.
constexpr double kOutOfRange = -999;
constexpr double kFarAway = 1e38;
// Half width of the horizontal line that finds a plane curve's points at an
// ordinate.
constexpr double kLevelLineReach = 1000;

// 0, 1, 2 for the direction words "X", "Y", "Z"; -1 for any other word.
int AxisOf(const CString& word)
{
    if (word == "X") {
        return 0;
    }
    if (word == "Y") {
        return 1;
    }
    return word == "Z" ? 2 : -1;
}

double Coordinate(const CDblPoint3& point, int axis)
{
    return axis == 0 ? point.x : (axis == 1 ? point.y : point.z);
}

// -1 when the curve runs from start to end toward smaller values, else 1.
double Sense(double start, double end)
{
    return end < start ? -1 : 1;
}

// The first crossing of the plane curve with the level line at the
// ordinate; the point above the curve's start when there is none.
CDblPoint PointAtOrdinate(const CQVCurve& curve, double ordinate)
{
    const double x = curve.StartPoint().x;
    const CQVCSLine2 level("verLine", CDblPoint(x - kLevelLineReach, ordinate),
                           CDblPoint(x + kLevelLineReach, ordinate));
    std::vector<CDblPoint> crossings;
    curve.IntersectWithExtendedLine(level, QVCS_LINE_INFINITE, crossings, 1, nullptr);
    return crossings.empty() ? CDblPoint(x, ordinate) : crossings.front();
}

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
        if (access == Access::Exclusive) {
            if (m_vecSegmentLength.empty()) {
                updateSegmentLengthCache();
            }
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

void CVND_Curve::ClearCache()
{
    std::unique_lock lock(g_mtxCurveCache);
    m_mapPointCache.clear();
    m_vecSegmentLength.clear();
}

double CVND_Curve::KnownLength(Access access) const
{
    const double cached = CachedLength();
    return cached >= 0 ? cached : LengthOf(access);
}

CDblPoint3 CVND_Curve::Placed(const CDblPoint& local) const
{
    const osg::Vec3d global = osg::Vec3d(local.x, local.y, 0) * m_matPlacement;
    return CDblPoint3(global.x(), global.y(), global.z());
}

CDblPoint CVND_Curve::ToPlane(const CDblPoint3& global) const
{
    const osg::Vec3d local = osg::Vec3d(global.x, global.y, global.z) * osg::Matrixd::inverse(m_matPlacement);
    return CDblPoint(local.x(), local.y());
}

CDblPoint3 CVND_Curve::PointAt(double length, Access access) const
{
    const double curveLength = KnownLength(access);
    if (compare_tools::is_less_equal(curveLength, 0)) {
        return CDblPoint3();
    }
    const double start = ExtentStart();
    const double end = curveLength + start;
    double station = length + start;
    if (compare_tools::is_less(station, 0)) {
        station = 0;
    } else if (compare_tools::is_great(station, end)) {
        station = end;
    }
    return PointAtInternal(station, access);
}

CDblPoint3 CVND_Curve::PointAtInternal(double station, Access access) const
{
    if (m_strCurveType == "3D") {
        // The parameter tolerance goes with the call, so that the outside
        // curve, which other threads may be reading, is never changed.
        CDblPoint3 point;
        m_curve3D.PointFromParameter(station, point, kLengthTolerance * m_dUnitFactor);
        return point;
    }
    if (m_strCurveType == "2D") {
        return PlanePointAt(station);
    }
    if (m_vecPoint.size() < 2) {
        return CDblPoint3();
    }
    if (m_strCurveDir == "L") {
        if (access == Access::Exclusive) {
            if (m_vecSegmentLength.empty()) {
                updateSegmentLengthCache();
            }
            return ChordPointByLength(station, m_vecSegmentLength);
        }
        return ChordPointByLength(station, ChordSums(m_vecPoint));
    }
    const int axis = AxisOf(m_strCurveDir);
    return axis < 0 ? CDblPoint3() : ChordPointByAxis(station, axis);
}

CDblPoint3 CVND_Curve::PlanePointAt(double station) const
{
    const CDblPoint start = m_curve2D.StartPoint();
    const CDblPoint end = m_curve2D.EndPoint();
    if (m_strCurveDir == "L") {
        CDblPoint point;
        if (!m_curve2D.PointFromLength(station, point, 0)) {
            point = station > 0 ? end : start;
        }
        return Placed(point);
    }
    if (m_strCurveDir == "X") {
        const double abscissa = start.x + Sense(start.x, end.x) * station;
        std::vector<double> ordinates;
        m_curve2D.EvaluateY(abscissa, ordinates);
        return Placed(CDblPoint(abscissa, ordinates.empty() ? start.y : ordinates.back()));
    }
    if (m_strCurveDir == "Y") {
        return Placed(PointAtOrdinate(m_curve2D, start.y + Sense(start.y, end.y) * station));
    }
    return CDblPoint3();
}

CDblPoint3 CVND_Curve::ChordPointByLength(double station, const std::vector<double>& sums) const
{
    if (compare_tools::is_equal(station, 0)) {
        return m_vecPoint.front().m_point;
    }
    const size_t count = std::min(sums.size(), m_vecPoint.size());
    for (size_t i = 1; i < count; ++i) {
        if (compare_tools::is_less_equal(station, sums[i])) {
            const CDblPoint3& from = m_vecPoint[i - 1].m_point;
            const CDblPoint3& to = m_vecPoint[i].m_point;
            const double chord = sums[i] - sums[i - 1];
            return chord > 0 ? from + (to - from) * ((station - sums[i - 1]) / chord) : from;
        }
    }
    return m_vecPoint.back().m_point;
}

CDblPoint3 CVND_Curve::ChordPointByAxis(double station, int axis) const
{
    double rest = station;
    for (size_t i = 0; i + 1 < m_vecPoint.size(); ++i) {
        const CDblPoint3& from = m_vecPoint[i].m_point;
        const CDblPoint3& to = m_vecPoint[i + 1].m_point;
        const double advance = std::fabs(Coordinate(to, axis) - Coordinate(from, axis));
        if (advance >= rest) {
            return advance > 0 ? from + (to - from) * (rest / advance) : from;
        }
        rest -= advance;
    }
    return m_vecPoint.back().m_point;
}

CDblPoint3 CVND_Curve::GetPointByDistance(double length) const
{
    const long long key = GetPointCacheKey(length);
    {
        std::shared_lock lock(g_mtxCurveCache);
        const auto found = m_mapPointCache.find(key);
        if (found != m_mapPointCache.end()) {
            return found->second;
        }
    }
    std::unique_lock lock(g_mtxCurveCache);
    const CDblPoint3 point = PointAt(length, Access::Exclusive);
    m_mapPointCache[key] = point;
    return point;
}

CDblPoint3 CVND_Curve::GetPointByLength(double length)
{
    return GetPointByDistance(length);
}

CDblPoint3 CVND_Curve::GetPointByLength(double length) const
{
    return PointAt(length, Access::Unlocked);
}

CDblPoint3 CVND_Curve::GetPointByLengthImplement(double length) const
{
    return PointAt(length, Access::Unlocked);
}

CDblPoint3 CVND_Curve::GetPointByDistanceWithExtend(double length) const
{
    return GetPointByLengthImplementWithExtend(length);
}

CDblPoint3 CVND_Curve::GetPointByLengthImplementWithExtend(double length) const
{
    const double curveLength = KnownLength(Access::Unlocked);
    if (compare_tools::is_less_equal(curveLength, 0)) {
        return CDblPoint3();
    }
    const double start = ExtentStart();
    const double end = curveLength + start;
    const double station = length + start;
    if (compare_tools::is_less(station, 0)) {
        const CDblPoint3 first = PointAt(-start, Access::Unlocked);
        const CDblPoint3 next = PointAt(kExtendStep - start, Access::Unlocked);
        return first + (next - first).Unit() * station;
    }
    if (compare_tools::is_great(station, end)) {
        const CDblPoint3 before = PointAt(curveLength - kExtendStep, Access::Unlocked);
        const CDblPoint3 last = PointAt(curveLength, Access::Unlocked);
        return last + (last - before).Unit() * (station - end);
    }
    return PointAtInternal(station, Access::Unlocked);
}

bool CVND_Curve::GetPointByArcLength(CDblPoint3& point, double arcLength)
{
    std::unique_ptr<CVND_Curve> copy;
    {
        std::shared_lock lock(g_mtxCurveCache);
        copy = std::make_unique<CVND_Curve>(*this);
    }
    if (copy->m_strCurveDir != "L") {
        // The cached length and points were measured along another word.
        copy->m_strCurveDir = "L";
        copy->m_dLength = kLengthNotComputed;
        copy->m_mapPointCache.clear();
    }
    point = copy->GetPointByDistance(arcLength);
    return true;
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

int CVND_Curve::GetSpecifyPoint(double length, CDblPoint3& point) const
{
    if (m_strCurveType != "2D") {
        return 0;
    }
    if (m_strCurveDir == "L") {
        CDblPoint local;
        if (!m_curve2D.PointFromLength(length, local, 0)) {
            local = length > 0 ? m_curve2D.EndPoint() : m_curve2D.StartPoint();
        }
        point = CDblPoint3(local, 0);
    }
    double rest = length;
    for (int i = 0; i < m_curve2D.GetSegmentCount(); ++i) {
        const double segmentLength = m_curve2D.GetSegment(i)->Length();
        if (compare_tools::is_less_equal(rest, segmentLength)) {
            return i;
        }
        rest -= segmentLength;
    }
    return 0;
}

int CVND_Curve::IsInKeyPosition(double length)
{
    if (m_strCurveType != "points") {
        return 0;
    }
    const CDblPoint3 point = GetPointByDistance(length);
    for (const CVND_KeyPoint& key : m_vecPoint) {
        if (compare_tools::is_equal(key.m_point.x, point.x, kKeyPointNear) &&
            compare_tools::is_equal(key.m_point.y, point.y, kKeyPointNear) &&
            compare_tools::is_equal(key.m_point.z, point.z, kKeyPointNear)) {
            return 1;
        }
    }
    return 0;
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
        m_mapPointCache[GetPointCacheKey(length)] = onCurve;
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

double CVND_Curve::RawStationOnChords(const CDblPoint3& point) const
{
    const size_t count = m_vecPoint.size();
    double sum = 0;
    for (size_t k = 0; k < count; ++k) {
        const CDblPoint3& key = m_vecPoint[k].m_point;
        if (k > 0) {
            sum += (key - m_vecPoint[k - 1].m_point).Length();
        }
        if (std::fabs(key.x - point.x) < kKeyPointNear && std::fabs(key.y - point.y) < kKeyPointNear &&
            std::fabs(key.z - point.z) < kKeyPointNear) {
            return sum;
        }
    }
    // The nearest foot on a chord; when no chord has its foot between its
    // ends (a point beyond both ends or outside a bend), the nearest point
    // of the polyline, ends included.
    for (const bool clampToEnds : {false, true}) {
        double best = kFarAway;
        double before = 0;
        double station = -1;
        for (size_t i = 1; i < count; ++i) {
            const CDblPoint3& from = m_vecPoint[i - 1].m_point;
            const CDblPoint3 chord = m_vecPoint[i].m_point - from;
            CDblPoint3 foot = from;
            bool hasFoot = true;
            if (std::fabs(chord.x) >= kDegenerateChord || std::fabs(chord.y) >= kDegenerateChord ||
                std::fabs(chord.z) >= kDegenerateChord) {
                double t = (point - from).Dot(chord) / chord.SquaredLength();
                if (clampToEnds) {
                    t = std::clamp(t, 0.0, 1.0);
                }
                hasFoot = t >= 0 && t <= 1;
                foot = from + chord * t;
            }
            const double squared = (foot - point).SquaredLength();
            if (hasFoot && squared < best) {
                best = squared;
                station = before + (foot - from).Length();
            }
            before += chord.Length();
        }
        if (station >= 0) {
            return station;
        }
    }
    return 0;
}

bool CVND_Curve::RawStationAlongAxis(const CDblPoint3& point, int axis, double& station) const
{
    const double value = Coordinate(point, axis);
    if ((Coordinate(m_vecPoint.front().m_point, axis) - value) * (Coordinate(m_vecPoint.back().m_point, axis) - value) >
        0) {
        return false;
    }
    station = 0;
    for (size_t i = 1; i < m_vecPoint.size(); ++i) {
        const double here = Coordinate(m_vecPoint[i].m_point, axis);
        const double previous = Coordinate(m_vecPoint[i - 1].m_point, axis);
        if (compare_tools::is_less_equal((here - value) * (previous - value), 0)) {
            station += std::fabs(value - previous);
            break;
        }
        station += std::fabs(previous - here);
    }
    return true;
}

double CVND_Curve::ConstantStationOnChords(const CDblPoint3& point) const
{
    double sum = 0;
    for (size_t i = 1; i < m_vecPoint.size(); ++i) {
        const CDblPoint3 chord = m_vecPoint[i].m_point - m_vecPoint[i - 1].m_point;
        const CDblPoint3 offset = point - m_vecPoint[i - 1].m_point;
        if (compare_tools::is_equal(chord.Cross(offset).SquaredLength(), 0) &&
            compare_tools::is_less_equal(offset.Length(), chord.Length())) {
            return sum + offset.Length();
        }
        sum += chord.Length();
    }
    return sum;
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

CDblPoint3 CVND_Curve::GetPointByLength(const CString& text)
{
    return GetPointByDistance(GetLengthByPosX(text));
}

int CVND_Curve::GetLocalPointByLength(double length, CDblPoint& point)
{
    if (m_strCurveDir == "L") {
        if (!m_curve2D.PointFromLength(length, point, 0)) {
            point = length < 0 ? m_curve2D.StartPoint() : m_curve2D.EndPoint();
        }
        return 1;
    }
    const CDblPoint start = m_curve2D.StartPoint();
    const CDblPoint end = m_curve2D.EndPoint();
    if (m_strCurveDir == "X") {
        const double abscissa = start.x + length * Sense(start.x, end.x);
        std::vector<double> ordinates;
        m_curve2D.EvaluateY(abscissa, ordinates);
        point = CDblPoint(abscissa, ordinates.empty() ? start.y : ordinates.front());
        return 1;
    }
    if (m_strCurveDir == "Y") {
        point = PointAtOrdinate(m_curve2D, start.y + length * Sense(start.y, end.y));
        return 1;
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Archive

namespace {

constexpr int kCurveVersion = 15;
// A segment-length list longer than this is taken as corrupt and read as empty.
constexpr int kLongestSegmentList = 1000000;
// Below this sum of absolute coordinates the key points of a first-version
// record lie in a coordinate plane.
constexpr double kPlaneSum = 0.001;
constexpr double kMillimetre = 0.001;

void WriteKeyPoints(CArchive& ar, std::vector<CVND_KeyPoint>& points)
{
    ar << static_cast<int>(points.size());
    for (CVND_KeyPoint& point : points) {
        point.Serialize(ar);
    }
}

std::vector<CVND_KeyPoint> ReadKeyPoints(CArchive& ar)
{
    int count = 0;
    ar >> count;
    std::vector<CVND_KeyPoint> points;
    for (int i = 0; i < count; ++i) {
        CVND_KeyPoint point;
        point.Serialize(ar);
        points.push_back(point);
    }
    return points;
}

void WriteXYZ(CArchive& ar, const CDblPoint3& point)
{
    ar << point.x << point.y << point.z;
}

void ReadXYZ(CArchive& ar, CDblPoint3& point)
{
    ar >> point.x >> point.y >> point.z;
}

} // namespace

void CVND_Curve::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        Store(ar);
    } else {
        Load(ar);
    }
}

void CVND_Curve::Store(CArchive& ar)
{
    std::unique_lock lock(g_mtxCurveCache);
    ar << kCurveVersion << m_dLength << m_bFlag << m_strCurveType << m_strCurveDir << m_dUnitFactor << m_dStartLength
       << m_dEndLength << m_bPlanar << m_ptPlaneNormal;
    WriteXYZ(ar, m_ptOrigin);
    WriteXYZ(ar, m_ptAxisX);
    WriteXYZ(ar, m_ptAxisY);
    WriteXYZ(ar, m_ptAxisZ);
    WriteKeyPoints(ar, m_vecPoint);
    WriteKeyPoints(ar, m_vecLMPoint);
    // By key, so that the same curve always gives the same bytes.
    std::vector<std::pair<long long, CDblPoint3>> entries(m_mapPointCache.begin(), m_mapPointCache.end());
    std::sort(entries.begin(), entries.end(),
              [](const auto& left, const auto& right) { return left.first < right.first; });
    ar << static_cast<int>(entries.size());
    for (auto& [key, point] : entries) {
        ar << static_cast<LONGLONG>(key);
        point.Serialize(ar);
    }
    ar << static_cast<int>(m_vecSegmentLength.size());
    for (const double length : m_vecSegmentLength) {
        ar << length;
    }
    ar << m_nScale;
}

void CVND_Curve::Load(CArchive& ar)
{
    int version = 0;
    ar >> version;
    if (version <= 0) {
        m_mapPointCache.clear();
        m_vecSegmentLength.clear();
        return;
    }
    if (version > kCurveVersion) {
        return;
    }
    ar >> m_dLength >> m_bFlag;
    if (version >= 3) {
        ar >> m_strCurveType;
    }
    if (version >= 5) {
        ar >> m_strCurveDir;
    }
    if (version >= 6) {
        ar >> m_dUnitFactor;
    }
    if (version >= 8) {
        ar >> m_dStartLength >> m_dEndLength;
    }
    if (version >= 11) {
        ar >> m_bPlanar >> m_ptPlaneNormal;
    }
    if (version >= 3) {
        ReadXYZ(ar, m_ptOrigin);
        ReadXYZ(ar, m_ptAxisX);
        ReadXYZ(ar, m_ptAxisY);
        ReadXYZ(ar, m_ptAxisZ);
    }
    std::vector<CVND_KeyPoint> plan = ReadKeyPoints(ar);
    std::vector<CVND_KeyPoint> elevation;
    if (version >= 7) {
        elevation = ReadKeyPoints(ar);
    }

    if (version == 1) {
        FitVersionOnePlane(plan);
        SetPoint(plan);
    } else if (version == 2) {
        SetPoint(plan);
    } else if (version <= 6) {
        if (version == 3) {
            ConvertFromMillimetres(plan);
        }
        UpdateMatrix();
        SetPoint(plan);
    } else {
        Rebuild(plan, elevation);
    }

    // Read after the rebuild, which would wipe them.
    if (version >= 9) {
        LoadPointCache(ar, version);
    }
    if (version >= 13) {
        int count = 0;
        ar >> count;
        if (count > kLongestSegmentList) {
            count = 0;
        }
        for (int i = 0; i < count; ++i) {
            double dropped = 0;   // refilled on demand from the key points
            ar >> dropped;
        }
    }
    if (version >= 15) {
        ar >> m_nScale;
    }
    if (version < 12) {
        m_mapPointCache.clear();
    }
    m_vecSegmentLength.clear();
}

void CVND_Curve::LoadPointCache(CArchive& ar, int version)
{
    int count = 0;
    ar >> count;
    for (int i = 0; i < count; ++i) {
        long long key = 0;
        if (version == 9) {
            int narrow = 0;
            ar >> narrow;
            key = narrow;
        } else if (version <= 13) {
            unsigned narrow = 0;
            ar >> narrow;
            key = narrow;
        } else {
            LONGLONG wide = 0;
            ar >> wide;
            key = wide;
        }
        CDblPoint3 point;
        point.Serialize(ar);
        m_mapPointCache[key] = point;
    }
}

void CVND_Curve::FitVersionOnePlane(std::vector<CVND_KeyPoint>& points)
{
    double sumX = 0;
    double sumY = 0;
    double sumZ = 0;
    for (CVND_KeyPoint& key : points) {
        key.m_strSegType = "直线";
        sumX += std::fabs(key.m_point.x);
        sumY += std::fabs(key.m_point.y);
        sumZ += std::fabs(key.m_point.z);
    }
    if (sumX < kPlaneSum) {
        // A curve in the global YZ plane.
        for (CVND_KeyPoint& key : points) {
            key.m_point = CDblPoint3(key.m_point.y, key.m_point.z, 0);
        }
        m_ptOrigin = CDblPoint3(0, 0, 0);
        m_ptAxisX = CDblPoint3(0, 1, 0);
        m_ptAxisY = CDblPoint3(0, 0, 1);
        m_ptAxisZ = CDblPoint3(1, 0, 0);
        UpdateMatrix();
    } else if (sumY < kPlaneSum) {
        // A curve in the global XZ plane.
        for (CVND_KeyPoint& key : points) {
            key.m_point = CDblPoint3(key.m_point.x, key.m_point.z, 0);
        }
        m_ptAxisX = CDblPoint3(1, 0, 0);
        m_ptAxisY = CDblPoint3(0, 0, 1);
        m_ptAxisZ = CDblPoint3(0, -1, 0);
        UpdateMatrix();
    } else if (sumZ < kPlaneSum) {
        m_matPlacement.makeIdentity();
    }
}

void CVND_Curve::ConvertFromMillimetres(std::vector<CVND_KeyPoint>& points)
{
    m_dLength *= kMillimetre;
    m_ptOrigin = m_ptOrigin * kMillimetre;
    for (CVND_KeyPoint& key : points) {
        key.m_point = key.m_point * kMillimetre;
    }
}

void CVND_Curve::Rebuild(const std::vector<CVND_KeyPoint>& plan, const std::vector<CVND_KeyPoint>& elevation)
{
    UpdateMatrix();
    if (m_strCurveType == "2D") {
        SetPoint(plan);
    } else {
        SetXYZPoint(plan, elevation);
    }
}
