// What instancing takes from the template beside the sub-sections: the
// positions of the variables' value points, the position variables a
// component does not give, the section script and the effective-section
// step alone.
#include <map>

#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/base/IsIdentifierName.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnScriptInterface.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "platform/hostlink/HostLink.h"

namespace {

// Position kinds that accept a plain number.
constexpr int kNumberPositionKind = 0;
constexpr int kAnyPositionKind = -999;
constexpr double kSectionInstTemplateMillimetresPerMetre = 1000.0;

// Digits and points with a minus sign only in front, judged on the text
// trimmed; a blank text counts as a number.
bool IsPlainNumber(CString text) {
    text.Trim();
    for (int index = 0; index < text.GetLength(); ++index) {
        const char ch = text[index];
        const bool digit = ch >= '0' && ch <= '9';
        if (!digit && ch != '.' && !(ch == '-' && index == 0)) return false;
    }
    return true;
}

void ReportFeaturePoint(const CString& sectionName, const CString& variableName, const CString& text,
                        const CString& problem) {
    const CString message =
        "截面[" + sectionName + "]的参数[" + variableName + "]中的特征点名称[" + text + "]" + problem;
    vn_print_info(hostlink::kMessageError, "%s", message.GetString());
}

}  // namespace

void CVND_SectionInst::InstanceBlock(const VnModelPreprocessingOptions& options, const sectinstance& request) {
    Instance_ValidSection(options, request);
}

// The map holds feature-point positions in millimetres; a position
// variable's default is in metres, as the template's table holds it after
// InitVarList, so it enters the map converted.
void CVND_SectionInst::CompletePosVar(std::map<CString, double>& positions) const {
    for (const CVND_SectPosVariable& variable : m_vecPosVar)
        positions.emplace(variable.m_strName, variable.m_dValue * kSectionInstTemplateMillimetresPerMetre);
}

void CVND_SectionInst::InstanceVarList(const std::map<CString, double>& /*positions*/) {
    if (!m_pSection) return;
    const CString sectionName = m_pSection->m_Basic.GetName();
    for (CVND_SectVariable& variable : m_VarList) {
        for (CVND_SectVarValue& value : variable.m_Values) {
            const CString& text = value.m_strPos;
            if (text.IsEmpty()) continue;
            const bool numberKind = value.m_nTag == kNumberPositionKind || value.m_nTag == kAnyPositionKind;
            if (numberKind && IsPlainNumber(text)) {
                m_pSection->DoEval_Pos(text, value.m_dPos);
                continue;
            }
            if (!IsIdentifierName(text)) {
                ReportFeaturePoint(sectionName, variable.m_strName, text, "不符合变量命名规则");
                continue;
            }
            if (m_pSection->m_mapPosVarValue.find(text) == m_pSection->m_mapPosVarValue.end()) {
                if (m_pComponent)
                    ReportFeaturePoint(sectionName, variable.m_strName, text,
                                       "对应的节点没有找到, 请检查构件[" + m_pComponent->GetName() + "]的节点特征名称");
                continue;
            }
            m_pSection->DoEval_Pos(text, value.m_dPos);
        }
    }
}

void CVND_SectionInst::ScriptSection(const sectinstance& /*request*/) {
    if (m_Script.m_vecScript.empty() || m_Script.m_vecScript.front().IsEmpty()) return;
    CVNDataBase* dataBase = GetWorkingDataBase();
    CVnScriptInterface* script = dataBase ? dataBase->GetVnScript() : nullptr;
    if (!script) return;
    // The script reports its own problems; the joints it added count either way.
    script->RunSectionScript(this);
    for (const CVND_SectionConsPoint& joint : m_vecConsPoint) {
        for (const std::unique_ptr<CVND_SubSection>& subSection : m_vecSubSection) {
            // An unnamed sub-section is found in every text: it matches none.
            if (subSection && !subSection->m_strName.IsEmpty() && joint.m_strExtra.Find(subSection->m_strName) >= 0)
                subSection->m_vecConsPoint.push_back(joint);
        }
    }
}
