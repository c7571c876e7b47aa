// A section template as a data object: clearing, its check and its
// look-ups by id.
#include <algorithm>
#include <set>

#include "modelkeeper/model/tables/CVNM_Section.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "platform/hostlink/HostLink.h"

namespace {

constexpr unsigned kSectionDataNoId = 0xFFFFFFFFu;

template <class Record>
Record* FindById(std::vector<Record>& records, unsigned id) {
    if (id == 0 || id == kSectionDataNoId) return nullptr;
    auto found = std::find_if(records.begin(), records.end(), [&](const Record& record) { return record.id() == id; });
    return found == records.end() ? nullptr : &*found;
}

// The distinct non-empty set names of the isotherms.
template <class Name>
size_t DistinctNames(const std::vector<CVND_SectionIsotherm>& isotherms, Name name) {
    std::set<CString> names;
    for (const CVND_SectionIsotherm& isotherm : isotherms) {
        const CString& text = name(isotherm);
        if (!text.IsEmpty()) names.insert(text);
    }
    return names.size();
}

}  // namespace

void CVND_Section::Clear() {
    m_VarList.clear();
    m_PosVarList.clear();
    ClearSubSections();
    m_Basic.Clear();
    m_vecSeat.clear();
    m_vecAnchorPoint.clear();
    m_vecSteelReferPoint.clear();
    m_vecStressPoint.clear();
    m_vecValidWidth.clear();
    m_vecSubSectionInstall.clear();
    m_Script = CVND_SectionScript();
    ClearRibs();
    m_Torsion.Clear();
    m_vecObliqueSteelPlate.clear();
    m_vecFiberCloth.clear();
    m_mapProperty.clear();
    m_vecIsotherm.clear();
    m_vecPastedSection.clear();
    m_vecCorrugatedSteelWeb.clear();
    m_vecConsPoint.clear();
    m_mapIdTexts.clear();
    m_mapNameTexts.clear();
}

void CVND_Section::Check() const {
    if (!m_pSectionEntry || !m_pSectionEntry->GetModel()) return;
    const CString section = m_pSectionEntry->GetName();
    std::map<CString, int> joints;
    for (const CVND_SectionConsPoint& joint : m_vecConsPoint) ++joints[joint.m_strName];
    for (const auto& [name, count] : joints) {
        if (count < 2) continue;
        vn_print_info(hostlink::kMessageError, "截面[%s]中存在重名的施工缝[%s], 请在结构建模-截面编辑器中修正",
                      section.GetString(), name.GetString());
    }
    for (const std::unique_ptr<CVND_SubSection>& subSection : m_vecSubSection) {
        if (!subSection || !subSection->m_bMainSection || subSection->m_nStrengthenType == 0) continue;
        const char* kind = subSection->m_nStrengthenType == 1 ? "不对称加固截面" : "对称加固截面";
        vn_print_info(hostlink::kMessageError, "截面[%s]的主截面不能设为%s, 请在结构建模-截面编辑器中修正为不加固",
                      section.GetString(), kind);
    }
    if (DistinctNames(m_vecIsotherm, [](const CVND_SectionIsotherm& isotherm) { return isotherm.m_strHeatName; }) > 1) {
        vn_print_info(hostlink::kMessageWarning, "截面[%s]的等温线中升温模式多于1个, 请在结构建模-截面编辑器中修正",
                      section.GetString());
    }
    if (DistinctNames(m_vecIsotherm, [](const CVND_SectionIsotherm& isotherm) { return isotherm.m_strCoolName; }) > 1) {
        vn_print_info(hostlink::kMessageWarning, "截面[%s]的等温线中降温模式多于1个, 请在结构建模-截面编辑器中修正",
                      section.GetString());
    }
}

CVND_SectionSeat* CVND_Section::GetSeatById(unsigned id) { return FindById(m_vecSeat, id); }

CVND_SectionCableAnchorPoint* CVND_Section::GetCableAnchorPointById(unsigned id) {
    return FindById(m_vecAnchorPoint, id);
}

CVND_SectionSteelReferPoint* CVND_Section::GetSteelReferPointById(unsigned id) {
    return FindById(m_vecSteelReferPoint, id);
}

CVND_SectionStressPoint* CVND_Section::GetStressPointById(unsigned id) { return FindById(m_vecStressPoint, id); }

CVND_SectionValidWidth* CVND_Section::GetValidWidthById(unsigned id) { return FindById(m_vecValidWidth, id); }

CVND_CorrugatedSteelWeb* CVND_Section::GetCorrugatedSteelWebById(unsigned id) {
    return FindById(m_vecCorrugatedSteelWeb, id);
}
