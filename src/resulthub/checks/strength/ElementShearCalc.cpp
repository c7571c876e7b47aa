// The inclined-section shear strength of one element end: its design shear
// and moment, the crack they open, the range of the component the crack
// crosses, the supports, span lines and shear jumps inside it, the stirrups
// and crossing bars and tendons of that range, and the check through the
// section checker, with its detail file.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "modelkeeper/component/base/CVND_CompNode.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/fem/model/CVNF_Node.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/CCodeSettings.h"
#include "modelkeeper/cases/VnCombCase.h"
#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/stage/table/CVNM_ConstructStage.h"
#include "modelkeeper/stage/table/CVNM_ConstructStageTable.h"
#include "platform/common/FileNameTools.h"
#include "codes/rules/CGuiFanP0.h"
#include "resulthub/log/ReportMessages.h"
#include "resulthub/records/strengths/StrengthCalcOptions.h"
#include "resulthub/results/forces/ForcePair.h"
#include "resulthub/checks/engine/CSectChecker.h"
#include "resulthub/checks/tendons/VnSectionTendon.h"
#include "resulthub/settings/CVnIniReader.h"
#include "resulthub/checks/strength/ShearCrack.h"
#include "resulthub/checks/strength/ShearStrengthCalc.h"
#include "resulthub/checks/sections/CVnCheckSection.h"
#include "resulthub/vnresulthub/CVnResultHub.h"
#include "resulthub/checks/strength/StrengthCheckCodes.h"

