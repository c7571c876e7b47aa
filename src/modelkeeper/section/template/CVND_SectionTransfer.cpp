// The transfer of a template into a section instance: a copy of the
// template's records in which the alignment words become formulas over the
// built-in variables, two generated seats, the stress points handed to the
// sub-sections they name, and default install records.
#include "modelkeeper/model/tables/CVNM_Section.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/instance/SectionInstReuse.h"
#include "platform/common/StringTools.h"
#include "platform/hostlink/HostLink.h"

namespace {

struct AlignmentWord {
    const char* word;
    const char* formula;
};

const AlignmentWord kHorizontalWords[] = {
    {"左对齐", "Cmin"}, {"左侧", "Cmin"}, {"右对齐", "Cmax"}, {"右侧", "Cmax"},
    {"居中", "cx"},     {"中点", "cx"},   {"形心", "scx"},
};
const AlignmentWord kVerticalWords[] = {
    {"顶对齐", "Hmax"}, {"顶缘", "Hmax"}, {"底对齐", "Hmin"}, {"底缘", "Hmin"},
    {"居中", "(Hmax+Hmin)*0.5"}, {"中点", "(Hmax+Hmin)*0.5"}, {"形心", "scy"},
};

const char* const kCentroidSeat = "质心";
const char* const kAlignmentSeat = "对齐点";
const unsigned kCentroidSeatId = static_cast<unsigned>(-3);
const unsigned kAlignmentSeatId = static_cast<unsigned>(-2);

template <size_t Count>
void ResolveAlignment(SectionCoorValue& value, const AlignmentWord (&words)[Count]) {
    if (value.m_bFlag != 0) return;
    for (const AlignmentWord& entry : words) {
        if (value.m_strValue.CompareNoCase(entry.word) == 0) {
            value.m_strValue = entry.formula;
            return;
        }
    }
}

CVND_SectionSeat Seat(const char* name, const SectionCoorValue& x, const SectionCoorValue& y, unsigned id) {
    CVND_SectionSeat seat;
    seat.m_Name = name;
    seat.m_X = x;
    seat.m_Y = y;
    seat.set_id(id);
    return seat;
}

bool NamesSubSection(const std::vector<CString>& names, const CVND_SubSection& subSection) {
    for (const CString& name : names) {
        if (name == subSection.m_strName) return true;
        for (const CVND_SectionConsPoint& joint : subSection.m_vecConsPoint) {
            if (name == joint.m_strName) return true;
        }
    }
    return false;
}

// The outline's centroid is known only to the property calculation.
CVND_SectionStressPoint ForSubSection(const CVND_SectionStressPoint& point) {
    CVND_SectionStressPoint copy = point;
    if (copy.m_X.m_strValue == "zx") copy.m_X.m_strValue = "scx";
    if (copy.m_Y.m_strValue == "zy") copy.m_Y.m_strValue = "scy";
    return copy;
}

void WarnCorrugatedWebPoint(const CVND_SectionInst& instance) {
    const CVND_Section* section = instance.GetSection();
    const CVNM_Section* entry = section ? section->GetSection() : nullptr;
    if (!entry) return;
    vn_print_info(hostlink::kMessageWarning, "截面[%s]中波形钢腹板子截面上定义的应力点无效",
                  entry->GetName().GetString());
}

}  // namespace

void CVND_Section::Transfer(CVND_SectionInst* instance) {
    if (!instance) return;
    instance->SetSection(this);
    instance->m_VarList = m_VarList;
    instance->m_vecPosVar = m_PosVarList;
    // The instance's sub-sections are built into where they are of the
    // template's kinds, instead of being freed while copies are made.
    SpareSubSections spares;
    TakeSubSections(*instance, spares);
    instance->ClearSubSections();
    bool corrugatedWeb = false;
    for (std::size_t i = 0; i < m_vecSubSection.size(); ++i) {
        const CVND_SubSection* subSection = m_vecSubSection[i].get();
        if (!subSection) continue;
        if (m_bCorrugatedWebSection && subSection->IsCorrugatedSteelWeb()) corrugatedWeb = true;
        instance->AddSubSection(CopyIntoSpare(*subSection, TakeSpare(spares, i)));
    }
    Transfer_StressPoint(instance);
    instance->m_Basic = m_Basic;
    ResolveAlignment(instance->m_Basic.m_X, kHorizontalWords);
    ResolveAlignment(instance->m_Basic.m_Y, kVerticalWords);
    instance->m_vecSeat = m_vecSeat;
    instance->m_vecSeat.push_back(
        Seat(kCentroidSeat, SectionCoorValue("scx"), SectionCoorValue("scy"), kCentroidSeatId));
    instance->m_vecSeat.push_back(
        Seat(kAlignmentSeat, instance->m_Basic.m_X, instance->m_Basic.m_Y, kAlignmentSeatId));
    instance->m_vecAnchorPoint = m_vecAnchorPoint;
    instance->m_vecSteelReferPoint = m_vecSteelReferPoint;
    instance->m_vecValidWidth = m_vecValidWidth;
    instance->m_vecSubSectionInstall = m_vecSubSectionInstall;
    instance->m_Script = m_Script;
    instance->m_Torsion = m_Torsion;
    instance->m_vecObliquePlate = m_vecObliqueSteelPlate;
    instance->m_vecFiberCloth = m_vecFiberCloth;
    instance->m_vecPastedSection = m_vecPastedSection;
    instance->BuildSubSectionList();
    instance->ClearRibs();
    for (const std::unique_ptr<CVND_Rib>& rib : m_vecRib) {
        if (rib) instance->m_vecRib.emplace_back(rib->Clone());
    }
    instance->m_mapUserProperty = m_mapProperty;
    instance->m_nSectionKind = m_nSectionKind;
    instance->m_vecIsotherm = m_vecIsotherm;
    instance->m_vecCorrugatedWeb = m_vecCorrugatedSteelWeb;
    instance->m_vecConsPoint = m_vecConsPoint;
    instance->m_bCorrugatedWebSection = corrugatedWeb && m_bCorrugatedWebSection;
}

void CVND_Section::Transfer_StressPoint(CVND_SectionInst* instance) {
    if (!instance) return;
    for (const std::unique_ptr<CVND_SubSection>& subSection : instance->m_vecSubSection) {
        if (subSection) subSection->m_StressPointList.clear();
    }
    for (const CVND_SectionStressPoint& point : m_vecStressPoint) {
        // Empty pieces name nothing, so an unnamed sub-section is never
        // named by a stray separator.
        const std::vector<CString> names = string_tools::split_string(point.m_ApplySect, " ,;", true);
        for (const std::unique_ptr<CVND_SubSection>& subSection : instance->m_vecSubSection) {
            if (!subSection) continue;
            if (!names.empty() && !NamesSubSection(names, *subSection)) continue;
            if (subSection->IsCorrugatedSteelWeb()) {
                if (!names.empty()) WarnCorrugatedWebPoint(*instance);
                continue;
            }
            subSection->m_StressPointList.push_back(ForSubSection(point));
        }
    }
}
