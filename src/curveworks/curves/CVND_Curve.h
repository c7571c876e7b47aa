#pragma once
// The design curve: control lines, alignments, member, cable and arch axes,
// bar and tendon paths. It is defined by its key points and holds the plane
// or spatial outside curve built from them, its placement in space and
// caches for its length and points. The caches and key-point lists of all
// curves are guarded together by g_mtxCurveCache.
#include <unordered_map>
#include <vector>

#include <boost/thread/shared_mutex.hpp>
#include <osg/Matrixd>

#include "curveworks/curves/CVND_KeyPoint.h"
#include "platform/afx/CString.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/arcs/CQVCurve3.h"
#include "platform/numerics/CDblPoint.h"

// Shared to read a cache, exclusive to fill one or to change key points;
// never taken recursively.
extern boost::shared_mutex g_mtxCurveCache;

class CVND_Curve {
public:
    static constexpr double kLengthNotComputed = -100;

    double m_dLength = kLengthNotComputed;
    bool m_bFlag = false;
    CString m_strCurveType = "2D";
    CString m_strCurveDir = "L";
    double m_dUnitFactor = 1;
    CDblPoint3 m_ptOrigin{0, 0, 0};
    CDblPoint3 m_ptAxisX{1, 0, 0};
    CDblPoint3 m_ptAxisY{0, 1, 0};
    CDblPoint3 m_ptAxisZ{0, 0, 1};
    osg::Matrixd m_matPlacement;
    std::vector<CVND_KeyPoint> m_vecPoint;
    std::vector<CVND_KeyPoint> m_vecLMPoint;
    std::unordered_map<long long, CDblPoint3> m_mapPointCache;
    CQVCurve3 m_curve3D;
    int m_nScale = 1000;
    CQVCurve m_curve2D;
    double m_dStartLength = 0;
    double m_dEndLength = kLengthNotComputed;
    bool m_bPlanar = false;
    CDblPoint3 m_ptPlaneNormal;
    mutable std::vector<double> m_vecSegmentLength;

    CVND_Curve();
    CVND_Curve(const CVND_Curve& other);
    CVND_Curve& operator=(const CVND_Curve& other);
    ~CVND_Curve();

    // Replaces the key points, merging consecutive coincident ones, and
    // rebuilds the curve.
    void SetPoint(const std::vector<CVND_KeyPoint>& points);
    // Replaces the plan and elevation key points as given and rebuilds.
    void SetXYZPoint(const std::vector<CVND_KeyPoint>& planPoints, const std::vector<CVND_KeyPoint>& elevationPoints);
    std::vector<CVND_KeyPoint> GetPoint() const { return m_vecPoint; }
    std::vector<CVND_KeyPoint> GetLMPoint() const { return m_vecLMPoint; }
    int GetControlPointSize() const { return static_cast<int>(m_vecPoint.size()); }
    CString GetCurveDir() const { return m_strCurveDir; }
    void SetScale(int scale) { m_nScale = scale; }

    // Rebuilds the outside curve or the polyline data and resets the caches;
    // runs under the lock of its caller.
    void UpdateCurve();
    // Builds the outside curve only while it is empty.
    void InitCurve();
    void updateSegmentLengthCache() const;
    void UpdateMatrix();
    void GetPureMatrix(osg::Matrixd& matrix) const;
    void GetInverseMatrix(osg::Matrixd& matrix) const;
    // The plan of a "3D" curve, owned by the curve; null for other kinds.
    CQVProjectCurve* GetHCurve();

    // The point-cache key of a length and the length a key stands for.
    long long GetPointCacheKey(double length) const;
    double GetPointCacheLength(long long key) const;

private:
    void CopyFrom(const CVND_Curve& other);
    void AppendMerged(const std::vector<CVND_KeyPoint>& points);
    void UpdatePlanarity();
};
