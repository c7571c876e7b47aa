#pragma once
// The lines of a hinge's interaction curves and of the yield surface fitted
// to them, as the jobs that compute them print them.
namespace VnData {
struct PMCurve;
}

namespace host {

// "PM-0", "PM-90" and "PM-MM" with their points.
void PrintHingeCurves(const VnData::PMCurve& curve);
// The fit type, the vertex values and the coefficients σ and b.
void PrintHingeSurface(const VnData::PMCurve& curve);

}  // namespace host
