// The normal-section strength of a stage: per combination, component and
// governing effect, both ends of every element through the section checker,
// component by component in parallel groups.
#include <cmath>
#include <mutex>

#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/component/lattice/CVND_CFTComponent.h"
#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/loads/earthquake/CVND_EarthQuakeStage.h"
#include "modelkeeper/model/stages/CVNM_EarthQuakeStage.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/query/lookups/QueryCheckTypes.h"
#include "modelkeeper/cases/CCodeSettings.h"
#include "modelkeeper/cases/VnCombCase.h"
#include "modelkeeper/cases/VnMessage.h"
#include "codes/rules/CGuiFanP0.h"
#include "resulthub/checks/items/_FemModelFilter.h"
#include "resulthub/records/strengths/NormalStrengthOption.h"
#include "resulthub/checks/engine/CSectChecker.h"
#include "resulthub/checks/strength/NormalStrengthCalc.h"
#include "resulthub/checks/items/ElementGroups.h"
#include "resulthub/vnresulthub/CVnResultHub.h"
#include "resulthub/checks/strength/StrengthCheckCodes.h"

namespace VnData {

namespace {

// The check kind under which a combination checks normal strength.
constexpr auto kStrengthCheckKind = static_cast<GuiFanConst::EYansuanType>(1);
constexpr int kRelateKind = 2;
constexpr int kCompositeGirderKind = 4;
constexpr int kThirdFamilyKind = 6;
// The composite code whose girders take their flexural strength as
// stresses, not as a resistance.
constexpr int kStressCheckedCompositeCode = 16;
// Member kinds of piers and abutments, whose masonry eccentricity limit
// comes from the code's check table, and of cap beams, whose slenderness
// counts.
bool IsPierKind(int kind) { return kind == 1 || kind == 7 || kind == 8; }
constexpr int kCapBeamKind = 11;

bool IsRelated(const CCodeSettings& settings, Vn::STAGE_TYPE stageType, const _CompFemModel& component,
               const CString& comb) {
    for (const CVNF_Element* element : component.m_vecElement) {
        if (element && settings.IsCombRelateTo(stageType, element, comb, kStrengthCheckKind, kRelateKind)) return true;
    }
    return false;
}

// The design-code number of the member strength kind.
int CodeOfStrengthKind(const CGuiFanP0& code, int strengthKind) {
    if (strengthKind == kCompositeGirderKind) return code.m_nCodeKind;
    if (strengthKind == kThirdFamilyKind) return code.m_nSecondCodeKind;
    return static_cast<int>(code.m_eCalType);
}

// The lattice sections of a concrete-filled tube component, each under
// every governing effect of the component, into the block's lattice maps.
void CalcLatticeStrength(StageNormalStrength& block, CVnResultHub& hub, const CVND_CFTComponent& component,
                         const CVNF_Model* fem, Vn::STAGE_TYPE stageType, const CString& comb, unsigned stage) {
    const CGuiFanP0* code = hub.GetGuiFan();
    const CVNM_SynModel* model = hub.GetModel();
    const CString name = component.GetName();
    std::vector<Vn::EnvelopeForceType> effects;
    QFunc_GetNormalStrengthMaxIndexList(&component, effects);
    std::vector<int> numbers;
    component.GetCheckSectionList(numbers);
    const double span = component.GetSpanLength();
    for (const int number : numbers) {
        if (!CVnResultHub::IsCaculationContinue()) return;
        const CVnCheckSection* section = hub.GetLatticeSteelTubeSection(name, number, static_cast<int>(stage));
        if (!section) continue;
        for (const Vn::EnvelopeForceType effect : effects) {
            if (!CVnResultHub::IsCaculationContinue()) return;
            const int slot = static_cast<int>(effect) - 1;
            if (slot < 0 || slot >= StageNormalStrength::kSlots) continue;
            NormalStrengthOption option;
            NormalStrength result;
            option.m_nCodeType = code->m_nSecondCodeKind;
            if (std::fabs(span) < 1e-30) VnWarn("构件[%s]的计算跨径=0,数据不合理", name.GetString());
            option.m_dSpan = span;
            option.m_pFemModel = fem;
            option.m_strComponent = name;
            option.m_nTubeSection = number;
            option.m_CombCase.m_eStageType = stageType;
            option.m_CombCase.m_nStageNo = static_cast<int>(stage);
            option.m_CombCase.m_strName = comb;
            option.m_CombCase.m_nEnvelopeIndex = static_cast<int>(effect);
            option.m_dShapeFactor = 8.0;
            CSectChecker checker(&hub, nullptr);
            if (model) checker.SetExternalMat(&model->m_Material);
            if (checker.GetNormalStrength_Tube(section, option, result)) {
                block.m_mapLattice[slot][name].m_mapStrength[number] = std::move(result);
            }
        }
    }
}

}  // namespace

const CVND_EarthQuakeStage* FindQuakeStage(const CVNM_SynModel* model, int quakeStage) {
    if (!model || quakeStage < 1 || quakeStage > static_cast<int>(model->m_EarthQuakeTable.size())) return nullptr;
    const auto* entry = dynamic_cast<const CVNM_EarthQuakeStage*>(model->m_EarthQuakeTable[quakeStage - 1]);
    return entry ? &entry->GetEarthquakeStage() : nullptr;
}

void StageNormalStrength::CalcNormalStrength_Stage(CVnResultHub* hub, Vn::STAGE_TYPE stageType, int stage,
                                                   const std::vector<CString>& combs) {
    if (!hub) return;
    const CString stageWord = Vn::GetStageName(stageType);
    if (stage <= 0) {
        VnTrace("    %s", stageWord.GetString());
    } else {
        VnTrace("    %s,阶段=%d", stageWord.GetString(), stage);
    }
    std::map<CString, StageNormalStrength> kept;
    for (const CString& comb : combs) {
        StageNormalStrength block;
        if (!block.Calc(stageType, comb, hub, 1, static_cast<unsigned>(stage))) continue;
        VnTrace("     组合: %s", comb.GetString());
        kept[comb] = std::move(block);
    }
    for (const auto& [comb, block] : kept) block.Save(hub, comb, stageWord, stage);
}

bool StageNormalStrength::Calc(Vn::STAGE_TYPE stageType, const CString& comb, CVnResultHub* hub, int strengthType,
                               unsigned stage) {
    const CCodeSettings* settings = hub ? hub->GetCodeSetting() : nullptr;
    const CGuiFanP0* code = hub ? hub->GetGuiFan() : nullptr;
    if (!hub || !hub->GetModel() || !settings || !code) return false;
    _FemModelFilter filter;
    filter.m_nStageType = stageType;
    filter.m_nStage = static_cast<int>(stage);
    filter.m_strComb = comb;
    std::map<CString, _CompFemModel> components;
    hub->FilterGetFemModel(filter, components, false);
    const bool quakeStage = stageType == Vn::STAGE_EARTHQUAKE;
    const CVND_EarthQuakeStage* quake = quakeStage ? FindQuakeStage(hub->GetModel(), static_cast<int>(stage)) : nullptr;
    const bool fixAxial = quake && quake->m_General.m_bConstAxialForce != 0;
    const int groupCount = hub->GetTestConfigure().GetParallelNum();
    std::mutex lock;
    for (const auto& [name, component] : components) {
        if (!CVnResultHub::IsCaculationContinue()) break;
        if (component.m_vecElement.empty() || !IsRelated(*settings, stageType, component, comb)) continue;
        const auto* curve = dynamic_cast<const CVND_CurveComponent*>(component.m_pComponent);
        if (!curve || !component.m_pFemModel) continue;
        if (quakeStage && !IsCheckedInQuake(quake, name)) continue;
        // Tubes run one after the other: their engines' lattice data share
        // one lock.
        if (const auto* tube = dynamic_cast<const CVND_CFTComponent*>(component.m_pComponent)) {
            CalcLatticeStrength(*this, *hub, *tube, component.m_pFemModel, stageType, comb, stage);
            continue;
        }
        int fix[3] = {0, 0, 0};
        if (fixAxial) {
            NormalStrengthOption::FillFixedFlag(0, fix[0], fix[1], fix[2]);
        } else {
            curve->GetCheckFlag(fix[0], fix[1], fix[2]);
        }
        if (fix[0] && fix[1] && fix[2]) continue;
        SerialCalcOption option;
        CString templateKind;
        option.m_nStrengthKind =
            static_cast<int>(settings->GetCompCheckTypeStrengthType(curve->check_type(), templateKind));
        const bool axialStrength = templateKind == "轴力" && !fixAxial;
        option.m_strStrength = CString(axialStrength ? "N" : "M");
        if (option.m_nStrengthKind == kCompositeGirderKind &&
            CodeOfStrengthKind(*code, kCompositeGirderKind) == kStressCheckedCompositeCode) {
            VnTrace("    构件[%s]是组合梁,采用公路方式(JTG D64-2015)方法计算,无需计算以内力形式表达的正截面抗弯强度",
                    name.GetString());
            continue;
        }
        std::vector<Vn::EnvelopeForceType> effects;
        QFunc_GetNormalStrengthMaxIndexList(curve, effects);
        for (const Vn::EnvelopeForceType effect : effects) option.m_vecEffect.push_back(static_cast<int>(effect));
        option.m_pComponent = curve;
        option.m_pFemModel = component.m_pFemModel;
        option.m_pHub = hub;
        option.m_eStageType = stageType;
        option.m_strComb = comb;
        option.m_nStrengthType = strengthType;
        option.m_nStage = stage;
        option.m_Component = component;
        option.m_bFixAxial = fixAxial;
        option.m_pLock = &lock;
        if (groupCount == 1) {
            const ElementGroupLoopScope timed;
            for (const CVNF_Element* element : component.m_vecElement) {
                if (!CVnResultHub::IsCaculationContinue()) break;
                CalcElementStrength(element, option, false);
            }
            continue;
        }
        // Each element's effects are pieces of their own: a whole costly
        // element taken last kept the other groups waiting.
        const std::size_t pieces = option.m_vecEffect.size();
        RunPositionGroupsWith(
            *hub, static_cast<int>(component.m_vecElement.size() * pieces), groupCount,
            [&](int group) {
                CString title;
                title.Format("正截面验算[%s],第%d组", name.GetString(), group);
                return title;
            },
            [&](int) {
                return [&](int position) {
                    const std::size_t at = static_cast<std::size_t>(position);
                    CalcElementEffectStrength(component.m_vecElement[at / pieces], option, true,
                                              option.m_vecEffect[at % pieces]);
                };
            });
    }
    // Whether any record was stored, whichever element finished last.
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!m_mapElement[slot].empty() || !m_mapLattice[slot].empty()) return true;
    }
    return false;
}

