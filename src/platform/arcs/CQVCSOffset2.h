#pragma once
// The exact parallel of a segment at a signed distance (positive to the
// left of its running sense), over the segment's own parameter: the point
// at t is the segment's point moved along its unit left normal. It stands
// for the offset of the kinds whose parallel is no segment of their own kind
// (splines, transition curves, catenaries, parabolas).
#include <memory>

#include "platform/arcs/CQVCurveSegment.h"

class CQVCSOffset2 : public CQVCurveSegment {
public:
    CQVCSOffset2(const CQVCurveSegment& base, double distance);
    CQVCSOffset2(const CQVCSOffset2& other);
    CQVCSOffset2& operator=(const CQVCSOffset2& other);
    CQVCurveSegment* Clone() const override { return new CQVCSOffset2(*this); }

    const CQVCurveSegment& GetBase() const { return *m_base; }
    double GetDistance() const { return m_dDistance; }

    void ParaRange(double& t0, double& t1) const override { m_base->ParaRange(t0, t1); }
    CDblPoint ParaPoint(double t) const override;
    CDblPoint ParaDerivative(double t) const override;
    CDblPoint ParaSecondDerivative(double t) const override;
    CQVCurveSegment* SubSegment(double ta, double tb) const override;
    int PieceCount() const override { return m_base->PieceCount(); }

private:
    std::unique_ptr<CQVCurveSegment> m_base;
    double m_dDistance = 0;
};
