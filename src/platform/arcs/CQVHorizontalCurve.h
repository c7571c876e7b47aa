#pragma once
// A plan curve as an alignment builder delivers it.
#include "platform/arcs/CQVCurve.h"

class CQVHorizontalCurve : public CQVCurve {
public:
    using CQVCurve::CQVCurve;
};
