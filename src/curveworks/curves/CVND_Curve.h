#pragma once
// The design curve: control lines, alignments, member, cable and arch axes,
// bar and tendon paths. It is defined by its key points and holds the plane
// or spatial outside curve built from them, its placement in space and
// caches for its length and points. The caches and key-point lists of all
// curves are guarded together by g_mtxCurveCache.
#include <atomic>
#include <cstdint>
#include <optional>
#include <shared_mutex>
#include <unordered_map>
#include <vector>

#include <osg/Matrixd>

#include "curveworks/curves/CVND_KeyPoint.h"
#include "platform/afx/CString.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/arcs/CQVCurve3.h"
#include "platform/numerics/CDblPoint.h"

class CArchive;
class CLine2;

// Shared to read a cache, exclusive to fill one or to change key points;
// never taken recursively. The standard lock: its shared side is one
// atomic step, where readers on every thread of an installation asking
// the same curve queued on the inner mutex of the lock this was before.
extern std::shared_mutex& g_mtxCurveCache;

class CVND_Curve {
public:
    static constexpr double kLengthNotComputed = -100;

    // Filled by the length query of a constant curve too.
    mutable double m_dLength = kLengthNotComputed;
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
    // Filled by the point queries of a constant curve too.
    mutable std::unordered_map<long long, CDblPoint3> m_mapPointCache;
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

    // Lengths. A station counts from the extent start, as the direction word
    // measures it; with an extent set (end above 0) the curve is end - start
    // long. The locking queries cache what they compute; the others touch no
    // shared member and take no lock.
    double GetLength();
    double GetLength() const;
    double getLengthImplement() const;
    // The length of the geometry, whatever the extent and direction word.
    double GetRealLength() const;
    // Empties the point cache and the segment-length cache.
    void ClearCache();
    // Puts a point in the point cache under its key, under the exclusive
    // lock; a key that held another point takes the new one.
    void StoreCachedPoint(long long key, const CDblPoint3& point) const;

    // Points at a station, global. The plain query (non-constant
    // GetPointByLength, GetPointByDistance) clamps the station to the curve
    // and keeps the point in the point cache; the constant GetPointByLength
    // always computes it; the extended query continues the curve straight
    // beyond its ends.
    CDblPoint3 GetPointByLength(double length);
    CDblPoint3 GetPointByLength(double length) const;
    CDblPoint3 GetPointByDistance(double length) const;
    CDblPoint3 GetPointByDistanceWithExtend(double length) const;
    CDblPoint3 GetPointByLengthImplement(double length) const;
    CDblPoint3 GetPointByLengthImplementWithExtend(double length) const;
    // The point at an arc length whatever the direction word; always true.
    bool GetPointByArcLength(CDblPoint3& point, double arcLength);
    // The arc length of a point on the curve, less the extent start.
    double GetArcLength(const CDblPoint3& point) const;
    // The index of the plane-curve segment that holds the station; for
    // direction "L" the local point at the station is written too.
    int GetSpecifyPoint(double length, CDblPoint3& point) const;
    // 1 when the point at the station is a key point of a "points" curve.
    int IsInKeyPosition(double length);

    // Stations of points. The non-constant query of a global point keeps
    // the curve's own point at the station found in the point cache, and
    // only when the query point lies on the curve; -999 marks a point beyond
    // the ends of a "points" curve measured along an axis. The constant
    // query reads the cache only when it gets the lock without waiting.
    double GetLengthByPoint(const CDblPoint3& point);
    double GetLengthByPoint(const CDblPoint3& point) const;
    double GetLengthByPoint(const CVND_KeyPoint& key);
    // The station of a point in the plane of a "2D" curve; 0 for other kinds.
    double GetLengthByLocalPoint(const CDblPoint& point);
    // The plan length of a point of a "3D" curve; false for other kinds.
    bool GetLengthByPMPoint(CDblPoint3& point, double& length);
    // The station a text names: "L" (or "l") the end, a number, or an
    // expression in L such as "L-1.5" or "0.5*L".
    double GetLengthByPosX(const CString& text);
    CDblPoint3 GetPointByLength(const CString& text);
    // The point of the plane curve at the station, in its own plane; 0 for a
    // direction word other than "L", "X" and "Y".
    int GetLocalPointByLength(double length, CDblPoint& point);

