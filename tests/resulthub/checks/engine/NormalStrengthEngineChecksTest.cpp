// The highway normal-strength checks on the section engines: a reinforced
// rectangle's resistances, compression zone and crack moments in one plane,
// and the moments of a column with amplified eccentricity.
#include <gtest/gtest.h>

#include "codes/rules/CGuiFanP0.h"
#include "resulthub/records/strengths/NormalStrength.h"
#include "resulthub/records/strengths/NormalStrengthOption.h"
#include "resulthub/results/forces/Force.h"
#include "SectionFillFixture.h"

namespace {

constexpr int EngineChecksBar25 = 11;
constexpr int EngineChecksBar16 = 12;

// 300 x 600 C30 with 4 Φ25 HRB400 50 mm above the bottom (1963.5 mm²) and
// 2 Φ16 40 mm below the top (402.1 mm²).
struct EngineBeamFixture : SectionFillFixture {
    EngineBeamFixture() {
        auto* concrete = dynamic_cast<CVND_Concrete*>(model.m_Material.GetMaterial(1));
        concrete->SetGuifanName("C30");
        concrete->m_fR = 30;
        concrete->m_fFcd = 13.8;
        concrete->m_fFck = 20.1;
        concrete->m_fFtd = 1.39;
        concrete->m_fFtk = 2.01;
        concrete->m_fE = 30000;
        for (const auto& [type, diameter] : {std::pair{EngineChecksBar25, 25.0}, std::pair{EngineChecksBar16, 16.0}}) {
            Vn::VnLongitudinalSteel& bar = hub.m_Tables.m_mapBar[type];
            bar = hub.m_Tables.m_mapBar[SectionFillBarMaterial];
            bar.m_dDiameter = diameter;
        }
        section.m_vecBars = {SectionFillBar(1, 50, 4), SectionFillBar(2, 560, 2)};
        section.m_vecBars[0].m_nMatID = EngineChecksBar25;
        section.m_vecBars[1].m_nMatID = EngineChecksBar16;
        option.m_nCodeType = GuiFanConst::CAL_JTG_3362_2018;
        option.m_nSwitch[0] = 1;
        option.m_nSwitch[2] = 1;
        option.m_nMemberKind = 0;
        option.m_dDesignMy = 2e5;
    }

