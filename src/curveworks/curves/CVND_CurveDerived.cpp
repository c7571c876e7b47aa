/*
 * Makes new key points from a curve's existing ones and hands them to SetPoint. CreateSubLine cuts
 * out a piece between two stations and GetOffsetCurve re-expresses the keys in another curve's
 * frame, both returning a new curve, while Extend moves an end of this curve itself. The work
 * splits by curve type: "2D" keys are handled in the plane's local coordinates, "points" keys in
 * space, and a "3D" curve can be copied whole but not cut or extended.
 */
#include <cmath>
#include <memory>

#include <osg/Vec3d>

#include "curveworks/curves/CVND_Curve.h"
#include "curveworks/curves/Curvix.h"
#include "curveworks/curves/GetKeyPointByCurve.h"
#include "platform/arcs/CQVCSLine2.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/common/CompareTools.h"
#include "platform/numerics/CLine2.h"

// Curves made from a curve: pieces, extensions and the curve seen in
// another curve's plane.

namespace {

// A key point within this of the end station is replaced by the end point.
constexpr double kEndReach = 0.001;

// A key point at the position with the segment word and parameters of the
// source and every other field at its default.
CVND_KeyPoint CarriedKey(const CDblPoint3& position, const CVND_KeyPoint& source)
{
    CVND_KeyPoint key(position.x, position.y, position.z);
    key.m_strSegType = source.m_strSegType;
    key.m_strSegParam = source.m_strSegParam;
    return key;
}

// Compares the texts, not their values: "0" with "L" is the whole curve, while "0.0" with "L" is
// not.
bool IsWholeCurve(const CString& startText, const CString& endText)
{
    return (startText.IsEmpty() || startText == "0") && (endText == "L" || endText == "l");
}

} // namespace

// Builds local keys with z at 0. When the end station gives no point, the result holds the start
// point at most.
std::vector<CVND_KeyPoint> CVND_Curve::PlaneSubPoints(double start, double end)
{
    CDblPoint first;
    CDblPoint last;
    bool foundFirst = false;
    bool foundLast = false;
    if (m_strCurveDir == "L") {
        foundFirst = m_curve2D.PointFromLength(start, first, 0) != 0;
        foundLast = m_curve2D.PointFromLength(end, last, 0) != 0;
    } else {
        foundFirst = GetLocalPointByLength(start, first) != 0;
        foundLast = GetLocalPointByLength(end, last) != 0;
    }
    std::vector<CVND_KeyPoint> keys;
    if (foundFirst) {
        keys.emplace_back(first.x, first.y, 0);
    }
    if (!foundLast) {
        return keys;
    }
    // With keys at 0, 10, 20 and 30 and a piece from 5 to 20, the start point stands for the key
    // at 0, the key at 10 is kept, and the end point takes the place of the key at 20.
    for (size_t i = 1; i < m_vecPoint.size(); ++i) {
        const CVND_KeyPoint& key = m_vecPoint[i];
        const double station = m_curve2D.LengthFromPointWithoutPointCheck(key.m_point.XY());
        if (IsLessEqualEps(station, start, -1)) {
            continue;
        }
        if (IsGreaterEqualEps(station, end, kEndReach)) {
            // The end point falls in the segment that closes at this key, so it takes this key's
            // segment word and parameters.
            keys.push_back(CarriedKey(CDblPoint3(last), key));
            break;
        }
        keys.push_back(CarriedKey(CDblPoint3(key.m_point.XY()), key));
    }
    return keys;
}

// Follows the same scheme as PlaneSubPoints, but keeps z, since these keys are points in space.
std::vector<CVND_KeyPoint> CVND_Curve::PolylineSubPoints(double start, double end)
{
    std::vector<CVND_KeyPoint> keys;
    const CDblPoint3 first = GetPointByLength(start);
    keys.emplace_back(first.x, first.y, first.z);
    const CDblPoint3 last = GetPointByLength(end);
    // The loop reads a copy of the keys, so it does not depend on what the station queries do to
    // the curve.
    const std::vector<CVND_KeyPoint> source = m_vecPoint;
    for (size_t i = 1; i < source.size(); ++i) {
        const double station = GetLengthByPoint(source[i].m_point);
        if (IsLessEqualEps(station, start, -1)) {
            continue;
        }
        if (IsGreaterEqualEps(station, end, kEndReach)) {
            keys.push_back(CarriedKey(last, source[i]));
            break;
        }
        keys.push_back(CarriedKey(source[i].m_point, source[i]));
    }
    return keys;
}

