#pragma once
// The elastic stress at one stress point of one element end for one load
// case, from the end's force.
class CVNF_Element;
class CVnResultHub;

namespace Vn {
struct LoadCase;
class VnStressPoint;
}  // namespace Vn

namespace VnData {
class Force;
class Stress;
struct VnPointAssistStressAll;
}  // namespace VnData

// False, out untouched, while no point-stress engine is bound: a stress
// taken as zero would pass every check.
bool CalcPointSingleStress(const CVnResultHub* hub, const CVNF_Element& element, const Vn::LoadCase& loadCase,
                           const VnData::Force& force, const Vn::VnStressPoint& point, bool left,
                           VnData::Stress& out, VnData::VnPointAssistStressAll& assist);