namespace VnData {

namespace {

constexpr double kShearCalcZero = 1e-30;
// An end whose shear and moment both stay within this has nothing to check.
constexpr double kNoShearOrMoment = 10.0;
// A code factor below this cannot be checked with.
constexpr double kLeastFactor = 1e-6;
constexpr double kSlopeProbe = 0.1;
constexpr double kFlangeFactor = 1.1;
constexpr int kCapBeamType = 11;
double Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

// The end's position along its component, 0 when its node does not know it.
double EndPosition(const CVNF_Element& element, bool left) {
    const CVNF_Node* node = element.GetNode(left ? 1 : 0);
    CVNF_CompNodeData data;
    if (!node || !node->FindCompNode(element.GetComponentName(), element.GetCompNodeId(left ? 1 : 0), data)) {
        return 0.0;
    }
    return data.m_xStart;
}

// A support or span line on one of the range's element ends cuts the crack.
bool CrossesSupport(const CVnResultHub& hub, const CVND_CurveComponent& component, const CVNF_Model& model,
                    const std::vector<std::pair<int, bool>>& ends, double x0, const ShearCrackRange& range,
                    bool left) {
    for (const auto& [id, endLeft] : ends) {
        const CVNF_Element* element = model.GetFemElement(static_cast<unsigned>(id));
        if (!element) continue;
        const double position = hub.GetElementPosition(element, endLeft);
        if (!IsInsideCrackRange(position, x0, range, left)) continue;
        const CVND_CompNode* node = component.GetCompNode(element->GetCompNodeId(endLeft ? 1 : 0));
        if (node && (node->IsZZ() == 1 || IsActiveSupportNode(node))) return true;
    }
    return false;
}

// The plane's shear at the range's element ends, from the combination's
// forces.
bool HasJumpInRange(const CVnResultHub& hub, const CVNF_Model& model, const std::vector<std::pair<int, bool>>& ends,
                    const ShearCrackRange& range, bool xoz, const Vn::CombCase& comb, const CString& pushover) {
    std::vector<ShearPoint> points;
    for (const auto& [id, endLeft] : ends) {
        const CVNF_Element* element = model.GetFemElement(static_cast<unsigned>(id));
        if (!element) continue;
        const double position = hub.GetElementPosition(element, endLeft);
        if (position < range.m_dLow + kRangeMargin || position > range.m_dHigh - kRangeMargin) continue;
        Force force;
        if (!pushover.IsEmpty()) {
            if (!hub.GetElementPushCombForce(static_cast<unsigned>(id), endLeft, comb.m_nStageNo, pushover,
                                             comb.m_strName, force)) {
                continue;
            }
        } else {
            ForcePair forces;
            if (!hub.GetCombForce(static_cast<unsigned>(id), comb, forces)) continue;
            force = endLeft ? forces.first : forces.second;
        }
        points.push_back({position, force[xoz ? kForceQz : kForceQy] / kKilo, endLeft});
    }
    return HasShearJump(std::move(points));
}

double TakeFactor(const std::optional<double>& factor, double fallback) { return factor ? *factor : fallback; }

void ReportMissing(const CGuiFanP0& code, const std::optional<double>& factor, const char* name, const char* what) {
    if (!factor) {
        VnWarn("规范[%s]没有给出斜截面抗剪计算系数: %s(%s),按默认值计算", code.m_strName.GetString(), name,
                  what);
    }
}

// What the detail file and the checker are told about the section.
struct SectionState {
    double moment = 0.0;
    double shear = 0.0;
    double axial = 0.0;
    double x0 = 0.0;
    double h0 = 0.0;
    CrackAngle crack;
    ShearCrackRange range;
};

void PrintDetailHead(const SectionState& state, const SectShearCalcOption& option) {
    if (!CVnResultHub::IsXmlFormat()) {
        VnPrint("弯矩M: %f\n", state.moment);
        VnPrint("剪力V: %f\n", state.shear);
        VnPrint("异号弯矩影响系数: %f\n", option.m_dCoef[1]);
        VnPrint("预应力提高系数: %f\n", option.m_dCoef[2]);
        VnPrint("抗剪下限提高系数: %f\n", option.m_dCoef[0]);
        VnPrint("竖向预应力筋折减系数: %f\n", option.m_dCoef[4]);
        VnPrint("是否上端受压: %d\n", state.crack.m_bFlag ? 1 : 0);
        VnPrint("斜裂缝开展角度，与构件坐标系的x轴线: %.3f\n", Degrees(state.crack.m_dAngle));
        VnPrint("斜裂缝水平投影长度C: %.3f\n", state.crack.m_dValue);
        return;
    }
    PrintXmlReportLine("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n");
    PrintXmlReportLine("<Root>\n");
    PrintXmlReportLine("<基本参数>\n");
    PrintXmlReportLine("<弯矩设计值>%G</弯矩设计值>\n", state.moment);
    PrintXmlReportLine("<剪力设计值>%G</剪力设计值>\n", state.shear);
    PrintXmlReportLine("<轴力设计值>%G</轴力设计值>\n", state.axial);
    PrintXmlReportLine("<异号弯矩影响系数>%f</异号弯矩影响系数>\n", option.m_dCoef[1]);
    PrintXmlReportLine("<预应力提高系数>%f</预应力提高系数>\n", option.m_dCoef[2]);
    PrintXmlReportLine("<抗剪下限提高系数>%f</抗剪下限提高系数>\n", option.m_dCoef[0]);
    PrintXmlReportLine("<竖向预应力筋折减系数>%f</竖向预应力筋折减系数>\n", option.m_dCoef[4]);
    PrintXmlReportLine("<是否上端受压>%s</是否上端受压>\n", state.crack.m_bFlag ? "是" : "否");
    PrintXmlReportLine("<斜裂缝开展角度与构件坐标系的x轴线>%.3f</斜裂缝开展角度与构件坐标系的x轴线>\n",
                       Degrees(state.crack.m_dAngle));
    PrintXmlReportLine("<斜裂缝水平投影长度C>%.3f</斜裂缝水平投影长度C>\n", state.crack.m_dValue);
    PrintXmlReportLine("<板式受弯构件>%s</板式受弯构件>\n", "否");
    PrintXmlReportLine("<斜裂缝范围>%G~%G</斜裂缝范围>\n", state.range.m_dLow, state.range.m_dHigh);
    PrintXmlReportLine("<验算位置>%G</验算位置>\n", state.x0);
    PrintXmlReportLine("<h0p>%G</h0p>\n", 0.2 * state.h0);
    PrintXmlReportLine("</基本参数>\n");
    PrintXmlReportLine("<验算中间数据>\n");
}

// The code's factors for the option; false when one of them is zero.
bool FillFactors(const ShearRun& run, const CVND_CurveComponent& component, const CCodeSettings* settings,
                 double moment, SectShearCalcOption& option) {
    const CGuiFanShearFactors& factors = run.m_Factors;
    option.m_dCoef[0] = 1.0;  // no member asks for the raise of its lower limit
    option.m_dCoef[1] = moment > 0.0 ? TakeFactor(factors.m_dAlpha1Positive, option.m_dCoef[1])
                                     : TakeFactor(factors.m_dAlpha1Negative, option.m_dCoef[1]);
    const int type = settings ? static_cast<int>(settings->GetCompGJType(component.check_type())) : 0;
    if (IsPrestressedCompType(type) && component.IsPreSteel() != 0) {
        option.m_dCoef[2] = IsCrackAllowedType(type) ? TakeFactor(factors.m_dAlpha2Cracked, 1.0)
                                                     : TakeFactor(factors.m_dAlpha2, option.m_dCoef[2]);
    } else {
        option.m_dCoef[2] = 1.0;
    }
    option.m_dCoef[3] = kFlangeFactor;
    option.m_dCoef[5] = kFlangeFactor;
    option.m_dCoef[4] = TakeFactor(factors.m_dVerTendon, option.m_dCoef[4]);
    option.m_nCodeID = run.m_nCalcType;
    return std::all_of(std::begin(option.m_dCoef), std::end(option.m_dCoef),
                       [](double factor) { return std::fabs(factor) > kLeastFactor; });
}

// The crossing bars and tendons inside the range join the section; those
// outside are named, and join it too unless the range was cut short at an
// abrupt change of depth.
void TakeCrossingSteel(const CVND_CurveComponent& component, bool xoz, const SectionState& state, bool rangeSplit,
                       CVnCheckSection& section) {
    std::vector<Vn::VnSteelTendonInfo> crossing;
    component.GetIntersectSteelTendon(xoz, crossing, state.x0, state.crack.m_dAngle, state.crack.m_bFlag,
                                      0.2 * state.h0);
    for (const Vn::VnSteelTendonInfo& item : crossing) {
        // The range is measured along the component; a bar's or tendon's
        // own length from its start differs wherever it starts further on.
        const double position = item.m_dDistance;
        if (position >= state.range.m_dLow && position <= state.range.m_dHigh) {
            section.m_vecSteelTendonInfo.push_back(item);
            continue;
        }
        const double outside =
            position < state.range.m_dLow ? state.range.m_dLow - position : position - state.range.m_dHigh;
        VnTrace("忽略抗剪钢筋:X=%G超出裂缝范围[%G](%G~%G),xi=%G,Angle=%G,%s", position, outside,
                state.range.m_dLow, state.range.m_dHigh, state.x0, Degrees(state.crack.m_dAngle),
                state.crack.m_bFlag ? "TOP" : "BOT");
        if (!rangeSplit) section.m_vecSteelTendonInfo.push_back(item);
    }
}

// A caller may have named the record's detail file itself (the pushover
// check does).
CString DetailPath(const CVnResultHub& hub, const CVNF_Element& element, bool left, bool xoz,
                   const Vn::CombCase& comb, const SectShearStrength& record) {
    if (!record.m_strDetailPath.IsEmpty()) return record.m_strDetailPath;
    const CVnTestConfigure& switches = hub.GetTestConfigure();
    const int id = static_cast<int>(element.GetFemID());
    if (!switches.IsEnabled("斜截面强度", 0) || !hub.IsTargetElement(comb.m_eStageType, comb.m_nStageNo, id)) {
        return CString();
    }
    CString folder;
    hub.GetModelFolder(folder);
    const bool maximum = comb.m_nEnvelopeIndex % 2 == 1;
    // The combination's name must not lead the file out of the model folder.
    CString path;
    path.Format("%s/斜截面强度阶段[%d]平面[%s]单元[%d]%s截面组合[%s]%s剪力", folder.GetString(), comb.m_nStageNo,
                xoz ? "XOZ" : "XOY", id, SideName(left), SanitizeFileName(comb.m_strName).GetString(),
                maximum ? "Max" : "Min");
    return path;
}

}  // namespace

void PrintShearDetailResult(const SectShearStrength& record) {
    const bool xml = CVnResultHub::IsXmlFormat() != 0;
    if (xml) {
        PrintXmlReportLine("</验算中间数据>\n");
        PrintXmlReportLine("<验算结果>\n");
        PrintXmlReportLine("<抗剪下限>%f</抗剪下限>\n", record.m_dLowerLimit);
        PrintXmlReportLine("<抗剪上限>%f</抗剪上限>\n", record.m_dUpperLimit);
        PrintXmlReportLine("<极限抗力>%f</极限抗力>\n", record.m_dUltimate);
        PrintXmlReportLine("<混凝土与箍筋的共同抗剪承载力>%f</混凝土与箍筋的共同抗剪承载力>\n", record.m_dConcreteStirrup);
        PrintXmlReportLine("<与斜截面相交的普通钢筋的抗剪承载力>%f</与斜截面相交的普通钢筋的抗剪承载力>\n", record.m_dBar);
        PrintXmlReportLine("<与斜截面相交的预应力弯起钢筋承载力>%f</与斜截面相交的预应力弯起钢筋承载力>\n",
                           record.m_dBentTendon);
        PrintXmlReportLine("<是否忽略验算>%d</是否忽略验算>\n", static_cast<int>(record.m_nLowerCheck));
        PrintXmlReportLine("<上限是否满足>%d</上限是否满足>\n", static_cast<int>(record.m_nUpperCheck));
        PrintXmlReportLine("<承载力是否满足>%d</承载力是否满足>\n", static_cast<int>(record.m_nResistCheck));
        PrintXmlReportLine("</验算结果>\n");
        PrintXmlReportLine("</Root>\n");
        return;
    }
    VnPrint("\n\n计算结果:\n抗剪下限: %f\n", record.m_dLowerLimit);
    VnPrint("抗剪上限: %f\n", record.m_dUpperLimit);
    VnPrint("极限抗力: %f\n", record.m_dUltimate);
    VnPrint("混凝土与箍筋的共同抗剪承载力: %f\n", record.m_dConcreteStirrup);
    VnPrint("与斜截面相交的普通钢筋的抗剪承载力: %f\n", record.m_dBar);
    VnPrint("与斜截面相交的预应力弯起钢筋承载力: %f\n", record.m_dBentTendon);
    VnPrint("是否忽略验算: %d\n", static_cast<int>(record.m_nLowerCheck));
    VnPrint("上限是否满足: %d\n", static_cast<int>(record.m_nUpperCheck));
    VnPrint("承载力是否满足: %d\n", static_cast<int>(record.m_nResistCheck));
}

ShearRun ShearRun::From(const CVnResultHub& hub) {
    ShearRun run;
    run.m_bExcludeCrossing = CVnIniReader().ReadInt("考虑跨径分界线和剪力突变点") == 1;
    const CGuiFanP0* code = hub.GetGuiFan();
    if (!code) return run;
    run.m_nCalcType = static_cast<int>(code->m_eCalType);
    run.m_Factors.Load(code->m_FactorColl);
    const CGuiFanShearFactors& factors = run.m_Factors;
    ReportMissing(*code, factors.m_dAlpha1Positive, CGuiFanShearFactors::kAlpha1, CGuiFanShearFactors::kPositiveMoment);
    ReportMissing(*code, factors.m_dAlpha1Negative, CGuiFanShearFactors::kAlpha1, CGuiFanShearFactors::kNegativeMoment);
    ReportMissing(*code, factors.m_dAlpha2, CGuiFanShearFactors::kAlpha2, "");
    ReportMissing(*code, factors.m_dAlpha2Cracked, CGuiFanShearFactors::kAlpha2, CGuiFanShearFactors::kCrackAllowed);
    ReportMissing(*code, factors.m_dVerTendon, CGuiFanShearFactors::kVerTendon, "");
    return run;
}

bool IsActiveSupportNode(const CVND_CompNode* node) {
    const CVND_Component* component = node ? node->GetComponent() : nullptr;
    const CVNM_SynModel* model = component ? component->GetModel() : nullptr;
    if (!model || model->m_ConsStageTable.size() == 0) return false;
    const CVNM_ConstructStage* last = model->m_ConsStageTable.GetConstructStageAt(model->m_ConsStageTable.size() - 1);
    if (!last) return false;
    for (const CVND_Support& support : last->GetVNDConstructStage().m_vecSupportConstrian) {
        if (support.m_bFz != 0 && support.GetCompNode_Pre(model, CString()) == node) return true;
    }
    return false;
}

bool CalcSectionShear(CVnResultHub& hub, const ShearRun& run, const CVNF_Element& element, const CVNF_Model& model,
                      const Force& force, bool left, bool xoz, const Vn::CombCase& comb, SectShearStrength& out) {
    const auto* component = dynamic_cast<const CVND_CurveComponent*>(element.GetComponent());
    if (!component || !element.GetNode(left ? 1 : 0) || !component->GetModel()) return false;
    const unsigned id = element.GetFemID();
    const int sectionStage = comb.m_eStageType == Vn::STAGE_CONSTRUCTION ? comb.m_nStageNo : 0;
    const CVnCheckSection* stored = hub.GetCheckSection(id, left, sectionStage, true);
    if (!stored) return false;
    const int shape = static_cast<int>(stored->m_nShape);
    if (shape == kShapeUnchecked) return true;
    if (shape == kShapeComposite || shape == kShapeFilledTube || stored->m_nMasonryType != 0) {
        return CalcSpecialSectionShear(hub, element, *stored, force, left, comb,
                                       DetailPath(hub, element, left, xoz, comb, out), out);
    }
    CVnCheckSection section(*stored);
    // Vertical prestressing bars enter the end's check as laid out in the
    // stage that installed them.
    if (const unsigned tendonStage = hub.GetSectionTendonStageID(id, 0, true); tendonStage != 0) {
        if (const VnElementSectTendon* layout = hub.GetVerticalTendonLayout(id, static_cast<int>(tendonStage), nullptr)) {
            section.SetSectionTendon(left ? layout->m_Left : layout->m_Right);
        }
    }

    SectionState state;
    state.x0 = EndPosition(element, left);
    state.axial = force[0] / kKilo;
    const double height = section.GetHeight(xoz);
    state.moment = force[xoz ? kForceMy : kForceMz] / kKilo;
    state.shear = force[xoz ? kForceQz : kForceQy] / kKilo;
    state.h0 = section.GetValidHeight(state.moment > 0.0, xoz);
    if (xoz && run.m_nCalcType == kCalcTypeHighway2004 && std::fabs(state.h0) > kShearCalcZero) {
        const double before = component->GetBotLinePosLineAngle(state.x0 - kSlopeProbe);
        const double after = component->GetBotLinePosLineAngle(state.x0 + kSlopeProbe);
        const double angle = std::fabs(before) > std::fabs(after) ? before : after;
        state.shear = SlopeCorrectedShear(state.shear, state.moment, state.h0, std::tan(angle));
    }
    // The record holds the design shear in N, as its resistances.
    out.m_dShear = state.shear * kKilo;
    if (std::fabs(state.shear) <= kNoShearOrMoment && std::fabs(state.moment) <= kNoShearOrMoment) return true;

    if (!ShearCrackAngle(state.moment, state.shear, state.h0, height, run.m_nCalcType, run.m_dR, state.crack)) {
        out.m_nResistCheck = 0;
        out.m_bValid = false;
        return false;
    }
    out.m_dCrackAngle = state.crack.m_dAngle;
    out.m_bUpperCompressed = state.crack.m_bFlag ? 1 : 0;
    const int dir = state.crack.IsToRight() ? 1 : -1;
    state.range = CrackRangeOf(state.x0, state.crack.m_dValue, dir, component->GetLength(COMP_LENGTH_CONTROL_LINE));
    if (state.range.m_bOutside) return true;

    std::vector<std::pair<int, bool>> ends;
    component->GetRangeElements(model, state.range.m_dLow - kRangeMargin, state.range.m_dHigh + kRangeMargin, ends);
    SectShearCalcOption option;
    option.m_dStrengthenCoef = component->GetShearPhycs(state.x0);
    option.m_dH0min = state.h0;
    option.m_dBmin = section.m_dWebWidth;
    const bool support = CrossesSupport(hub, *component, model, ends, state.x0, state.range, left);
    const bool jump = HasJumpInRange(hub, model, ends, state.range, xoz, comb, run.m_strPushover);
    out.m_dCrackRange[0] = state.range.m_dLow;
    out.m_dCrackRange[1] = state.range.m_dHigh;
    bool variableHeight = false;
    const int depthStage = comb.m_eStageType == Vn::STAGE_EARTHQUAKE ? 0 : comb.m_nStageNo;
    const bool rangeSplit = hub.GetRangeMinB0H0(const_cast<CVNF_Model*>(&model), state.x0 + dir * 1.0,
                                                 state.range.m_dLow, state.range.m_dHigh, depthStage,
                                                 state.moment > 0.0, xoz, ends, option.m_dBmin, option.m_dH0min,
                                                 variableHeight);
    out.m_bShearSignChange = jump ? 1 : 0;
    out.m_bSpanLine = support ? 1 : 0;
    out.m_dCompressHeight = 0.2 * state.h0;
    if ((support || jump) && run.m_bExcludeCrossing) {
        out.m_nResistCheck = 0;
        out.m_bValid = false;
        out.m_dShear = 0.0;
        return false;
    }
    out.m_dCrackRange[0] = state.range.m_dLow;
    out.m_dCrackRange[1] = state.range.m_dHigh;
    if (variableHeight) {
        VnWarn("%sQz工况%d单元%s截面斜截面范围内有效高度变化过大，请确认计算的合理性。",
                  comb.m_nEnvelopeIndex == 3 || comb.m_nEnvelopeIndex == 5 ? "Max" : "Min", static_cast<int>(id),
                  SideName(left));
    }
    const double span = state.range.m_dHigh - state.range.m_dLow;
    if (span > 0.0) {
        section.FillVerSteel(state.range.m_dLow, state.range.m_dHigh, component);
        std::vector<Vn::VnVerSteel> tendons;
        component->GetPlaneTendons(state.range.m_dLow, state.range.m_dHigh, tendons);
        for (Vn::VnVerSteel& tendon : tendons) {
            tendon.m_dArea /= span;
            section.m_vecHoopSteelExtra.push_back(tendon);
        }
    }
    TakeCrossingSteel(*component, xoz, state, rangeSplit, section);
    // In N, as the checker compares it with the resistances.
    out.m_dMaxShearInCrack = state.shear * kKilo;
    if (run.m_nCalcType == kCalcTypeRangeShear) {
        // The crack starts at its point: a range that finds no larger shear
        // (none at all where it runs past the component's end) keeps the
        // point's own.
        const double ranged = hub.GetRangeMaxShear(left ? -static_cast<int>(id) : static_cast<int>(id),
                                                   const_cast<CVNF_Model*>(&model), state.range.m_dLow,
                                                   state.range.m_dHigh, comb, ends, xoz);
        if (std::fabs(ranged) > std::fabs(out.m_dMaxShearInCrack)) out.m_dMaxShearInCrack = ranged;
    }
    if (run.m_nCalcType == kCalcTypeRailway2018) {
        option.m_dPrestressDegree = out.m_bContinuous ? (out.m_DegreeAtMaxMoment.m_dDegree +
                                                         out.m_DegreeAtMinMoment.m_dDegree) / 2.0
                                                      : out.m_DegreeAtMaxMoment.m_dDegree;
    }
    const CCodeSettings* settings = hub.GetCodeSetting();
    option.m_bCapBeam = settings && static_cast<int>(settings->GetCompGJType(component->check_type())) == kCapBeamType;
    option.m_bCantilever = hub.IsCantilever(&element, left);
    option.m_dStrengthenValue[0] = height;
    option.m_dStrengthenValue[1] = state.crack.m_dValue;
    component->GetShearStrengthenObject(state.range.m_dLow, state.range.m_dHigh, option.m_vecShearSlab,
                                        option.m_vecShearSheet);
    for (Vn::AntiShearSteelSlab& plate : option.m_vecShearSlab) {
        plate.m_dLength = std::min(plate.m_dLength / state.crack.m_dValue, 1.0);
    }
    for (Vn::FiberReinforcePolymer& sheet : option.m_vecShearSheet) {
        sheet.m_dLength = std::min(sheet.m_dLength / state.crack.m_dValue, 1.0);
    }
    if (hub.GetTestConfigure().IsEnabled("输出验算位置", 0)) {
        VnWarn("构件=[%s] 单元=[%d] 起点=%.3f 终点=%.3f 弯矩=%.3f 剪力=%.3f 截面=%s 开展角度=%.3f 纵向抗剪钢筋=%d",
                  component->GetName().GetString(), static_cast<int>(id), state.x0,
                  state.x0 + state.crack.m_dValue * dir, state.moment, state.shear, left ? "L" : "R",
                  Degrees(state.crack.m_dAngle), static_cast<int>(section.m_vecSteelTendonInfo.size()));
    }

    option.m_Force = force;
    option.m_Force[xoz ? kForceQz : kForceQy] = state.shear * kKilo;
    option.m_bXOZ = xoz;
    if (!FillFactors(run, *component, settings, state.moment, option)) return false;
    option.m_dSectionHeight = section.GetHeight(true);
    option.m_dSpan = hub.GetElementValidSpan(&element, left);
    option.m_nElement = left ? -static_cast<int>(id) : static_cast<int>(id);
    option.m_CombCase = comb;
    option.m_pElement = &element;

    CSectChecker checker(&hub, nullptr);
    checker.m_pElement = &element;
    checker.m_strStructName = component->GetName();
    const CString path = DetailPath(hub, element, left, xoz, comb, out);
    if (path.IsEmpty()) {
        out.m_bValid = checker.GetSectShear(&section, option, out);
        return out.m_bValid;
    }
    out.m_strDetailPath = path;
    option.m_strName = path;
    checker.m_bDetail = true;
    CString file;
    file.Format("%s.%s", path.GetString(), GetReportFileExtension());
    VnMsgFileDirect redirect{std::string(file.GetString())};
    PrintDetailHead(state, option);
    out.m_bValid = checker.GetSectShear(&section, option, out);
    PrintShearDetailResult(out);
    return out.m_bValid;
}

bool CalcElementShear(CVnResultHub& hub, const ShearRun& run, const CVNF_Element& element, const CVNF_Model& model,
                      Vn::STAGE_TYPE stageType, const CString& comb, bool maximum, bool xoz, unsigned stage,
                      ElementShearStrength& out) {
    Vn::CombCase combCase;
    combCase.m_eStageType = stageType;
    combCase.m_strName = comb;
    combCase.m_nStageNo = static_cast<int>(stage);
    combCase.m_nEnvelopeIndex = xoz ? (maximum ? 5 : 6) : (maximum ? 3 : 4);
    ForcePair forces;
    if (!hub.GetCombForce(element.GetFemID(), combCase, forces)) return true;
    CalcSectionShear(hub, run, element, model, forces.first, true, xoz, combCase, out.m_Left);
    CalcSectionShear(hub, run, element, model, forces.second, false, xoz, combCase, out.m_Right);
    return true;
}

}  // namespace VnData

