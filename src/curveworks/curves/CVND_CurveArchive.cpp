#include "curveworks/curves/CVND_Curve.h"

#include <cmath>
#include <mutex>
#include <span>

#include "curveworks/archive/VnDigestFile.h"
#include "curveworks/curves/CurveStoredCount.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"

namespace {

constexpr int kCurveArchiveCurveVersion = 15;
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
    const int count = ReadCurveStoredCount(ar);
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
    // A digest compares definitions: the length, the plane and the point
    // and segment caches are worked out from them, and whether they have
    // been yet says nothing about the curve.
    if (VnDigestFile::IsDigesting(ar)) {
        ar << kCurveArchiveCurveVersion << m_bFlag << m_strCurveType << m_strCurveDir << m_dUnitFactor << m_dStartLength
           << m_dEndLength;
        WriteXYZ(ar, m_ptOrigin);
        WriteXYZ(ar, m_ptAxisX);
        WriteXYZ(ar, m_ptAxisY);
        WriteXYZ(ar, m_ptAxisZ);
        WriteKeyPoints(ar, m_vecPoint);
        WriteKeyPoints(ar, m_vecLMPoint);
        ar << m_nScale;
        return;
    }
    ar << kCurveArchiveCurveVersion << m_dLength << m_bFlag << m_strCurveType << m_strCurveDir << m_dUnitFactor << m_dStartLength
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
    ar.WriteValues(std::span<const double>(m_vecSegmentLength));
    ar << m_nScale;
}

void CVND_Curve::Load(CArchive& ar)
{
    int version = 0;
    ar >> version;
    if (version <= 0) {
        m_mapPointCache.clear();
        RenewPointCacheGeneration();
        m_vecSegmentLength.clear();
        return;
    }
    // A later layout cannot be skipped: the rest of the project would be
    // read from the wrong place.
    if (version > kCurveArchiveCurveVersion) AfxThrowArchiveException(CArchiveException::badSchema, ar.m_strFileName);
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
        // Refilled on demand from the key points: read past and dropped.
        std::vector<double> dropped;
        ar.ReadValues(dropped, static_cast<size_t>(ReadCurveStoredCount(ar)));
    }
    if (version >= 15) {
        ar >> m_nScale;
    }
    if (version < 12) {
        m_mapPointCache.clear();
    }
    RenewPointCacheGeneration();
    m_vecSegmentLength.clear();
}

void CVND_Curve::LoadPointCache(CArchive& ar, int version)
{
    const int count = ReadCurveStoredCount(ar);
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
