// The stress limits the summary shows beside the stresses: those the design
// code's check items give, worked out for the concrete of the element end.
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "host/reports/OperationCheckReportKinds.h"
#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/material/CVND_Material.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/CCodeSettings.h"
#include "modelkeeper/stage/table/CVNM_ConstructStageTable.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "codes/rules/CGuiFanFactorColl.h"
#include "codes/rules/CGuiFanMat.h"
#include "codes/rules/CGuiFanP0.h"
#include "codes/rules/CGuiFanYansuan.h"
#include "resulthub/permit/PermitFormula.h"
#include "resulthub/results/structure/IsMaterialOfKind.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

namespace host {

namespace {

const CVNF_Element* OperationElement(StageElements& elements, unsigned id) {
    const CVNF_Model* model = nullptr;
    return elements.Find(Vn::STAGE_OPERATION, 0, id, model);
}

CVnResultHub* HubOf(CVNM_SynModel* model) {
    return model ? dynamic_cast<CVnResultHub*>(model->GetResultHubBase()) : nullptr;
}

// The design-code grade of the material of the end's first sub-section;
// empty without one.
CString ConcreteGrade(CVNM_SynModel& model, const CVNF_Element& element, bool left) {
    const CVND_SectionInst* instance = element.GetSectionInst(left ? 1 : 0);
    const CVND_SubSection* first = instance ? instance->GetSubSection(0) : nullptr;
    const CVND_Material* material = first ? first->GetMaterial(&model) : nullptr;
    return material ? material->GetGuifanName() : CString();
}

// The formula of the code's check item of the kind that limits the
// quantity of the concrete under the combination in the stage kind, on
// either side; empty where no item gives one. An item names the combination
// as its first or second; the shipped data give each limit a row of its one
// combination.
CString LimitFormula(const CCodeSettings& settings, Vn::STAGE_TYPE stage, const CString& checkType, int kind,
                     const CString& quantity, const CString& combination) {
    std::vector<CGuiFanYansuanBase> items;
    settings.FindCheckItems(stage, checkType, static_cast<GuiFanConst::EYansuanType>(kind), items,
                            CString());
    for (const CGuiFanYansuanBase& item : items) {
        if (item.m_strZuHeName != combination && item.ZuHeName2() != combination) continue;
        if (!item.m_strMatKind.IsEmpty() && !IsMaterialOfKind(item.m_strMatKind, GuiFanConst::MAT_Concrete)) continue;
        if (item.m_strLimitName1 == quantity && !item.m_strValue1.IsEmpty()) return item.m_strValue1;
        if (item.m_strLimitName2 == quantity && !item.m_strValue2.IsEmpty()) return item.m_strValue2;
    }
    return CString();
}

// The component type of fully prestressed members in the code's data and
// the sub-item of their crack resistance.
constexpr int kFullyPrestressedType = 3;
const char* const kCrackSubItem = "抗裂";

// The code's factor k of σst − k·σpc ≤ 0 and the case the model's members
// are taken as: it does not tell precast members from those cast in
// segments, whose factor is the stricter.
const char* const kPrecompressionFactor = "全预应力构件抗裂预压应力系数";
const char* const kSegmentallyCast = "分段浇筑或砂浆接缝的纵向分块构件";

// A fully prestressed member's normal tension under its crack check's
// combination has a limit that varies with the point: σst − k·σpc ≤ 0, σpc
// the concrete's precompression by the effective prestress at the point.
// The limit takes k from the code's factors, or says why it has none.
void PrestressDependentCheck(const CCodeSettings& settings, const CGuiFanP0* code, int kind, const CString& quantity,
                             const CString& combination, StressLimit& limit) {
    if (kind != 5 || quantity != "拉应力" || settings.GetCompGJType(limit.checkType) != kFullyPrestressedType) return;
    std::vector<CGuiFanYansuanBase> items;
    settings.FindCheckItems(Vn::STAGE_OPERATION, limit.checkType, static_cast<GuiFanConst::EYansuanType>(kind), items,
                            kCrackSubItem);
    if (items.empty() || (items.front().m_strZuHeName != combination && items.front().ZuHeName2() != combination))
        return;
    const CGuiFanFactorRow* factor = code ? code->m_FactorColl.Find(kPrecompressionFactor, kSegmentallyCast) : nullptr;
    if (!factor) {
        limit.unjudged = "全预应力构件的正截面抗裂 σst - k·σpc ≤ 0 的系数 k 规范数据未给出, 不作判断";
        return;
    }
    limit.precompressionFactor = factor->m_dValue;
    limit.precompressionClause = factor->m_strClause;
    limit.unjudged.Format("全预应力构件的正截面抗裂 σst - %.2fσpc ≤ 0 随该点的有效预压应力 σpc 而定, 结果文件中没有该点"
                          "预加力的单项应力, 不作判断",
                          factor->m_dValue);
}

// The concrete's age at the start of a construction stage, days: its
// loading age, the age at which the stage that installs the element loads
// it, and the days of the stages since. The start is taken as the youngest
// age of the stage: its prestress is applied then. False where the element
// gives no loading age.
bool StageConcreteAge(CVNM_SynModel& model, const CVNF_Model& stageModel, const CVNF_Element& element, bool left,
                      unsigned stage, double& age) {
    // The sub-section's first age slot is that of the right end.
    const double loading = element.GetLoadAge(1, !left);
    if (!(loading > 0.0)) return false;
    const CVNM_ConstructStageTable& table = model.GetConsStageTable();
    const int number = static_cast<int>(stage);
    const double installed = table.GetInstalledDay(element.GetFemID(), number, stageModel);
    if (installed < 0.0) return false;
    const double duration = table.GetStageDay(number) - table.GetStageDay(number - 1);
    age = loading + std::max(0.0, installed - duration);
    return true;
}

// The limit of a formula over the properties of a concrete of the cube
// strength f'cu (MPa): the code takes f'ck and f'tk at a construction stage
// from its table of grades by linear interpolation in f'cu, so the formula,
// linear in them, is worked out on the two grades about f'cu and
// interpolated. False, with the reason, below the lowest grade or where a
// grade's value cannot be worked out.
bool InterpolatedLimit(const CGuiFanP0& code, const CString& formula, double cube, double age, double& value,
                       CString& why) {
    const CGuiFanMatHNT* below = nullptr;
    const CGuiFanMatHNT* above = nullptr;
    const CGuiFanMatHNT* lowest = nullptr;
    for (const CGuiFanMatBase* grade : code.m_MatColl.Get(GuiFanConst::MAT_Concrete)) {
        const auto* concrete = dynamic_cast<const CGuiFanMatHNT*>(grade);
        if (!concrete) continue;
        if (!lowest || concrete->m_nR < lowest->m_nR) lowest = concrete;
        if (concrete->m_nR <= cube && (!below || concrete->m_nR > below->m_nR)) below = concrete;
        if (concrete->m_nR >= cube && (!above || concrete->m_nR < above->m_nR)) above = concrete;
    }
    if (!below || !above) {
        why.Format("施工阶段混凝土立方体强度 f'cu = %.1f MPa 不在规范混凝土强度等级表%s之内, 无从内插, 不作判断", cube,
                   lowest ? CString(" (最低 " + lowest->m_strName + ")").GetString() : "");
        return false;
    }
    double low = 0.0, high = 0.0;
    ParsePermittedValue(&code, formula, {GuiFanConst::MAT_Concrete, below->m_strName}, age, low, 0.0);
    ParsePermittedValue(&code, formula, {GuiFanConst::MAT_Concrete, above->m_strName}, age, high, 0.0);
    if (!(low > 0.0) || !(high > 0.0)) {
        why.Format("限值 %s 未能按 %s、%s 求值, 不作判断", formula.GetString(), below->m_strName.GetString(),
                   above->m_strName.GetString());
        return false;
    }
    const double span = above->m_nR - below->m_nR;
    value = span > 0.0 ? low + (high - low) * (cube - below->m_nR) / span : low;
    return true;
}

// The limit of InterpolatedLimit, worked out once for each formula, f'cu
// and age the stage's elements share; only a limit found is kept, so that
// what could not be worked out says why at every element as before.
bool StageInterpolatedLimit(StageElements& elements, const CGuiFanP0& code, const CString& formula, double cube,
                            double age, double& value, CString& why) {
    std::map<std::tuple<CString, double, double>, double>& known = elements.InterpolatedLimits();
    const auto key = std::make_tuple(formula, cube, age);
    if (const auto found = known.find(key); found != known.end()) {
        value = found->second;
        return true;
    }
    if (!InterpolatedLimit(code, formula, cube, age, value, why)) return false;
    known.emplace(key, value);
    return true;
}

}  // namespace

const CVNF_Element* StageElements::Find(int stageType, unsigned stage, unsigned id, const CVNF_Model*& stageModel) {
    const auto key = std::make_pair(stageType, stage);
    auto found = stages_.find(key);
    if (found == stages_.end()) {
        Stage made;
        if (const CVnResultHub* hub = HubOf(model_)) {
            std::vector<CVNF_Element*> list;
            made.model = hub->_GetFemElementList(static_cast<Vn::STAGE_TYPE>(stageType), stage, list, true);
            for (const CVNF_Element* element : list) {
                if (element) made.byId.emplace(element->GetFemID(), element);
            }
        }
        found = stages_.emplace(key, std::move(made)).first;
    }
    stageModel = found->second.model;
    const auto element = found->second.byId.find(id);
    return element != found->second.byId.end() ? element->second : nullptr;
}

bool OperationCheckType(StageElements& elements, unsigned element, CString& checkType) {
    auto* hub = HubOf(elements.Model());
    const CCodeSettings* settings = hub ? hub->GetCodeSetting() : nullptr;
    const CVNF_Element* found = settings ? OperationElement(elements, element) : nullptr;
    return found && settings->GetElementYSType(found, checkType);
}

StressLimit CodeStressLimit(StageElements& elements, unsigned element, bool left, int kind, const CString& quantity,
                            const CString& combination) {
    StressLimit limit;
    CVNM_SynModel* model = elements.Model();
    auto* hub = HubOf(model);
    const CCodeSettings* settings = hub ? hub->GetCodeSetting() : nullptr;
    const CVNF_Element* found = settings ? OperationElement(elements, element) : nullptr;
    if (!found || !settings->GetElementYSType(found, limit.checkType)) return limit;
    limit.grade = ConcreteGrade(*model, *found, left);
    limit.formula = LimitFormula(*settings, Vn::STAGE_OPERATION, limit.checkType, kind, quantity, combination);
    if (limit.formula.IsEmpty()) PrestressDependentCheck(*settings, hub->GetGuiFan(), kind, quantity, combination, limit);
    if (limit.grade.IsEmpty() || limit.formula.IsEmpty()) return limit;
    // The formula found for the combination is worked out itself: a query
    // of the permitted values would take the first item of the quantity,
    // whatever its combination.
    double value = 0.0;
    const PermitMaterial concrete{GuiFanConst::MAT_Concrete, limit.grade};
    if (!ParsePermittedValue(hub->GetGuiFan(), limit.formula, concrete, 0.0, value, 0.0)) return limit;
    // The 0 of a formula over the grade's properties stands for a property
    // the grade lacks; a formula that is a plain number is a limit as
    // written, 0 included (no tension at all).
    std::vector<CString> variables;
    const bool plainNumber = !GetExpressionVariables(limit.formula, variables);
    if (value < 0.0 || (value == 0.0 && !plainNumber)) return limit;
    limit.found = true;
    limit.value = value;
    return limit;
}

StressLimit CodeConstructionStressLimit(StageElements& elements, unsigned stage, unsigned element, bool left, int kind,
                                        const CString& quantity, const CString& combination) {
    StressLimit limit;
    CVNM_SynModel* model = elements.Model();
    auto* hub = HubOf(model);
    const CCodeSettings* settings = hub ? hub->GetCodeSetting() : nullptr;
    const CVNF_Model* stageModel = nullptr;
    const CVNF_Element* found =
        settings ? elements.Find(Vn::STAGE_CONSTRUCTION, stage, element, stageModel) : nullptr;
    if (!found || !stageModel || !settings->GetElementYSType(found, limit.checkType)) return limit;
    const CString grade = ConcreteGrade(*model, *found, left);
    limit.grade = grade;
    limit.formula = LimitFormula(*settings, Vn::STAGE_CONSTRUCTION, limit.checkType, kind, quantity, combination);
    const CGuiFanP0* code = hub->GetGuiFan();
    const auto* concrete =
        code ? dynamic_cast<const CGuiFanMatHNT*>(code->m_MatColl.Find(GuiFanConst::MAT_Concrete, grade)) : nullptr;
    if (limit.formula.IsEmpty() || !concrete) return limit;
    double age = 0.0;
    if (!StageConcreteAge(*model, *stageModel, *found, left, stage, age)) {
        limit.unjudged = "单元未给出混凝土的加载龄期, 无从求施工阶段的混凝土强度, 不作判断";
        return limit;
    }
    // The strength ratio at the age gives the cube strength f'cu at the
    // stage, the grade's own from 28 days on.
    const double cube = std::clamp(concrete->GetrByt(age), 0.0, 1.0) * concrete->m_nR;
    limit.grade.Format("%s 龄期 %.0f d, f'cu = %.1f MPa", grade.GetString(), age, cube);
    limit.found = StageInterpolatedLimit(elements, *code, limit.formula, cube, age, limit.value, limit.unjudged);
    return limit;
}

}  // namespace host