namespace VnData {

bool CalcPushElementShear(CVnResultHub& hub, const ShearRun& run, const CVNF_Element& element,
                          const CVNF_Model& model, Vn::STAGE_TYPE stageType, const CString& comb, bool maximum,
                          bool xoz, unsigned stage, const ForcePair& forces, ElementShearStrength& out) {
    Vn::CombCase combCase;
    combCase.m_eStageType = stageType;
    combCase.m_strName = comb;
    combCase.m_nStageNo = static_cast<int>(stage);
    const int id = static_cast<int>(element.GetFemID());
    if (hub.GetTestConfigure().IsEnabled("斜截面强度", 0) && hub.IsTargetElement(stageType, combCase.m_nStageNo, id)) {
        CString folder;
        hub.GetModelFolder(folder);
        for (const bool left : {true, false}) {
            CString& path = (left ? out.m_Left : out.m_Right).m_strDetailPath;
            path.Format("%s/Push斜截面强度单元[%d]%s截面%s剪力", folder.GetString(), id, SideName(left),
                        maximum ? "Max" : "Min");
        }
    }
    CalcSectionShear(hub, run, element, model, forces.first, true, xoz, combCase, out.m_Left);
    CalcSectionShear(hub, run, element, model, forces.second, false, xoz, combCase, out.m_Right);
    return true;
}

}  // namespace VnData
