#include "platform/arcs/CQVCurve.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/arcs/CQVCSLine2.h"
#include "platform/arcs/CQVCurveSegment.h"
#include "platform/arcs/QVTolerance.h"

namespace {

// Refines a crossing of two segments from a start guess by Newton's method
// on P(t) - Q(u) = 0. Returns false when it does not converge onto both.
bool RefineCrossing(const CQVCurveSegment& a, const CQVCurveSegment& b, double& t, double& u)
{
    double ta0 = 0, ta1 = 0, tb0 = 0, tb1 = 0;
    a.ParaRange(ta0, ta1);
    b.ParaRange(tb0, tb1);
    for (int iteration = 0; iteration < 60; ++iteration) {
        const CDblPoint residual = a.ParaPoint(t) - b.ParaPoint(u);
        const CDblPoint da = a.ParaDerivative(t);
        const CDblPoint db = b.ParaDerivative(u);
        // Solve da * dt - db * du = -residual.
        const double determinant = -da.Cross(db);
        if (std::fabs(determinant) <= 1e-300) {
            break;
        }
        const double dt = (-residual).Cross(-db) / determinant;
        const double du = da.Cross(-residual) / determinant;
        const double nextT = std::clamp(t + dt, ta0, ta1);
        const double nextU = std::clamp(u + du, tb0, tb1);
        const bool settled = std::fabs(nextT - t) <= 1e-15 * (1 + std::fabs(t)) &&
                             std::fabs(nextU - u) <= 1e-15 * (1 + std::fabs(u));
        t = nextT;
        u = nextU;
        if (settled) {
            break;
        }
    }
    return a.ParaPoint(t).DistanceTo(b.ParaPoint(u)) <= GetDistanceEpsilon();
}

// Parameters along two chords at which their lines cross; false when the
// chords are parallel.
bool ChordCrossing(const CDblPoint& p0, const CDblPoint& p1, const CDblPoint& q0, const CDblPoint& q1, double& alpha,
                   double& beta)
{
    const CDblPoint r = p1 - p0;
    const CDblPoint s = q1 - q0;
    const double denominator = r.Cross(s);
    if (std::fabs(denominator) <= 1e-300) {
        return false;
    }
    alpha = (q0 - p0).Cross(s) / denominator;
    beta = (q0 - p0).Cross(r) / denominator;
    return true;
}

std::vector<double> SampleParas(const CQVCurveSegment& segment)
{
    double t0 = 0, t1 = 0;
    segment.ParaRange(t0, t1);
    const int pieces = std::clamp(2 * segment.PieceCount(), 2, 256);
    std::vector<double> paras(pieces + 1);
    for (int i = 0; i <= pieces; ++i) {
        paras[i] = i == pieces ? t1 : t0 + (t1 - t0) * i / pieces;
    }
    return paras;
}

} // namespace

CQVCurve::CQVCurve() = default;

CQVCurve::CQVCurve(const CQVCurve& other)
    : m_names(other.m_names), m_starts(other.m_starts), m_dLength(other.m_dLength), m_strName(other.m_strName)
{
    m_segments.reserve(other.m_segments.size());
    for (const auto& segment : other.m_segments) {
        m_segments.emplace_back(segment->Clone());
    }
}

CQVCurve::CQVCurve(CQVCurve&& other) noexcept = default;

CQVCurve& CQVCurve::operator=(const CQVCurve& other)
{
    if (this != &other) {
        CQVCurve copy(other);
        *this = std::move(copy);
    }
    return *this;
}

CQVCurve& CQVCurve::operator=(CQVCurve&& other) noexcept = default;

CQVCurve::~CQVCurve() = default;

void CQVCurve::Clear()
{
    m_segments.clear();
    m_names.clear();
    m_starts.clear();
    m_dLength = 0;
}

int CQVCurve::AddCurveSegment(CQVCurveSegment* segment, const CString& name, int takeOwnership)
{
    if (!segment) {
        return -1;
    }
    m_segments.emplace_back(takeOwnership ? segment : segment->Clone());
    m_names.push_back(name);
    m_starts.push_back(m_dLength);
    m_dLength += m_segments.back()->Length();
    return static_cast<int>(m_segments.size()) - 1;
}

