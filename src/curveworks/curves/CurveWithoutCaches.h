#pragma once
// A copy of a curve that starts with empty caches. A component's installed
// centre line begins as its control line anew at every installation: copying
// the control line's point cache, thousands of stations long, only to throw
// it away costs more than the rest of the copy.
class CVND_Curve;

// Everything of the curve but its point and segment-length caches, which
// the copy has empty and the curve keeps as they were.
CVND_Curve CurveWithoutCaches(const CVND_Curve& curve);
