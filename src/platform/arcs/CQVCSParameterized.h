#pragma once
// Base of the segments whose parameter is not the length: it names their
// parameter range.
#include "platform/arcs/CQVCurveSegment.h"

class CQVCSParameterized : public CQVCurveSegment {
public:
    using CQVCurveSegment::CQVCurveSegment;

    void GetParameterRange(double& t0, double& t1) const { ParaRange(t0, t1); }
};
