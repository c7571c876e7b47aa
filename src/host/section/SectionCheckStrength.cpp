// The "strength" kind of varnel section-check: the normal-section strength
// of the case's section under the entry's option, by the ultimate-state
// method of the code edition (methods 0 and 1) or by the section's first
// yield or equivalent yield moment (methods 2 and 3), a strengthened section
// by the strengthening code in two stages and a masonry or plain-concrete
// section by the masonry codes, with the safety factors of both planes;
// every field of the result printed under the name an engineer knows, in
// kN, kN·m and mm. All but the two-stage
// strengthened section, whose stage-II forces the case gives, go through
// the checker's choice of the method.
#include <cstdlib>
#include <map>

#include "host/PrintLine.h"
#include "host/section/SectionCheckCase.h"
#include "host/section/SectionCheckFigure.h"
#include "host/section/SectionCheckKeys.h"
#include "host/section/SectionCheckKinds.h"
#include "platform/hostlink/HostLink.h"
#include "codes/rules/CGuiFanP0.h"
#include "resulthub/records/strengths/NormalStrength.h"
#include "resulthub/records/strengths/NormalStrengthOption.h"
#include "resulthub/results/forces/Force.h"
#include "resulthub/checks/engine/CSectChecker.h"
#include "resulthub/checks/strength/NormalStrengthCalc.h"

