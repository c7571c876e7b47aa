#pragma once
// A straight segment, parametrised by the length from its start.
#include "platform/arcs/CQVCurveSegment.h"
#include "platform/numerics/CLine2.h"

class CQVCSLine2 : public CQVCurveSegment {
public:
    CQVCSLine2() = default;
    CQVCSLine2(const CString& name, const CDblPoint& start, const CDblPoint& end);
    CQVCurveSegment* Clone() const override { return new CQVCSLine2(*this); }

    void GetInfo(CLine2& line) const { line = CLine2(m_ptStart, m_ptEnd); }
    const CDblPoint& GetStart() const { return m_ptStart; }
    const CDblPoint& GetEnd() const { return m_ptEnd; }
    // The direction of the line: its end minus its start.
    CDblPoint Direction() const { return m_ptEnd - m_ptStart; }

    void ParaRange(double& t0, double& t1) const override;
    CDblPoint ParaPoint(double t) const override;
    CDblPoint ParaDerivative(double t) const override;
    CDblPoint ParaSecondDerivative(double t) const override;
    double Length() const override { return m_dLength; }
    double LengthAtPara(double t) const override;
    double ParaAtLength(double s) const override;
    double NearestPara(const CDblPoint& point) const override;
    std::vector<double> ParasAtX(double x) const override;
    std::vector<double> CrossLine(const CDblPoint& origin, const CDblPoint& direction) const override;
    CQVCurveSegment* SubSegment(double ta, double tb) const override;
    int PieceCount() const override { return 1; }

private:
    CDblPoint m_ptStart;
    CDblPoint m_ptEnd;
    CDblPoint m_ptUnit;
    double m_dLength = 0;
};
