#include "modelkeeper/section/CVND_SectionInst.h"

#include <algorithm>

#include "modelkeeper/component/CVND_Component.h"
#include "modelkeeper/section/CVND_Rib.h"
#include "modelkeeper/section/CVND_SubSection.h"
#include "platform/common/CompareTools.h"
#include "platform/common/StringTools.h"

IMPLEMENT_DYNCREATE(CVND_SectionInst, CObject)

namespace {
const char* const kMainSubSectionName = "主截面";
const char* const kNameSeparators = " ,;";

// The line names no sub-section, or names this one.
bool AppliesTo(const CVND_SectionValidWidth& line, const CString& subSectionName) {
    const std::vector<CString> names = string_tools::split_string(line.m_strApplySubSect, kNameSeparators, true);
    return names.empty() || std::find(names.begin(), names.end(), subSectionName) != names.end();
}
}  // namespace

CVND_SectionInst::CVND_SectionInst() = default;

CVND_SectionInst::~CVND_SectionInst() {
    ClearSubSections();
    ClearRibs();
}

void CVND_SectionInst::AddSubSection(std::unique_ptr<CVND_SubSection> subSection) {
    if (!subSection) return;
    subSection->SetSectionInst(this);
    m_vecSubSection.push_back(std::move(subSection));
}

CVND_SubSection* CVND_SectionInst::GetSubSection(int index) const {
    if (index < 0 || index >= GetSubSectionCount()) return nullptr;
    return m_vecSubSection[static_cast<size_t>(index)].get();
}

void CVND_SectionInst::ClearSubSections() { m_vecSubSection.clear(); }

void CVND_SectionInst::ClearRibs() { m_vecRib.clear(); }

CVND_SubSection* CVND_SectionInst::GetMainSubSection() const {
    for (const std::unique_ptr<CVND_SubSection>& subSection : m_vecSubSection) {
        if (subSection && subSection->IsMainSection()) return subSection.get();
    }
    return nullptr;
}

CString CVND_SectionInst::GetCompElementPrefix() const {
    if (!m_pComponent) return CString();
    CString prefix;
    prefix.Format("构件[%s]上截面[%s]", m_pComponent->GetName().GetString(), m_Basic.GetName().GetString());
    return prefix;
}

void CVND_SectionInst::BuildSubSectionList() {
    if (!m_vecSubSectionInstall.empty()) return;
    for (const std::unique_ptr<CVND_SubSection>& subSection : m_vecSubSection) {
        if (!subSection) continue;
        const CString name = subSection->m_strName.IsEmpty() ? CString(kMainSubSectionName) : subSection->m_strName;
        m_vecSubSectionInstall.emplace_back(name, 1, 0);
    }
}

void CVND_SectionInst::GetValidWidth(std::vector<CVND_SectionValidWidth>& lines, const CString& subSectionName) const {
    lines.clear();
    for (const CVND_SectionValidWidth& line : m_vecValidWidth) {
        if (AppliesTo(line, subSectionName)) lines.push_back(line);
    }
    std::stable_sort(lines.begin(), lines.end(), [](const CVND_SectionValidWidth& a, const CVND_SectionValidWidth& b) {
        return IsLessEps(a.GetTopPos(), b.GetTopPos());
    });
    const CString mode = m_Basic.GetValidWidthMode(subSectionName);
    const bool girder = mode.Find("钢梁") >= 0 || mode.Find("组合梁") >= 0;
    for (CVND_SectionValidWidth& line : lines) {
        line.m_nWebAlignOrg = line.m_nWebAlign;
        if (girder) line.m_nWebAlign = 1;
    }
}
