#include "platform/arcs/CQVCurveSegment.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/arcs/QVNumerics.h"

double CQVCurveSegment::Length() const
{
    double t0 = 0;
    double t1 = 0;
    ParaRange(t0, t1);
    return LengthAtPara(t1);
}

double CQVCurveSegment::LengthAtPara(double t) const
{
    double t0 = 0;
    double t1 = 0;
    ParaRange(t0, t1);
    t = std::clamp(t, t0, t1);
    const auto speed = [this](double u) { return ParaDerivative(u).Length(); };
    const int pieces = std::max(1, static_cast<int>(std::ceil(PieceCount() * (t - t0) / std::max(t1 - t0, 1e-300))));
    return QVNumerics::Integrate(speed, t0, t, pieces);
}

double CQVCurveSegment::ParaAtLength(double s) const
{
    double t0 = 0;
    double t1 = 0;
    ParaRange(t0, t1);
    const double total = Length();
    if (s <= 0 || total <= 0) {
        return t0;
    }
    if (s >= total) {
        return t1;
    }
    const auto residual = [this, s](double t) { return LengthAtPara(t) - s; };
    const auto speed = [this](double t) { return ParaDerivative(t).Length(); };
    return QVNumerics::SolveBracketed(residual, speed, t0, t1);
}

CDblPoint CQVCurveSegment::StartPoint() const
{
    double t0 = 0;
    double t1 = 0;
    ParaRange(t0, t1);
    return ParaPoint(t0);
}

CDblPoint CQVCurveSegment::EndPoint() const
{
    double t0 = 0;
    double t1 = 0;
    ParaRange(t0, t1);
    return ParaPoint(t1);
}

CDblPoint CQVCurveSegment::MiddlePoint() const
{
    return PointAtLength(0.5 * Length());
}

CDblPoint CQVCurveSegment::TangentAtPara(double t) const
{
    CDblPoint derivative = ParaDerivative(t);
    if (derivative.Length() > 0) {
        return derivative.Unit();
    }
    // A stationary parameter: the curve leaves a start along the second
    // derivative and reaches an end against it (zero for a point segment).
    double t0 = 0;
    double t1 = 0;
    ParaRange(t0, t1);
    CDblPoint second = ParaSecondDerivative(t);
    return t >= t1 ? -second.Unit() : second.Unit();
}

double CQVCurveSegment::NearestPara(const CDblPoint& point) const
{
    double t0 = 0;
    double t1 = 0;
    ParaRange(t0, t1);
    // The half squared distance is stationary where g vanishes; a minimum is
    // a change of g from negative to positive.
    const auto g = [this, &point](double t) { return (ParaPoint(t) - point).Dot(ParaDerivative(t)); };
    const auto dg = [this, &point](double t) {
        const CDblPoint derivative = ParaDerivative(t);
        return derivative.Dot(derivative) + (ParaPoint(t) - point).Dot(ParaSecondDerivative(t));
    };
    double best = t0;
    double bestDistance = ParaPoint(t0).DistanceTo(point);
    const auto consider = [&](double t) {
        const double distance = ParaPoint(t).DistanceTo(point);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = t;
        }
    };
    consider(t1);
    if (t1 <= t0) {
        return best;
    }
    const int pieces = std::max(PieceCount(), 1);
    const double step = (t1 - t0) / pieces;
    double from = t0;
    double gFrom = g(t0);
    for (int i = 1; i <= pieces; ++i) {
        const double to = i == pieces ? t1 : t0 + step * i;
        const double gTo = g(to);
        if (gFrom <= 0 && gTo >= 0) {
            consider(QVNumerics::SolveBracketed(g, dg, from, to));
        }
        from = to;
        gFrom = gTo;
    }
    return best;
}

std::vector<double> CQVCurveSegment::ParasAtX(double x) const
{
    double t0 = 0;
    double t1 = 0;
    ParaRange(t0, t1);
    const auto f = [this, x](double t) { return ParaPoint(t).x - x; };
    const auto df = [this](double t) { return ParaDerivative(t).x; };
    return QVNumerics::FindRoots(f, df, t0, t1, PieceCount());
}

int CQVCurveSegment::Evaluate(double x, std::vector<double>& ys) const
{
    const std::vector<double> paras = ParasAtX(x);
    for (double t : paras) {
        ys.push_back(ParaPoint(t).y);
    }
    return static_cast<int>(paras.size());
}

std::vector<double> CQVCurveSegment::CrossLine(const CDblPoint& origin, const CDblPoint& direction) const
{
    double t0 = 0;
    double t1 = 0;
    ParaRange(t0, t1);
    const CDblPoint unit = direction.Unit();
    const auto f = [this, &origin, &unit](double t) { return unit.Cross(ParaPoint(t) - origin); };
    const auto df = [this, &unit](double t) { return unit.Cross(ParaDerivative(t)); };
    return QVNumerics::FindRoots(f, df, t0, t1, PieceCount());
}
