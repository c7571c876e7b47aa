// The lines of a curve component in plan. They come with the reference
// lines: until then every line is empty.
#include "modelkeeper/component/CVND_CurveComponent.h"

void CVND_CurveComponent::GetStartLine_PM(std::vector<CDblPoint>& points) const { points.clear(); }
void CVND_CurveComponent::GetEndLine_PM(std::vector<CDblPoint>& points) const { points.clear(); }
void CVND_CurveComponent::GetLeftLine_PM(std::vector<CDblPoint>& points) const { points.clear(); }
void CVND_CurveComponent::GetRightLine_PM(std::vector<CDblPoint>& points) const { points.clear(); }
