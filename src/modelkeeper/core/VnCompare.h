#pragma once
// Tolerant comparisons of doubles and the equality helpers of IsDataSame.
//
// Two boundary rules on purpose: the Eps comparisons count a difference equal
// to the tolerance as a difference, the IsSame helpers count it as equal.
// A negative eps asks for the default tolerance (callers pass -1).
#include <string>
#include <vector>

#include "platform/afx/CString.h"
#include "platform/numerics/CDblPoint.h"

constexpr double kVnDefaultTolerance = 1e-6;

bool IsEqualEps(double a, double b, double eps = -1);
bool IsGreaterEps(double a, double b, double eps = -1);
bool IsGreaterEqualEps(double a, double b, double eps = -1);
bool IsLessEps(double a, double b, double eps = -1);
bool IsLessEqualEps(double a, double b, double eps = -1);

bool IsSameString(const CString& a, const CString& b);
bool IsSameInt(int a, int b);
bool IsSameBool(bool a, bool b);
bool IsSameDouble(double a, double b, double tolerance);
bool IsSamePoint3(const CDblPoint3& a, const CDblPoint3& b);

// Keeps the first occurrence of every value, in the order of first occurrences.
void RemoveDuplicatesKeepOrder(std::vector<CString>& values);
void RemoveDuplicatesKeepOrder(std::vector<int>& values);
