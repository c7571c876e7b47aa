#pragma once
// Segment making: one run of key points becomes segments of a plane curve,
// by the segment word of the run's last key point.
#include <vector>

#include "curveworks/curves/CVND_KeyPoint.h"
#include "platform/afx/CString.h"
#include "platform/numerics/CDblPoint.h"

class CQVCurve;

// Appends the segments of the run to the curve. Returns the parameters of a
// catenary (a, x0, y0) or of a parabola (a, b, c) as "%g,%g,%g", else an
// empty text. Words it does not know, a wrong number of key points and
// impossible parameters give straight segments.
CString MakeSegment(double unitFactor, const std::vector<CVND_KeyPoint>& run, const CString& word, CQVCurve& curve);

// The catenary y = y0 + a cosh((x - x0) / a) through both points that hangs
// max(sag, 1) below the chord at the middle abscissa. Writes a, x0 and y0
// and returns true; writes nothing and returns false when it gives up.
bool GetCatenaryBySag(const CDblPoint& first, const CDblPoint& second, double sag, double* a, double* x0, double* y0);
