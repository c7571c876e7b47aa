// The torsion strength of a concrete section from its simplified torsion
// rectangle or box by the highway engine of its code edition.
#include "modelkeeper/cases/VnMessage.h"
#include "codes/profiles/CSectionBase.h"
#include "codes/profiles/SectionEngines.h"
#include "resulthub/records/strengths/StageTorsionStrength.h"
#include "resulthub/records/strengths/StrengthCalcOptions.h"
#include "resulthub/checks/engine/CSection_ExportEx.h"
#include "resulthub/checks/engine/CSectChecker.h"
#include "resulthub/checks/engine/EngineStatusWarning.h"
#include "resulthub/checks/sections/CVnCheckSection.h"

namespace {

constexpr int SectTorsionAllBars = 2;
constexpr int SectTorsionForceQz = 2;
constexpr int SectTorsionForceT = 3;
constexpr int SectTorsionForceMy = 4;

unsigned SectTorsionFlag(const std::vector<bool>& flags) { return !flags.empty() && flags.front() ? 1 : 0; }

double SectTorsionFirst(const std::vector<double>& values) { return values.empty() ? 0.0 : values.front(); }

// A resistance turned back into the program's sign; no resistance stays 0.
double SectTorsionNegated(const std::vector<double>& values) {
    const double value = SectTorsionFirst(values);
    return value == 0.0 ? 0.0 : -value;
}

// The forces in the engines' sign, traced as passed.
template <class Record>
void SectTorsionLoads(const VnData::SectTorsionCalcOption& option, bool detail, Record& record) {
    record.Mx = -option.m_Force[SectTorsionForceT];
    record.My = -option.m_Force[SectTorsionForceMy];
    record.Fz = -option.m_Force[SectTorsionForceQz];
    if (!detail) return;
    VnPrint("Mx: %G\n", record.Mx);
    VnPrint("My: %G\n", record.My);
    VnPrint("Fz: %G\n", record.Fz);
}

// The shared part of the results: the limits, the stress, the resistance
// and their flags.
template <class Record>
void SectTorsionCommon(const Record& record, VnData::SectTorsionStrength& strength) {
    strength.m_dUpperLimit = SectTorsionFirst(record.upperLimit);
    strength.m_dLowerLimit = SectTorsionFirst(record.lowerLimit);
    strength.m_dTorsionStress = SectTorsionFirst(record.torsionStress);
    strength.m_dTorsionCapacity = SectTorsionNegated(record.torsionResistance);
    strength.m_bTorsionOK = SectTorsionFlag(record.torsionOK);
    strength.m_bUpperOK = SectTorsionFlag(record.upperLimitOK);
    strength.m_bLowerOK = SectTorsionFlag(record.lowerLimitOK);
}

// The highway 2004 and 2018 results: the shared part, the shear under
// torsion and the strength ratio.
void SectTorsionHighway(const HighwayTorsionResults& results, VnData::SectTorsionStrength& strength) {
    SectTorsionCommon(results, strength);
    strength.m_dShearCapacity = SectTorsionNegated(results.shearResistance);
    strength.m_dStrengthRatio = SectTorsionFirst(results.strengthRatio);
    strength.m_bShearOK = SectTorsionFlag(results.shearOK);
    strength.m_bRatioOK = SectTorsionFlag(results.strengthRatioOK);
}

// Whether the engine answered one box with a result.
bool SectTorsionHolds(bool ran, const std::vector<int>& status) {
    return ran && status.size() == 1 &&
           (status.front() == analyzeSuccess || status.front() == analyzeTorsionPrestressTermOmitted);
}

}  // namespace

