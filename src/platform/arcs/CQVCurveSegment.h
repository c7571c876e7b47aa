#pragma once
// Base of every plane curve segment. A segment is a parametric curve P(t)
// over its parameter range [t0, t1] (t0 <= t1), running from P(t0) to P(t1).
// Lengths, stations, nearest points, ordinates and line crossings are
// computed on the exact geometry: derived classes give the point and its
// first two derivatives, and override the generic numerics where a closed
// form exists.
#include <vector>

#include "platform/afx/CString.h"
#include "platform/numerics/CDblPoint.h"

class CQVCurveSegment {
public:
    explicit CQVCurveSegment(const CString& name = CString()) : m_strName(name) {}
    virtual ~CQVCurveSegment() = default;
    virtual CQVCurveSegment* Clone() const = 0;

    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }

    virtual void ParaRange(double& t0, double& t1) const = 0;
    virtual CDblPoint ParaPoint(double t) const = 0;
    // First and second derivative of P by t.
    virtual CDblPoint ParaDerivative(double t) const = 0;
    virtual CDblPoint ParaSecondDerivative(double t) const = 0;
    CDblPoint ParameterizedEquation_POINT(double t) const { return ParaPoint(t); }

    virtual double Length() const;
    // Arc length from the start to the parameter t.
    virtual double LengthAtPara(double t) const;
    // The parameter at the arc length s from the start, clamped to the range.
    virtual double ParaAtLength(double s) const;

    CDblPoint StartPoint() const;
    CDblPoint EndPoint() const;
    // The point halfway along the segment's length.
    CDblPoint MiddlePoint() const;
    CDblPoint PointAtLength(double s) const { return ParaPoint(ParaAtLength(s)); }
    // Unit tangent in the running sense.
    CDblPoint TangentAtPara(double t) const;

    // The parameter of the point of the segment nearest to the point.
    virtual double NearestPara(const CDblPoint& point) const;
    // Every parameter at which the segment's abscissa is x, in running order.
    virtual std::vector<double> ParasAtX(double x) const;
    // Every ordinate at the abscissa x, in running order; returns the count.
    int Evaluate(double x, std::vector<double>& ys) const;
    // Every parameter at which the segment crosses the infinite line through
    // origin along direction, in running order.
    virtual std::vector<double> CrossLine(const CDblPoint& origin, const CDblPoint& direction) const;
    // A new segment of the same kind over [ta, tb] of this one's parameter.
    virtual CQVCurveSegment* SubSegment(double ta, double tb) const = 0;

    // How many pieces the parameter range is cut into so that on each piece
    // the abscissa, the crossing function and the distance derivative change
    // sign at most once.
    virtual int PieceCount() const { return 16; }

private:
    CString m_strName;
};
