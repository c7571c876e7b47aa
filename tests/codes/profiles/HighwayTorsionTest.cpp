// The highway torsion analysis on a rectangle worked by hand: 400 × 600
// C30 (√fcu,k = 5.4772, ftd 1.39 MPa), core 340 × 540, hoops Φ10 (78.54 mm²)
// at 100, 6Φ16 (1206.37 mm²) longitudinal, HRB400 (330 MPa).
//
// Wt = 400²·(3·600 − 400)/6 = 3.7333e7 mm³, Ucor = 1760 mm,
// ζ = 330·1206.37·100/(330·78.54·1760) = 0.87273; with no shear βt = 1 and
// Tu = 0.35·1.39·3.7333e7 + 1.2·√0.87273·330·78.54·183600/100
// = 7.1508e7 N·mm. T = 40 kN·m: T/Wt = 1.07143 MPa against 0.51·√30
// = 2.79339 MPa and 0.5·1.39 = 0.695 MPa.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "codes/profiles/CSectionBase.h"
#include "codes/profiles/SectionEngines.h"
#include "codes/profiles/HighwayTestBeam.h"

namespace {

constexpr double kSixBarsOf16 = 6 * std::numbers::pi / 4 * 0.016 * 0.016;

CSection_Export HighwayTorsionTestSection(double width, double height, double webs, double slabs,
                                          double longitudinalArea = kSixBarsOf16) {
    CSection_Export section = HighwayRectangle(width, height);
    obj_tbox box;
    box.id = 1;
    box.matId = 1;
    box.phase = 1;
    box.barId = 1;
    box.mainBox = 1;
    box.width = width;
    box.height = height;
    box.longWall = webs;
    box.shortWall = slabs;
    box.coreWidth = width - 0.06;
    box.coreHeight = height - 0.06;
    section.append_tbox(box);
    obj_tbar bars;
    bars.id = 1;
    bars.barMatId = 2;
    bars.hoopMatId = 2;
    bars.spacing = 0.1;
    bars.hoopArea = std::numbers::pi / 4 * 0.010 * 0.010;
    bars.longitudinalArea = longitudinalArea;
    section.append_tbar(bars);
    section.append_mate(HighwayC30Concrete());
    section.append_mate(HighwayHrb400Bar());
    return section;
}

}  // namespace

TEST(HighwayTorsion, RectangleUnderTorque) {
    const CSection_Export section = HighwayTorsionTestSection(0.4, 0.6, 0.0, 0.0);
    JTG33622018res_torsionUltimate record;
    record.Mx = -4.0e4;
    ASSERT_TRUE(CJtg3362_2018_Export().analyze(section, record));
    const HighwayTorsionResults& r = record.results;
    ASSERT_EQ(r.status, std::vector<int>{analyzeSuccess});
    EXPECT_NEAR(r.torsionModulus[0], 3.73333e-2, 1e-7);
    EXPECT_NEAR(r.strengthRatio[0], 0.872727, 1e-6);
    EXPECT_NEAR(r.torsionResistance[0], -7.15081e4, 5.0);  // the sign of the torque
    EXPECT_NEAR(r.torsionStress[0], 1.071429e6, 5.0);
    EXPECT_NEAR(r.upperLimit[0], 2.793385e6, 5.0);
    EXPECT_NEAR(r.lowerLimit[0], 0.695e6, 1.0);
    EXPECT_EQ(r.betaT[0], 1.0);
    EXPECT_TRUE(r.torsionOK[0]);
    EXPECT_TRUE(r.upperLimitOK[0]);
    EXPECT_FALSE(r.lowerLimitOK[0]);
    EXPECT_TRUE(r.strengthRatioOK[0]);

    JTGD622004res_torsionUltimate older;
    older.Mx = -4.0e4;
    ASSERT_TRUE(CJtgD62_2004_Export().analyze(section, older));
    EXPECT_NEAR(older.results.torsionResistance[0], -7.15081e4, 5.0);
}