    // Global points that follow the curve closely enough to draw or bound it:
    // a "2D" curve's samples placed in space, the key points of a "points"
    // curve, a "3D" curve at the breakpoints and samples of plan and
    // elevation within the plan length; empty for other kinds.
    std::vector<CDblPoint3> GetDrawPoints() const;
    std::vector<CDblPoint3> GetDrawPointsImplements() const;
    std::vector<CDblPoint3> GetDrawPointsBySegmentCount(int steps) const;

    // Plan measures. The curve projected on the XOY plane: a "3D" curve's
    // plan replaces the target, a "points" curve and a "2D" curve in a
    // plane that is not horizontal append plan chords, a horizontal "2D"
    // curve rebuilds the target from its placed key points. 0 when there is
    // nothing to project.
    int GetCurve_XOY(CQVCurve& target) const;
    // The plan station of a point on or near the plan, less the start
    // station; false when there is none or it is 0 or less.
    bool GetLengthByXOYPoint(const CDblPoint& point, double& length);
    // The spatial point a plan distance beyond the plan point's place on the
    // curve; the curve's last point beyond its end, or the straight
    // continuation of its end chords with extension.
    CDblPoint3 GetPointByXOYLength(const CDblPoint& point, double distance);
    CDblPoint3 GetPointByXOYLengthWithExtend(const CDblPoint& point, double distance);

    // Tangents, normals and crossings. A tangent query gives 0 without a
    // tangent, 1 for one tangent, 2 at a joint whose two directions were
    // averaged; a "3D" curve gives the curve layer's code and always writes
    // the unit vector. The constant forms change nothing in the curve.
    int TangentLine(const CDblPoint3& point, CDblPoint3& tangent) const;
    int TangentLineImplement(const CDblPoint3& point, CDblPoint3& tangent) const;
    // Averages the directions at every joint; stations of a "points" curve
    // go through the point cache.
    int TangentLineMerge(const CDblPoint3& point, CDblPoint3& tangent);
    // The unit normal at the station (from the start station); 1 when one
    // was written.
    int NorLine(double length, CDblPoint3& normal);
    // The unit plan line from the point at the station along its tangent;
    // the tangent query's result.
    int GetTangentLine_XOY(CLine2& line, double length, double unused) const;
    // The crossings with a curve of the same kind, "2D" or "points", in
    // global coordinates; none for any other pair.
    void IntersectWithTerminalCheck(const CVND_Curve& other, std::vector<CDblPoint3>& points);

    // Derived curves. The piece between two station texts (a "3D" curve
    // only whole: "0" or empty to "L"); a curve without key points when
    // there is nothing to cut.
    CVND_Curve CreateSubLine(const CString& startText, const CString& endText);
    // Lengthens a straight end segment of a "2D" curve or the end chord of a
    // "points" curve by |length|; false, unchanged, for anything else.
    bool Extend(double length, bool atEnd);
    // A copy of the other curve holding this "2D" curve's key points seen in
    // its plane; a copy of this curve for other kinds.
    CVND_Curve GetOffsetCurve(CVND_Curve& other);

    // Reversal and scaling. Turns the key points end for end (a "3D" curve
    // is refused with false); the elevation is not changed.
    bool Reserve();
    // A copy in another length unit: unit factor, extent, origin, key
    // points and length parameters times the factor.
    CVND_Curve GetCurveByFactor(double factor) const;
    // The piece of a "2D" curve's plane curve from its start up to the
    // length (flag 0) or the last length of it (any other flag), in plane
    // coordinates; an empty curve for other kinds.
    CQVCurve SplitLength(double length, int fromEnd) const;

    // Local axes. The unit direction of a section's main (local y) axis
    // where the curve's tangent is the direction; with the reference flag
    // on a "2D" or planar curve, angleOut receives the signed turn from the
    // curve's horizontal axis to its plane normal.
    CDblPoint3 getMainAxis(bool column, const CDblPoint3& direction, bool reference, double angle,
                           double& angleOut) const;
    // 1 exactly when getMainAxis computes an angle out.
    int getMainAxisValid(bool column, bool reference) const;
    // The plane normal, turned over for a "2D" curve drawn toward smaller x
    // unless the flag is set.
    CDblPoint3 getPlantNormal(bool flag) const;
    // The position corrected for a transverse offset along an inclined
    // tube; unchanged without the flag or along a vertical direction.
    double GetRealPos(double position, double offset, const CDblPoint3& direction, bool flag) const;
    // 1 when both curves lie in one plane system ("points" always, "2D" in
    // the same plane), else 0.
    int IsTheSameCoordSystem(CVND_Curve& other) const;

