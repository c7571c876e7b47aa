#pragma once
// The framework's small tools: tolerance compares, unique id texts and ids
// (from one generator that tests may seed), the Ctrl key state that the
// headless desktop keeps for its key handlers, the distance of a point from
// a curve, and the split of positions into runs of equal spacing.
#include <cstdint>
#include <vector>

#include "platform/afx/CString.h"
#include "platform/numerics/CDblPoint.h"

class CQVCurve;

namespace SVTool {

// Two spacings closer than this (mm) are equal for SpliteBySpace.
inline constexpr double kSpaceTolerance = 1e-3;
inline constexpr double kCompareTolerance = 1e-6;

bool IsEqual(double a, double b, double tolerance = kCompareTolerance);
bool IsLarger(double a, double b, double tolerance = kCompareTolerance);
bool IsLargerEQ(double a, double b, double tolerance = kCompareTolerance);
bool IsLittler(double a, double b, double tolerance = kCompareTolerance);
bool IsLittlerEQ(double a, double b, double tolerance = kCompareTolerance);

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper-case hexadecimal.
CString CreateGUIDTag();
std::int64_t CreateInt64ID();
// Restarts the generator of both, so that a run can be repeated.
void SeedIDs(std::uint64_t seed);

bool IsCtrlKeyDown();
void SetCtrlKeyDown(bool down);

// The shortest distance of the point from the curve; -1 for an empty curve.
double DistancePtToCurve(const CDblPoint& point, const CQVCurve& curve);

// Cuts the positions into runs of equal spacing (within kSpaceTolerance),
// in order; every run after the first begins with the last position of the
// run before it. Fewer than three positions make one run.
void SpliteBySpace(const std::vector<CDblPoint>& positions, std::vector<std::vector<CDblPoint>>& groups);

}  // namespace SVTool