namespace host {

namespace {

constexpr int kYieldMethod = 2;
constexpr int kEquivalentMethod = 3;

bool InRange(const SectionCheckKeys& keys, const char* key, int value, int low, int high) {
    if (value >= low && value <= high) return true;
    vn_print_info(hostlink::kMessageError, "截面验算文件中\"%s\"应为%d到%d", keys.Place(key).GetString(), low, high);
    return false;
}

// The option's fields under their names: forces in N and N·m with the
// program's signs (N > 0 compressing, My > 0 sagging), pre-compressions in
// Pa, the span in m.
bool ReadOption(const SectionCheckKeys& keys, const CGuiFanP0& code, VnData::NormalStrengthOption& option) {
    option.m_nCodeType = code.m_eCalType;
    const bool read = keys.Integer("bFixNx", option.m_nSwitch[0]) && keys.Integer("bFixMy", option.m_nSwitch[1]) &&
                      keys.Integer("bFixMz", option.m_nSwitch[2]) && keys.Number("ForceN", option.m_dDesignN) &&
                      keys.Number("ForceMy", option.m_dDesignMy) && keys.Number("ForceMz", option.m_dDesignMz) &&
                      keys.Integer("Method", option.m_nMethod) && keys.Integer("CheckType", option.m_nMemberKind) &&
                      keys.Integer("CodeType", option.m_nCodeType) &&
                      keys.Integer("MomentType", option.m_bMomentForm) &&
                      keys.Integer("CapBeam", option.m_bSlenderness) &&
                      keys.SpanAndHeight(option.m_dSpan, option.m_dSectionHeight, option.m_bSlenderness != 0) &&
                      keys.Number("SigpcTop", option.m_dSigpcTop) && keys.Number("SigpcBot", option.m_dSigpcBot) &&
                      keys.Number("SafeFactorLimit", option.m_dSafetyControl, value_range::Positive()) &&
                      keys.Integer("EarthquakeStage", option.m_nStage) && keys.Text("HingeName", option.m_strText2);
    return read && InRange(keys, "Method", option.m_nMethod, 0, kEquivalentMethod) &&
           InRange(keys, "CheckType", option.m_nMemberKind, 0, 3);
}

template <class Value>
void PrintMap(const char* name, const std::map<int, Value>& values) {
    for (const auto& [id, value] : values) {
        CString line;
        line.Format("%s[%d] = %.6G", name, id, static_cast<double>(value));
        PrintLine(line);
    }
}

using Unit = SectionCheckUnit;

// The record's pair of the two planes: the bending about y (My) and about z
// (Mz).
void PrintPairs(const char* name, const double (&values)[2], Unit unit) {
    PrintSectionCheckFigure((CString(name) + " (My)").GetString(), values[0], unit);
    PrintSectionCheckFigure((CString(name) + " (Mz)").GetString(), values[1], unit);
}

// A pair's planes that the computation filled; a plane it left at 0 (no
// η was worked there) is left out rather than printed as a figure used.
void PrintFilledPairs(const char* name, const double (&values)[2], Unit unit) {
    if (values[0] != 0.0) PrintSectionCheckFigure((CString(name) + " (My)").GetString(), values[0], unit);
    if (values[1] != 0.0) PrintSectionCheckFigure((CString(name) + " (Mz)").GetString(), values[1], unit);
}

// The resistances in the checker's N and N·m: state 1 is the resisting
// state in the sense of the design moment, state 2 the opposite one. A
// circle's η takes h0 = r + rs (5.3.9), its printed h0 is the tension
// bars' one of the compression-zone limit: the name says which.
void PrintStrength(const VnData::NormalStrength& s, bool circle) {
    const struct {
        const char* name;
        double value;
        Unit unit;
    } resistances[] = {
        {"抗力轴力 N1 (与设计弯矩同向)", s.m_N1, Unit::kNewtonAsKilonewton},
        {"抗弯承载力 My1 (与设计弯矩同向)", s.m_My1, Unit::kNewtonMetreAsKilonewtonMetre},
        {"抗弯承载力 Mz1 (与设计弯矩同向)", s.m_Mz1, Unit::kNewtonMetreAsKilonewtonMetre},
        {"开裂弯矩 Mcr1 (与设计弯矩同向)", s.m_Mcr1, Unit::kNewtonMetreAsKilonewtonMetre},
        {"抗力轴力 N2 (与设计弯矩反向)", s.m_N2, Unit::kNewtonAsKilonewton},
        {"抗弯承载力 My2 (与设计弯矩反向)", s.m_My2, Unit::kNewtonMetreAsKilonewtonMetre},
        {"抗弯承载力 Mz2 (与设计弯矩反向)", s.m_Mz2, Unit::kNewtonMetreAsKilonewtonMetre},
        {"开裂弯矩 Mcr2 (与设计弯矩反向)", s.m_Mcr2, Unit::kNewtonMetreAsKilonewtonMetre},
        {"N1_90", s.m_N1_90, Unit::kNewtonAsKilonewton},
        {"N2_90", s.m_N2_90, Unit::kNewtonAsKilonewton},
        {"Mcr1_90", s.m_Mcr1_90, Unit::kNewtonMetreAsKilonewtonMetre},
        {"Mcr2_90", s.m_Mcr2_90, Unit::kNewtonMetreAsKilonewtonMetre},
    };
    for (const auto& row : resistances) PrintSectionCheckFigure(row.name, row.value, row.unit);
    PrintSectionCheckVerdict("承载力满足", s.m_bOK);
    // The factors below are the resistance's; an end failed on its zone
    // names that judgement, so that no passing factor reads as the reason.
    if (VnData::IsOverReinforced(s)) PrintLine("不满足的判断 = 受压区高度 x > ξb·h0 (超筋)");
    PrintSectionCheckVerdict("承载力满足 _90", s.m_bOK_90);
    PrintSectionCheckVerdict("抗弯承载力不小于开裂弯矩", s.m_bMcrOK);
    PrintSectionCheckVerdict("正截面已计算", s.m_bCalculated);
    PrintSectionCheckVerdict("正截面已计算 _90", s.m_bCalculated90);
    PrintSectionCheckFigure("安全系数 (My)", s.m_dSafetyX, Unit::kPlain);
    PrintSectionCheckFigure("安全系数 (Mz)", s.m_dSafetyY, Unit::kPlain);
    PrintField("承载力类型", s.m_nStrengthType);
    PrintField("受力类型 (My)", s.m_nForceTypeX);
    PrintField("受力类型 (Mz)", s.m_nForceTypeY);
    PrintFilledPairs("初始偏心距 e0", s.m_dInitEccentricity, Unit::kMillimetre);
    PrintPairs("偏心距增大系数 η", s.m_dMomentFactor, Unit::kPlain);
    PrintPairs("稳定系数 φ", s.m_dAxialReduction, Unit::kPlain);
    PrintFilledPairs("截面高度 h", s.m_dHeight, Unit::kMillimetre);
    PrintPairs(circle ? "有效高度 h0 (受拉钢筋合力点, η 另取 r + rs)" : "有效高度 h0", s.m_dH0, Unit::kMillimetre);
    PrintPairs("受压区高度 x", s.m_dCompressHeight, Unit::kMillimetre);
    PrintPairs("界限受压区高度 ξb·h0", s.m_dPermitCompressHeight, Unit::kMillimetre);
    PrintPairs("hs", s.m_dHs, Unit::kMillimetre);
    PrintPairs("hp", s.m_dHp, Unit::kMillimetre);
    PrintSectionCheckFigure("设计轴力 Nd", s.m_N0, Unit::kNewtonAsKilonewton);
    PrintSectionCheckFigure("N90", s.m_N90, Unit::kNewtonAsKilonewton);
    PrintSectionCheckFigure("设计弯矩 Md (My)", s.m_My, Unit::kNewtonMetreAsKilonewtonMetre);
    PrintSectionCheckFigure("设计弯矩 Md (Mz)", s.m_Mz, Unit::kNewtonMetreAsKilonewtonMetre);
    PrintSectionCheckFigure("计入偏心距增大的设计弯矩 (My)", s.m_MyMagnified, Unit::kNewtonMetreAsKilonewtonMetre);
    PrintSectionCheckFigure("计入偏心距增大的设计弯矩 (Mz)", s.m_MzMagnified, Unit::kNewtonMetreAsKilonewtonMetre);
    PrintMap("承载力Ny", s.m_mapCapacityNy);
    PrintMap("承载力Nz", s.m_mapCapacityNz);
    PrintMap("内力Ny", s.m_mapForceNy);
    PrintMap("内力Nz", s.m_mapForceNz);
    PrintMap("稳定承载力SNy", s.m_mapStableCapacityNy);
    PrintMap("稳定承载力SNz", s.m_mapStableCapacityNz);
    PrintMap("钢管初应力度", s.m_mapInitStress);
    PrintMap("承载力Ny满足", s.m_mapNyOK);
    PrintMap("承载力Nz满足", s.m_mapNzOK);
    PrintMap("稳定承载力SNy满足", s.m_mapSNyOK);
    PrintMap("稳定承载力SNz满足", s.m_mapSNzOK);
    for (const auto& [id, eccentricity] : s.m_mapEccentricity) {
        CString line;
        line.Format("截面偏心距[%d] = %.6G %.6G %.6G", id, eccentricity.m_dX, eccentricity.m_dY, eccentricity.m_dPermit);
        PrintLine(line);
    }
}

// A strengthened section under the design forces T and, when the entry
// gives them, their stage-II part S; without S the section counts as
// strengthened from its first stage on.
bool RunStrengthenedStrength(SectionCheckCase& sectionCase, CSectChecker& checker, const SectionCheckKeys& check,
                             const VnData::NormalStrengthOption& option, VnData::NormalStrength& strength) {
    VnData::Force total;
    total[0] = option.m_dDesignN;
    total[4] = option.m_dDesignMy;
    total[5] = option.m_dDesignMz;
    VnData::Force stageTwo;
    const bool given = check.Has("StageTwoForceN") || check.Has("StageTwoForceMy") || check.Has("StageTwoForceMz");
    if (!check.Number("StageTwoForceN", stageTwo[0]) || !check.Number("StageTwoForceMy", stageTwo[4]) ||
        !check.Number("StageTwoForceMz", stageTwo[5]))
        return false;
    return checker.GetNormalStrength_Strengthening(&sectionCase.section, option, total, given ? &stageTwo : nullptr,
                                                   strength);
}

}  // namespace

bool RunStrengthCheck(SectionCheckCase& sectionCase, CSectChecker& checker, const SectionCheckKeys& check) {
    const CGuiFanP0* code = sectionCase.hub.GetGuiFan();
    VnData::NormalStrengthOption option;
    if (!code || !ReadOption(check, *code, option)) return false;
    VnData::NormalStrength strength;
    const bool yieldMoment = option.m_nMethod == kYieldMethod || option.m_nMethod == kEquivalentMethod;
    const bool strengthened = sectionCase.section.m_nStrengthenType != 0;
    const bool masonry = !strengthened && sectionCase.section.m_nMasonryType != 0;
    bool checked = true;
    if (strengthened) {
        checked = RunStrengthenedStrength(sectionCase, checker, check, option, strength);
        option.CalcSafeFactor(strength);
    } else {
        // The yield moments come from the fibres of the section's mesh.
        if (yieldMoment && !masonry && !EnsureSectionCheckMesh(sectionCase)) return false;
        checked = checker.GetNormalStrength(&sectionCase.section, option, strength);
        if (!checked && yieldMoment && !masonry) {
            vn_print_info(hostlink::kMessageError, "截面\"%s\"的弯矩曲率分析失败, 正截面强度不能计算",
                          sectionCase.section.m_strName.GetString());
            return false;
        }
        if (!checked && !masonry) {
            vn_print_info(hostlink::kMessageError, "计算类型%d没有正截面强度的极限状态算法", option.m_nCodeType);
            return false;
        }
    }
    // The permitted zone from the code's ξb of the section's steels; an
    // over-reinforced bending section fails.
    VnData::JudgeSectionCompressionZone(sectionCase.hub, sectionCase.section,
                                        static_cast<unsigned>(std::abs(sectionCase.section.m_nElementID)), true,
                                        strength);
    PrintStrength(strength, sectionCase.section.m_nShape == CVnCheckSection::SHAPE_CIRCLE);
    // The ultimate-state, strengthened and masonry methods say by their
    // flags whether they computed; the reason has been warned.
    const bool computed = (yieldMoment && !strengthened && !masonry) || strength.m_bCalculated ||
                          strength.m_bCalculated90;
    if (checked && computed) return true;
    vn_print_info(hostlink::kMessageError, "截面\"%s\"的正截面强度未能计算", sectionCase.section.m_strName.GetString());
    return false;
}

}  // namespace host
