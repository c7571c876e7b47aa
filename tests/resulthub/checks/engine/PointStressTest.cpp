// The section checker's point stress: the option of the stress calculation
// in mm and MPa reaches the calculator in m and Pa, and its answer the
// stress vector and the assist stresses, on a 500 × 1000 mm rectangle
// (A 5.0e5 mm², Ix 4.166667e10 mm⁴, Iy 1.041667e10 mm⁴).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "modelkeeper/cases/VnLoadCase.h"
#include "platform/hostlink/HostLink.h"
#include "modelkeeper/cases/records/VnStressPoint.h"
#include "codes/rules/CVLGuiFanRule.h"
#include "platform/shapes/CVnPoint3D.h"
#include "resulthub/records/stresses/VnPointAssistStressAll.h"
#include "resulthub/checks/engine/CSectChecker.h"
#include "resulthub/checks/tendons/VnSectionTendon.h"
#include "resulthub/records/effects/VnWrapStageEffect.h"
#include "resulthub/stress/CVnStressPointSection.h"
#include "resulthub/stress/Stress.h"
#include "resulthub/vnelasticstress/VnStressCalcOption.h"
#include "resulthub/vnresulthub/CVnResultHub.h"
#include "support/CapturingSink.h"

namespace {

constexpr double PointStressTestE = 3.45e10;
constexpr double PointStressTestIx = 5.0e11 / 12.0;

// A main concrete point at (x, y) mm; at the neutral axis the upper half's
// first moment 500·500·250 mm³ and the width 500 mm.
Vn::VnStressPoint MainPoint(double x, double y) {
    Vn::VnStressPoint point(1, "P", 1);
    point.m_dY = x;
    point.m_dZ = y;
    point.m_dValue1 = PointStressTestE;
    point.m_MatInfo = VND_MatInfo("C50", VND_MAT_CONCRETE);
    point.EnableMain();
    point.m_pMainData->m_dData1 = 500.0 * 500.0 * 250.0;
    point.m_pMainData->m_dData2 = 0.0;
    point.m_pMainData->m_dData3 = 500.0;
    point.m_pMainData->m_dData4 = 1000.0;
    return point;
}

struct PointStressTestCase {
    Vn::VnStressPoint point = MainPoint(0.0, 0.0);
    CVnStressPointSection section;
    VnData::VnStressCalcOption option;

    PointStressTestCase() {
        VnData::SectionPropBase whole;
        whole.p0 = 5.0e5;
        whole.p3 = PointStressTestIx;
        whole.p4 = 1.25e11 / 12.0;
        option.m_SectionProperty.SetSectionProp(true, whole);
        option.m_dSectionE = PointStressTestE;
        option.m_pPoint = &point;
        option.m_pPointSection = &section;
    }