bool CSectChecker::GetSectTorsion(const CVnCheckSection* section, const VnData::SectTorsionCalcOption& option,
                                  VnData::SectTorsionStrength& strength) {
    m_bNeedSteel = false;
    if (!section || section->m_vecTorsion.empty()) return false;
    m_bPrintMat = false;
    const auto code = static_cast<GuiFanConst::ECalType>(option.m_nCodeID);
    CSection_ExportEx engine(this, EngineMessageFunction(), m_bDetail);
    if (!FillData(SectTorsionAllBars, false, section, &engine, false, false, code, false)) return true;
    if (engine.get_sect()) SetEngineAngle(engine, 0.0);
    FillShearSteel(false, section, &engine, code, section->GetElementID(), section->IsLeftSide());

    const Vn::TorsionSection& torsion = section->m_vecTorsion.front();
    obj_tbox box;
    torsion.To(section, box);
    engine.AppendTbox(box);
    CheckMaterial(section, &engine, static_cast<unsigned>(box.matId), code);
    obj_tbar bars;
    torsion.To(section, m_pExternalMat ? m_pExternalMat : section->GetMatTable(), bars);
    engine.AppendTbar(bars);
    CheckMaterial(section, &engine, static_cast<unsigned>(bars.barMatId), code);
    CheckMaterial(section, &engine, static_cast<unsigned>(bars.hoopMatId), code);

    bool holds = false;
    int status = analyzeSuccess;
    if (code == GuiFanConst::CAL_JTG_D62_2004) {
        JTGD622004res_torsionUltimate record;
        SectTorsionLoads(option, m_bDetail, record);
        record.A1 = option.m_dCoef[0];
        record.A2 = option.m_dCoef[1];
        record.Ax = option.m_dCoef[2];
        if (m_bDetail) {
            VnPrint("A1: %G\n", record.A1);
            VnPrint("A2: %G\n", record.A2);
            VnPrint("Ax: %G\n", record.Ax);
        }
        const bool ran = CJtgD62_2004_Export().analyze(engine, record);
        holds = SectTorsionHolds(ran, record.results.status);
        if (holds) SectTorsionHighway(record.results, strength);
        if (ran && !record.results.status.empty()) status = record.results.status.front();
    } else if (code == GuiFanConst::CAL_JTJ_023_85) {
        Jtj0231985res_torsionUltimate record;
        SectTorsionLoads(option, m_bDetail, record);
        const bool ran = Jtj023_1985_Export().analyze(engine, record);
        holds = SectTorsionHolds(ran, record.status);
        if (holds) SectTorsionCommon(record, strength);
        if (ran && !record.status.empty()) status = record.status.front();
    } else if (code == GuiFanConst::CAL_JTG_3362_2018) {
        JTG33622018res_torsionUltimate record;
        SectTorsionLoads(option, m_bDetail, record);
        record.A1 = option.m_dCoef[0];
        record.A2 = option.m_dCoef[1];
        record.standard = strength.m_bStandardValue == 1;
        if (m_bDetail) {
            VnPrint("A1: %G\n", record.A1);
            VnPrint("A2: %G\n", record.A2);
        }
        const bool ran = CJtg3362_2018_Export().analyze(engine, record);
        holds = SectTorsionHolds(ran, record.results.status);
        if (holds) SectTorsionHighway(record.results, strength);
        if (ran && !record.results.status.empty()) status = record.results.status.front();
    } else {
        return false;
    }
    if (holds) {
        // A result worked on the safe side says which term it left out.
        if (status != analyzeSuccess) WarnEngineStatus("抗扭承载力", *section, status);
        if (m_bDetail) {
            VnPrint("\nResult:\n");
            VnPrint("T: %G\n", strength.m_dTorsionCapacity);
            VnPrint("V: %G\n", strength.m_dShearCapacity);
        }
        return true;
    }
    // No result: nothing of the section may pass.
    if (status != analyzeSuccess) WarnEngineStatus("抗扭承载力", *section, status);
    strength.m_dUpperLimit = strength.m_dLowerLimit = strength.m_dTorsionStress = VnData::SectTorsionStrength::kNoResult;
    strength.m_dTorsionCapacity = strength.m_dShearCapacity = VnData::SectTorsionStrength::kNoResult;
    strength.m_bShearOK = strength.m_bTorsionOK = strength.m_bLowerOK = strength.m_bUpperOK = 0;
    strength.m_bRatioOK = 0;
    return false;
}
