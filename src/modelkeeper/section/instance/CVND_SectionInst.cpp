#include "modelkeeper/section/instance/CVND_SectionInst.h"

#include <algorithm>

#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/section/template/CVND_Rib.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/section/subsection/ToleranceSort.h"
#include "platform/common/CompareTools.h"
#include "platform/common/StringTools.h"

IMPLEMENT_DYNCREATE(CVND_SectionInst, CObject)

namespace {
const char* const kMainSubSectionName = "主截面";
const char* const kSectionInstNameSeparators = " ,;";

using SubSections = std::vector<std::unique_ptr<CVND_SubSection>>;

// A list that holds one sub-section twice in a row owns it once: the
// repeat is let go before the list deletes what it holds.
void DeleteAll(SubSections& subSections) {
    for (size_t i = 1; i < subSections.size(); ++i) {
        if (subSections[i] && subSections[i].get() == subSections[i - 1].get()) subSections[i].release();
    }
    subSections.clear();
}

// The line names no sub-section, or names this one.
bool AppliesTo(const CVND_SectionValidWidth& line, const CString& subSectionName) {
    const std::vector<CString> names = string_tools::split_string(line.m_strApplySubSect, kSectionInstNameSeparators, true);
    return names.empty() || std::find(names.begin(), names.end(), subSectionName) != names.end();
}
}  // namespace

CVND_SectionInst::CVND_SectionInst() = default;

CVND_SectionInst::~CVND_SectionInst() {
    ClearSubSections();
    ClearRibs();
}

bool CVND_SectionInst::IsEqual(const CVND_SectionInst& other) const {
    if (m_Basic.GetName() != other.m_Basic.GetName()) return false;
    if (m_vecSubSection.size() != other.m_vecSubSection.size()) return false;
    for (size_t i = 0; i < m_vecSubSection.size(); ++i) {
        const CVND_SubSection* mine = m_vecSubSection[i].get();
        const CVND_SubSection* theirs = other.m_vecSubSection[i].get();
        if (!mine || !theirs || !mine->IsEqual(*theirs)) return false;
    }
    return true;
}

void CVND_SectionInst::Clear() {
    ClearSubSections();
    ClearRibs();
}

void CVND_SectionInst::ClearSectionTemplateBuffer() {
    m_VarList.clear();
    m_vecPosVar.clear();
}

void CVND_SectionInst::SetSubSectionInstPointer() {
    for (const std::unique_ptr<CVND_SubSection>& subSection : m_vecSubSection) {
        if (!subSection) continue;
        subSection->SetComponent(m_pComponent);
        subSection->SetSectionInst(this);
    }
}

void CVND_SectionInst::SetComponent(CVND_Component* component) {
    m_pComponent = component;
    SetSubSectionInstPointer();
}

void CVND_SectionInst::set_midas_params(double t1, double t2, double bt, double ht, double tw, double z1,
                                        double z3) {
    midas_t1_ = t1;
    midas_t2_ = t2;
    midas_bt_ = bt;
    midas_ht_ = ht;
    midas_tw_ = tw;
    midas_z1_ = z1;
    midas_z3_ = z3;
}

void CVND_SectionInst::set_total_cross_section(std::unique_ptr<CVND_SubSection> subSection) {
    total_cross_section_ = std::move(subSection);
}

std::vector<CVND_SubSection*> CVND_SectionInst::origin_subsections() const {
    std::vector<CVND_SubSection*> pointers;
    pointers.reserve(origin_subsections_.size());
    for (const std::unique_ptr<CVND_SubSection>& subSection : origin_subsections_) pointers.push_back(subSection.get());
    return pointers;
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

void CVND_SectionInst::ClearSubSections() {
    DeleteAll(m_vecSubSection);
    DeleteAll(origin_subsections_);
    DeleteAll(cross_section_sums_);
    total_cross_section_.reset();
    construct_stage_sectional_properties_.clear();
}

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
    prefix.Format("构件[%s]", m_pComponent->GetName().GetString());
    if (m_pSection) prefix += "上截面[" + m_pSection->m_Basic.GetName() + "]";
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
    InsertionSort(lines.begin(), lines.end(), [](const CVND_SectionValidWidth& a, const CVND_SectionValidWidth& b) {
        return IsLessEps(a.GetTopPos(), b.GetTopPos());
    });
    const CString mode = m_Basic.GetValidWidthMode(subSectionName);
    const bool girder = mode.Find("钢梁") >= 0 || mode.Find("组合梁") >= 0;
    for (CVND_SectionValidWidth& line : lines) {
        line.m_nWebAlignOrg = line.m_nWebAlign;
        if (girder) line.m_nWebAlign = 1;
    }
}