bool StageNormalStrength::CalcElementStrength(const CVNF_Element* element, const SerialCalcOption& serial,
                                              bool locked) {
    bool stored = false;
    for (const int effect : serial.m_vecEffect) {
        if (!CVnResultHub::IsCaculationContinue()) break;
        if (CalcElementEffectStrength(element, serial, locked, effect)) stored = true;
    }
    return stored;
}

bool StageNormalStrength::CalcElementEffectStrength(const CVNF_Element* element, const SerialCalcOption& serial,
                                                    bool locked, int effect) {
    CVnResultHub* hub = serial.m_pHub;
    const CCodeSettings* settings = hub ? hub->GetCodeSetting() : nullptr;
    const CGuiFanP0* code = hub ? hub->GetGuiFan() : nullptr;
    if (!element || !settings || !code || !serial.m_pComponent) return false;
    if (effect < 1 || effect > kSlots) return false;
    const CVND_CurveComponent& component = *serial.m_pComponent;
    const CString checkType = component.check_type();
    const int memberKind = static_cast<int>(settings->GetCompGJType(checkType));
    const unsigned id = element->GetFemID();
    NormalStrengthOption option;
    ElementNormalStrength result;
    option.m_pFemModel = serial.m_pFemModel;
    if (IsPierKind(memberKind)) {
        hub->GetMosonryBiasFactor(serial.m_eStageType, checkType, serial.m_strComb, option.m_dValue4);
    }
    component.GetCheckFlag(option.m_nSwitch[0], option.m_nSwitch[1], option.m_nSwitch[2]);
    if (serial.m_bFixAxial) option.FillFixedFlag(true);
    option.m_nMethod = serial.m_nStrengthType;
    option.m_nMemberKind = component.m_General.m_CheckMethod == 4 ? 2 : component.m_General.m_CheckMethod;
    option.m_CombCase.m_eStageType = serial.m_eStageType;
    option.m_CombCase.m_strName = serial.m_strComb;
    option.m_CombCase.m_nEnvelopeIndex = effect;
    option.m_CombCase.m_nStageNo = static_cast<int>(serial.m_nStage);
    option.m_strComponent = component.GetName();
    component.GetCheckScale(option.m_dSectionValue[0], option.m_dSectionValue[1]);
    settings->GetModulusRatio(element, 1, option.m_dModulusRatio);
    option.m_bMomentForm = serial.m_strStrength == "M" ? 1 : 0;
    option.m_nCodeType = CodeOfStrengthKind(*code, serial.m_nStrengthKind);
    if (memberKind == kCapBeamKind) option.m_bSlenderness = 1;
    option.m_dSafetyControl =
        settings->GetNorStrengthSafeFactorControl(element, serial.m_eStageType, serial.m_strComb);
    if (serial.m_pFemModel) option.m_dSpan = serial.m_pFemModel->GetElementSpan(id) / 1000.0;
    option.m_SteelInfo.m_combCase = option.m_CombCase;
    if (!CalcNormalStrengthSides(hub, element, option, result)) return false;
    if (locked && serial.m_pLock) {
        const std::lock_guard<std::mutex> guard(*serial.m_pLock);
        m_mapElement[effect - 1][id] = std::move(result);
    } else {
        m_mapElement[effect - 1][id] = std::move(result);
    }
    return true;
}

}  // namespace VnData
