#pragma once
// The combined elastic stress at one stress point of one element end for one
// load combination, from the single-case stresses of the combination's load
// cases. A main point combines its six components, any other point σx alone.
#include <vector>

#include "platform/afx/CString.h"

class CCombination_export;
class CVNF_Element;
class CVnResultHub;

namespace Vn {
struct LoadCase;
class VnStressPoint;
}  // namespace Vn

namespace VnData {
class VnPointElasticCombStress;
}  // namespace VnData

// False, out as it was, without the model, its design code or the code
// settings, when no case of the combination has a stress at the point, or
// when the combination gives no result. keepFactors keeps the combination
// factors on points of σx alone too; the engine is lent (null: the
// combination's own).
bool CalcPointCombStress(const CVnResultHub* hub, const CVNF_Element* element, const CString& combination,
                         const Vn::VnStressPoint& point, bool left, VnData::VnPointElasticCombStress& out,
                         const std::vector<Vn::LoadCase>& cases, int stage, bool keepFactors,
                         CCombination_export* engine);
