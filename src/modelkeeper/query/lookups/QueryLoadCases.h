#pragma once
// The load cases of chosen stages as a result query names them: the list of
// their stage models, a case found by its load type and name, and the order
// in which the result-query window lists a stage's cases.
#include <vector>

#include "platform/afx/CString.h"

class CVNM_SynModel;
namespace Vn {
struct LoadCase;
enum STAGE_TYPE : int;
enum EFFECT_TYPE : int;
}  // namespace Vn

// For each stage number in the given order, the cases of the stage model
// (stage type, number, 0) and then those of (stage type, number, 1); nothing
// is sorted or merged. A null model has no cases.
std::vector<Vn::LoadCase> GetLoadCaseList(const CVNM_SynModel* model, Vn::STAGE_TYPE stageType,
                                          std::vector<unsigned> stages);
// The first case of those stages whose name is the load type and whose
// sub-name is the UI name (an empty UI name finds a case without a
// sub-name) is copied out: true. False leaves out as it was. The effect
// type takes no part.
bool GetLoadCaseByLoadTypeAndUIName(Vn::LoadCase& out, const CVNM_SynModel* model, Vn::STAGE_TYPE stageType,
                                    std::vector<unsigned> stages, const CString& loadType, const CString& uiName,
                                    Vn::EFFECT_TYPE effectType);
// The same search; an operation-stage query of one of the construction
// stage's effect cases ("收缩_施工阶段" ...) is answered in the construction
// stage, found or not: out gets stage type 1 and, when the model has
// construction stages, the last of them, which also replaces the stages.
bool GetLoadCase(Vn::LoadCase& out, const CVNM_SynModel* model, Vn::STAGE_TYPE stageType,
                 std::vector<unsigned>& stages, const CString& loadType, const CString& uiName,
                 Vn::EFFECT_TYPE effectType);
// Puts construction- and operation-stage cases into the order of the
// result-query window, stably: "结构自重", the design code's dead-load types
// that accumulate over the stages in the code's order, "阶段累计", then every
// other case. Other stage types, and a null model, keep their order.
void SortCase(const CVNM_SynModel* model, const Vn::STAGE_TYPE stageType, std::vector<Vn::LoadCase>& cases);
