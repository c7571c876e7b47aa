// The reinforcement-ratio check of a stage: per combination and each
// extreme of N, My and Mz, the ratios of both ends of every concerned
// element against the code's minimum ratios, element by element in
// parallel groups, into one block per stage.
#include <array>
#include <iterator>
#include <optional>
#include <vector>

#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/fem/model/FemModelIndex.h"
#include "modelkeeper/cases/CCodeSettings.h"
#include "modelkeeper/cases/VnCheckSetting.h"
#include "modelkeeper/cases/VnCombCase.h"
#include "modelkeeper/cases/VnLoadCase.h"
#include "modelkeeper/cases/VnMessage.h"
#include "platform/common/FileNameTools.h"
#include "codes/rules/CGuiFanP0.h"
#include "codes/rules/CombinationRules.h"
#include "resulthub/log/ReportMessages.h"
#include "resulthub/records/steel/OperaStageSteelRate.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/results/file/CVnResultFile.h"
#include "resulthub/results/forces/ForcePair.h"
#include "resulthub/checks/engine/CSectChecker.h"
#include "resulthub/checks/items/ElementGroups.h"
#include "resulthub/checks/detailing/SteelRateWorkers.h"
#include "resulthub/checks/sections/CVnCheckSection.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

namespace VnData {

namespace {

// The slots of the extremes of N, My and Mz, in the order they are computed.
constexpr int kSteelRateSlots[] = {0, 1, 8, 9, 10, 11};
// Component types checked even where the code gives no minimum ratio.
constexpr int kAlwaysCheckedTypes[] = {3, 27};

bool IsAlwaysChecked(int type) {
    for (int kept : kAlwaysCheckedTypes) {
        if (type == kept) return true;
    }
    return false;
}

CString SteelRateDetailFile(const CVnResultHub& hub, const Vn::CombCase& combCase, unsigned element, bool left) {
    CString folder;
    hub.GetModelFolder(folder);
    CString force;
    Vn::GetForceTypeString(combCase.m_nEnvelopeIndex, force);
    CString path;
    path.Format(left ? "%s/配筋率计算_阶段[%d]单元[%d]组合[%s]极值[%s]_L.%s"
                     : "%s/配筋率计算_阶段[%d]单元[%d]组合[%s]极值[%s]_R.%s",
                folder.GetString(), combCase.m_nStageNo, static_cast<int>(element),
                SanitizeFileName(combCase.m_strName).GetString(), force.GetString(), GetReportFileExtension());
    return path;
}

// The forces of the primary prestress are not resisted by the bars. Only a
// combination that takes the total prestress holds them: an ultimate one
// takes the secondary part alone, and is left as it is.
void SubtractPrimaryPrestress(const CVnResultHub& hub, unsigned element, const Vn::CombCase& combCase,
                              ForcePair& forces) {
    if (CombinationRules::TakesSecondaryPrestress(combCase.m_strName)) return;
    std::vector<Vn::LoadCase> cases;
    hub.GetLoadCaseList(FemModelIndex(combCase.m_eStageType, static_cast<unsigned>(combCase.m_nStageNo), 0), cases,
                        CString());
    for (const Vn::LoadCase& loadCase : cases) {
        if (loadCase.m_eLoadProp != Vn::LOAD_PRESTRESS_PRIMARY) continue;
        ForcePair primary;
        if (hub.DirectGetElementForce(element, loadCase, primary)) forces -= primary;
        return;
    }
}

bool RunSteelRateCheck(CVnResultHub& hub, const CVNF_Element* element, const CVnCheckSection* section,
                       int stageKind, int stageNumber, SteelRateCheck& out, const CString& detailFile) {
    CSectChecker checker(&hub, nullptr);
    checker.m_pElement = element;
    const bool detail = hub.GetTestConfigure().IsEnabled("配筋率计算", 0) != 0 &&
                        hub.IsTargetElement(static_cast<Vn::STAGE_TYPE>(stageKind), stageNumber,
                                            static_cast<int>(element->GetFemID()));
    if (!detail) return checker.GetSteelRate(section, out);
    VnMsgFileDirect redirect{std::string(detailFile.GetString())};
    checker.m_bDetail = true;
    PrintXmlReportLine("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n");
    PrintXmlReportLine("<Root>\n");
    const bool ran = checker.GetSteelRate(section, out);
    PrintXmlReportLine("</Root>\n");
    return ran;
}

}  // namespace

bool HasPermittedSteelRateRows(const CVNF_Element* element, const CVNM_SynModel* model,
                               const CCodeSettings* settings) {
    if (!element || !model || !settings) return false;
    const CGuiFanP0* code = settings->GetGuifan();
    if (!code) return false;
    CString checkType;
    settings->GetElementYSType(element, checkType);
    return !code->m_YSPeijinlv.GetPeijinlv(checkType, CString()).empty();
}

bool CalcSectionSteelRate(CVnResultHub* hub, const CVNF_Element* element, const Force& force, bool left,
                          int stageKind, int stageNumber, SteelRateCheck& out, const CString& detailFile) {
    if (!hub || !hub->GetModel() || !element) return false;
    const CCodeSettings* settings = hub->GetCodeSetting();
    const auto* curve = dynamic_cast<const CVND_CurveComponent*>(element->GetComponent());
    if (!settings || !curve) return false;
    const CVnCheckSection* section = hub->GetCheckSection(element->GetFemID(), left, stageNumber, true);
    if (!section) return false;
    settings->GetModulusRatio(element, left ? 1 : 0, out.m_dModulusRatio);
    out.m_nEngineOption = curve->m_General.m_CheckMethod;
    CString bar, concrete;
    section->GetMaterialName(hub->GetModel(), 1, bar);
    section->GetMaterialName(hub->GetModel(), 0, concrete);
    Vn::SteelRate minimum;
    settings->GetPermittedSteelRate(curve->check_type(), bar, concrete, minimum);
    if (const CGuiFanP0* code = settings->GetGuifan()) out.m_nCodeID = static_cast<int>(code->m_eCalType);
    out.m_Force = force;
    const int type = settings->GetElementGJType(element);
    if (type == 2) out.m_nComponentType = 1;
    if (type == 3 || type == 20 || type == 27) out.m_nComponentType = 2;
    const bool ran = RunSteelRateCheck(*hub, element, section, stageKind, stageNumber, out, detailFile);
    out.m_dMinTotalRate = minimum.m_dWhole;
    out.m_dMinTensionRate = out.m_dMinTopRate = out.m_dMinBottomRate = out.m_dMinLeftRate = out.m_dMinRightRate =
        minimum.m_dOneSide;
    out.UpdateMin();
    return ran;
}

bool CalcElementSteelRate(CVnResultHub* hub, const CVNF_Element* element, const Vn::CombCase& combCase,
                          ElementSteelRate& out) {
    if (!hub || !element) return false;
    const unsigned id = element->GetFemID();
    ForcePair forces;
    bool result = hub->GetCombForce(id, combCase, forces);
    if (result) {
        SubtractPrimaryPrestress(*hub, id, combCase, forces);
        const int kind = static_cast<int>(combCase.m_eStageType);
        result = CalcSectionSteelRate(hub, element, forces.first, true, kind, combCase.m_nStageNo, out.m_Left,
                                      SteelRateDetailFile(*hub, combCase, id, true)) &&
                 CalcSectionSteelRate(hub, element, forces.second, false, kind, combCase.m_nStageNo, out.m_Right,
                                      SteelRateDetailFile(*hub, combCase, id, false));
    }
    out.m_bValid = result ? 1 : 0;
    return result;
}

namespace {

// Whether the element's ratio is checked: the code gives it minimum ratios
// or its type is always checked, and it belongs to a curve component.
bool IsSteelRateChecked(const CVnResultHub& hub, const CCodeSettings& settings, const CVNF_Element* element) {
    if (!element) return false;
    if (!HasPermittedSteelRateRows(element, hub.GetModel(), &settings)) {
        CString checkType;
        element->GetCheckType(checkType);
        if (!IsAlwaysChecked(settings.GetCompGJType(checkType))) return false;
    }
    return dynamic_cast<const CVND_CurveComponent*>(element->GetComponent()) != nullptr;
}

// The records of one element under the combination, by slot; a slot whose
// check gives nothing stays empty.
using ElementSteelRates = std::array<std::optional<ElementSteelRate>, std::size(kSteelRateSlots)>;

std::optional<ElementSteelRate> CalcElementSlotSteelRate(CVnResultHub* hub, const CVNF_Element* element,
                                                         Vn::STAGE_TYPE kind, int stageNumber, const CString& comb,
                                                         std::size_t slot) {
    Vn::CombCase combCase;
    combCase.m_eStageType = kind;
    combCase.m_nStageNo = stageNumber;
    combCase.m_strName = comb;
    combCase.m_nEnvelopeIndex = kSteelRateSlots[slot] + 1;
    ElementSteelRate record;
    if (!CalcElementSteelRate(hub, element, combCase, record)) return std::nullopt;
    return record;
}

}  // namespace

// Each element's slots are pieces of their own in the parallel groups (an
// element's six slots cost alike, and a whole element taken last kept the
// other groups waiting), each piece's record in a place of its own,
// gathered in the order of the element list and the slots.
bool StructSteelRate::CalcSteelRate(int stageKind, int stageNumber, CVnResultHub* hub, const CString& comb) {
    if (!hub || !hub->GetModel() || !hub->GetCodeSetting()) return false;
    const CCodeSettings* settings = hub->GetCodeSetting();
    const auto kind = static_cast<Vn::STAGE_TYPE>(stageKind);
    std::vector<CVNF_Element*> elements;
    hub->_GetFemElementList(kind, static_cast<unsigned>(stageNumber), elements, true);
    constexpr std::size_t kSlots = std::size(kSteelRateSlots);
    std::vector<ElementSteelRates> results(elements.size());
    RunPositionGroupsWith(
        *hub, static_cast<int>(elements.size() * kSlots), hub->GetTestConfigure().GetParallelNum(),
        [&](int group) {
            CString title;
            title.Format("配筋率[%s],第%d分组", comb.GetString(), group);
            return title;
        },
        [&](int) {
            return [&](int position) {
                const std::size_t at = static_cast<std::size_t>(position) / kSlots;
                const std::size_t slot = static_cast<std::size_t>(position) % kSlots;
                if (!IsSteelRateChecked(*hub, *settings, elements[at])) return;
                results[at][slot] = CalcElementSlotSteelRate(hub, elements[at], kind, stageNumber, comb, slot);
            };
        });
    bool stored = false;
    for (std::size_t at = 0; at < elements.size(); ++at) {
        for (std::size_t slot = 0; slot < kSlots; ++slot) {
            std::optional<ElementSteelRate>& record = results[at][slot];
            if (!record) continue;
            m_mapElement[static_cast<std::size_t>(kSteelRateSlots[slot])][elements[at]->GetFemID()] = std::move(*record);
            stored = true;
        }
    }
    return stored;
}

bool OperaStageSteelRate::CalcSteelRate(CVnResultHub* hub, int stageKind, int stageNumber) {
    if (!hub) return false;
    std::vector<CString> combs;
    hub->GetCombList(static_cast<Vn::STAGE_TYPE>(stageKind), combs);
    for (const CString& comb : combs) {
        if (m_mapComb[comb].CalcSteelRate(stageKind, stageNumber, hub, comb)) {
            VnTrace("    组合: %s", comb.GetString());
        } else {
            m_mapComb.erase(comb);
        }
    }
    return !m_mapComb.empty();
}

void OperaStageSteelRate::Save(CVnResultFile* file, int stageKind, int stageNumber) const {
    if (!file) return;
    CVnDataIndex path;
    path.SetSteelRatePath(static_cast<Vn::STAGE_TYPE>(stageKind), stageNumber);
    file->WriteObject(path, *this);
    VnPrintTrace("    %s\n", path.c_str().GetString());
}

void OperaStageSteelRate::CalcSteelRateAll(CVnResultHub* hub, int stageKind, int stageNumber) {
    OperaStageSteelRate block;
    if (hub && block.CalcSteelRate(hub, stageKind, stageNumber)) block.Save(hub->GetResultFile(), stageKind, stageNumber);
}

}  // namespace VnData
