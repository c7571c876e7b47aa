#include "modelkeeper/section/CVND_SectionInst.h"

#include "modelkeeper/component/CVND_Component.h"
#include "modelkeeper/section/CVND_Rib.h"
#include "modelkeeper/section/CVND_SubSection.h"

IMPLEMENT_DYNCREATE(CVND_SectionInst, CObject)

namespace {
const char* const kMainSubSectionName = "主截面";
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
