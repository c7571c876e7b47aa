#pragma once
// A transition segment: a clothoid whose curvature varies linearly with the
// length from its start. Points are integrated from the heading by
// Gauss-Legendre quadrature; the parameter is the length from the start.
#include "platform/arcs/CQVCurveSegment.h"

// The defining record of a transition segment: its start point, its turning
// sense (1 clockwise, 0 counter-clockwise), the radii at its start and its
// end in that sense (0 for an infinite radius; a negative radius turns the
// other way), the heading at its start (radians) and its length.
struct CONVOLUTIONINFO {
    CDblPoint m_ptStart;
    int m_nDirection = 1;
    double m_dStartRadius = 0;
    double m_dEndRadius = 0;
    double m_dStartAngle = 0;
    double m_dLength = 0;
};

class CQVCSConvolution : public CQVCurveSegment {
public:
    CQVCSConvolution(const CString& name, const CONVOLUTIONINFO& info);
    CQVCurveSegment* Clone() const override { return new CQVCSConvolution(*this); }

    void GetInfo(CONVOLUTIONINFO& info) const { info = m_info; }
    // Signed curvature (positive turning left) and heading at the length s.
    double CurvatureAt(double s) const;
    double HeadingAt(double s) const;

    void ParaRange(double& t0, double& t1) const override;
    CDblPoint ParaPoint(double t) const override;
    CDblPoint ParaDerivative(double t) const override;
    CDblPoint ParaSecondDerivative(double t) const override;
    double Length() const override { return m_info.m_dLength; }
    double LengthAtPara(double t) const override;
    double ParaAtLength(double s) const override;
    CQVCurveSegment* SubSegment(double ta, double tb) const override;
    int PieceCount() const override;

    // Point reached from the origin, heading 0, after the length s along a
    // clothoid with the signed curvatures k0 at 0 and k1 at the length L.
    static CDblPoint Integrate(double k0, double k1, double L, double s);

private:
    CONVOLUTIONINFO m_info;
    double m_dK0 = 0;
    double m_dK1 = 0;
};
