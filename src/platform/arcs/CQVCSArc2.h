#pragma once
// A circular arc segment: centre, radius, start angle and signed sweep in
// radians (positive counter-clockwise), parametrised by the length from its
// start.
#include "platform/arcs/CQVCurveSegment.h"
#include "platform/numerics/CArc2.h"

class CQVCSArc2 : public CQVCurveSegment {
public:
    CQVCSArc2(const CString& name, const CDblPoint& center, double radius, double startAngle, double sweep);
    CQVCurveSegment* Clone() const override { return new CQVCSArc2(*this); }
    // The arc's parameter is the length from its start: [0, length].
    void GetParameterRange(double& t0, double& t1) const { ParaRange(t0, t1); }

    void GetInfo(CArc2& arc) const { arc = CArc2(m_ptCenter, m_dRadius, m_dStartAngle, m_dSweep); }
    const CDblPoint& GetCenter() const { return m_ptCenter; }
    double GetRadius() const { return m_dRadius; }
    double GetStartAngle() const { return m_dStartAngle; }
    double GetSweep() const { return m_dSweep; }

    void ParaRange(double& t0, double& t1) const override;
    CDblPoint ParaPoint(double t) const override;
    CDblPoint ParaDerivative(double t) const override;
    CDblPoint ParaSecondDerivative(double t) const override;
    double Length() const override;
    double LengthAtPara(double t) const override;
    double ParaAtLength(double s) const override;
    double NearestPara(const CDblPoint& point) const override;
    CQVCurveSegment* SubSegment(double ta, double tb) const override;
    int PieceCount() const override;

private:
    double AngleAt(double t) const;

    CDblPoint m_ptCenter;
    double m_dRadius;
    double m_dStartAngle;
    double m_dSweep;
};
