#pragma once
// A polynomial segment: y = sum of coefficient * (x - shift)^power over its
// terms, for x from the start to the end abscissa, placed by a transform.
// It is parametrised by the advance of x from the start.
#include <vector>

#include "platform/arcs/CQVCurveSegment.h"
#include "platform/catenary/CTransformMatrix.h"

// One term of the polynomial; a term whose flag is 0 does not count.
struct QVParabolaCoData {
    double m_dCoefficient = 0;
    double m_dShift = 0;
    int m_nPower = 0;
    int m_nFlag = 1;
};

class CQVCSQVParabola2 : public CQVCurveSegment {
public:
    CQVCSQVParabola2(const CString& name, const std::vector<QVParabolaCoData>& terms,
                     const CTransformMatrix& transform, double xStart, double xEnd);
    CQVCurveSegment* Clone() const override { return new CQVCSQVParabola2(*this); }

    const std::vector<QVParabolaCoData>& GetTerms() const { return m_terms; }
    double GetXStart() const { return m_dXStart; }
    double GetXEnd() const { return m_dXEnd; }
    // The polynomial and its derivatives at a local abscissa.
    double Value(double x, int derivative = 0) const;

    void ParaRange(double& t0, double& t1) const override;
    CDblPoint ParaPoint(double t) const override;
    CDblPoint ParaDerivative(double t) const override;
    CDblPoint ParaSecondDerivative(double t) const override;
    std::vector<double> ParasAtX(double x) const override;
    CQVCurveSegment* SubSegment(double ta, double tb) const override;
    int PieceCount() const override { return 8; }

private:
    double LocalX(double t) const { return m_dXStart + (m_dXEnd < m_dXStart ? -t : t); }

    std::vector<QVParabolaCoData> m_terms;
    CTransformMatrix m_transform;
    double m_dXStart;
    double m_dXEnd;
};
