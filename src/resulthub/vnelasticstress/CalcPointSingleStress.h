#pragma once
// The elastic stress at one stress point of one element end for one load
// case, from the end's force, with its warping, self and torsion parts.
// Compression positive; a right end's force comes negated and its stress is
// negated back, so that both ends follow the section's sign rule.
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

// False, out as it was, without the model, its design code, the code
// settings or the end's stress-point section, or where the point's stress
// cannot be computed (a zero area, a pre-tensioned part without a kept
// area, a section the point-stress calculator refuses).
bool CalcPointSingleStress(const CVnResultHub* hub, const CVNF_Element& element, const Vn::LoadCase& loadCase,
                           const VnData::Force& force, const Vn::VnStressPoint& point, bool left,
                           VnData::Stress& out, VnData::VnPointAssistStressAll& assist);
