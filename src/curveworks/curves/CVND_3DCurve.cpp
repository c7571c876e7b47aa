#include "curveworks/curves/CVND_3DCurve.h"

#include "curveworks/curves/CurveStoredCount.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"
#include "platform/common/CompareTools.h"
#include "platform/routines/QVAlgorTempl.h"

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/geometries/segment.hpp>

#include <cmath>

namespace bg = boost::geometry;

namespace
{

using Point = bg::model::point<double, 3, bg::cs::cartesian>;
using Segment = bg::model::segment<Point>;

constexpr int kCurveVersion = 1;

Point ToPoint(const CDblPoint3& p)
{
    return Point(p.x, p.y, p.z);
}

}  // namespace

CVND_3DCurve& CVND_3DCurve::operator*=(double dFactor)
{
    for (auto& p : m_vecPoint3D)
        p = p * dFactor;
    return *this;
}

void CVND_3DCurve::AddPoint(const CVND_3DPoint& point)
{
    m_vecPoint3D.push_back(point);
}

void CVND_3DCurve::AddPoint(const CDblPoint3& point)
{
    m_vecPoint3D.emplace_back(point);
}

void CVND_3DCurve::Append(const CVND_3DCurve& other, bool bSkipFirst)
{
    auto first = other.m_vecPoint3D.begin();
    if (bSkipFirst && first != other.m_vecPoint3D.end())
        ++first;
    // A copy first, so that appending a curve to itself is safe.
    const std::vector<CVND_3DPoint> added(first, other.m_vecPoint3D.end());
    m_vecPoint3D.insert(m_vecPoint3D.end(), added.begin(), added.end());
}

void CVND_3DCurve::Clear()
{
    m_vecPoint3D.clear();
}

bool CVND_3DCurve::IsEmpty() const
{
    return m_vecPoint3D.empty();
}

double CVND_3DCurve::GetLength(int nPlane) const
{
    double length = 0.0;
    for (std::size_t i = 1; i < m_vecPoint3D.size(); ++i)
    {
        const CVND_3DPoint& a = m_vecPoint3D[i - 1];
        const CVND_3DPoint& b = m_vecPoint3D[i];
        switch (nPlane)
        {
        case 1:
            length += std::hypot(b.x - a.x, b.y - a.y);
            break;
        case 2:
            length += std::hypot(b.x - a.x, b.z - a.z);
            break;
        case 3:
            length += std::hypot(b.y - a.y, b.z - a.z);
            break;
        default:
            length += bg::distance(ToPoint(a), ToPoint(b));
            break;
        }
    }
    return length;
}

bool CVND_3DCurve::DistancePoint(double dLength, CVND_3DPoint& point) const
{
    const double eps = QVAlgorTempl::GetQVAlgor_EPS();
    double cumulative = 0.0;
    for (std::size_t i = 1; i < m_vecPoint3D.size(); ++i)
    {
        const CVND_3DPoint& a = m_vecPoint3D[i - 1];
        const CVND_3DPoint& b = m_vecPoint3D[i];
        const double segment = bg::length(Segment(ToPoint(a), ToPoint(b)));
        cumulative += segment;
        if (IsLessEqualEps(dLength, cumulative, eps) && IsGreaterEps(segment, 0.0, eps))
        {
            const double t = 1.0 - (cumulative - dLength) / segment;
            point = a + (b - a) * t;
            return true;
        }
    }
    return false;
}

bool CVND_3DCurve::DistanceFromStart(const CVND_3DPoint& point, double& dLength) const
{
    dLength = 0.0;
    const Point target = ToPoint(point);
    for (std::size_t i = 1; i < m_vecPoint3D.size(); ++i)
    {
        const Point a = ToPoint(m_vecPoint3D[i - 1]);
        const Segment segment(a, ToPoint(m_vecPoint3D[i]));
        // The on-segment test looks at x and y only.
        if (bg::covered_by(target, segment))
        {
            dLength += bg::distance(a, target);
            return true;
        }
        dLength += bg::length(segment);
    }
    return false;
}

void CVND_3DCurve::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << kCurveVersion;
        ar << static_cast<int>(m_vecPoint3D.size());
        for (auto& p : m_vecPoint3D)
            p.Serialize(ar);
        return;
    }
    int version = 0;
    ar >> version;
    // A polyline of another form cannot be skipped: what follows it would be
    // read from the wrong place.
    if (version != kCurveVersion)
        AfxThrowArchiveException(CArchiveException::badSchema, ar.m_strFileName);
    const int count = ReadCurveStoredCount(ar);
    // Read aside, so that a truncated archive leaves the curve as it was.
    std::vector<CVND_3DPoint> points(count);
    for (auto& p : points)
        p.Serialize(ar);
    m_vecPoint3D = std::move(points);
}

void CVND_3DCurve::ToJsonValue(Json::Value&) const {}

void CVND_3DCurve::FromJsonValue(const Json::Value&) {}