CQVCurveSegment* CQVCurve::GetSegment_copy(int index) const
{
    const CQVCurveSegment* segment = GetSegment(index);
    return segment ? segment->Clone() : nullptr;
}

const CQVCurveSegment* CQVCurve::GetSegment(int index) const
{
    if (index < 0 || index >= GetSegmentCount()) {
        return nullptr;
    }
    return m_segments[static_cast<size_t>(index)].get();
}

double CQVCurve::Length() const { return m_dLength; }

CDblPoint CQVCurve::StartPoint() const { return IsEmpty() ? CDblPoint() : m_segments.front()->StartPoint(); }

CDblPoint CQVCurve::EndPoint() const { return IsEmpty() ? CDblPoint() : m_segments.back()->EndPoint(); }

double CQVCurve::SegmentStartLength(int index) const
{
    return index >= 0 && index < GetSegmentCount() ? m_starts[static_cast<size_t>(index)] : 0;
}

int CQVCurve::SegmentAtLength(double length) const
{
    const auto it = std::upper_bound(m_starts.begin(), m_starts.end(), length);
    const int index = static_cast<int>(it - m_starts.begin()) - 1;
    return std::clamp(index, 0, GetSegmentCount() - 1);
}

int CQVCurve::PointFromLength(double length, CDblPoint& point, int clampToEnds) const
{
    if (IsEmpty()) {
        return 0;
    }
    const double eps = GetDistanceEpsilon();
    if (length < -eps || length > m_dLength + eps) {
        if (!clampToEnds) {
            return 0;
        }
    }
    length = std::clamp(length, 0.0, m_dLength);
    const int index = SegmentAtLength(length);
    point = m_segments[static_cast<size_t>(index)]->PointAtLength(length - m_starts[static_cast<size_t>(index)]);
    return 1;
}

int CQVCurve::PointFromLengthWithoutPointCheck(const CDblPoint& from, double distance, CDblPoint& point) const
{
    const Place place = Project(from);
    if (place.index < 0) {
        return 0;
    }
    return PointFromLength(place.station + distance, point, 0);
}

CQVCurve::Place CQVCurve::Project(const CDblPoint& point) const
{
    Place best;
    for (size_t i = 0; i < m_segments.size(); ++i) {
        const CQVCurveSegment& segment = *m_segments[i];
        const double para = segment.NearestPara(point);
        const double distance = segment.ParaPoint(para).DistanceTo(point);
        if (best.index < 0 || distance < best.distance) {
            best.index = static_cast<int>(i);
            best.para = para;
            best.distance = distance;
        }
    }
    if (best.index >= 0) {
        const size_t index = static_cast<size_t>(best.index);
        best.station = m_starts[index] + m_segments[index]->LengthAtPara(best.para);
    }
    return best;
}

double CQVCurve::LengthFromPoint(const CDblPoint& point) const
{
    const Place place = Project(point);
    if (place.index < 0 || place.distance > GetDistanceEpsilon()) {
        return -1;
    }
    return place.station;
}

double CQVCurve::LengthFromPointWithoutPointCheck(const CDblPoint& point) const
{
    return Project(point).station;
}

double CQVCurve::ShortestDistance(const CDblPoint& point, CDblPoint& nearest) const
{
    const Place place = Project(point);
    if (place.index < 0) {
        return -1;
    }
    nearest = m_segments[static_cast<size_t>(place.index)]->ParaPoint(place.para);
    return place.distance;
}

int CQVCurve::EvaluateY(double x, std::vector<double>& ys) const
{
    const double eps = GetDistanceEpsilon();
    int count = 0;
    bool previousAtEnd = false;
    for (const auto& segment : m_segments) {
        double t0 = 0, t1 = 0;
        segment->ParaRange(t0, t1);
        const std::vector<double> paras = segment->ParasAtX(x);
        bool lastAtEnd = false;
        for (size_t k = 0; k < paras.size(); ++k) {
            const CDblPoint point = segment->ParaPoint(paras[k]);
            const bool atStart = segment->StartPoint().DistanceTo(point) <= eps;
            if (k == 0 && atStart && previousAtEnd && count > 0 && std::fabs(ys.back() - point.y) <= eps) {
                continue;
            }
            ys.push_back(point.y);
            ++count;
            lastAtEnd = segment->EndPoint().DistanceTo(point) <= eps;
        }
        previousAtEnd = !paras.empty() && lastAtEnd;
    }
    return count;
}

