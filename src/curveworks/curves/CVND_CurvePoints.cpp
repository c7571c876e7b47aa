#include "curveworks/curves/CVND_Curve.h"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <shared_mutex>

#include <osg/Vec3d>

#include "curveworks/curves/CurveQueryTools.h"
#include "platform/arcs/CQVCSLine2.h"
#include "platform/common/CompareTools.h"

// Points of the curve at stations.

using namespace curve_query;

namespace {

// Step along the curve that gives the direction of its straight extension.
constexpr double kExtendStep = 0.01;
// Half width of the horizontal line that finds a plane curve's points at an
// ordinate.
constexpr double kLevelLineReach = 1000;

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

// This thread's copies of point-cache entries: one per slot, the slot
// chosen by the key and the generation of the curve's cache it was read
// under (see CVND_Curve::m_pointCacheGeneration). A slot taken by another
// entry only sends the query to the cache again.
struct RememberedEntry {
    std::uint64_t generation = 0;
    long long key = 0;
    CDblPoint3 point;
};
constexpr int kRememberedSlotBits = 10;

RememberedEntry& RememberedSlot(std::uint64_t generation, long long key)
{
    thread_local std::array<RememberedEntry, std::size_t{1} << kRememberedSlotBits> slots;
    const std::uint64_t mixed =
        (static_cast<std::uint64_t>(key) ^ (generation * 0x9E3779B97F4A7C15ull)) * 0xBF58476D1CE4E5B9ull;
    return slots[mixed >> (64 - kRememberedSlotBits)];
}

const CDblPoint3* RememberedPoint(std::uint64_t generation, long long key)
{
    const RememberedEntry& slot = RememberedSlot(generation, key);
    return slot.generation == generation && slot.key == key ? &slot.point : nullptr;
}

void Remember(std::uint64_t generation, long long key, const CDblPoint3& point)
{
    RememberedEntry& slot = RememberedSlot(generation, key);
    slot.generation = generation;
    slot.key = key;
    slot.point = point;
}

} // namespace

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
        if (access == Access::Exclusive && m_vecSegmentLength.empty()) {
            updateSegmentLengthCache();
        }
        if (access != Access::Unlocked && !m_vecSegmentLength.empty()) {
            return ChordPointByLength(station, m_vecSegmentLength);
        }
        return ChordPointByLength(station, ChordSums(m_vecPoint));
    }
    const int axis = AxisOf(m_strCurveDir);
    return axis < 0 ? CDblPoint3() : ChordPointByAxis(station, axis);
}

bool CVND_Curve::UsesSegmentLengths() const
{
    return m_strCurveType != "3D" && m_strCurveType != "2D" && m_vecPoint.size() >= 2 && m_strCurveDir == "L";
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

CDblPoint3 CVND_Curve::GetPointByDistance(double length) const
{
    const long long key = GetPointCacheKey(length);
    // The threads installing bars and tendons side by side ask the same
    // curve for the same stations over and over: an entry read once is
    // answered from this thread's copy, without the lock, whose every
    // taking is a write to one place shared by all the threads.
    if (const CDblPoint3* copied = RememberedPoint(m_pointCacheGeneration.load(std::memory_order_acquire), key)) {
        return *copied;
    }
    {
        std::shared_lock lock(g_mtxCurveCache);
        const auto found = m_mapPointCache.find(key);
        if (found != m_mapPointCache.end()) {
            Remember(m_pointCacheGeneration.load(std::memory_order_relaxed), key, found->second);
            return found->second;
        }
    }
    // A point missed is worked out under the shared lock, so that the
    // threads reading the caches of every curve meanwhile go on; the
    // segment-length cache holds the sums the computation would make
    // itself, and the exclusive lock only stores the point (and builds that
    // cache when it is missing).
    CDblPoint3 point;
    {
        std::shared_lock lock(g_mtxCurveCache);
        point = PointAt(length, Access::Shared);
    }
    std::unique_lock lock(g_mtxCurveCache);
    if (m_vecSegmentLength.empty() && UsesSegmentLengths()) {
        updateSegmentLengthCache();
    }
    StoreCachedPoint(key, point);
    Remember(m_pointCacheGeneration.load(std::memory_order_relaxed), key, point);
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
