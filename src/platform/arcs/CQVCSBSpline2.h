#pragma once
// An interpolating cubic spline segment through its defining points,
// parametrised by the chord length between them. A zero end tangent leaves
// that end free (zero curvature); another tangent fixes the direction there.
#include "platform/arcs/CQVCSParameterized.h"
#include "platform/numerics/CDblPointArray.h"

class CQVCSBSpline2 : public CQVCSParameterized {
public:
    CQVCSBSpline2(const CString& name, const CDblPointArray& points, const CDblPoint& startTangent,
                  const CDblPoint& endTangent, int option1 = 0, int option2 = 0, int option3 = 0, int option4 = 0);
    CQVCurveSegment* Clone() const override { return new CQVCSBSpline2(*this); }

    // True when the spline is made: at least two distinct defining points,
    // every coordinate finite.
    bool CheckValidity() const;
    // The defining points as given.
    void GetInfo(CDblPointArray& points) const { points = m_points; }
    // The end tangents as given (zero for a free end).
    void GetEndTangents(CDblPoint& start, CDblPoint& end) const {
        start = m_ptStartTangent;
        end = m_ptEndTangent;
    }

    // The same spline moved rigidly: `point` maps its defining points,
    // `direction` its end tangents and curvature vectors (the map's linear
    // part). Chord lengths, and so the parameters and the part in use, stay.
    template <class PointMap, class DirectionMap>
    CQVCSBSpline2* Mapped(const PointMap& point, const DirectionMap& direction) const {
        auto* mapped = new CQVCSBSpline2(*this);
        for (CDblPoint& each : mapped->m_points) each = point(each);
        for (CDblPoint& each : mapped->m_knotPoints) each = point(each);
        for (CDblPoint& each : mapped->m_moments) each = direction(each);
        mapped->m_ptStartTangent = direction(m_ptStartTangent);
        mapped->m_ptEndTangent = direction(m_ptEndTangent);
        return mapped;
    }

    void ParaRange(double& t0, double& t1) const override;
    CDblPoint ParaPoint(double t) const override;
    CDblPoint ParaDerivative(double t) const override;
    CDblPoint ParaSecondDerivative(double t) const override;
    CQVCurveSegment* SubSegment(double ta, double tb) const override;
    int PieceCount() const override;

private:
    void Solve(const CDblPoint& startTangent, const CDblPoint& endTangent);
    int SpanAt(double t) const;

    CDblPointArray m_points;
    CDblPoint m_ptStartTangent;
    CDblPoint m_ptEndTangent;
    std::vector<CDblPoint> m_knotPoints;   // the distinct points, in order
    std::vector<double> m_knots;           // chord-length parameter of each
    std::vector<CDblPoint> m_moments;      // second derivative at each knot
    double m_dFrom = 0;                    // the part of the spline in use
    double m_dTo = 0;
};
