#pragma once
// Reading and writing the parameter texts of key points, and the tolerant
// compares that segment making uses. These are the few text and compare
// tools of the common outside library that the curve code needs, kept here
// so that the curve library depends on no other layer for them.
#include <vector>

#include "platform/afx/CString.h"

namespace CurveText {

// Absolute tolerance of the tolerant compares.
constexpr double kPrecision = 1e-6;

inline bool IsLess(double a, double b, double eps = kPrecision) { return a < b - eps; }
inline bool IsGreat(double a, double b, double eps = kPrecision) { return a > b + eps; }
inline bool IsEqual(double a, double b, double eps = kPrecision) { return !IsLess(a, b, eps) && !IsGreat(a, b, eps); }

// The text cut at every blank, comma and semicolon, empty parts dropped,
// then cut or padded with empty texts to `count` parts.
std::vector<CString> SplitParts(const CString& text, int count);
// The decimal number at the start of the text; 0 when there is none.
double ReadNumber(const CString& text);
// The integer at the start of the text; 0 when there is none.
int ReadInteger(const CString& text);
// x with the given number of decimals, trailing zeros and a trailing point
// dropped ("12.5", "2", "-0.04").
CString NumToString(double x, int decimals);

} // namespace CurveText