// The piece shares this curve's frame, so its local keys mean the same places. A curve with fewer
// than two keys yields a piece with frame and type but no keys.
CVND_Curve CVND_Curve::CreateSubLine(const CString& startText, const CString& endText)
{
    CVND_Curve piece;
    piece.m_ptAxisX = m_ptAxisX;
    piece.m_ptAxisY = m_ptAxisY;
    piece.m_ptAxisZ = m_ptAxisZ;
    piece.m_ptOrigin = m_ptOrigin;
    piece.UpdateMatrix();
    piece.m_strCurveDir = m_strCurveDir;
    piece.m_strCurveType = m_strCurveType;
    if (m_vecPoint.size() < 2) {
        return piece;
    }
    // A text may be a number or an expression in L: on a curve of length 12, "3.5" gives 3.5 and
    // "L/2" gives 6.
    const double start = GetLengthByPosX(startText);
    const double end = GetLengthByPosX(endText);
    if (m_strCurveType == "3D") {
        // Any other range of a "3D" curve leaves the piece without points.
        if (IsWholeCurve(startText, endText)) {
            piece.m_vecLMPoint = m_vecLMPoint;
            piece.SetXYZPoint(m_vecPoint, m_vecLMPoint);
        }
    } else if (m_strCurveType == "2D") {
        piece.SetPoint(PlaneSubPoints(start, end));
    } else if (m_strCurveType == "points") {
        piece.SetPoint(PolylineSubPoints(start, end));
    }
    return piece;
}

// Works just when the end segment is straight; an arc there gives false. The curve is not changed
// before SetPoint, so each failure leaves it as it was.
bool CVND_Curve::ExtendPlane(double length, bool atEnd)
{
    const int count = m_curve2D.GetSegmentCount();
    if (count == 0) {
        return false;
    }
    // The segment is a copy owned here, so lengthening its line does not touch m_curve2D; the
    // moved end has to be written back through the keys.
    const std::unique_ptr<CQVCurveSegment> segment(m_curve2D.GetSegment_copy(atEnd ? count - 1 : 0));
    const auto* straight = dynamic_cast<const CQVCSLine2*>(segment.get());
    if (!straight) {
        return false;
    }
    CLine2 line;
    straight->GetInfo(line);
    if (atEnd) {
        line.LengthenEnd(length);
    } else {
        line.LengthenStart(length);
    }
    if (line.IsNull()) {
        return false;
    }
    std::vector<CVND_KeyPoint> keys = GetKeyPointByCurve(m_curve2D);
    if (atEnd && keys.size() > 1) {
        keys.back().m_point.x = line.m_pt2.x;
        keys.back().m_point.y = line.m_pt2.y;
    } else if (!atEnd && !keys.empty()) {
        keys.front().m_point.x = line.m_pt1.x;
        keys.front().m_point.y = line.m_pt1.y;
    } else {
        return false;
    }
    SetPoint(keys);
    return true;
}

bool CVND_Curve::ExtendPolyline(double length, bool atEnd)
{
    if (m_vecPoint.size() < 2) {
        return false;
    }
    std::vector<CVND_KeyPoint> keys = m_vecPoint;
    const size_t moved = atEnd ? keys.size() - 1 : 0;
    const size_t neighbour = atEnd ? keys.size() - 2 : 1;
    // Points from the neighbour out through the end. From (0,0,0) to (3,0,4) it is (0.6,0,0.8), so
    // a length of 5 moves the end to (6,0,8).
    const CDblPoint3 outward = (keys[moved].m_point - keys[neighbour].m_point).Unit();
    keys[moved].m_point += outward * length;
    SetPoint(keys);
    return true;
}

bool CVND_Curve::Extend(double length, bool atEnd)
{
    // The sign is dropped, so a negative length extends as well and never shortens.
    length = std::fabs(length);
    if (m_strCurveType == "2D") {
        return ExtendPlane(length, atEnd);
    }
    if (m_strCurveType == "points") {
        return ExtendPolyline(length, atEnd);
    }
    return false;
}

CVND_Curve CVND_Curve::GetOffsetCurve(CVND_Curve& other)
{
    if (m_strCurveType != "2D") {
        return *this;
    }
    osg::Matrixd inverse;
    other.GetInverseMatrix(inverse);
    std::vector<CVND_KeyPoint> keys;
    for (const CVND_KeyPoint& key : GetPoint()) {
        // Vectors stand on the left of the matrices: local to global by this placement, then
        // global to the other's local by its inverse. Swapping the order would give other points.
        const osg::Vec3d global = GetVecByPoint3(key.m_point) * m_matPlacement;
        CVND_KeyPoint seen = key;
        seen.m_point = GetPoint3ByVec(global * inverse);
        keys.push_back(seen);
    }
    // Starts as a copy of the other curve, so frame, type and direction come from there and just
    // the keys from this one.
    CVND_Curve result(other);
    result.SetPoint(keys);
    return result;
}