    // Stores the record of the current version under the lock, or loads any
    // earlier version and rebuilds the curve.
    void Serialize(CArchive& ar);

private:
    // How a computation may use the shared members: without the lock it
    // reads the key points and the outside curves only; under the shared
    // lock it may also read the segment-length cache when it is built, and
    // under the exclusive lock build it too.
    enum class Access { Unlocked, Shared, Exclusive };

    void CopyFrom(const CVND_Curve& other);
    // Every thread keeps copies of the point-cache entries it read, filed
    // under this number, so that a point read again takes no lock: a new
    // number, never another curve's, whenever an entry may go or change
    // (and for a copy), so that no copy outlives what it copied.
    static std::uint64_t NewPointCacheGeneration();
    void RenewPointCacheGeneration() const;
    mutable std::atomic<std::uint64_t> m_pointCacheGeneration{NewPointCacheGeneration()};
    void AppendMerged(const std::vector<CVND_KeyPoint>& points);
    void UpdatePlanarity();
    std::vector<CDblPoint3> SpatialDrawPoints() const;
    CDblPoint3 SpatialPointByPlanDistance(const CDblPoint& point, double distance) const;
    CDblPoint3 Turned(const CDblPoint3& direction) const;
    int PlaneTangent(const CDblPoint3& point, CDblPoint3& tangent, bool alwaysAverage) const;
    // The unit tangent of the spatial curve at the point; with an epsilon it
    // goes with the call, without one the curve's own is used.
    int SpatialTangent(const CDblPoint3& point, CDblPoint3& tangent, std::optional<double> epsilon) const;
    int PolylineTangent(const CDblPoint3& point, CDblPoint3& tangent) const;
    int PolylineTangentMerged(const CDblPoint3& point, CDblPoint3& tangent);
    std::vector<CVND_KeyPoint> PlaneSubPoints(double start, double end);
    std::vector<CVND_KeyPoint> PolylineSubPoints(double start, double end);
    bool ExtendPlane(double length, bool atEnd);
    bool ExtendPolyline(double length, bool atEnd);

    double CachedLength() const;
    void StoreLength(double length) const;
    double ExtentStart() const;
    double LengthOf(Access access) const;
    // The cached length when there is one (0 or more), else computed.
    double KnownLength(Access access) const;
    CDblPoint3 PointAt(double length, Access access) const;
    CDblPoint3 PointAtInternal(double station, Access access) const;
    // Whether the points are found along the summed chords of the key
    // points (a "points" curve measured along itself).
    bool UsesSegmentLengths() const;
    CDblPoint3 PlanePointAt(double station) const;
    CDblPoint3 ChordPointByLength(double station, const std::vector<double>& sums) const;
    CDblPoint3 ChordPointByAxis(double station, int axis) const;
    CDblPoint3 Placed(const CDblPoint& local) const;
    CDblPoint ToPlane(const CDblPoint3& global) const;

    double RawStationOfPlanePoint(const CDblPoint3& point) const;
    double RawStationOnChords(const CDblPoint3& point) const;
    bool RawStationAlongAxis(const CDblPoint3& point, int axis, double& station) const;
    double ConstantStationOnChords(const CDblPoint3& point) const;
    bool FindCachedStation(const CDblPoint3& point, double& length) const;
    void CacheCurvePoint(double length, const CDblPoint3& point);

    void Store(CArchive& ar);
    void Load(CArchive& ar);
    void LoadPointCache(CArchive& ar, int version);
    void FitVersionOnePlane(std::vector<CVND_KeyPoint>& points);
    void ConvertFromMillimetres(std::vector<CVND_KeyPoint>& points);
    void Rebuild(const std::vector<CVND_KeyPoint>& plan, const std::vector<CVND_KeyPoint>& elevation);
};