int CQVCurve::EvaluateSlope(double x, double& y, double& slope) const
{
    for (const auto& segment : m_segments) {
        const std::vector<double> paras = segment->ParasAtX(x);
        if (paras.empty()) {
            continue;
        }
        const CDblPoint derivative = segment->ParaDerivative(paras.front());
        y = segment->ParaPoint(paras.front()).y;
        slope = derivative.x != 0 ? derivative.y / derivative.x : 0;
        return 1;
    }
    return 0;
}

int CQVCurve::TangentLineWithoutPointCheck(const CDblPoint& point, CQVCSLine2& first, CQVCSLine2& second,
                                           bool& joint) const
{
    const Place place = Project(point);
    if (place.index < 0) {
        return 0;
    }
    const double eps = GetDistanceEpsilon();
    size_t index = static_cast<size_t>(place.index);
    const CQVCurveSegment& segment = *m_segments[index];
    const CDblPoint foot = segment.ParaPoint(place.para);
    double t0 = 0, t1 = 0;
    segment.ParaRange(t0, t1);
    joint = false;
    CDblPoint before = segment.TangentAtPara(place.para);
    CDblPoint after = before;
    if (place.station - m_starts[index] <= eps && index > 0) {
        double p0 = 0, p1 = 0;
        m_segments[index - 1]->ParaRange(p0, p1);
        before = m_segments[index - 1]->TangentAtPara(p1);
        after = segment.TangentAtPara(t0);
        joint = true;
    } else if (m_starts[index] + segment.Length() - place.station <= eps && index + 1 < m_segments.size()) {
        double n0 = 0, n1 = 0;
        m_segments[index + 1]->ParaRange(n0, n1);
        before = segment.TangentAtPara(t1);
        after = m_segments[index + 1]->TangentAtPara(n0);
        joint = true;
    }
    first = CQVCSLine2(CString(), foot, foot + before);
    second = CQVCSLine2(CString(), foot, foot + after);
    return 1;
}

int CQVCurve::NormalLine(const CDblPoint& point, CQVCSLine2& normal) const
{
    const Place place = Project(point);
    if (place.index < 0) {
        return 0;
    }
    const CQVCurveSegment& segment = *m_segments[static_cast<size_t>(place.index)];
    const CDblPoint foot = segment.ParaPoint(place.para);
    const CDblPoint tangent = segment.TangentAtPara(place.para);
    if (tangent.Length() <= 0) {
        return 0;
    }
    normal = CQVCSLine2(CString(), foot, foot + tangent.LeftNormal());
    return 1;
}

