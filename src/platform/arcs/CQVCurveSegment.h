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

class CArchive;

// The kinds of segment, as GetType answers them and the archive tags them.
enum QV_CURVE_SEGMENT_TYPE {
    QV_CURVE_SEGMENT_LINE = 0,
    QV_CURVE_SEGMENT_ARC = 1,
    QV_CURVE_SEGMENT_BSPLINE = 2,
    // Every kind that has no stored form of its own.
    QV_CURVE_SEGMENT_OTHER = 9
};

class CQVCurveSegment {
public:
    explicit CQVCurveSegment(const CString& name = CString()) : m_strName(name) {}
    virtual ~CQVCurveSegment() = default;
    virtual CQVCurveSegment* Clone() const = 0;

    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    virtual int GetType() const { return QV_CURVE_SEGMENT_OTHER; }

    // A new segment of the same kind lengthened by the length at its start
    // (atStart non-zero) or at its end, owned by the caller; null when the
    // kind cannot be lengthened or the segment has no direction there.
    virtual CQVCurveSegment* Extend(double length, int atStart) const;

    // The archive form: the kind as an int tag, the name, then the
    // geometry. Loading reads into this segment and raises the archive's
    // error when the stored tag is another kind.
    void Serialize(CArchive& ar);
    // Reads one stored segment of any kind, owned by the caller; an unknown
    // tag raises the archive's error.
    static CQVCurveSegment* Load(CArchive& ar);
    // The geometry alone, in the kind's own field order; a kind without a
    // stored form raises the archive's error.
    virtual void SerializeGeometry(CArchive& ar);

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
