#include "curveworks/curves/CVND_Curve.h"

#include <algorithm>
#include <cmath>

#include "curveworks/curves/CurveQueryTools.h"
#include "platform/arcs/CQVCurveSegment.h"
#include "platform/common/CompareTools.h"

// The chords of a "points" curve and the segments of a plane curve.

using namespace curve_query;

namespace {

// Shared-coordinate test of a point-list curve, absolute.
constexpr double kSameCoordinate = 0.001;
// Squared length below which a plane normal is taken as not found.
constexpr double kTinySquared = 1e-6;
// Chord ends closer than this in every coordinate make a point.
constexpr double kDegenerateChord = 1e-6;
constexpr double kFarAway = 1e38;

} // namespace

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
