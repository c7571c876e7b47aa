#pragma once
// How far a computed value lies from its permitted values or resistances,
// as a fraction: positive inside, negative beyond. A bound at or beyond
// PermitValueQuery::Max_Allowed is open; an open side gives that value.
#include "platform/afx/CString.h"

// The margin inside the band of a and b (in either order).
double _CalcStressSafeFactor(double a, double b, double value);
// The same for two finite bounds: 0 at a bound, 0.5 in the middle.
double _CalcStressSafeFactor1(double a, double b, double value);
// The margin above a lower limit.
double _CalcStressSafeFactor2(double lower, double value);
// The margin below an upper limit.
double _CalcStressSafeFactor3(double upper, double value);
// The exceedance of a symmetric band, else the margin to the farther bound.
double _CalcStressSafeFactor4(double a, double b, double value);
// Resistance over effect (a / effect), or with range the margin of the
// effect inside the resistances a and c.
double _CalcStrengthSafeFactor(double a, double effect, double c, bool range);
// The crack safety factor into out, at most 100; always true.
bool _GetCrackSafeFactor(double a, double b, double c, double& out);
// The product of the numbers of a text such as "1.2*1.1".
double _GetDoubleValue(const CString& text);