    bool Run(VnData::Stress& stress, VnData::VnPointAssistStressAll& assist) {
        CSectChecker checker;
        return checker.GetPointStress(option, stress, assist);
    }
};

TEST(SectCheckerPointStress, SectionForcesGiveTheGirderStresses) {
    struct Row {
        const char* what;
        double x, y;
        VnData::Force force;
        double sigma, tau;
    };
    VnData::Force sagging;
    sagging[4] = 6.5e5;  // 13 kN/m over 20 m: 13·20²/8 kN·m
    VnData::Force shear;
    shear[2] = 1.3e5;
    VnData::Force lateral;
    lateral[5] = 1.0e5;
    VnData::Force compression;
    compression[0] = 2.0e6;
    // 6.5e5 N·m·0.5 m/(4.1667e-2 m⁴) = 7.8e6 Pa; 1.5·1.3e5/(0.5·1.0) =
    // 3.9e5 Pa; 1e5·0.25/(1.0417e-2) = 2.4e6 Pa on the stretched right.
    const Row rows[] = {
        {"top", 0.0, 500.0, sagging, 7.8e6, 0.0},
        {"bottom", 0.0, -500.0, sagging, -7.8e6, 0.0},
        {"neutral axis", 0.0, 0.0, shear, 0.0, 3.9e5},
        {"right edge", 250.0, 0.0, lateral, -2.4e6, 0.0},
        {"left edge", -250.0, 0.0, lateral, 2.4e6, 0.0},
        {"compression", 0.0, 500.0, compression, 4.0e6, 0.0},
    };
    for (const Row& row : rows) {
        PointStressTestCase run;
        run.point.m_dY = row.x;
        run.point.m_dZ = row.y;
        run.option.m_Force = row.force;
        VnData::Stress stress;
        VnData::VnPointAssistStressAll assist;
        ASSERT_TRUE(run.Run(stress, assist)) << row.what;
        ASSERT_TRUE(stress.IsFullData()) << row.what;
        EXPECT_NEAR(stress.SigmaX(), row.sigma, 1.0) << row.what;
        EXPECT_NEAR(stress.TaoZX(), row.tau, 1e-3) << row.what;
    }
}

// The frame's forces act at its axis, the gross centroid; the section's
// properties and the point's coordinates are the net (or transformed)
// section's, whose centroid lies off that axis: the axial force's moment
// about the centroid joins the end moments.
TEST(SectCheckerPointStress, TheAxialForceActsAtTheFrameAxisOffTheCentroid) {
    struct Row {
        const char* what;
        double x, y;  // the point from the section's centroid, mm
        double area, inertiaY, inertiaZ;  // mm², mm⁴
        double axial, moment, lateral;  // N, and MY, MZ in N·m
        double axisX, axisY;  // the frame's axis from the centroid, mm
        double sigma;  // Pa
    };
    // The 1000 × 2000 girder at mid-span at transfer, two ducts (2·π·40² =
    // 10053 mm²) 150 mm above the soffit, open: An = 2 − 0.010053 =
    // 1.989947 m², its centroid 0.010053·0.85/1.989947 = 4.294 mm above the
    // gross one, In = 2/3 + 2·0.004294² − 0.010053·0.854294² = 0.659367 m⁴.
    // N = P = 2·980e-6·1317.035e6 = 2581.389 kN level; the frame's moment
    // about the gross centroid 52·30²/8 − 2581.389·0.85 = 3655.820 kN·m;
    // about the net centroid 3655.820 − 2581.389·0.004294 = 3644.735 kN·m.
    // Top (+995.706 mm): 2581.389/1.989947 + 3644.735·0.995706/0.659367 =
    // 1297.215 + 5503.894 = 6801.11 kPa (6817.85 kPa about the gross axis);
    // bottom (−1004.294 mm): 1297.215 − 5551.366 = −4254.15 kPa.
    // The 500 × 1000 rectangle with the axis 100 mm along x, which runs
    // against the local y: 2e6 N compressing the side it sits on, at
    // x = ±250 mm: 2e6/0.5 ± 2e6·0.1·0.25/1.041667e-2 = 4.0e6 ± 4.8e6 Pa.
    const double girderArea = 1.989947e6, girderIy = 0.659367e12, girderIz = 1.6e12;
    const Row rows[] = {
        {"girder top", 0.0, 995.706, girderArea, girderIy, girderIz, 2581.389e3, 3655.820e3, 0.0, 0.0, -4.294,
         6801.11e3},
        {"girder bottom", 0.0, -1004.294, girderArea, girderIy, girderIz, 2581.389e3, 3655.820e3, 0.0, 0.0, -4.294,
         -4254.15e3},
        {"axis on the right, right edge", 250.0, 0.0, 5.0e5, PointStressTestIx, 1.25e11 / 12.0, 2.0e6, 0.0, 0.0,
         100.0, 0.0, 8.8e6},
        {"axis on the right, left edge", -250.0, 0.0, 5.0e5, PointStressTestIx, 1.25e11 / 12.0, 2.0e6, 0.0, 0.0,
         100.0, 0.0, -0.8e6},
    };
    for (const Row& row : rows) {
        PointStressTestCase run;
        VnData::SectionPropBase net;
        net.p0 = row.area;
        net.p3 = row.inertiaY;
        net.p4 = row.inertiaZ;
        run.option.m_SectionProperty.SetSectionProp(true, net);
        run.point.m_dY = row.x;
        run.point.m_dZ = row.y;
        run.option.m_Force[0] = row.axial;
        run.option.m_Force[4] = row.moment;
        run.option.m_Force[5] = row.lateral;
        run.option.m_dForceAxisX = row.axisX;
        run.option.m_dForceAxisY = row.axisY;
        VnData::Stress stress;
        VnData::VnPointAssistStressAll assist;
        ASSERT_TRUE(run.Run(stress, assist)) << row.what;
        EXPECT_NEAR(stress.SigmaX(), row.sigma, 20.0) << row.what;
    }
}

TEST(SectCheckerPointStress, TheShearStressMomentReplacesTheBendingOneForTauZx) {
    PointStressTestCase run;
    run.option.m_Force[2] = 1.3e5;
    run.option.m_SectionProperty.m_dShearIx = 2.0 * PointStressTestIx;
    VnData::Stress stress;
    VnData::VnPointAssistStressAll assist;
    ASSERT_TRUE(run.Run(stress, assist));
    EXPECT_NEAR(stress.TaoZX(), 1.95e5, 1e-3);
}

// The second pass takes only τzx: half the moment for it doubles τzx and
// leaves the first pass's other components and answer.
TEST(SectCheckerPointStress, TheSecondPassChangesTauZxAlone) {
    VnData::Stress first, second;
    for (const double inertia : {PointStressTestIx, 0.5 * PointStressTestIx}) {
        PointStressTestCase run;
        run.point.m_dZ = 250.0;
        run.option.m_Force[2] = 1.3e5;
        run.option.m_Force[4] = 6.5e5;
        run.option.m_Force[5] = 1.0e5;
        run.option.m_SectionProperty.m_dShearIx = inertia;
        VnData::VnPointAssistStressAll assist;
        ASSERT_TRUE(run.Run(inertia == PointStressTestIx ? first : second, assist));
    }
    EXPECT_NE(first.TaoZX(), 0.0);
    EXPECT_NEAR(second.TaoZX(), 2.0 * first.TaoZX(), 1e-6);
    EXPECT_EQ(second.SigmaX(), first.SigmaX());
    EXPECT_EQ(second.SigmaY(), first.SigmaY());
    EXPECT_EQ(second.SigmaZ(), first.SigmaZ());
    EXPECT_EQ(second.TaoXY(), first.TaoXY());
    EXPECT_EQ(second.TaoYZ(), first.TaoYZ());
}

// With the detail switch the checker prints what it hands over and, after
// the first pass, what it got: in the XML-like form with the section
// parameters as plain lines between their tags, or in the plain form.
TEST(SectCheckerPointStress, DetailOfInputAndResult) {
    const struct {
        int format;
        std::vector<CString> lines;
    } rows[] = {
        {1,
         {"<内力 FX=\"0\" FY=\"0\" FZ=\"0\" MX=\"0\" MY=\"650000\" MZ=\"0\"/>\n", "<截面参数>\n",
          "<z>0.500000</z>\n", "<by>0.500000</by>\n", "</截面参数>\n", "<应力>\n", "<σx>7.8E+06</σx>\n",
          "<σx_自应力>0.000000</σx_自应力>\n", "</应力>\n"}},
        {0, {"\nEF:\n", "MY:650000.000000\n", "\nSP:\n", "z:0.500000\n", "\nResult:\n", "sigmaY:0.000000\n"}},
    };
    for (const auto& row : rows) {
        CapturingSink sink;
        CVnResultHub::ThreadReportFormat format(row.format);
        PointStressTestCase run;
        run.point.m_dZ = 500.0;
        run.option.m_Force[4] = 6.5e5;
        CSectChecker checker;
        checker.m_bDetail = true;
        VnData::Stress stress;
        VnData::VnPointAssistStressAll assist;
        ASSERT_TRUE(checker.GetPointStress(run.option, stress, assist));
        const std::vector<CString> texts = sink.Texts(hostlink::kMessageInformation);
        for (const CString& line : row.lines)
            EXPECT_NE(std::find(texts.begin(), texts.end(), line), texts.end()) << row.format << line;
    }
}

TEST(SectCheckerPointStress, OtherPointsGetTheNormalStressAlone) {
    PointStressTestCase run;
    run.point.m_pMainData.reset();
    run.point.m_nFlags = 0;
    run.point.m_dZ = 500.0;
    run.option.m_Force[2] = 1.3e5;
    run.option.m_Force[4] = 6.5e5;
    VnData::Stress stress(true);
    VnData::VnPointAssistStressAll assist;
    ASSERT_TRUE(run.Run(stress, assist));
    EXPECT_FALSE(stress.IsFullData());
    EXPECT_NEAR(stress.SigmaX(), 7.8e6, 1.0);
}

TEST(SectCheckerPointStress, SelfStrainAndTorsionReachTheAssistStresses) {
    PointStressTestCase run;
    run.option.m_dSelfStrain = -1e-4;
    run.option.m_Force[3] = 1000.0;
    run.point.m_pMainData->m_dTorsionFactor1 = 2.0;
    run.point.m_pMainData->m_dTorsionFactor2 = 3.0;
    VnData::Stress stress;
    VnData::VnPointAssistStressAll assist;
    ASSERT_TRUE(run.Run(stress, assist));
    // 3.45e10·(-1e-4) = -3.45e6; the coefficients are negated: τ = -k·MX.
    EXPECT_NEAR(assist.m_Self.m_dStress, -3.45e6, 1e-6);
    EXPECT_NEAR(stress.SigmaX(), -3.45e6, 1e-6);
    EXPECT_EQ(assist.m_Torsion.m_dTx, -2000.0);
    EXPECT_EQ(assist.m_Torsion.m_dTy, -3000.0);
    EXPECT_EQ(stress.TaoXY(), -2000.0);
    EXPECT_EQ(stress.TaoZX(), -3000.0);

    run.option.m_bTorsion = false;
    VnData::Stress plain;
    VnData::VnPointAssistStressAll none;
    ASSERT_TRUE(run.Run(plain, none));
    EXPECT_EQ(plain.TaoXY(), 0.0);
    EXPECT_EQ(none.m_Torsion.m_dTx, 0.0);
}

TEST(SectCheckerPointStress, VerticalPrestressSpreadsOverTheWidthAndTurnsAtTheRightEnd) {
    // Two legs of 500 mm² at 500 mm and 600 MPa over the 500 mm width:
    // 0.6·2·6e8·5e-4/(0.5·0.5) = 1.44e6 Pa; the railway codes take the
    // whole prestress, 1.0·2·6e8·5e-4/(0.5·0.5) = 2.4e6 Pa.
    VnData::VnElementSectTendon layout;
    Vn::SectionTendon tendon;
    tendon.m_nLegs = 2;
    tendon.m_dArea = 500.0;
    tendon.m_dSpacing = 500.0;
    CopySectionTendon(layout.m_Left, true, tendon);
    CopySectionTendon(layout.m_Right, true, tendon);
    CVnResultHub railway;
    railway.ResetGuiFan(GetVLGuiFanRule()->GetGuiFan("2018铁路极限状态法规范"));
    ASSERT_TRUE(railway.IsRailwayCode());
    struct Row {
        const char* what;
        bool left;
        double width;
        const CVnResultHub* hub;
        double sigmaZ;
    };
    const Row rows[] = {{"left end", true, 500.0, nullptr, 1.44e6},
                        {"right end", false, 500.0, nullptr, -1.44e6},
                        {"a width below 3 mm", true, 2.0, nullptr, 0.0},
                        {"railway code, left end", true, 500.0, &railway, 2.4e6},
                        {"railway code, right end", false, 500.0, &railway, -2.4e6}};
    for (const Row& row : rows) {
        PointStressTestCase run;
        run.option.m_pResultHub = row.hub;
        run.section.SetVerticalTendonLayout(&layout);
        run.point.m_pMainData->m_dData3 = row.width;
        run.option.m_bVerticalTendon = true;
        run.option.m_bLeft = row.left;
        run.option.m_dVerTendonStress1 = 600.0;
        VnData::Stress stress;
        VnData::VnPointAssistStressAll assist;
        ASSERT_TRUE(run.Run(stress, assist)) << row.what;
        EXPECT_NEAR(stress.SigmaZ(), row.sigmaZ, 1e-3) << row.what;
    }
}

// The warping normal stress σω = B·ω / Iω with each value in the unit the
// stress calculation fills it: Iω the full section's warping constant in
// mm⁶ as the section properties keep it, ω the point's sectorial
// coordinate in m² as the section engine gives it at a point, B the end's
// bimoment D in N·m² as the result file holds it.
//   Iω = 1.0e12 mm⁶ = 1.0e12·1e-18 m⁶ = 1.0e-6 m⁶
//   ω  = 5.0e4 mm²  = 5.0e4·1e-6 m²   = 0.05 m²
//   B  = 10 kN·m²   = 1.0e4 N·m²
//   σω = 1.0e4·0.05 / 1.0e-6 = 5.0e8 Pa (500 MPa), compression where
//   B·ω > 0; it is kept apart from σx, which the bending alone gives.
TEST(SectCheckerPointStress, WarpingStressTakesTheUnitsTheStressCalculationFills) {
    PointStressTestCase run;
    run.point.m_dZ = 500.0;
    run.option.m_Force[4] = 6.5e5;
    run.section.m_dEleMatE = PointStressTestE;
    run.section.m_SectionProp[0] = run.option.m_SectionProperty;
    run.section.m_SectionProp[0].m_vecSectProp[0].p8 = 1.0e12;
    run.point.SetExtData(0.05, 0.0, 0.0, 0.0, 0.0);
    VnData::VnWrapSectEffect end;
    end.D = 1.0e4;

    VnData::VnStressCalcOption& option = run.option;
    option.m_SectionProperty = run.section.m_SectionProp[0];
    option.m_dSectionE = run.section.m_dEleMatE;
    auto& ext = option.m_PointExtData;
    option.m_bWarping = run.point.GetExtData(ext[0], ext[1], ext[2], ext[3], ext[4]);
    ASSERT_TRUE(option.m_bWarping);
    option.m_dWarpingConstant = run.section.GetFullIw();
    option.m_WarpingEffect = {end.D, end.D1, end.D2, end.D3};

    VnData::Stress stress;
    VnData::VnPointAssistStressAll assist;
    ASSERT_TRUE(run.Run(stress, assist));
    EXPECT_NEAR(assist.m_Wrap.sigma, 5.0e8, 1.0);
    EXPECT_NEAR(stress.SigmaX(), 7.8e6, 1.0);
}

TEST(SectCheckerPointStress, ARefusedSectionLeavesTheStressAsItWas) {
    PointStressTestCase run;
    run.option.m_SectionProperty.m_vecSectProp[0].p0 = 0.0;
    VnData::Stress stress;
    stress.SigmaX() = 5.0;
    VnData::VnPointAssistStressAll assist;
    EXPECT_FALSE(run.Run(stress, assist));
    EXPECT_FALSE(stress.IsFullData());
    EXPECT_EQ(stress.SigmaX(), 5.0);
}

TEST(SectCheckerPointStress, SelfStrainNeedsThePostProcessor) {
    CapturingSink sink;
    CSectChecker checker;
    double strain = 7.0;
    EXPECT_FALSE(checker.GetPointSelfStrain(false, "", Vn::LoadCase(), 1, Vn::VnStressPoint(), CVnPoint3D(), strain));
    EXPECT_EQ(strain, 7.0);
}

}  // namespace
