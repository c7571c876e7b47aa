#include "curveworks/curves/CVND_Curve.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <mutex>

#include "curveworks/curves/Curvix.h"

// Never destroyed: tables that take it from their destructors are freed at
// exit, after this file's statics would be.
std::shared_mutex& g_mtxCurveCache = *new std::shared_mutex;

namespace {

// The tolerance that every curve builder of this library is handed; the
// builders do not read it.
constexpr double kBuildTolerance = 0.1;

void ForceFlat(std::vector<CVND_KeyPoint>& points)
{
    for (CVND_KeyPoint& point : points) {
        point.m_point.z = 0;
    }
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
        RenewPointCacheGeneration();
    }
    return *this;
}

CVND_Curve::~CVND_Curve() = default;

std::uint64_t CVND_Curve::NewPointCacheGeneration()
{
    // From 1: the threads' empty copies are filed under 0.
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

void CVND_Curve::RenewPointCacheGeneration() const
{
    m_pointCacheGeneration.store(NewPointCacheGeneration(), std::memory_order_release);
}

void CVND_Curve::StoreCachedPoint(long long key, const CDblPoint3& point) const
{
    const auto [entry, added] = m_mapPointCache.try_emplace(key, point);
    if (added) {
        return;
    }
    // Bit for bit: the point comparison has a tolerance.
    const CDblPoint3& held = entry->second;
    const bool same = std::bit_cast<std::uint64_t>(held.x) == std::bit_cast<std::uint64_t>(point.x) &&
                      std::bit_cast<std::uint64_t>(held.y) == std::bit_cast<std::uint64_t>(point.y) &&
                      std::bit_cast<std::uint64_t>(held.z) == std::bit_cast<std::uint64_t>(point.z);
    if (!same) {
        entry->second = point;
        RenewPointCacheGeneration();
    }
}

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
    RenewPointCacheGeneration();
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

void CVND_Curve::ClearCache()
{
    std::unique_lock lock(g_mtxCurveCache);
    m_mapPointCache.clear();
    RenewPointCacheGeneration();
    m_vecSegmentLength.clear();
}