// With V = 300 kN and no longitudinal bars in the section, b = 400 and
// h0 = (600 + 540)/2 = 570 mm: βt = 1.5/(1 + 0.5·3e5·3.7333e7/(4e7·228000))
// = 0.92935, Tu = 0.92935·1.8163e7 + 5.3345e7 = 7.0225e7 N·mm; stirrups
// 2Φ10 at 100 (ρsv 0.0039270), P = 0: Vu = 0.5e-4·(10 − 1.8587)·228000·
// √(2·5.4772·0.0039270·330) = 349.69 kN; V/(b·h0) + T/Wt = 2.38722 MPa.
TEST(HighwayTorsion, TorqueWithShear) {
    CSection_Export section = HighwayTorsionTestSection(0.4, 0.6, 0.0, 0.0);
    obj_tihp hoop;
    hoop.matId = 2;
    hoop.legs = 2;
    hoop.diameter = 0.010;
    hoop.spacing = 0.1;
    hoop.directionY = false;  // upright legs, along z, the depth
    section.append_tihp(hoop);
    JTG33622018res_torsionUltimate record;
    record.Mx = 4.0e4;
    record.Fz = -3.0e5;
    ASSERT_TRUE(CJtg3362_2018_Export().analyze(section, record));
    const HighwayTorsionResults& r = record.results;
    ASSERT_EQ(r.status, std::vector<int>{analyzeSuccess});
    EXPECT_NEAR(r.betaT[0], 0.929348, 1e-6);
    EXPECT_NEAR(r.torsionResistance[0], 7.02248e4, 5.0);
    EXPECT_NEAR(r.shearResistance[0], -3.49688e5, 30.0);
    EXPECT_NEAR(r.torsionStress[0], 2.387218e6, 5.0);
    EXPECT_TRUE(r.shearOK[0]);
    EXPECT_TRUE(r.upperLimitOK[0]);
}

// A box 800 wide and 1200 high with webs of 250 and slabs of 200 has the
// hole 300 × 800: Wt = 800²·2800/6 − 300²·2100/6 = 2.67167e8 mm³ and
// βa = min(4·200/800, 4·250/1200) = 0.8333; the same box lying (1200 wide,
// 800 high, webs 200, slabs 250) has the same values.
TEST(HighwayTorsion, BoxWallsFollowTheLongerSides) {
    struct Case {
        const char* name;
        double width, height, webs, slabs;
    };
    for (const Case& c : {Case{"standing", 0.8, 1.2, 0.25, 0.2}, Case{"lying", 1.2, 0.8, 0.2, 0.25}}) {
        const CSection_Export section = HighwayTorsionTestSection(c.width, c.height, c.webs, c.slabs);
        JTG33622018res_torsionUltimate record;
        record.Mx = -1.0e5;
        ASSERT_TRUE(CJtg3362_2018_Export().analyze(section, record)) << c.name;
        ASSERT_EQ(record.results.status, std::vector<int>{analyzeSuccess}) << c.name;
        EXPECT_NEAR(record.results.torsionModulus[0], 0.2671667, 1e-7) << c.name;
        EXPECT_NEAR(record.results.betaA[0], 0.833333, 1e-6) << c.name;
    }
}

// A rectangle with a bonded tendon and ζ = 0.873 < 1.7 is checked as
// reinforced concrete by the 2018 edition, with the Tu of the first test;
// the 2004 edition does not take its prestress.
TEST(HighwayTorsion, UncarriedAndMissingInput) {
    CSection_Export prestressed = HighwayTorsionTestSection(0.4, 0.6, 0.0, 0.0);
    obj_pbar tendon;
    tendon.matId = 2;
    tendon.area = 1.4e-4;
    tendon.z = -0.2;
    prestressed.append_pbar(tendon);
    JTG33622018res_torsionUltimate record;
    record.Mx = -4.0e4;
    ASSERT_TRUE(CJtg3362_2018_Export().analyze(prestressed, record));
    ASSERT_EQ(record.results.status, std::vector<int>{analyzeSuccess});
    EXPECT_NEAR(record.results.torsionResistance[0], -7.15081e4, 5.0);
    JTGD622004res_torsionUltimate older;
    older.Mx = -4.0e4;
    ASSERT_TRUE(CJtgD62_2004_Export().analyze(prestressed, older));
    EXPECT_EQ(older.results.status, std::vector<int>{analyzeUncollected});
    EXPECT_TRUE(older.results.torsionResistance.empty());

    CSection_Export noBox(nullptr, false);
    EXPECT_FALSE(CJtg3362_2018_Export().analyze(noBox, record));

    Jtj0231985res_torsionUltimate oldest;
    oldest.torsionResistance = {1.0};
    ASSERT_TRUE(Jtj023_1985_Export().analyze(HighwayTorsionTestSection(0.4, 0.6, 0.0, 0.0), oldest));
    EXPECT_EQ(oldest.status, std::vector<int>{analyzeUncollected});
    EXPECT_TRUE(oldest.torsionResistance.empty());
}

