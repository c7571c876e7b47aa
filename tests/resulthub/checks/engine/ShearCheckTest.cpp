// The shear strength through the checker on the hand-worked C30 beam:
//
// Vcs = 0.45e-3·300·550·√((2 + 0.6·1.19)·5.4772·0.0034907·330) = 307.25 kN,
// upper 0.51e-3·5.4772·300·550 = 460.91 kN, lower 0.5e-3·1.39·300·550 =
// 114.675 kN; under V = 250 kN the safety factor is 307.25 / 250 = 1.229.
// As a cap beam of l/h = 3.5: Vu = 0.5e-4·(14 − 3.5)·300·550·√(…) =
// 358.46 kN, upper 0.33e-4·(3.5 + 10.3)·5.4772·300·550 = 411.56 kN.
#include <gtest/gtest.h>

#include <numbers>
#include <utility>
#include <vector>

#include "modelkeeper/cases/VnMessage.h"
#include "platform/hostlink/HostLink.h"
#include "codes/rules/CGuiFanP0.h"
#include "resulthub/records/strengths/ShearStrength.h"
#include "resulthub/records/strengths/StrengthCalcOptions.h"
#include "resulthub/checks/engine/ShearTorsionCheckFixture.h"
#include "support/models/SeismicGirder.h"

namespace {

struct ShearCheckCase : ShearCheckFixture {
    ShearCheckCase() {
        option.m_Force[2] = 2.5e5;  // Qz, N
        option.m_Force[4] = 1.0e5;  // My, N·m: the bottom in tension
        option.m_dCoef[0] = 1.0;
        option.m_dCoef[1] = 1.0;
        option.m_dCoef[2] = 1.0;
        option.m_nElement = -7;
        option.m_nCodeID = GuiFanConst::CAL_JTG_3362_2018;
        strength.m_dMaxShearInCrack = 2.5e5;
    }

