// The block forms of the strength check records (corrugated webs, cracks,
// normal, shear and torsion strengths, the lengthwise shear of a slab and
// the exhaustive method's blocks), against the files written by the code
// before their fields were tables: result files written before must read
// back into the same records, and a block cut short must fail the block.
#include <string>

#include <gtest/gtest.h>

#include "resulthub/records/strengths/CorrugatedSteelWeb.h"
#include "resulthub/records/strengths/Crack.h"
#include "resulthub/records/strengths/EnumCrackWidth.h"
#include "resulthub/records/strengths/EnumNormalStrength.h"
#include "resulthub/records/strengths/LengthWayShear.h"
#include "resulthub/records/strengths/NormalStrength.h"
#include "resulthub/records/strengths/ShearStrength.h"
#include "resulthub/records/strengths/StageTorsionStrength.h"
#include "resulthub/records/strengths/VnHoopGapStruct.h"
#include "support/bytes/GoldenFiles.h"

namespace {

using namespace VnData;

template <class Record>
Record ExpectGoldenBlock(const std::string& name, const Record& filled) {
    return golden_files::ExpectResultBlockGolden("results-strengths/" + name + ".block", filled);
}

// Reads the whole of the block into the record.
template <class Record>
bool ReadWhole(const Bytes& bytes, Record& record) {
    CVnBlockFile file = BlockFileOf(bytes);
    return golden_files::ReadBlockRecord(file, record) && file.GetRemaining() == 0;
}

// Distinct values, each field its own: a value read into the wrong field
// or left out shows.
double Value(int field) { return 1000.5 + field * 1.25; }

CorrugatedSteelWeb GoldenWeb() {
    CorrugatedSteelWeb web;
    double* lengths[] = {&web.m_b0, &web.m_h0, &web.m_t3, &web.m_t4, &web.m_tw,
                         &web.m_hw, &web.m_aw, &web.m_bw, &web.m_cw, &web.m_dw};
    int field = 0;
    for (double* length : lengths) *length = Value(++field);
    web.m_n = 3;
    web.m_strMaterial = "Q345qD";
    return web;
}

Crack GoldenCrack(int offset) {
    Crack crack;
    for (int edge = 0; edge < 4; ++edge) {
        crack.m_dWidth[edge] = Value(offset + edge);
        crack.m_bOK[edge] = edge % 2;
        crack.m_nIndex[edge] = 0;  // not stored: reads back as 0
    }
    crack.m_dPermit = Value(offset + 4);
    double* values[] = {&crack.m_dDiameterTop,     &crack.m_dDiameterBottom, &crack.m_dBarStressTop,
                        &crack.m_dBarStressBottom, &crack.m_dDiameterLeft,   &crack.m_dDiameterRight,
                        &crack.m_dBarStressLeft,   &crack.m_dBarStressRight, &crack.m_dNeutralAngle};
    int field = offset + 5;
    for (double* value : values) *value = Value(++field);
    return crack;
}

NormalStrength GoldenNormalStrength(int offset) {
    NormalStrength s;
    double* values[] = {&s.m_N1,      &s.m_My1,     &s.m_Mz1,         &s.m_Mcr1,     &s.m_N2,
                        &s.m_My2,     &s.m_Mz2,     &s.m_Mcr2,        &s.m_N1_90,    &s.m_N2_90,
                        &s.m_Mcr1_90, &s.m_Mcr2_90, &s.m_dSafetyX,    &s.m_dSafetyY, &s.m_N0,
                        &s.m_N90,     &s.m_My,      &s.m_MyMagnified, &s.m_Mz,       &s.m_MzMagnified};
    int field = offset;
    for (double* value : values) *value = Value(++field);
    double* pairs[] = {s.m_dInitEccentricity, s.m_dMomentFactor,   s.m_dAxialReduction,       s.m_dHeight, s.m_dH0,
                       s.m_dReserved,         s.m_dCompressHeight, s.m_dPermitCompressHeight, s.m_dHs,     s.m_dHp};
    for (double* pair : pairs) {
        pair[0] = Value(++field);
        pair[1] = Value(++field);
    }
    s.m_bOK = 0;
    s.m_bOK_90 = 2;
    s.m_bMcrOK = 3;
    s.m_nStrengthType = 1;
    s.m_bCalculated = 4;
    s.m_bCalculated90 = 5;
    s.m_nForceTypeX = FORCE_SMALL_ECCENTRIC_COMPRESSION;
    s.m_nForceTypeY = FORCE_LARGE_ECCENTRIC_TENSION;
    std::map<int, double>* doubleMaps[] = {&s.m_mapCapacityNy, &s.m_mapCapacityNz,       &s.m_mapForceNy,
                                           &s.m_mapForceNz,    &s.m_mapStableCapacityNy, &s.m_mapStableCapacityNz,
                                           &s.m_mapInitStress};
    for (std::map<int, double>* map : doubleMaps) {
        (*map)[1] = Value(++field);
        (*map)[3] = Value(++field);
    }
    int flag = 10;
    for (std::map<int, int>* map : {&s.m_mapNyOK, &s.m_mapNzOK, &s.m_mapSNyOK, &s.m_mapSNzOK}) {
        (*map)[2] = ++flag;
        (*map)[5] = ++flag;
    }
    s.m_mapEccentricity[1] = {Value(++field), Value(++field), Value(++field)};
    s.m_mapEccentricity[4] = {Value(++field), Value(++field), Value(++field)};
    return s;
}

void FillShear(SectShearStrength& s, int offset) {
    double* values[] = {&s.m_dLowerLimit,   &s.m_dUpperLimit, &s.m_dUltimate,        &s.m_dConcreteStirrup,
                        &s.m_dBar,          &s.m_dBentTendon, &s.m_dSafety,          &s.m_dCompressHeight,
                        &s.m_dCrackAngle,   &s.m_dShear,      &s.m_dMaxShearInCrack, &s.m_dCrackRange[0],
                        &s.m_dCrackRange[1]};
    int field = offset;
    for (double* value : values) *value = Value(++field);
    s.m_nLowerCheck = 1;
    s.m_nUpperCheck = 2;
    s.m_nResistCheck = 3;
    s.m_bSpanLine = 4;
    s.m_bShearSignChange = 5;
    s.m_bUpperCompressed = 6;
    s.m_bValid = true;
    s.m_bStandardValue = 7;
    s.m_strDetailPath = "剪切详细";
}

SectShearStrength GoldenSectShear() {
    SectShearStrength s;
    FillShear(s, 0);
    return s;
}

CheckSectShearStrength GoldenCheckSectShear(int offset) {
    CheckSectShearStrength s;
    FillShear(s, offset);
    s.m_dCompXi = Value(offset + 20);
    s.m_nCompElement = 17;
    s.m_dCompDistance = Value(offset + 21);
    s.m_dSectHeight = Value(offset + 22);
    s.m_dProjection = Value(offset + 23);
    return s;
}

SectTorsionStrength GoldenTorsion() {
    SectTorsionStrength s;
    double* values[] = {&s.m_dLowerLimit,      &s.m_dUpperLimit, &s.m_dTorsionStress, &s.m_dShearCapacity,
                        &s.m_dTorsionCapacity, &s.m_dShear,      &s.m_dStrengthRatio};
    int field = 0;
    for (double* value : values) *value = Value(++field);
    unsigned flag = 1;
    for (unsigned* value :
         {&s.m_bShearOK, &s.m_bTorsionOK, &s.m_bLowerOK, &s.m_bUpperOK, &s.m_bRatioOK, &s.m_bStandardValue})
        *value = ++flag;
    return s;
}

Force GoldenForce(int offset) {
    Force force;
    for (int component = 0; component < 6; ++component) force[component] = Value(offset + component);
    return force;
}

void FillEnumCheck(EnumCheckRes& block) {
    block.m_vecCombForce = {GoldenForce(0), GoldenForce(6)};
    block.m_vecHullForce = {GoldenForce(12)};
    block.m_mapCaseForce["恒载"] = GoldenForce(18);
    block.m_mapCaseForce["活载"] = GoldenForce(24);
    block.m_mapHullVertex[3] = Point3D(Value(30), Value(31), Value(32));
    block.m_mapHullVertex[7] = Point3D(Value(33), Value(34), Value(35));
    Polygon face;
    face.m_vecVertexID = {3, 7, 9};
    block.m_vecHullFace = {face, Polygon()};
}

EnumCrackWidth GoldenEnumCrack() {
    EnumCrackWidth block;
    FillEnumCheck(block);
    block.m_vecCrack = {GoldenCrack(40), GoldenCrack(60)};
    block.m_vecQuasiForce = {GoldenForce(80)};
    for (int edge = 0; edge < 4; ++edge) {
        block.m_CrackEnvelope[edge].m_nIndex = edge + 1;
        block.m_CrackEnvelope[edge].m_Crack = GoldenCrack(100 + 20 * edge);
    }
    return block;
}

EnumNormalStrength GoldenEnumNormal() {
    EnumNormalStrength block;
    FillEnumCheck(block);
    block.m_vecAmplifyForce = {GoldenForce(40), GoldenForce(46)};
    EnumSummaryStrength first;
    first.m_nCombID = 2;
    first.m_Strength = GoldenNormalStrength(60);
    block.m_vecStrength = {first, EnumSummaryStrength()};
    VnPLine pole;
    pole.AddPoint(Point3D(Value(200), Value(201), Value(202)));
    VnPLine ring;
    ring.AddPoint(Point3D(Value(203), Value(204), Value(205)));
    ring.AddPoint(Point3D(Value(206), Value(207), Value(208)));
    block.m_Surface.m_vecLatitude = {pole, ring};
    return block;
}

TEST(StrengthRecordsGolden, CorrugatedWebReadsBackItsFields) {
    const CorrugatedSteelWeb web = GoldenWeb();
    const CorrugatedSteelWeb back = ExpectGoldenBlock("web", web);
    if (!golden_files::Writing()) EXPECT_TRUE(back == web);
}

TEST(StrengthRecordsGolden, CrackAndPairReadBackTheirFieldsWithTheSlotsAtZero) {
    const Crack crack = GoldenCrack(0);
    const Crack back = ExpectGoldenBlock("crack", crack);
    const CrackPair pair{GoldenCrack(20), GoldenCrack(40)};
    const CrackPair pairBack = ExpectGoldenBlock("crackpair", pair);
    if (golden_files::Writing()) return;
    EXPECT_TRUE(back == crack);
    EXPECT_TRUE(pairBack == pair);
    // The governing slots are not stored: a crack that held them reads 0.
    Crack slotted = crack;
    slotted.FillMaxIndex(2, 9);
    Crack read = slotted;
    ASSERT_TRUE(ReadWhole(BlockOf(slotted), read));
    EXPECT_EQ(read.m_nIndex[2], 0);
}

TEST(StrengthRecordsGolden, NormalStrengthReadsBackItsFieldsAndTubes) {
    const NormalStrength strength = GoldenNormalStrength(0);
    const NormalStrength back = ExpectGoldenBlock("normal", strength);
    const ElementNormalStrength element{GoldenNormalStrength(200), NormalStrength()};
    const ElementNormalStrength elementBack = ExpectGoldenBlock("normalelement", element);
    EnumSummaryStrength summary;
    summary.m_nCombID = 6;
    summary.m_Strength = GoldenNormalStrength(400);
    const EnumSummaryStrength summaryBack = ExpectGoldenBlock("summary", summary);
    if (golden_files::Writing()) return;
    EXPECT_TRUE(back == strength);
    EXPECT_TRUE(elementBack == element);
    EXPECT_EQ(summaryBack.m_nCombID, 6);
    EXPECT_TRUE(summaryBack.m_Strength == summary.m_Strength);
    // A record read into one that held tubes keeps only the tubes stored.
    NormalStrength held = GoldenNormalStrength(0);
    held.m_mapCapacityNy[99] = 1.0;
    held.m_mapEccentricity[99] = {1.0, 2.0, 3.0};
    ASSERT_TRUE(ReadWhole(golden_files::Golden("results-strengths/normal.block"), held));
    EXPECT_TRUE(held == strength);
}

TEST(StrengthRecordsGolden, ShearStrengthsReadBackTheirStoredFields) {
    const SectShearStrength sect = GoldenSectShear();
    const SectShearStrength sectBack = ExpectGoldenBlock("shear", sect);
    const CheckSectShearStrength check = GoldenCheckSectShear(0);
    ExpectGoldenBlock("checkshear", check);
    CheckPointShearStrength point(Value(90));
    point.m_Left = GoldenCheckSectShear(30);
    point.m_Right = GoldenCheckSectShear(60);
    ExpectGoldenBlock("checkpointshear", point);
    if (golden_files::Writing()) return;
    EXPECT_EQ(sectBack.m_dCrackRange[1], sect.m_dCrackRange[1]);
    EXPECT_EQ(sectBack.m_nResistCheck, 3u);
    EXPECT_EQ(sectBack.m_strDetailPath, sect.m_strDetailPath);
    // The fields the block does not hold keep what the record held.
    SectShearStrength held;
    held.m_bContinuous = true;
    held.m_DegreeAtMaxMoment.m_dDegree = 0.75;
    ASSERT_TRUE(ReadWhole(golden_files::Golden("results-strengths/shear.block"), held));
    EXPECT_TRUE(held.m_bContinuous);
    EXPECT_EQ(held.m_DegreeAtMaxMoment.m_dDegree, 0.75);
}

TEST(StrengthRecordsGolden, TorsionLengthwayShearAndHoopGapsReadBack) {
    const SectTorsionStrength torsion = GoldenTorsion();
    const SectTorsionStrength torsionBack = ExpectGoldenBlock("torsion", torsion);
    LengthwayShearSect slab;
    for (int kind = 0; kind < 3; ++kind) slab.AddRes(kind, Value(2 * kind), Value(2 * kind + 1));
    ExpectGoldenBlock("lengthwayshear", slab);
    VnHoopGapElement hoops;
    hoops.m_Left = {Value(1), Value(2)};
    hoops.m_Right = {Value(3), Value(4)};
    const VnHoopGapElement hoopsBack = ExpectGoldenBlock("hoopgap", hoops);
    if (golden_files::Writing()) return;
    EXPECT_EQ(hoopsBack.m_Right.m_dMaxGap, Value(4));
    EXPECT_EQ(hoopsBack.m_Left.m_dGap, Value(1));
    EXPECT_EQ(torsionBack.m_bStandardValue, 7u);
    EXPECT_EQ(torsionBack.m_dStrengthRatio, torsion.m_dStrengthRatio);
}

TEST(StrengthRecordsGolden, ExhaustiveBlocksReadBack) {
    const EnumCrackWidth crack = GoldenEnumCrack();
    const EnumCrackWidth crackBack = ExpectGoldenBlock("enumcrack", crack);
    const EnumNormalStrength normal = GoldenEnumNormal();
    const EnumNormalStrength normalBack = ExpectGoldenBlock("enumnormal", normal);
    if (golden_files::Writing()) return;
    EXPECT_TRUE(crackBack.m_CrackEnvelope[3].m_Crack == crack.m_CrackEnvelope[3].m_Crack);
    EXPECT_EQ(crackBack.m_mapCaseForce.size(), 2u);
    ASSERT_EQ(normalBack.m_vecStrength.size(), 2u);
    EXPECT_TRUE(normalBack.m_vecStrength[0].m_Strength == normal.m_vecStrength[0].m_Strength);
}

}  // namespace
