#pragma once
// The principal stresses of one stress point of one element end under a
// combination: the plane stresses σx, σz and τzx of every load case of the
// combination go to the combination engine, whose extreme states fill a
// principal-stress record.
#include "platform/afx/CString.h"

class CCombination_export;
class CVnResultHub;
class CVNF_Element;

namespace Vn {
class VnStressPoint;
}

namespace VnData {

class CMainStress;

// False without the hub's model, design-code settings or design code, and
// when the engine gives no result (traced with element, end and point):
// a record of zeros would read as a passing principal stress. With detail
// the engine prints its working into the thread's report output.
bool CalcPointMainStressComb(bool detail, CVnResultHub* hub, const CVNF_Element* element, const CString& comb,
                             const Vn::VnStressPoint& point, bool left, CMainStress& record, unsigned stage);

// The engine's answer into the record: 50 values fill every set, 2 values
// (the largest major and the smallest minor principal stress) fill the
// major's maximum and the minor's minimum with zeros around them. False,
// the record unchanged, when the engine fails or answers another count.
bool ReadMainStressCombResult(CCombination_export& engine, CMainStress& record);

}  // namespace VnData