int CQVCurve::Intersect(const CQVCurve& other, std::vector<CDblPoint>& points, std::vector<double>* stations,
                        std::vector<double>* otherStations) const
{
    const double eps = GetDistanceEpsilon();
    std::vector<std::tuple<double, double, CDblPoint>> found;
    for (size_t i = 0; i < m_segments.size(); ++i) {
        const CQVCurveSegment& a = *m_segments[i];
        const std::vector<double> pa = SampleParas(a);
        std::vector<CDblPoint> qa(pa.size());
        std::transform(pa.begin(), pa.end(), qa.begin(), [&a](double t) { return a.ParaPoint(t); });
        for (size_t j = 0; j < other.m_segments.size(); ++j) {
            const CQVCurveSegment& b = *other.m_segments[j];
            const std::vector<double> pb = SampleParas(b);
            std::vector<CDblPoint> qb(pb.size());
            std::transform(pb.begin(), pb.end(), qb.begin(), [&b](double t) { return b.ParaPoint(t); });
            for (size_t ka = 0; ka + 1 < pa.size(); ++ka) {
                for (size_t kb = 0; kb + 1 < pb.size(); ++kb) {
                    double alpha = 0, beta = 0;
                    if (!ChordCrossing(qa[ka], qa[ka + 1], qb[kb], qb[kb + 1], alpha, beta) || alpha < -0.25 ||
                        alpha > 1.25 || beta < -0.25 || beta > 1.25) {
                        continue;
                    }
                    double t = pa[ka] + (pa[ka + 1] - pa[ka]) * std::clamp(alpha, 0.0, 1.0);
                    double u = pb[kb] + (pb[kb + 1] - pb[kb]) * std::clamp(beta, 0.0, 1.0);
                    if (!RefineCrossing(a, b, t, u)) {
                        continue;
                    }
                    const CDblPoint point = a.ParaPoint(t);
                    const bool known = std::any_of(found.begin(), found.end(), [&](const auto& entry) {
                        return std::get<2>(entry).DistanceTo(point) <= eps;
                    });
                    if (!known) {
                        found.emplace_back(m_starts[i] + a.LengthAtPara(t), other.m_starts[j] + b.LengthAtPara(u),
                                           point);
                    }
                }
            }
        }
    }
    std::sort(found.begin(), found.end(),
              [](const auto& x, const auto& y) { return std::get<0>(x) < std::get<0>(y); });
    for (const auto& [station, otherStation, point] : found) {
        points.push_back(point);
        if (stations) {
            stations->push_back(station);
        }
        if (otherStations) {
            otherStations->push_back(otherStation);
        }
    }
    return static_cast<int>(found.size());
}

int CQVCurve::IntersectWithExtendedLine(const CQVCSLine2& line, int kind, std::vector<CDblPoint>& points,
                                        int curveOrder, const CDblPoint* reference) const
{
    const CDblPoint origin = line.GetStart();
    const CDblPoint direction = line.Direction();
    const double squared = direction.Dot(direction);
    if (squared <= 0) {
        return 0;
    }
    const double eps = GetDistanceEpsilon();
    const double slack = eps / std::sqrt(squared);
    struct Crossing {
        double station;
        double along;
        CDblPoint point;
    };
    std::vector<Crossing> found;
    for (size_t i = 0; i < m_segments.size(); ++i) {
        const CQVCurveSegment& segment = *m_segments[i];
        for (double t : segment.CrossLine(origin, direction)) {
            const CDblPoint point = segment.ParaPoint(t);
            const double along = (point - origin).Dot(direction) / squared;
            if ((kind == QVCS_LINE_SEGMENT && (along < -slack || along > 1 + slack)) ||
                (kind == QVCS_LINE_RAY && along < -slack)) {
                continue;
            }
            if (!found.empty() && found.back().point.DistanceTo(point) <= eps) {
                continue;   // the joint of two segments
            }
            found.push_back({m_starts[i] + segment.LengthAtPara(t), along, point});
        }
    }
    if (reference) {
        std::stable_sort(found.begin(), found.end(), [reference](const Crossing& x, const Crossing& y) {
            return x.point.DistanceTo(*reference) < y.point.DistanceTo(*reference);
        });
    } else if (!curveOrder) {
        std::stable_sort(found.begin(), found.end(),
                         [](const Crossing& x, const Crossing& y) { return x.along < y.along; });
    }
    for (const Crossing& crossing : found) {
        points.push_back(crossing.point);
    }
    return static_cast<int>(found.size());
}

int CQVCurve::TrimLength(int kind, double length, CQVCurve& part) const
{
    CQVCurve result;
    length = std::clamp(length, 0.0, m_dLength);
    const double from = kind == QVCS_TRIM_KEEP_START ? 0 : length;
    const double to = kind == QVCS_TRIM_KEEP_START ? length : m_dLength;
    for (size_t i = 0; i < m_segments.size() && to > from; ++i) {
        const CQVCurveSegment& segment = *m_segments[i];
        const double start = m_starts[i];
        const double lowest = std::max(from, start) - start;
        const double highest = std::min(to, start + segment.Length()) - start;
        if (highest > lowest) {
            result.AddCurveSegment(segment.SubSegment(segment.ParaAtLength(lowest), segment.ParaAtLength(highest)),
                                   m_names[i], 1);
        }
    }
    part = std::move(result);
    return part.IsEmpty() ? 0 : 1;
}