// A box of 5.5 m by 2.0 m with webs of 0.5 m and slabs of 0.25 m lies
// outside the boxes the torsion clauses cover: its slabs, the walls along
// the 5.5 m sides, are under a tenth of them (0.55 m).
TEST(HighwayTorsion, ThinWalledBoxIsNotCovered) {
    const CSection_Export section = HighwayTorsionTestSection(5.5, 2.0, 0.5, 0.25);
    JTG33622018res_torsionUltimate record;
    record.Mx = -1.0e6;
    ASSERT_TRUE(CJtg3362_2018_Export().analyze(section, record));
    EXPECT_EQ(record.results.status, std::vector<int>{analyzeUncollected});
    EXPECT_TRUE(record.results.torsionResistance.empty());
}

// The box standing 0.8 × 1.2 m (webs 0.25, slabs 0.2, the hole 0.3 × 0.8:
// A = 0.72 m², centroid 0) of C30 with one bonded tendon: 10 strands of
// 140 mm² (Ap = 1400 mm², Ep 1.95e5 MPa, σp0 1000 MPa) 0.1 m below the
// centroid; hoops Φ10 at 100 around the core 740 × 1140 (Acor 0.8436 m²,
// Ucor 3.76 m), T = 100 kN·m, α2 passed as 1.25.
//   Wt = 0.2671667 m³, βa = 0.8333 (as above); 0.35·βa·ftd·Wt = 108.314 kN·m;
//   A0 = 0.72 + (6.5 − 1)·0.0014 = 0.7277 m², its centroid
//   0.0077·(−0.1)/0.7277 = −1.0581 mm, so ep0 = 98.94 mm ≤ h/6 = 200 mm;
//   Np0 = 1000·1400 = 1400 kN ≤ 0.3·13.8·0.7277e6 = 3012.7 kN:
//   0.05·Np0/A0 = 0.0961935 MPa, times Wt 25.700 kN·m.
// With 20Φ20 (6283.2 mm²) ζ = 6283.2·100/(78.54·3760) = 2.1277 ≥ 1.7 is
// taken as 1.7: 1.2·√1.7·330·78.54·0.8436e6/100 = 342.095 kN·m, so
// Tu = 108.314 + 25.700 + 342.095 = 476.108 kN·m.
//   - 6Φ16: ζ = 0.4085 < 1.7, no prestress term and α2 = 1 (lower limit
//     0.5·1.39 = 0.695 MPa): Tu = 108.314 + 1.2·√0.4085·… = 276.010 kN·m.
//   - the tendon 0.5 m down: A0's centroid −5.291 mm, ep0 = 494.7 mm > h/6:
//     Tu = 108.314 + 342.095 = 450.408 kN·m; as reinforced concrete its
//     ζ = 2.1277 is taken as 1.7 (5.5.1), not flagged: only ζ < 0.6 fails.
//   - 30 strands (Ap 4200 mm², A0 = 0.7431 m²): Np0 = 4200 kN above
//     0.3·fcd·A0 = 3076.4 kN, so 0.05·0.3·13.8 = 0.207 MPa:
//     Tu = 108.314 + 0.207·0.2671667e3 + 342.095 = 505.712 kN·m.
//   - V = 200 kN, b = 2 × 0.25 m of webs, h0 = 0.6 + 0.1 = 0.7 m to the
//     tendon: βt = 1.5/(1 + 0.5·200·βa·Wt/(100·0.35)) = 0.91681 with βa·Wt
//     in place of Wt, Tu = βt·(108.314 + 25.700) + 342.095 = 464.959 kN·m.
//   - an ordinary bar beside the tendon: Np0 = Σσp0·Ap − σl6·As needs the
//     bar's shrinkage and creep loss σl6, which the section does not
//     carry: checked as reinforced concrete, a lower bound said as such,
//     Tu = 108.314 + 342.095 = 450.408 kN·m, α2 = 1 (0.695 MPa).
TEST(HighwayTorsion, PrestressedBoxTakesTheTermWithinItsConditions) {
    struct Case {
        const char* name;
        double tendonZ;
        int strands;
        int longitudinalBars;
        double longitudinalDiameter;
        double shear;  // N
        bool ordinaryBar;
        int status;
        double Tu;  // N·m
        double lower;  // Pa
        bool ratioOK;  // ζ not below 0.6; above 1.7 it counts as 1.7
    };
    const Case cases[] = {
        {"term taken", -0.1, 10, 20, 0.020, 0.0, false, analyzeSuccess, 476108.0, 0.86875e6, true},
        {"zeta below 1.7", -0.1, 10, 6, 0.016, 0.0, false, analyzeSuccess, 276010.1, 0.695e6, false},
        {"ep0 beyond h/6", -0.5, 10, 20, 0.020, 0.0, false, analyzeSuccess, 450408.3, 0.695e6, true},
        {"Np0 capped", -0.1, 30, 20, 0.020, 0.0, false, analyzeSuccess, 505711.8, 0.86875e6, true},
        {"with shear", -0.1, 10, 20, 0.020, 2.0e5, false, analyzeSuccess, 464959.2, 0.86875e6, true},
        {"ordinary bar", -0.1, 10, 20, 0.020, 0.0, true, analyzeTorsionPrestressTermOmitted, 450408.3, 0.695e6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double longitudinal =
            c.longitudinalBars * std::numbers::pi / 4 * c.longitudinalDiameter * c.longitudinalDiameter;
        CSection_Export section = HighwayTorsionTestSection(0.8, 1.2, 0.25, 0.2, longitudinal);
        obj_loop hole;
        hole.solid = false;
        hole.id = 2;
        hole.matId = 1;
        hole.y = {-0.15, 0.15, 0.15, -0.15};
        hole.z = {-0.4, -0.4, 0.4, 0.4};
        section.append_loop(hole);
        obj_mate strand;
        strand.id = 3;
        strand.E = 1.95e11;
        strand.ftd = 1260e6;
        section.append_mate(strand);
        obj_pbar tendon;
        tendon.id = 1;
        tendon.matId = 3;
        tendon.z = c.tendonZ;
        tendon.area = 1.4e-4;
        tendon.strands = c.strands;
        tendon.number = 1;
        tendon.sigma0 = 1.0e9;
        section.append_pbar(tendon);
        if (c.ordinaryBar) {
            obj_rbar bar;
            bar.id = 1;
            bar.matId = 2;
            bar.z = -0.55;
            bar.diameter = 0.016;
            bar.number = 1;
            section.append_rbar(bar);
        }
        JTG33622018res_torsionUltimate record;
        record.Mx = -1.0e5;
        record.Fz = -c.shear;
        record.A2 = 1.25;
        ASSERT_TRUE(CJtg3362_2018_Export().analyze(section, record));
        const HighwayTorsionResults& r = record.results;
        ASSERT_EQ(r.status, std::vector<int>{c.status});
        if (c.status != analyzeSuccess && c.status != analyzeTorsionPrestressTermOmitted) {
            EXPECT_TRUE(r.torsionResistance.empty());
            continue;
        }
        EXPECT_NEAR(std::fabs(r.torsionResistance[0]), c.Tu, 1.0);
        EXPECT_NEAR(r.lowerLimit[0], c.lower, 1.0);
        EXPECT_TRUE(r.torsionOK[0]);
        EXPECT_EQ(r.strengthRatioOK[0], c.ratioOK);
    }
}
