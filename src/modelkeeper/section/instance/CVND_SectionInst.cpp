#include "modelkeeper/section/instance/CVND_SectionInst.h"

#include <algorithm>

#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/section/template/CVND_Rib.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/section/template/SectionObjectList.h"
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

void CVND_SectionInst::Copy(const CVND_SectionInst& other) {
    if (this == &other) return;
    ClearSubSections();
    ClearRibs();
    m_VarList = other.m_VarList;
    m_vecPosVar = other.m_vecPosVar;
    CloneObjectList(other.m_vecSubSection, m_vecSubSection);
    m_Basic = other.m_Basic;
    m_vecSeat = other.m_vecSeat;
    m_vecAnchorPoint = other.m_vecAnchorPoint;
    m_vecSteelReferPoint = other.m_vecSteelReferPoint;
    m_vecValidWidth = other.m_vecValidWidth;
    m_vecSubSectionInstall = other.m_vecSubSectionInstall;
    m_Mesh = other.m_Mesh;
    {
        std::scoped_lock guard(m_RectLock, other.m_RectLock);
        m_Rect = other.m_Rect;
    }
    m_Script = other.m_Script;
    CloneObjectList(other.m_vecRib, m_vecRib);
    m_Torsion = other.m_Torsion;
    m_vecObliquePlate = other.m_vecObliquePlate;
    m_vecFiberCloth = other.m_vecFiberCloth;
    m_vecPastedSection = other.m_vecPastedSection;
    m_pModel = other.m_pModel;
    m_pComponent = other.m_pComponent;
    m_pSection = other.m_pSection;
    SetSubSectionInstPointer();
    id_ = other.id_;
    m_mapUserProperty = other.m_mapUserProperty;
    m_nSectionKind = other.m_nSectionKind;
    sectional_properties_ = other.sectional_properties_;
    m_vecIsotherm = other.m_vecIsotherm;
    shape_ = other.shape_;
    m_vecCorrugatedWeb = other.m_vecCorrugatedWeb;
    m_bCorrugatedWebSection = other.m_bCorrugatedWebSection;
    m_vecConsPoint = other.m_vecConsPoint;
    position_ = other.position_;
    if (other.total_cross_section_) total_cross_section_.reset(other.total_cross_section_->Clone());
    CloneObjectList(other.cross_section_sums_, cross_section_sums_);
    midas_param_flag_ = other.midas_param_flag_;
    set_midas_params(other.midas_t1_, other.midas_t2_, other.midas_bt_, other.midas_ht_, other.midas_tw_,
                     other.midas_z1_, other.midas_z3_);
    midas_param_names_ = other.midas_param_names_;
    construct_stage_sectional_properties_ = other.construct_stage_sectional_properties_;
    xstart_ = other.xstart_;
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