    VnData::SectShearCalcOption option;
    VnData::SectShearStrength strength;
};

TEST(ShearCheck, BeamByBothHighwayEditions) {
    for (auto code : {GuiFanConst::CAL_JTG_3362_2018, GuiFanConst::CAL_JTG_D62_2004}) {
        ShearCheckCase c;
        c.option.m_nCodeID = code;
        ASSERT_TRUE(c.checker.GetSectShear(&c.section, c.option, c.strength)) << code;
        EXPECT_TRUE(c.strength.m_bValid) << code;
        EXPECT_NEAR(c.strength.m_dUltimate, 3.0725e5, 30.0) << code;
        EXPECT_NEAR(c.strength.m_dConcreteStirrup, 3.0725e5, 30.0) << code;
        EXPECT_NEAR(c.strength.m_dUpperLimit, 4.6091e5, 30.0) << code;
        EXPECT_NEAR(c.strength.m_dLowerLimit, 1.14675e5, 30.0) << code;
        EXPECT_EQ(c.strength.m_nUpperCheck, 1u) << code;
        EXPECT_EQ(c.strength.m_nResistCheck, 1u) << code;
        EXPECT_EQ(c.strength.m_nLowerCheck, 0u) << code;
        EXPECT_NEAR(c.strength.m_dSafety, 1.229, 1e-3) << code;
    }
}

// The 2018 limits take the sign of the largest shear in the crack; a cap
// beam takes the deep-beam clauses unless it is a cantilever.
TEST(ShearCheck, LimitSignsAndCapBeams) {
    ShearCheckCase negative;
    negative.option.m_Force[2] = -2.5e5;
    negative.strength.m_dMaxShearInCrack = -2.5e5;
    ASSERT_TRUE(negative.checker.GetSectShear(&negative.section, negative.option, negative.strength));
    EXPECT_NEAR(negative.strength.m_dUltimate, -3.0725e5, 30.0);
    EXPECT_NEAR(negative.strength.m_dUpperLimit, -4.6091e5, 30.0);
    EXPECT_NEAR(negative.strength.m_dLowerLimit, -1.14675e5, 30.0);
    EXPECT_NEAR(negative.strength.m_dSafety, 1.229, 1e-3);

    const struct {
        bool cantilever;
        double resistance, upper;
    } rows[] = {{false, 3.5846e5, 4.1156e5}, {true, 3.0725e5, 4.6091e5}};
    for (const auto& row : rows) {
        ShearCheckCase cap;
        cap.option.m_bCapBeam = true;
        cap.option.m_bCantilever = row.cantilever;
        cap.option.m_dSpan = 2.1;
        cap.option.m_dSectionHeight = 600;
        ASSERT_TRUE(cap.checker.GetSectShear(&cap.section, cap.option, cap.strength));
        EXPECT_NEAR(cap.strength.m_dUltimate, row.resistance, 30.0) << row.cantilever;
        EXPECT_NEAR(cap.strength.m_dUpperLimit, row.upper, 30.0) << row.cantilever;
    }
}

// An edition whose shear the engines do not carry warns, clears what an
// earlier check left and leaves the record invalid; a highway edition
// without engine computes nothing.
TEST(ShearCheck, EditionsWithoutResult) {
    for (auto code : {GuiFanConst::CAL_QCR_9300_2018, GuiFanConst::CAL_TB_10002_3_2005, GuiFanConst::CAL_JTJ_023_85}) {
        ShearCheckCase c;
        c.option.m_nCodeID = code;
        c.strength.m_dUltimate = c.strength.m_dUpperLimit = c.strength.m_dConcreteStirrup = 1.0;
        c.strength.m_nResistCheck = c.strength.m_nUpperCheck = 1;
        c.strength.m_bValid = true;
        EXPECT_FALSE(c.checker.GetSectShear(&c.section, c.option, c.strength)) << code;
        EXPECT_TRUE(c.sink.Contains(hostlink::kMessageWarning, "单元[7]左截面抗剪计算: 本规范的该项计算未收录")) << code;
        EXPECT_FALSE(c.strength.m_bValid) << code;
        EXPECT_EQ(c.strength.m_dUltimate, 0.0) << code;
        EXPECT_EQ(c.strength.m_dUpperLimit, 0.0) << code;
        EXPECT_EQ(c.strength.m_dConcreteStirrup, 0.0) << code;
        EXPECT_EQ(c.strength.m_nResistCheck, 0u) << code;
        EXPECT_EQ(c.strength.m_nUpperCheck, 0u) << code;
    }
    ShearCheckCase other;
    other.option.m_nCodeID = 16;
    EXPECT_FALSE(other.checker.GetSectShear(&other.section, other.option, other.strength));
    EXPECT_FALSE(other.strength.m_bValid);
    EXPECT_TRUE(other.sink.Texts(hostlink::kMessageWarning).empty());

    // A section that cannot be handed to the engine (here one without its
    // properties) is left unchecked, never a checked section of zero
    // resistance, and so is a missing one.
    ShearCheckCase bare;
    bare.section = CVnCheckSection();
    bare.strength.m_dUltimate = bare.strength.m_dUpperLimit = 1.0;
    bare.strength.m_nResistCheck = bare.strength.m_nUpperCheck = 1;
    bare.strength.m_bValid = true;
    EXPECT_FALSE(bare.checker.GetSectShear(&bare.section, bare.option, bare.strength));
    EXPECT_FALSE(bare.strength.m_bValid);
    EXPECT_EQ(bare.strength.m_dUltimate, 0.0);
    EXPECT_EQ(bare.strength.m_nResistCheck, 0u);
    EXPECT_FALSE(bare.sink.Texts(hostlink::kMessageWarning).empty());
    ShearCheckCase none;
    none.strength.m_bValid = true;
    EXPECT_FALSE(none.checker.GetSectShear(nullptr, none.option, none.strength));
    EXPECT_FALSE(none.strength.m_bValid);
}

// A column takes α1 = 0.9 whatever the option says: Vcs = 0.9·307.25 kN.
// The least web width of 250 mm lowers the 2018 upper limit to
// 0.51e-3·5.4772·250·550 = 384.09 kN, unless the code's switch leaves it out.
TEST(ShearCheck, ColumnsAndLeastWebWidth) {
    for (auto code : {GuiFanConst::CAL_JTG_3362_2018, GuiFanConst::CAL_JTG_D62_2004}) {
        ShearCheckCase column;
        column.option.m_nCodeID = code;
        column.checker.m_bVertical = true;
        ASSERT_TRUE(column.checker.GetSectShear(&column.section, column.option, column.strength)) << code;
        EXPECT_NEAR(column.strength.m_dConcreteStirrup, 0.9 * 3.0725e5, 30.0) << code;
    }
    // A column by the force type of its element's component, a beam not.
    for (const char* forceType : {"柱构件", "梁构件"}) {
        SeismicGirder girder("墩", {0, 3000});
        auto* pier = static_cast<CVND_CurveComponent*>(girder.m_model.m_ComponentTable.GetComponent("墩", 1)->GetComponent());
        pier->m_General.m_strForceType = forceType;
        ShearCheckCase element;
        element.option.m_pElement = girder.m_pStage->GetFemElement(SeismicGirder::kElementIdBase + 1);
        ASSERT_NE(element.option.m_pElement, nullptr);
        ASSERT_TRUE(element.checker.GetSectShear(&element.section, element.option, element.strength)) << forceType;
        const bool column = CString(forceType) == "柱构件";
        EXPECT_NEAR(element.strength.m_dConcreteStirrup, (column ? 0.9 : 1.0) * 3.0725e5, 30.0) << forceType;
    }
    for (int ignored : {0, 1}) {
        ShearCheckCase narrow;
        narrow.option.m_dBmin = 250;
        // The code belongs to the library that every test shares: the switch
        // is put back after the check.
        int& setting = narrow.checker.GetGuiFan()->m_SectCheck.m_nShearIgnoreMinimumSize;
        const int kept = std::exchange(setting, ignored);
        const bool checked = narrow.checker.GetSectShear(&narrow.section, narrow.option, narrow.strength);
        setting = kept;
        ASSERT_TRUE(checked) << ignored;
        EXPECT_NEAR(narrow.strength.m_dUpperLimit, ignored ? 4.6091e5 : 3.8409e5, 30.0) << ignored;
        EXPECT_NEAR(narrow.strength.m_dUltimate, 3.0725e5, 30.0) << ignored;
    }
}

// The detail report tells the column's α1, the least sizes and, for Q/CR
// 9300-2018, the prestress degree that the check was given, in the form of
// the report.
TEST(ShearCheck, DetailReportOfTheInputs) {
    const struct {
        int xml;
        GuiFanConst::ECalType code;
        std::vector<CString> parts;
    } rows[] = {
        {1, GuiFanConst::CAL_JTG_3362_2018,
         {"<异号弯矩影响系数值修改A1>0.9</异号弯矩影响系数值修改A1>\n", "<bmin>0.25m</bmin>\n", "<h0min>0m</h0min>\n"}},
        {0, GuiFanConst::CAL_JTG_3362_2018,
         {"计入弯起钢筋>=0.4: 否\n", "是否为悬臂: 否\n", "柱构件: 异号弯矩影响系数值修改成0.9\n", "bmin=0.25m\n"}},
        {1, GuiFanConst::CAL_QCR_9300_2018,
         {"<预应力度λ>0.8</预应力度λ>\n", "<预应力度计算 类型=\"简支梁\">\n", "<单元>3</单元>\n", "<位置>右截面</位置>\n",
          "<预应力度>0.7</预应力度>\n", "<弯矩>5000</弯矩>\n", "<应力组合>C1</应力组合>\n", "</预应力度计算>\n"}},
    };
    // Each print stands on a line of its own.
    for (const auto& row : rows) {
        ShearCheckCase c;
        c.checker.m_bDetail = true;
        c.checker.m_bVertical = true;
        c.option.m_nCodeID = row.code;
        c.option.m_dBmin = 250;
        c.option.m_dPrestressDegree = 0.8;
        c.strength.m_DegreeAtMaxMoment = {3, false, 0.7, 5000, "C1"};
        const CVnResultHub::ThreadReportFormat form(row.xml);
        VnMsgFileDirect capture;
        c.checker.GetSectShear(&c.section, c.option, c.strength);
        for (const CString& part : row.parts) EXPECT_NE(capture.m_strOutputText.Find(part), -1) << part.GetString();
    }
}

// Each tendon counts once in 5.2.9's ratio P = 100·(Ap + As)/(b·h0), from
// the normal section, and a tendon bent where the crack crosses it resists
// as Apb in Vpb only: the clause keeps Apb apart from the Ap of ρ (read so,
// the conservative way, as the text does not put Apb into ρ). Tendon 2 of
// the normal section, 7 strands of 140 mm² (980 mm², fpd 1260 MPa), lies at
// the bars' 50 mm, so h0 stays 550 mm. With ρsv·fsv = 0.0034907·330 MPa:
//   tendon 2 straight: P = 100·(1963.50 + 980)/(300·550) = 1.78394,
//     Vcs = 0.45e-3·300·550·√((2 + 0.6·1.78394)·5.4772·1.15192) = 326.80 kN;
//   a straight tendon 9 crossing the crack, not through the section, adds
//     nothing (counted from the crack too it made P 2.37788, 345.24 kN);
//   tendon 2 bent at 10° where the crack crosses it: P = 1.19000, Vcs =
//     307.25 kN, Vpb = 0.75e-3·1260·980·sin 10° = 160.82 kN, Vu = 468.07 kN;
//   five tendons through the section: P = 100·(1963.50 + 4900)/(300·550)
//     = 4.15970 > 2.5 counts 2.5, Vcs = 0.45e-3·300·550·√((2 + 1.5)·
//     5.4772·1.15192) = 348.92 kN.
TEST(ShearCheck, EachTendonCountsOnceInTheRatioAndABentOneInVpbOnly) {
    const auto crossing = [](int id, bool bent) {
        Vn::VnSteelTendonInfo item;
        item.m_nKind = id;
        item.m_strMaterial = "钢绞线d=15.2_fpk=1860";
        item.m_nIndex = SectionFillTendonMaterial;
        item.m_dArea = 980;
        item.m_nValue = 1;
        item.m_Pos = CVnPoint2D(0, 50);
        item.m_bBent = bent ? 1 : 0;
        item.m_dAngle = bent ? 10.0 * std::numbers::pi / 180.0 : 0.0;
        return item;
    };
    const struct {
        const char* what;
        int normalTendons;
        std::vector<Vn::VnSteelTendonInfo> crossing;
        double concrete, bent;
    } rows[] = {
        {"straight through the section and the crack", 1, {crossing(2, false)}, 3.2680e5, 0.0},
        {"a straight tendon only in the crack", 1, {crossing(9, false)}, 3.2680e5, 0.0},
        {"bent at the crack", 1, {crossing(2, true)}, 3.0725e5, 1.6082e5},
        {"P over 2.5", 5, {}, 3.4892e5, 0.0},
    };
    for (const auto& row : rows) {
        ShearCheckCase c;
        for (int id = 2; id < 2 + row.normalTendons; ++id) c.section.m_vecTendons.push_back(SectionFillTendon(id, 0, 50, 3));
        c.section.m_vecSteelTendonInfo = row.crossing;
        ASSERT_TRUE(c.checker.GetSectShear(&c.section, c.option, c.strength)) << row.what;
        EXPECT_NEAR(c.strength.m_dConcreteStirrup, row.concrete, 30.0) << row.what;
        EXPECT_NEAR(c.strength.m_dBentTendon, row.bent, 30.0) << row.what;
        EXPECT_NEAR(c.strength.m_dUltimate, row.concrete + row.bent, 60.0) << row.what;
    }
}

// Turned into the XOY plane the check takes Qy and Mz. The fixture lumps
// each row of bars on the vertical axis, which turned is the centroid line
// and holds no tension steel; here the rows stand 100 mm either side of it:
// 2Φ25 and 1Φ16 (1182.81 mm²) on each side, 250 mm from the far edge of
// the 300 depth, so h0 = 250 mm, b = 600 mm, P = 100·1182.81/(600·250) =
// 0.78854, ρsv·fsv = 157.08/(600·150)·330 = 0.57596 MPa and Vcs =
// 0.45e-3·600·250·√((2 + 0.6·0.78854)·5.4772·0.57596) = 188.54 kN, upper
// 0.51e-3·5.4772·600·250 = 419.01 kN, lower 0.5e-3·1.39·600·250 = 104.25 kN.
TEST(ShearCheck, HorizontalPlaneTakesQyAndMz) {
    ShearCheckCase c;
    c.option.m_bXOZ = false;
    c.option.m_Force[1] = 2.5e5;
    c.option.m_Force[5] = 1.0e5;
    c.option.m_Force[2] = 0.0;
    c.option.m_Force[4] = 0.0;
    c.section.m_vecHoopSteel[0][0].m_nOption = 0;  // legs along y, across the unturned section
    std::vector<Vn::VnBar> bars;
    for (double x : {-100.0, 100.0}) {
        for (Vn::VnBar bar : c.section.m_vecBars) {
            bar.m_Pos.x = x;
            bar.m_nCount /= 2;
            bar.m_nID = static_cast<int>(bars.size()) + 1;
            bars.push_back(bar);
        }
    }
    c.section.m_vecBars = bars;
    ASSERT_TRUE(c.checker.GetSectShear(&c.section, c.option, c.strength));
    EXPECT_NEAR(c.strength.m_dUltimate, 1.8854e5, 30.0);
    EXPECT_NEAR(c.strength.m_dUpperLimit, 4.1901e5, 30.0);
    EXPECT_NEAR(c.strength.m_dLowerLimit, 1.0425e5, 30.0);
    EXPECT_NEAR(c.strength.m_dSafety, c.strength.m_dUltimate / 2.5e5, 1e-9);
}

TEST(ShearCalcOption, SafeFactorAndSlenderness) {
    const struct {
        bool xoz;
        double qy, qz;
        unsigned lowerCheck;
        double factor;
    } rows[] = {
        {true, 0, -1, 0, 100}, {true, 0, -2, 0, 75}, {true, 0, 0, 0, 100},
        {false, 3, -2, 0, 50},  // the XOY plane divides by Qy
        {true, 0, -2, 1, 100},  // under the lower limit
    };
    for (const auto& row : rows) {
        VnData::SectShearCalcOption option;
        option.m_bXOZ = row.xoz;
        option.m_Force[1] = row.qy;
        option.m_Force[2] = row.qz;
        VnData::SectShearStrength strength;
        strength.m_dUltimate = 150;
        strength.m_nLowerCheck = row.lowerCheck;
        option.CalcSafeFactor(strength);
        EXPECT_DOUBLE_EQ(strength.m_dSafety, row.factor) << row.qy << " " << row.qz;
    }

    VnData::SectShearCalcOption cap;
    cap.m_bCapBeam = true;
    cap.m_dSpan = 12.0;
    cap.m_dSectionHeight = 1500.0;
    EXPECT_DOUBLE_EQ(cap.GetSlenderRation(), 8.0);
    cap.m_bCantilever = true;
    EXPECT_EQ(cap.GetSlenderRation(), 0.0);
    VnData::SectShearCalcOption beam = cap;
    beam.m_bCapBeam = beam.m_bCantilever = false;
    EXPECT_EQ(beam.GetSlenderRation(), 0.0);
}

}  // namespace
