// The block forms of the steel and tendon records (a steel section's
// results with its plates, webs, ribs and slabs, an element's steel
// results, the reinforcement ratio of an element, a tendon case's stresses
// and a tendon's losses and status), against the files written by the code
// before their fields were tables: result files written before must read
// back into the same records, and a block cut short must fail the block.
#include <string>

#include <gtest/gtest.h>

#include "resulthub/records/steel/OperaStageSteelRate.h"
#include "resulthub/records/steel/SteelStageRes.h"
#include "resulthub/records/steel/TendonStRst.h"
#include "resulthub/records/steel/TendonStress.h"
#include "support/bytes/GoldenFiles.h"

namespace {

using namespace VnData;

template <class Record>
Record ExpectGoldenBlock(const std::string& name, const Record& filled) {
    return golden_files::ExpectResultBlockGolden("results-steel/" + name + ".block", filled);
}

// Distinct values, each field its own.
double Value(int field) { return 4000.5 + field * 1.25; }

SteelSectRes SteelSection(int offset) {
    SteelSectRes sect;
    sect.m_nWebCheckForm = 2;
    SteelPointStress& point = sect.m_mapPointStress["上翼缘"];
    double* values[] = {&point.m_dNormal,      &point.m_dShear,      &point.m_dEquivalent,
                        &point.m_dEquivNormal, &point.m_dEquivShear, &point.m_dStabilityZ,
                        &point.m_dStabilityY,  &point.m_dInitNormal, &point.m_dInitShear};
    int field = offset;
    for (double* value : values) *value = Value(++field);
    sect.m_mapPointStress["下翼缘"];
    for (auto& map : sect.m_mapWebCheck) map["腹板1"] = Value(++field);
    sect.m_mapEffectSection["上翼缘"] = {Value(++field), Value(++field), Value(++field), Value(++field),
                                         Value(++field)};
    sect.m_mapRibCheck["腹板1"] = {Value(++field), Value(++field), Value(++field), Value(++field)};
    BlockChecks& block = sect.m_mapBlockCheck["底板"];
    block.m_actual = {Value(++field), Value(++field), Value(++field), Value(++field)};
    block.m_required = {Value(++field), Value(++field), Value(++field), Value(++field)};
    sect.m_mapBarStress[1].m_mapStress[2] = Value(++field);
    sect.m_mapTendonStress[3].m_mapStress[4] = Value(++field);
    sect.m_mapConcreteStress[5].m_mapStress[6] = Value(++field);
    sect.m_mapWebThickness["腹板1"] = {Value(++field), Value(++field), Value(++field)};
    sect.m_mapTransRibGap["腹板1"] = {Value(++field), Value(++field)};
    return sect;
}

SteelRateCheck RateCheck(int offset) {
    SteelRateCheck check;
    for (int component = 0; component < 6; ++component) check.m_Force[component] = Value(offset + component);
    double* values[] = {
        &check.m_dTotalRate,    &check.m_dTopRate,        &check.m_dBottomRate,    &check.m_dTensionRate,
        &check.m_dLeftRate,     &check.m_dRightRate,      &check.m_dReserved1,     &check.m_dReserved2,
        &check.m_dMinTotalRate, &check.m_dMinTopRate,     &check.m_dMinBottomRate, &check.m_dMinLeftRate,
        &check.m_dMinRightRate, &check.m_dMinTensionRate, &check.m_dModulusRatio,  &check.m_dSafety};
    int field = offset + 6;
    for (double* value : values) *value = Value(++field);
    check.m_nReserved = 7;
    check.m_nForceKindXOZ = 8;
    check.m_nForceKindXOY = 9;
    check.m_nComponentType = 3;
    return check;
}

TendonStress Tendon(int offset) {
    TendonStress stress;
    stress.m_dDistance = Value(offset);
    stress.m_dMaxStress = Value(offset + 1);
    stress.m_dMinStress = Value(offset + 2);
    stress.m_dPermitStress = Value(offset + 3);
    return stress;
}

TEST(SteelRecordsGolden, ASteelSectionAndItsElementReadBack) {
    const SteelSectRes sect = SteelSection(0);
    const SteelSectRes back = ExpectGoldenBlock("steelsection", sect);
    SteelElementRes element;
    element.m_resLeft = SteelSection(100);
    ExpectGoldenBlock("steelelement", element);
    if (golden_files::Writing()) return;
    EXPECT_EQ(back.m_nWebCheckForm, 2);
    EXPECT_EQ(back.m_mapPointStress.at("上翼缘").m_dInitShear, Value(9));
    EXPECT_EQ(back.m_mapWebCheck, sect.m_mapWebCheck);
    EXPECT_EQ(back.m_mapEffectSection, sect.m_mapEffectSection);
    EXPECT_EQ(back.m_mapBlockCheck.at("底板").m_required.m_dReduction,
              sect.m_mapBlockCheck.at("底板").m_required.m_dReduction);
    EXPECT_EQ(back.m_mapTransRibGap.at("腹板1").m_dMaxGap, sect.m_mapTransRibGap.at("腹板1").m_dMaxGap);
}

TEST(SteelRecordsGolden, AnElementsReinforcementRatioReadsBack) {
    ElementSteelRate element;
    element.m_bValid = 1;
    element.m_Left = RateCheck(0);
    element.m_Right = RateCheck(50);
    const ElementSteelRate back = ExpectGoldenBlock("steelrate", element);
    if (golden_files::Writing()) return;
    EXPECT_EQ(back.m_Right.m_dMinTensionRate, element.m_Right.m_dMinTensionRate);
    EXPECT_EQ(back.m_Right.m_nComponentType, 3);
    EXPECT_EQ(back.m_Left.m_Force[5], Value(5));
}

TEST(SteelRecordsGolden, TendonStressesLossesAndStatusReadBack) {
    TendonCaseStress tendons;
    tendons.m_strCaseName = "张拉";
    tendons.m_strName = "N1";
    tendons.m_vecElement.resize(2);
    tendons.m_vecElement[0].m_nElementID = 12;
    tendons.m_vecElement[0].m_Left = Tendon(0);
    tendons.m_vecElement[0].m_Right = Tendon(10);
    const TendonCaseStress back = ExpectGoldenBlock("tendoncase", tendons);
    TendonStRst tendon;
    tendon.m_vecDistance = {0.5, 1.5};
    tendon.m_loss.m_vecLoss1 = {Value(1)};
    tendon.m_loss.m_vecLoss3 = {Value(2), Value(3)};
    tendon.m_loss.m_vecLoss6 = {Value(4)};
    tendon.m_loss.m_dExtensionLeft = Value(5);
    tendon.m_loss.m_dExtensionRight = Value(6);
    tendon.m_status.m_vecEffectStress = {Value(7), Value(8)};
    tendon.m_status.m_sigmaP0 = {Value(9)};
    const TendonStRst tendonBack = ExpectGoldenBlock("tendon", tendon);
    if (golden_files::Writing()) return;
    EXPECT_EQ(back.m_vecElement.at(0).m_Right.m_dPermitStress, Value(13));
    EXPECT_EQ(back.m_vecElement.at(0).m_nElementID, 12u);
    EXPECT_EQ(tendonBack.m_loss.m_vecLoss3, tendon.m_loss.m_vecLoss3);
    EXPECT_EQ(tendonBack.m_loss.m_dExtensionRight, Value(6));
    EXPECT_EQ(tendonBack.m_status.m_sigmaP0, tendon.m_status.m_sigmaP0);
}

}  // namespace
