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

#include "platform/profiles/CSectionBase.h"
#include "platform/profiles/SectionEngines.h"
#include "platform/HighwayTestBeam.h"

namespace {

CSection_Export HighwayTorsionTestSection(double width, double height, double webs, double slabs) {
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
    bars.longitudinalArea = 6 * std::numbers::pi / 4 * 0.016 * 0.016;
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
    EXPECT_EQ(record.results.status, std::vector<int>{analyzeUncollected});
    EXPECT_TRUE(record.results.torsionResistance.empty());

    CSection_Export noBox(nullptr, false);
    EXPECT_FALSE(CJtg3362_2018_Export().analyze(noBox, record));

    Jtj0231985res_torsionUltimate oldest;
    oldest.torsionResistance = {1.0};
    ASSERT_TRUE(Jtj023_1985_Export().analyze(HighwayTorsionTestSection(0.4, 0.6, 0.0, 0.0), oldest));
    EXPECT_EQ(oldest.status, std::vector<int>{analyzeUncollected});
    EXPECT_TRUE(oldest.torsionResistance.empty());
}
