#pragma once
// A catenary segment. In the frame of its vertex V, its unit direction d and
// the left normal n of d, the point at the abscissa u is
//     V + u d + c a (cosh(u / a) - 1) n,
// with the parameter a (negative for a catenary that opens downwards) and the
// vertical scale c (1 for a true catenary; another value gives the catenary
// stretched or compressed across d, as an arch axis is). The segment runs
// from the start to the end abscissa and is parametrised by the advance of
// u from the start.
#include "platform/arcs/CQVCurveSegment.h"

class CQVCSCatenary2 : public CQVCurveSegment {
public:
    CQVCSCatenary2(const CString& name, const CDblPoint& vertex, const CDblPoint& direction, double parameter,
                   double uStart, double uEnd, double verticalScale = 1);
    CQVCurveSegment* Clone() const override { return new CQVCSCatenary2(*this); }

    const CDblPoint& GetVertex() const { return m_ptVertex; }
    const CDblPoint& GetDirection() const { return m_ptDirection; }
    double GetParameter() const { return m_dParameter; }
    double GetVerticalScale() const { return m_dScale; }
    double GetStartAbscissa() const { return m_dUStart; }
    double GetEndAbscissa() const { return m_dUEnd; }
    // Offset across the direction at the abscissa u.
    double Offset(double u) const;

    // A new segment, owned by the caller, whose global ordinates are those of
    // this one times the factor; null unless the direction is horizontal.
    CQVCSCatenary2* CompressY(double factor) const;

    void ParaRange(double& t0, double& t1) const override;
    CDblPoint ParaPoint(double t) const override;
    CDblPoint ParaDerivative(double t) const override;
    CDblPoint ParaSecondDerivative(double t) const override;
    double LengthAtPara(double t) const override;
    double ParaAtLength(double s) const override;
    std::vector<double> ParasAtX(double x) const override;
    CQVCurveSegment* SubSegment(double ta, double tb) const override;
    int PieceCount() const override { return 8; }

private:
    bool IsTrueCatenary() const;
    double Sense() const { return m_dUEnd < m_dUStart ? -1 : 1; }
    double AbscissaAt(double t) const { return m_dUStart + Sense() * t; }

    CDblPoint m_ptVertex;
    CDblPoint m_ptDirection;
    CDblPoint m_ptNormal;
    double m_dParameter;
    double m_dUStart;
    double m_dUEnd;
    double m_dScale;
};