    VnData::NormalStrengthOption option;
    VnData::NormalStrength strength;
};

TEST(NormalStrengthEngineChecks, RectangleInBendingAboutY) {
    EngineBeamFixture fixture;
    ASSERT_TRUE(fixture.checker.GetNormalStrengthA_JTG_2018(&fixture.section, fixture.option, fixture.strength));
    const VnData::NormalStrength& s = fixture.strength;
    ASSERT_EQ(s.m_bCalculated, 1);
    // Sagging: 13.8 · 300 · x = 330 · 1963.5 − 330 · 402.1 gives x = 124.46 mm,
    // M = 13.8 · 300 · x · (550 − x / 2) + 330 · 402.1 · 510.
    EXPECT_NEAR(s.m_My1, 3.1900e5, 0.0005 * 3.19e5);
    // Hogging with x below 2a′: 330 · 402.1 · 510 about the compression bars.
    EXPECT_NEAR(s.m_My2, -6.768e4, 0.0005 * 6.768e4);
    EXPECT_NEAR(s.m_dCompressHeight[0], 124.46, 0.05);
    EXPECT_EQ(s.m_bOK, 1);
    // 2 · S0 · ftk with S0 = 1.5156e7 mm³.
    EXPECT_NEAR(s.m_Mcr1, 6.093e4, 0.0005 * 6.093e4);
    EXPECT_NEAR(s.m_Mcr2, -6.093e4, 0.0005 * 6.093e4);
    fixture.option.CalcSafeFactor(fixture.strength);
    EXPECT_NEAR(fixture.strength.m_dSafetyX, 1.595, 0.001);

    // Characteristic values: fck 20.1, fsk 400.
    EngineBeamFixture standard;
    standard.option.m_nMethod = 0;
    ASSERT_TRUE(standard.checker.GetNormalStrengthA_JTG_2018(&standard.section, standard.option, standard.strength));
    EXPECT_NEAR(standard.strength.m_My1, 3.9319e5, 0.0005 * 3.9319e5);
    EXPECT_NEAR(standard.strength.m_My2, -8.203e4, 0.0005 * 8.203e4);
}

// Under no moment (a rounding residue of either sign) the resistances come
// sagging first, and each crack moment stays with its own resistance: the
// sagging 2 · S0 · ftk beside the sagging 3.19e5.
TEST(NormalStrengthEngineChecks, CrackMomentsPairWithTheirResistancesUnderNoMoment) {
    for (double residue : {-1e-7, 1e-7}) {
        SCOPED_TRACE(residue);
        EngineBeamFixture fixture;
        fixture.option.m_dDesignMy = residue;
        ASSERT_TRUE(fixture.checker.GetNormalStrengthA_JTG_2018(&fixture.section, fixture.option, fixture.strength));
        const VnData::NormalStrength& s = fixture.strength;
        EXPECT_NEAR(s.m_My1, 3.1900e5, 0.0005 * 3.19e5);
        EXPECT_NEAR(s.m_My2, -6.768e4, 0.0005 * 6.768e4);
        EXPECT_NEAR(s.m_Mcr1, 6.093e4, 0.0005 * 6.093e4);
        EXPECT_NEAR(s.m_Mcr2, -6.093e4, 0.0005 * 6.093e4);
    }
}

// 400 x 500 C30 column with 4 bars 50 mm from each face, l0 10 m about y.
struct EngineColumnFixture : EngineBeamFixture {
    EngineColumnFixture() {
        VnData::SectionPropBase gross;
        gross.p0 = 200000;
        gross.p3 = 400.0 * 500 * 500 * 500 / 12;
        gross.p4 = 500.0 * 400 * 400 * 400 / 12;
        gross.p7 = 250;
        section.m_WholeProp.SetSectionProp(true, gross);
        section.m_vecSubSectSize = {400, 500};
        section.m_vecWholeLoops.front().m_vecPoint = {CVnPoint2D(-200, 0), CVnPoint2D(200, 0), CVnPoint2D(200, 500),
                                                       CVnPoint2D(-200, 500)};
        section.m_vecBars = {SectionFillBar(1, 50, 4), SectionFillBar(2, 450, 4)};
        section.m_vecBars[0].m_nMatID = section.m_vecBars[1].m_nMatID = EngineChecksBar25;
        section.m_dCalcLength[0] = section.m_dCalcLength[1] = 10.0;
        section.m_dTurningRadius[0] = 144.3;
        section.m_dTurningRadius[1] = 115.5;
    }
};

TEST(NormalStrengthEngineChecks, AmplifiedMomentsOfAColumn) {
    // e0 = 100 mm, h0 = 450 mm, l0 / h = 20: ζ1 = 0.2 + 2.7 · 100 / 450 = 0.8,
    // ζ2 = 1.15 − 0.01 · 20 = 0.95, η = 1 + 400 · 0.8 · 0.95 / (K · 100 / 450).
    // Without moment about z neither edition puts a moment there: that
    // plane is an axial member's (5.3.10), and 5.3.9's least eccentricity
    // (which gave 77.981 kN·m) serves eccentric members only.
    const struct {
        GuiFanConst::ECalType edition;
        double moment;  // K 1300 in 2018, 1400 in 2004
        double momentZ;
    } rows[] = {{GuiFanConst::CAL_JTG_3362_2018, 2.0523e5, 0.0}, {GuiFanConst::CAL_JTG_D62_2004, 1.9771e5, 0.0}};
    for (const auto& row : rows) {
        EngineColumnFixture fixture;
        ASSERT_NE(fixture.checker.m_pGuiFan, nullptr);
        // The edition of the design code decides; the code is given back as
        // it was.
        CGuiFanP0& code = *fixture.checker.m_pGuiFan;
        const GuiFanConst::ECalType edition = code.m_eCalType;
        code.m_eCalType = row.edition;
        VnData::Force force;
        force.m_dValue[0] = 1e6;  // N, compression
        force.m_dValue[4] = 1e5;  // My
        EXPECT_TRUE(fixture.checker.GetAmplifyForce(&fixture.section, force));
        EXPECT_NEAR(force.m_dValue[4], row.moment, 0.0005 * row.moment) << row.edition;
        EXPECT_NEAR(force.m_dValue[5], row.momentZ, 0.0005 * row.momentZ) << row.edition;
        EXPECT_EQ(force.m_dValue[0], 1e6);
        code.m_eCalType = edition;
    }
}

// A plane check of the 2018 edition keeps the design forces it ran under
// beside its resistances, in the fields of its plane, with the moment the
// amplification gives: the column's η about y as above (2.0523 with K 1300),
// the beam's 1 (no buckling length, 5.3.9 does not apply). The moment of
// a plane not checked (the 0.0011 a free zero force is raised to) stays out
// of the record. The column's plane about z, checked on its own without
// moment, is that of an axial member (5.3.10: checked as axial, with φ):
// 5.3.9's least eccentricity puts no moment on it (it gave 77.981 kN·m).
TEST(NormalStrengthEngineChecks, PlaneChecksOf2018KeepTheirDesignForces) {
    const struct {
        const char* name;
        bool column;
        int method;
        double n, my, mz;                                      // design forces given
        double n0, n90, myDesign, mzDesign, myMagnified, mzMagnified;  // read back
    } rows[] = {
        {"0° plane", true, 0, 1e6, 1e5, 0.0011, 1e6, 0.0, 1e5, 0.0, 2.0523e5, 0.0},
        {"both planes", true, 3, 1e6, 1e5, 0.0, 1e6, 1e6, 1e5, 0.0, 2.0523e5, 0.0},
        {"90° plane", false, 1, 1e5, 0.0011, 5e4, 0.0, 1e5, 0.0, 5e4, 0.0, 5e4},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto check = [&row](EngineBeamFixture& fixture) {
            VnData::NormalStrengthOption& option = fixture.option;
            option.m_nMemberKind = row.method;
            option.m_dDesignN = row.n;
            option.m_dDesignMy = row.my;
            option.m_dDesignMz = row.mz;
            ASSERT_TRUE(fixture.checker.GetNormalStrengthA_JTG_2018(&fixture.section, option, fixture.strength));
            const VnData::NormalStrength& s = fixture.strength;
            ASSERT_EQ(row.method == 1 ? s.m_bCalculated90 : s.m_bCalculated, 1);
            EXPECT_EQ(s.m_N0, row.n0);
            EXPECT_EQ(s.m_N90, row.n90);
            EXPECT_EQ(s.m_My, row.myDesign);
            EXPECT_EQ(s.m_Mz, row.mzDesign);
            EXPECT_NEAR(s.m_MyMagnified, row.myMagnified, 0.0005 * row.myMagnified);
            EXPECT_NEAR(s.m_MzMagnified, row.mzMagnified, 0.0005 * row.mzMagnified);
        };
        if (row.column) {
            EngineColumnFixture column;
            check(column);
        } else {
            EngineBeamFixture beam;
            check(beam);
        }
    }
}

}  // namespace

namespace {

// The ultimate-state method follows the option's edition: the 2018
// highway check computes, the 2005 railway one is reached, and an edition
// without such a method answers false and fills nothing.
TEST(NormalStrengthEngineChecks, EditionChoosesTheUltimateMethod) {
    const struct {
        int edition;
        bool answered;
    } rows[] = {{GuiFanConst::CAL_JTG_3362_2018, true}, {GuiFanConst::CAL_TB_10002_3_2005, true}, {7, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.edition);
        EngineBeamFixture fixture;
        fixture.option.m_nCodeType = row.edition;
        fixture.strength.m_My1 = 42.0;
        EXPECT_EQ(fixture.checker.GetNormalStrengthA(&fixture.section, fixture.option, fixture.strength), row.answered);
        if (row.edition == GuiFanConst::CAL_JTG_3362_2018) {
            EXPECT_NEAR(fixture.strength.m_My1, 3.1900e5, 160);
        }
        if (!row.answered) {
            VnData::NormalStrength untouched{};
            untouched.m_My1 = 42.0;
            EXPECT_EQ(fixture.strength, untouched);
        }
    }
}

}  // namespace
