// One element end's normal-section strength through the section checker,
// with its detail file, and both ends of an element under one combination
// case.
#include <cmath>
#include <string>

#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/material/CVND_MaterialKinds.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/VnCombCase.h"
#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/cases/records/VnLongitudinalSteelAndTendon.h"
#include "modelkeeper/cases/records/VnSteelRecords.h"
#include "platform/common/FileNameTools.h"
#include "codes/profiles/HighwayStrength.h"
#include "codes/rules/CGuiFanP0.h"
#include "resulthub/log/CheckHelpers.h"
#include "resulthub/log/ReportMessages.h"
#include "resulthub/records/strengths/NormalStrengthOption.h"
#include "resulthub/results/forces/ForcePair.h"
#include "resulthub/checks/engine/CSectChecker.h"
#include "resulthub/checks/strength/NormalStrengthCalc.h"
#include "resulthub/checks/sections/CVnCheckSection.h"
#include "resulthub/vnresulthub/CVnResultHub.h"
#include "resulthub/checks/strength/StrengthCheckCodes.h"

namespace VnData {

namespace {

constexpr double kTiny = 1e-30;
// Below this norm of the varying forces the end carries nothing; a varying
// force nearer zero than the stand-in takes the stand-in, so that the
// engine sees the direction of the check.
constexpr double kNoForce = 0.001;
constexpr double kForceStandIn = 0.0011;

const char* MethodName(int method) {
    static const char* const names[] = {"材料标准值", "材料设计值", "初始屈服弯矩", "等效屈服弯矩"};
    return method >= 0 && method < 4 ? names[method] : "";
}

// The varying forces of the end: N, My and Mz unless fixed.
Force VaryingForce(const Force& force, const NormalStrengthOption& option, NormalStrength& result) {
    Force adjusted = force;
    const int components[3] = {kForceN, kForceMy, kForceMz};
    double norm = 0.0;
    for (int i = 0; i < 3; ++i) {
        if (!option.m_nSwitch[i]) norm += force[components[i]] * force[components[i]];
    }
    if (std::sqrt(norm) < kNoForce) {
        result.m_bOK = 1;
        return adjusted;
    }
    for (int i = 0; i < 3; ++i) {
        double& value = adjusted[components[i]];
        if (!option.m_nSwitch[i] && std::fabs(value) <= kForceStandIn) value = kForceStandIn;
    }
    return adjusted;
}

// Without bending steel no engine runs: a plain section passes only where
// its force asks nothing of it. The force is the end's own, before any
// stand-in.
void JudgeWithoutSteel(const Force& force, const NormalStrengthOption& option, NormalStrength& result) {
    if (force.IsZero(kNoForce)) {
        result.m_bOK = 1;
        result.m_bOK_90 = 1;
        return;
    }
    if (option.m_bMomentForm) {
        result.m_bOK = std::fabs(force[kForceMy]) < kTiny ? 1 : 0;
        result.m_bOK_90 = std::fabs(force[kForceMz]) < kTiny ? 1 : 0;
        return;
    }
    const int none = std::fabs(force[kForceN]) < kTiny ? 1 : 0;
    result.m_bOK = none;
    result.m_bOK_90 = none;
}

void PrintResultLines(const NormalStrength& result) {
    PrintXmlReportLine("<验算结果>\n");
    if (CVnResultHub::IsXmlFormat()) {
        PrintXmlReportLine("<N1>%G</N1>\n", result.m_N1);
        PrintXmlReportLine("<N2>%G</N2>\n", result.m_N2);
        PrintXmlReportLine("<N1_90>%G</N1_90>\n", result.m_N1_90);
        PrintXmlReportLine("<N2_90>%G</N2_90>\n", result.m_N2_90);
        PrintXmlReportLine("<My1>%G</My1>\n", result.m_My1);
        PrintXmlReportLine("<My2>%G</My2>\n", result.m_My2);
        PrintXmlReportLine("<Mz1>%G</Mz1>\n", result.m_Mz1);
        PrintXmlReportLine("<Mz2>%G</Mz2>\n", result.m_Mz2);
    } else {
        VnPrint("\nN1: %.f\n", result.m_N1);
        VnPrint("N2: %.f\n", result.m_N2);
        VnPrint("My1: %.f\n", result.m_My1);
        VnPrint("My2: %.f\n", result.m_My2);
        VnPrint("Mz1: %.f\n", result.m_Mz1);
        VnPrint("Mz2: %.f\n", result.m_Mz2);
    }
    PrintXmlReportLine("</验算结果>\n");
    PrintXmlReportLine("</Root>\n");
}

void PrintHead() {
    PrintXmlReportLine("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n");
    PrintXmlReportLine("<Root>\n");
}

void PrintBasicParameters(const NormalStrengthOption& option) {
    if (!CVnResultHub::IsXmlFormat()) {
        VnPrint("N: %G\n", option.m_dDesignN);
        VnPrint("MY: %G\n", option.m_dDesignMy);
        VnPrint("MZ: %G\n", option.m_dDesignMz);
        return;
    }
    PrintXmlReportLine("<基本参数>\n");
    PrintXmlReportLine("<N>%G</N>\n", option.m_dDesignN);
    PrintXmlReportLine("<My>%G</My>\n", option.m_dDesignMy);
    PrintXmlReportLine("<Mz>%G</Mz>\n", option.m_dDesignMz);
    PrintXmlReportLine("<计算方法>%s</计算方法>\n", MethodName(option.m_nMethod));
    PrintXmlReportLine("<强度类型>%s</强度类型>\n", option.m_bMomentForm ? "弯矩" : "轴力");
    if (option.m_nMemberKind != 3) {
        const auto state = [](int fixed) { return fixed ? "固定" : "可变"; };
        PrintXmlReportLine("<Nx>%s</Nx>\n", state(option.m_nSwitch[0]));
        PrintXmlReportLine("<My>%s</My>\n", state(option.m_nSwitch[1]));
        PrintXmlReportLine("<Mz>%s</Mz>\n", state(option.m_nSwitch[2]));
    }
    PrintXmlReportLine("</基本参数>\n");
}

// The checker's run by the section's shape; detail set when the detail
// file receives the report.
bool RunChecker(CVnResultHub* hub, const CVNF_Element* element, bool left, const CVnCheckSection* section,
                bool detail, NormalStrengthOption& option, NormalStrength& result, CSectChecker& checker) {
    const CGuiFanP0* code = hub->GetGuiFan();
    const int shape = static_cast<int>(section->m_nShape);
    if (shape == kShapeComposite) {
        if (!option.m_SteelInfo.From(element, hub->GetModel())) return false;
        section->GetPlateSectionStressPointEx(option.m_SteelInfo.m_vecPoints, option.m_SteelInfo.m_vecAllPoints,
                                              section->GetStressPoint());
        if (detail) PrintHead();
        const bool answer = checker.GetNormalStrength_Comp(section, option, result);
        if (detail) PrintResultLines(result);
        return answer;
    }
    if (shape == kShapeFilledTube) {
        option.m_nCodeType = code->m_nSecondCodeKind;
        option.FillTubeParam(hub, element);
        if (detail) PrintHead();
        const bool answer = checker.GetNormalStrength(section, option, result);
        if (detail) PrintXmlReportLine("</Root>\n");
        return answer;
    }
    const bool masonry = section->m_nMasonryType != 0;
    if (masonry) {
        option.SetShapeFactor(shape);
        const int part = section->GetFirstSectIDByMatType(VND_MAT_MASONRY);
        const CVNM_SynModel* model = hub->GetModel();
        const auto* material = part >= 0 && model ? dynamic_cast<const CVND_Masonry*>(
                                                        model->m_Material.GetMaterial(
                                                            static_cast<unsigned>(section->GetSubSectionMatID(part))))
                                                  : nullptr;
        if (material) option.SetgamaBeta(material->m_nType);
        if (IsRailwayDesignCode(option.m_nCodeType)) {
            option.m_PierOption.m_strComb = option.m_CombCase.m_strName;
            option.m_PierOption.FromElement(hub, element, left, true);
        }
    }
    if (!masonry && !section->IsHaveAntiBendSteel()) return true;
    hub->GetEdgeStress(section, element->GetFemID(), left, option.m_dSigpcTop, option.m_dSigpcBot);
    if (detail) {
        PrintHead();
        PrintBasicParameters(option);
        PrintXmlReportLine("<验算中间数据>\n");
    }
    const bool answer = checker.GetNormalStrength(section, option, result);
    if (detail) {
        PrintXmlReportLine("</验算中间数据>\n");
        PrintResultLines(result);
    }
    if (!result.m_bCalculated && !result.m_bOK) {
        VnTrace("单元=[%d]的%s截面承载力计算失败,原因可能是截面设计不合理", static_cast<int>(element->GetFemID()),
                SideName(left));
    }
    return answer;
}

// The detail file of the end when its switch asks for one; empty otherwise.
CString DetailPath(bool exhaustive, const CVnResultHub& hub, const CVNF_Element& element, bool left,
                   const NormalStrengthOption& option) {
    const CVnTestConfigure& switches = hub.GetTestConfigure();
    const bool on = exhaustive ? switches.IsEnabled("正截面强度", 0) && switches.IsEnabled("穷举验算输出", 0)
                               : switches.IsEnabled("正截面强度", 0) &&
                                     hub.IsTargetElement(option.m_CombCase.m_eStageType, option.m_CombCase.m_nStageNo,
                                                         static_cast<int>(element.GetFemID()));
    if (!on) return CString();
    // The exhaustive method names the file of each of its points itself,
    // from ids and numbers only.
    if (exhaustive && !option.m_strText1.IsEmpty()) return option.m_strText1;
    CString folder;
    hub.GetModelFolder(folder);
    // The case text carries the combination's name, which must not lead
    // the file out of the model folder.
    CString path;
    path.Format("%s/正截面%s强度阶段[%d]_%s_截面[%s].%s", folder.GetString(), option.m_bPushover ? "Push" : "",
                option.m_CombCase.m_nStageNo, SanitizeFileName(option.m_strText1).GetString(), SideName(left),
                GetReportFileExtension());
    return path;
}

// What became of one end: computed, left unchecked for want of a check
// section, or refused by the checker.
enum class SideOutcome { computed, noSection, refused };

SideOutcome CalcSide(bool exhaustive, CVnResultHub* hub, const CVNF_Element* element, bool left, const Force& force,
                     const NormalStrengthOption& given, NormalStrength& result) {
    if (!hub || !element || !hub->GetGuiFan()) return SideOutcome::refused;
    const Force adjusted = VaryingForce(force, given, result);
    NormalStrengthOption option = given;
    option.m_dDesignN = adjusted[kForceN];
    option.m_dDesignMy = adjusted[kForceMy];
    option.m_dDesignMz = adjusted[kForceMz];
    const unsigned id = element->GetFemID();
    const int stage = option.m_CombCase.m_eStageType == Vn::STAGE_CONSTRUCTION ? option.m_CombCase.m_nStageNo : 0;
    const CVnCheckSection* section = hub->GetCheckSection(id, left, stage, true);
    if (!section) {
        // Nothing was checked: the end must not read as passed, as an end
        // without its force does not.
        result.m_bOK = 0;
        result.m_bCalculated = 0;
        VnTrace("单元[%d]的%s截面未知,不能计算正截面强度", static_cast<int>(id), SideName(left));
        return SideOutcome::noSection;
    }
    if (static_cast<int>(section->m_nShape) == kShapeUnchecked) return SideOutcome::noSection;
    const CString path = DetailPath(exhaustive, *hub, *element, left, option);
    if (!exhaustive) option.m_strText1 = path;
    option.m_dSectionHeight = section->GetHeight(true);
    const CGuiFanSectCheckSettings& algorithm = hub->GetGuiFan()->m_SectCheck;
    option.m_dEquilibriumTolerance = algorithm.m_dEquilibriumTolerance;
    option.m_dNumericalTolerance = algorithm.m_dNumericalTolerance;
    option.m_nMaxNumericalIterations = algorithm.m_nMaxNumericalIterations;
    option.m_nMaxUnbalanceIterations = algorithm.m_nMaxUnbalanceIterations;
    CSectChecker checker(hub, nullptr);
    checker.m_pElement = element;
    checker.m_strStructName = option.m_strComponent;
    if (checker.m_strStructName.IsEmpty()) {
        if (const auto* curve = dynamic_cast<const CVND_CurveComponent*>(element->GetComponent())) {
            checker.m_strStructName = curve->GetName();
        }
    }
    bool answer = false;
    if (path.IsEmpty()) {
        answer = RunChecker(hub, element, left, section, false, option, result, checker);
    } else {
        checker.m_bDetail = true;
        VnMsgFileDirect redirect{std::string(path.GetString())};
        answer = RunChecker(hub, element, left, section, true, option, result, checker);
    }
    if (section->IsHaveAntiBendSteel() || section->m_nMasonryType != 0 ||
        static_cast<int>(section->m_nShape) == kShapeComposite ||
        static_cast<int>(section->m_nShape) == kShapeFilledTube) {
        if (!answer) return SideOutcome::refused;
        JudgeSectionCompressionZone(*hub, *section, id, left, result);
        return SideOutcome::computed;
    }
    JudgeWithoutSteel(force, option, result);
    section->GetMaxPressHeight(hub->GetModel(), result);
    return SideOutcome::computed;
}

}  // namespace

// An over-reinforced end fails: its tension steel would not yield before
// the concrete crushes, whatever the resistance.
void JudgeCompressionZone(unsigned id, bool left, NormalStrength& result, double clauseXi) {
    if (!IsOverReinforced(result)) return;
    result.m_bOK = 0;
    if (clauseXi > 0.0) {
        VnTrace("单元[%d]的%s截面受压区高度x=%.1f超过容许高度ξb·h0=%.3f×%.1f=%.1f(超筋),正截面强度不满足",
                static_cast<int>(id), SideName(left), result.m_dCompressHeight[0], clauseXi, result.m_dH0[0],
                result.m_dPermitCompressHeight[0]);
        return;
    }
    VnTrace("单元[%d]的%s截面受压区高度x=%.1f超过容许高度%.1f(超筋),正截面强度不满足", static_cast<int>(id),
            SideName(left), result.m_dCompressHeight[0], result.m_dPermitCompressHeight[0]);
}

void JudgeSectionCompressionZone(const CVnResultHub& hub, const CVnCheckSection& section, unsigned id, bool left,
                                 NormalStrength& result) {
    section.GetMaxPressHeight(hub.GetModel(), result);
    const double clauseXi = FillClausePermitHeight(hub, section, result);
    JudgeCompressionZone(id, left, result, clauseXi);
    // A reinforced bending end of the road codes whose ξb neither the data
    // nor the clause give: x <= ξb·h0 (5.2.2-3) is not computed, which is
    // no pass.
    const int shape = static_cast<int>(section.m_nShape);
    const bool reinforced = section.IsHaveAntiBendSteel() && section.m_nStrengthenType == 0 &&
                            section.m_nMasonryType == 0 && shape != kShapeComposite && shape != kShapeFilledTube;
    const CGuiFanP0* code = hub.GetGuiFan();
    const bool road = code && (code->m_eCalType == GuiFanConst::CAL_JTG_3362_2018 ||
                               code->m_eCalType == GuiFanConst::CAL_JTG_D62_2004);
    if (road && reinforced && result.m_nForceTypeX == FORCE_PURE_BENDING && result.m_dPermitCompressHeight[0] <= 0.0 &&
        result.m_dCompressHeight[0] > 0.0) {
        result.m_bOK = 0;
        VnTrace("单元[%d]的%s截面钢筋与钢束的ξb未知(材料缺少强度设计值或弹性模量), 受压区高度x≤ξb·h0未计算, "
                "正截面强度不作通过",
                static_cast<int>(id), SideName(left));
    }
}

double ClauseRelativeHeightLimit(const CVnResultHub& hub, const CVnCheckSection& section) {
    const CGuiFanP0* code = hub.GetGuiFan();
    const CVNM_SynModel* model = hub.GetModel();
    if (!code || !model) return 0.0;
    profiles::HighwayEdition edition;
    if (code->m_eCalType == GuiFanConst::CAL_JTG_3362_2018) {
        edition = profiles::HighwayEdition::JTG3362_2018;
    } else if (code->m_eCalType == GuiFanConst::CAL_JTG_D62_2004) {
        edition = profiles::HighwayEdition::D62_2004;
    } else {
        return 0.0;
    }
    const auto* concrete = dynamic_cast<const CVND_Concrete*>(
        model->m_Material.GetMaterial(static_cast<unsigned>(section.GetSubSectionMatID(section.m_nReferSubSection))));
    const Vn::VnLongitudinalSteelAndTendon* tables = hub.GetLongiSteelAndTendon();
    if (!concrete || !tables) return 0.0;
    const double grade = concrete->m_fR;  // MPa
    double least = 0.0;
    const auto keep = [&least](double xi) {
        if (xi > 0.0 && (least <= 0.0 || xi < least)) least = xi;
    };
    // Strengths and moduli in MPa, as the model's materials hold them.
    for (const Vn::VnBar& bar : section.m_vecBars) {
        const Vn::VnLongitudinalSteel* type = bar.GetBarMat(tables);
        const auto* steel = type ? dynamic_cast<const CVND_BarSteel*>(model->m_Material.GetMaterial(
                                       static_cast<unsigned>(type->m_nMatConstID)))
                                 : nullptr;
        if (!steel || steel->m_fFSd <= 0.0) continue;
        keep(profiles::HighwayClauses::RelativeHeightLimit(edition, grade, false, steel->m_fFSd, steel->m_fFSk,
                                                           steel->m_fE, 0.0));
    }
    for (const Vn::VnTendon& tendon : section.m_vecTendons) {
        const Vn::VnLongitudinalTendon* type = tendon.GetTendonMat(tables);
        const auto* steel = type ? dynamic_cast<const CVND_PreStressSteel*>(model->m_Material.GetMaterial(
                                       static_cast<unsigned>(type->m_nMatConstID)))
                                 : nullptr;
        if (!steel || steel->m_fPd <= 0.0) continue;
        keep(profiles::HighwayClauses::RelativeHeightLimit(edition, grade, true, steel->m_fPd, steel->m_fPk,
                                                           steel->m_fE, tendon.GetSigmaP0()));
    }
    return least;
}

double FillClausePermitHeight(const CVnResultHub& hub, const CVnCheckSection& section, NormalStrength& result) {
    if (result.m_dPermitCompressHeight[0] > 0.0 || result.m_dPermitCompressHeight[1] > 0.0) return 0.0;
    // Strengthened, masonry, composite and tube sections have limits of
    // their own.
    const int shape = static_cast<int>(section.m_nShape);
    if (section.m_nStrengthenType != 0 || section.m_nMasonryType != 0 || shape == kShapeComposite ||
        shape == kShapeFilledTube)
        return 0.0;
    const double xi = ClauseRelativeHeightLimit(hub, section);
    if (xi <= 0.0) return 0.0;
    for (int axis = 0; axis < 2; ++axis) result.m_dPermitCompressHeight[axis] = xi * result.m_dH0[axis];
    return xi;
}

bool IsOverReinforced(const NormalStrength& result) {
    const double permitted = result.m_dPermitCompressHeight[0];
    return result.m_nForceTypeX == FORCE_PURE_BENDING && permitted > 0.0 && result.m_dCompressHeight[0] > permitted;
}

bool CalcElementNormalStrength(bool exhaustive, CVnResultHub* hub, const CVNF_Element* element, bool left,
                               const Force& force, const NormalStrengthOption& option, NormalStrength& result) {
    return CalcSide(exhaustive, hub, element, left, force, option, result) == SideOutcome::computed;
}

bool CalcNormalStrengthSides(CVnResultHub* hub, const CVNF_Element* element, const NormalStrengthOption& given,
                             ElementNormalStrength& result) {
    if (!hub || !element) return false;
    NormalStrengthOption option = given;
    const unsigned id = element->GetFemID();
    CString envelope;
    Vn::GetForceTypeString(option.m_CombCase.m_nEnvelopeIndex, envelope);
    CString stageName = option.m_CombCase.GetStageTypeName();
    option.m_strText1.Format("[%s]组合[%s]单元[%d]Case[%s]", stageName.GetString(),
                             option.m_CombCase.m_strName.GetString(), static_cast<int>(id), envelope.GetString());
    ForcePair forces;
    if (!hub->GetCombForce(id, option.m_CombCase, forces)) {
        // Without a force nothing was checked: the ends must not read as
        // passed.
        for (NormalStrength* end : {&result.m_Left, &result.m_Right}) {
            end->m_bOK = 0;
            end->m_bCalculated = 0;
        }
        VnTrace("单元[%d]组合[%s]%s的内力未知,不能计算正截面强度", static_cast<int>(id),
                option.m_CombCase.m_strName.GetString(), envelope.GetString());
        return true;
    }
    const bool trace = hub->GetTestConfigure().IsEnabled("输出验算位置", 0) != 0;
    if (trace) VnPrint("Ele=%d  Side=L\n", static_cast<int>(id));
    const SideOutcome leftSide = CalcSide(false, hub, element, true, forces.first, option, result.m_Left);
    if (trace) VnPrint("Ele=%d Side=R\n", static_cast<int>(id));
    const SideOutcome rightSide = CalcSide(false, hub, element, false, forces.second, option, result.m_Right);
    return leftSide != SideOutcome::refused && rightSide != SideOutcome::refused;
}

}  // namespace VnData
