// The stress limits the summary shows beside the stresses: those the design
// code's check items give, worked out for the concrete of the element end.
#include <cmath>
#include <vector>

#include "host/reports/OperationCheckReportKinds.h"
#include "modelkeeper/fem/CVNF_Element.h"
#include "modelkeeper/material/CVND_Material.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/resulthubcenter/CCodeSettings.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "platform/rules/CGuiFanYansuan.h"
#include "resulthub/permit/PermitValueQuery.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

namespace host {

namespace {

const CVNF_Element* OperationElement(const CVnResultHub& hub, unsigned id) {
    std::vector<CVNF_Element*> elements;
    hub._GetFemElementList(Vn::STAGE_OPERATION, 0, elements, true);
    for (const CVNF_Element* element : elements)
        if (element && element->GetFemID() == id) return element;
    return nullptr;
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
// quantity under the combination, on its tension side or its compression
// side; empty where no item gives one.
CString LimitFormula(const CCodeSettings& settings, const CString& checkType, int kind, const CString& quantity,
                     const CString& combination, bool& tension) {
    std::vector<CGuiFanYansuanBase> items;
    settings.FindCheckItems(Vn::STAGE_OPERATION, checkType, static_cast<GuiFanConst::EYansuanType>(kind), items,
                            CString());
    for (const CGuiFanYansuanBase& item : items) {
        if (item.m_strZuHeName != combination && item.ZuHeName2() != combination) continue;
        if (item.m_strLimitName1 == quantity && !item.m_strValue1.IsEmpty()) {
            tension = true;
            return item.m_strValue1;
        }
        if (item.m_strLimitName2 == quantity && !item.m_strValue2.IsEmpty()) {
            tension = false;
            return item.m_strValue2;
        }
    }
    return CString();
}

}  // namespace

StressLimit CodeStressLimit(CVNM_SynModel* model, unsigned element, bool left, int kind, const CString& quantity,
                            const CString& combination) {
    StressLimit limit;
    auto* hub = model ? dynamic_cast<CVnResultHub*>(model->GetResultHubBase()) : nullptr;
    const CCodeSettings* settings = hub ? hub->GetCodeSetting() : nullptr;
    const CVNF_Element* found = settings ? OperationElement(*hub, element) : nullptr;
    if (!found || !settings->GetElementYSType(found, limit.checkType)) return limit;
    limit.grade = ConcreteGrade(*model, *found, left);
    bool tension = false;
    limit.formula = LimitFormula(*settings, limit.checkType, kind, quantity, combination, tension);
    if (limit.grade.IsEmpty() || limit.formula.IsEmpty()) return limit;
    PermitValueQuery query;
    query.m_eCheckType = static_cast<GuiFanConst::EYansuanType>(kind);
    query.m_strCompType = limit.checkType;
    query.m_eWorkCondition = GuiFanConst::GK_Operation;
    query.m_eMatType = GuiFanConst::MAT_Concrete;
    query.m_strMatName = limit.grade;
    query.m_strLimitName = quantity;
    if (!GetPermitValue(model, hub, query)) return limit;
    const double value = tension ? query.m_dLimit[0] : -query.m_dLimit[1];
    // An open bound or a grade the code lacks (0) is no limit.
    if (value <= 0.0 || value >= PermitValueQuery::Max_Allowed) return limit;
    limit.found = true;
    limit.value = value;
    return limit;
}

}  // namespace host
