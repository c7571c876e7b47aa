// The highway shear analyses on a beam worked by hand: 300 × 600 C30
// (√fcu,k = 5.4772, ftd 1.39 MPa), HRB400 (fsd = fsv = 330 MPa), 4Φ25
// (1963.50 mm²) 50 mm above the bottom, so h0 = 550 mm and
// P = 100·1963.50/(300·550) = 1.1900; stirrups 2Φ10 at 150,
// ρsv = 157.08/(300·150) = 0.0034907. Forces in the engines' sign.
//
// Vcs = 0.45e-3·300·550·√((2 + 0.6·1.19)·5.4772·0.0034907·330) = 307.25 kN,
// upper 0.51e-3·5.4772·300·550 = 460.91 kN, lower 0.5e-3·1.39·300·550
// = 114.675 kN. As a cap beam, l/h = 3.5: Vu = 0.5e-4·(14 − 3.5)·300·550·
// √(…) = 358.46 kN, upper 0.33e-4·(3.5 + 10.3)·5.4772·300·550 = 411.56 kN.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "codes/profiles/CSectionBase.h"
#include "codes/profiles/SectionEngines.h"
#include "codes/profiles/HighwayTestBeam.h"

namespace {

// The beam, its depth along z, or along y for a check turned by 90.
CSection_Export HighwayShearTestBeam(bool depthAlongY = false) {
    CSection_Export section(nullptr, false);
    obj_sect sect;
    sect.matId = 1;
    sect.rotation = depthAlongY ? 90.0 : 0.0;
    section.set_sect(sect);
    obj_loop loop;
    loop.matId = 1;
    loop.id = 1;
    const std::vector<double> across = {-0.15, 0.15, 0.15, -0.15};
    const std::vector<double> deep = {-0.3, -0.3, 0.3, 0.3};
    loop.y = depthAlongY ? deep : across;
    loop.z = depthAlongY ? std::vector<double>{0.15, -0.15, -0.15, 0.15} : deep;
    section.append_loop(loop);
    obj_rbar bottom;
    bottom.matId = 2;
    bottom.diameter = 0.025;
    bottom.number = 4;
    (depthAlongY ? bottom.y : bottom.z) = -0.25;
    section.append_rbar(bottom);
    obj_rbar top = bottom;
    top.diameter = 0.016;
    top.number = 2;
    (depthAlongY ? top.y : top.z) = 0.26;
    section.append_rbar(top);
    obj_tihp hoop;
    hoop.matId = 2;
    // Legs along the depth: upright (along z) unless turned.
    hoop.directionY = depthAlongY;
    hoop.legs = 2;
    hoop.diameter = 0.010;
    hoop.spacing = 0.150;
    section.append_tihp(hoop);
    section.append_mate(HighwayC30Concrete());
    section.append_mate(HighwayHrb400Bar());
    return section;
}

// The beam's 300 × 600 outline, or a T-beam's: a flange 600 × 120 on the
// web 300 × 480.
obj_loop HighwayShearTestLoop(bool teeBeam) {
    obj_loop loop;
    loop.matId = 1;
    loop.id = 1;
    if (teeBeam) {
        loop.y = {-0.15, 0.15, 0.15, 0.3, 0.3, -0.3, -0.3, -0.15};
        loop.z = {-0.3, -0.3, 0.18, 0.18, 0.3, 0.3, 0.18, 0.18};
    } else {
        loop.y = {-0.15, 0.15, 0.15, -0.15};
        loop.z = {-0.3, -0.3, 0.3, 0.3};
    }
    return loop;
}

template <class Record>
Record HighwayShearTestRecord() {
    Record record;
    record.V = -2.5e5;
    record.M = -1.0e5;
    record.CodeFactor1 = 1.0;
    record.A1 = 1.0;
    record.CodeFactor2 = 1.0;
    if constexpr (requires { record.MaxShearInCrack; }) record.MaxShearInCrack = -2.5e5;
    return record;
}

template <class Record>
void HighwayShearTestExpect(const Record& record, double resistance, double upper, double lower, const char* name) {
    EXPECT_EQ(record.status, analyzeSuccess) << name;
    EXPECT_NEAR(record.resistance, resistance, 30.0) << name;
    EXPECT_NEAR(record.upperLimit, upper, 30.0) << name;
    EXPECT_NEAR(record.lowerLimit, lower, 30.0) << name;
}

}  // namespace

TEST(HighwayShear, BeamResistanceAndLimits) {
    for (bool turned : {false, true}) {
        const char* name = turned ? "turned by 90" : "plane XOZ";
        const CSection_Export section = HighwayShearTestBeam(turned);
        auto record = HighwayShearTestRecord<JTG33622018res_shearUltimate>();
        ASSERT_TRUE(CJtg3362_2018_Export().analyze(section, record)) << name;
        // The results carry the sign of the design shear.
        HighwayShearTestExpect(record, -3.07250e5, -4.60909e5, -1.14675e5, name);
        EXPECT_NEAR(record.Vcs, record.resistance, 1e-9) << name;
        EXPECT_NEAR(record.trace.h0, 0.55, 1e-12) << name;
        EXPECT_NEAR(record.trace.b, 0.30, 1e-12) << name;
        EXPECT_NEAR(record.trace.P, 1.19000, 1e-5) << name;
        EXPECT_NEAR(record.trace.rhoSv, 0.0034907, 1e-7) << name;
        EXPECT_EQ(record.trace.alpha3, 1.0) << name;
        EXPECT_TRUE(record.upperCheck) << name;
        EXPECT_TRUE(record.resistanceCheck) << name;
        EXPECT_FALSE(record.lowerCheck) << name;
    }
    const CSection_Export section = HighwayShearTestBeam();
    auto older = HighwayShearTestRecord<JTGD622004res_shearUltimate>();
    ASSERT_TRUE(CJtgD62_2004_Export().analyze(section, older));
    HighwayShearTestExpect(older, -3.07250e5, -4.60909e5, -1.14675e5, "JTG D62-2004");

    // A positive shear gives positive results; the lower limit holds a
    // small shear.
    auto small = HighwayShearTestRecord<JTG33622018res_shearUltimate>();
    small.V = small.MaxShearInCrack = 1.0e5;
    ASSERT_TRUE(CJtg3362_2018_Export().analyze(section, small));
    HighwayShearTestExpect(small, 3.07250e5, 4.60909e5, 1.14675e5, "positive shear");
    EXPECT_TRUE(small.lowerCheck);
}

// Standard values: fsv = 400 MPa (not capped), ftk 2.01 MPa: Vcs =
// 0.45e-3·165000·√(2.714·5.4772·0.0034907·400) = 338.27 kN, lower
// 0.5e-3·2.01·165000 = 165.83 kN. Stirrups of 415 MPa count 330 MPa.
// A T-beam (flange 600 × 120 on the web 300 × 480): sagging, the flange in
// compression gives α3 = 1.1 and Vcs = 337.98 kN; hogging stretches the
// 2Φ16 at 560 mm from the bottom, P = 100·402.12/(300·560) = 0.23936 and
// Vcs = 0.45e-3·300·560·√((2 + 0.6·0.23936)·5.4772·1.15193) = 278.03 kN.
TEST(HighwayShear, StrengthsAndFlange) {
    struct Case {
        const char* name;
        bool standard, strongStirrups, teeBeam;
        double M, resistance, lower, alpha3;
    };
    const Case cases[] = {
        {"standard values", true, false, false, -1.0e5, -3.38271e5, -1.65825e5, 1.0},
        {"stirrups above 330 MPa", false, true, false, -1.0e5, -3.07250e5, -1.14675e5, 1.0},
        {"flange in compression", false, false, true, -1.0e5, -3.37975e5, -1.14675e5, 1.1},
        {"flange in tension", false, false, true, 1.0e5, -2.78027e5, -0.5e6 * 1.39 * 0.3 * 0.56, 1.0},
    };
    for (const Case& c : cases) {
        CSection_Export section = HighwayShearTestBeam();
        CSectionInput input = section.GetInput();
        CSection_Export changed(nullptr, false);
        changed.set_sect(input.sect);
        changed.append_loop(HighwayShearTestLoop(c.teeBeam));
        for (const obj_rbar& bar : input.rbars) changed.append_rbar(bar);
        obj_tihp hoop = input.tihps.front();
        if (c.strongStirrups) hoop.matId = 3;
        changed.append_tihp(hoop);
        for (const obj_mate& material : input.mates) changed.append_mate(material);
        obj_mate strong = input.mates.back();
        strong.id = 3;
        strong.ftd = 415e6;
        changed.append_mate(strong);
        auto record = HighwayShearTestRecord<JTG33622018res_shearUltimate>();
        record.M = c.M;
        record.standard = c.standard;
        ASSERT_TRUE(CJtg3362_2018_Export().analyze(changed, record)) << c.name;
        EXPECT_EQ(record.status, analyzeSuccess) << c.name;
        EXPECT_NEAR(record.resistance, c.resistance, 30.0) << c.name;
        EXPECT_NEAR(record.lowerLimit, c.lower, 30.0) << c.name;
        EXPECT_EQ(record.trace.alpha3, c.alpha3) << c.name;
        EXPECT_NEAR(record.trace.b, 0.3, 1e-9) << c.name;
    }
}

// The T-beam above with one strand (140 mm², fpd 1260 MPa) 280 mm below
// the top: its centroid lies (0.144·−0.06 + 0.072·0.24)/0.216 = 0.04 m
// above mid-depth, so the strand stands between the centroid and
// mid-depth. Sagging, it is tension steel, as in the bending engine's h0:
// h0 = (1963.50·330·550 + 140·1260·280)/(1963.50·330 + 140·1260) =
// 492.224 mm, P = 100·2103.50/(300·492.224) = 1.42448 and Vcs =
// 1.1·0.45e-3·300·492.224·√((2 + 0.6·1.42448)·5.4772·1.15192) = 310.21 kN.
// Hogging it lies on the compressed side of the centroid and counts
// nothing: the 2Φ16 alone give h0 = 560 mm and Vcs = 278.03 kN.
TEST(HighwayShear, TensionSteelSplitAtTheCentroid) {
    const struct {
        double M, h0, P, resistance;
    } rows[] = {{-1.0e5, 0.492224, 1.42448, -3.10213e5}, {1.0e5, 0.56, 0.23936, -2.78027e5}};
    const CSectionInput input = HighwayShearTestBeam().GetInput();
    CSection_Export tee(nullptr, false);
    tee.set_sect(input.sect);
    tee.append_loop(HighwayShearTestLoop(true));
    for (const obj_rbar& bar : input.rbars) tee.append_rbar(bar);
    for (const obj_tihp& hoop : input.tihps) tee.append_tihp(hoop);
    for (const obj_mate& material : input.mates) tee.append_mate(material);
    tee.append_mate(HighwayStrand());
    obj_pbar strand;
    strand.matId = 3;
    strand.z = 0.02;
    strand.area = 140e-6;
    strand.strands = 1;
    tee.append_pbar(strand);
    for (const auto& row : rows) {
        auto record = HighwayShearTestRecord<JTG33622018res_shearUltimate>();
        record.M = row.M;
        ASSERT_TRUE(CJtg3362_2018_Export().analyze(tee, record)) << row.M;
        EXPECT_EQ(record.status, analyzeSuccess) << row.M;
        EXPECT_NEAR(record.trace.h0, row.h0, 1e-6) << row.M;
        EXPECT_NEAR(record.trace.P, row.P, 1e-5) << row.M;
        EXPECT_NEAR(record.resistance, row.resistance, 30.0) << row.M;
    }
}

TEST(HighwayShear, CapBeamAndBentBars) {
    const CSection_Export section = HighwayShearTestBeam();
    auto cap = HighwayShearTestRecord<JTG33622018res_shearUltimate>();
    cap.capBeam = true;
    cap.slenderRatio = 3.5;
    ASSERT_TRUE(CJtg3362_2018_Export().analyze(section, cap));
    HighwayShearTestExpect(cap, -3.58459e5, -4.11564e5, -1.14675e5, "cap beam");
    // Beyond l/h = 5 the cap beam is an ordinary beam.
    cap.slenderRatio = 6.0;
    ASSERT_TRUE(CJtg3362_2018_Export().analyze(section, cap));
    HighwayShearTestExpect(cap, -3.07250e5, -4.60909e5, -1.14675e5, "long cap beam");

    // 2Φ20 bent at 45°: Vsb = 0.75e-3·330·628.32·sin 45° = 109.96 kN; a
    // least web of 250 mm lowers the upper limit to 0.51e-3·5.4772·250·550.
    CSection_Export bent = HighwayShearTestBeam();
    obj_bbar bar;
    bar.matId = 2;
    bar.number = 2;
    bar.diameter = 0.020;
    bar.angle = 45.0;
    bent.append_bbar(bar);
    auto record = HighwayShearTestRecord<JTG33622018res_shearUltimate>();
    record.bMin = 0.25;
    ASSERT_TRUE(CJtg3362_2018_Export().analyze(bent, record));
    EXPECT_NEAR(record.Vsb, -1.09961e5, 10.0);
    EXPECT_NEAR(record.resistance, -(3.07250e5 + 1.09961e5), 40.0);
    EXPECT_NEAR(record.upperLimit, -3.84090e5, 30.0);
}

// 5.2.9, formula (5.2.9-4) of the public text: Vpb = 0.75e-3·fpd·ΣApb·sin θp
// (kN; fpd MPa, Apb mm²), each tendon by its own angle. Two
// tendons of 7 strands (980 mm² each) at θp = atan(450/15000), the slope
// of the shipped girder's tendons: sin θp = 0.03/√1.0009 = 0.0299865, Vpb
// = 0.75e-3·1260·1960·0.0299865 = 55.541 kN; a horizontal tendon (sin 0)
// adds nothing.
TEST(HighwayShear, BentTendonsAddTheirOwnAngles) {
    CSection_Export section = HighwayShearTestBeam();
    section.append_mate(HighwayStrand());
    obj_pint bent;
    bent.id = 1;
    bent.matId = 3;
    bent.number = 2;
    bent.area = 980e-6;
    bent.angle = std::atan(0.03) * 180.0 / std::numbers::pi;
    section.append_pint(bent);
    obj_pint straight = bent;
    straight.id = 2;
    straight.angle = 0.0;
    section.append_pint(straight);
    auto record = HighwayShearTestRecord<JTG33622018res_shearUltimate>();
    ASSERT_TRUE(CJtg3362_2018_Export().analyze(section, record));
    EXPECT_NEAR(record.Vpb, -5.5541e4, 5.0);
    EXPECT_NEAR(record.resistance, -(3.07250e5 + 5.5541e4), 40.0);
}

TEST(HighwayShear, UncarriedClausesAnswerUncollected) {
    CSection_Export prestressed = HighwayShearTestBeam();
    obj_vbar vertical;
    vertical.matId = 2;
    vertical.legs = 2;
    vertical.area = 5.0e-4;
    vertical.spacing = 0.5;
    prestressed.append_vbar(vertical);
    auto older = HighwayShearTestRecord<JTGD622004res_shearUltimate>();
    older.resistance = 1.0;
    ASSERT_TRUE(CJtgD62_2004_Export().analyze(prestressed, older));
    EXPECT_EQ(older.status, analyzeUncollected);
    EXPECT_EQ(older.resistance, 0.0);

    const CSection_Export section = HighwayShearTestBeam();
    auto deep = HighwayShearTestRecord<JTG33622018res_shearUltimate>();
    deep.capBeam = true;
    deep.slenderRatio = 2.0;
    ASSERT_TRUE(CJtg3362_2018_Export().analyze(section, deep));
    EXPECT_EQ(deep.status, analyzeUncollected);

    CR93002018res_ShearUltimate railway;
    railway.V = -2.5e5;
    railway.resistance = railway.Vcs = 1.0;
    railway.resistanceCheck = true;
    ASSERT_TRUE(CCR93002018_Export().analyze(section, railway));
    EXPECT_EQ(railway.status, analyzeUncollected);
    EXPECT_EQ(railway.resistance, 0.0);
    EXPECT_EQ(railway.Vcs, 0.0);
    EXPECT_FALSE(railway.resistanceCheck);
    TB1000232005res_PCshearUltimate older_railway;
    ASSERT_TRUE(CTB100023_2005_Export().analyze(section, older_railway));
    EXPECT_EQ(older_railway.status, analyzeUncollected);
    Jtj0231985res_shearUltimate oldest;
    ASSERT_TRUE(Jtj023_1985_Export().analyze(section, oldest));
    EXPECT_EQ(oldest.status, analyzeUncollected);

    // The plastic-hinge shear of the seismic codes.
    JTGTB02012008res_shearUltimate hinge;
    hinge.capacity = 1.0;
    ASSERT_TRUE(CJtgTB0201_2008_Export().analyze(section, hinge));
    EXPECT_EQ(hinge.status, analyzeUncollected);
    EXPECT_EQ(hinge.capacity, 0.0);
    for (const char* code : {CCJJ166_2011_Export::kUrbanCode, CCJJ166_2011_Export::kHighwayCode}) {
        CJJ166_2011res_shearUltimate seismic;
        seismic.Vuls = 1.0;
        ASSERT_TRUE(CCJJ166_2011_Export(code).analyze(section, seismic)) << code;
        EXPECT_EQ(seismic.status, analyzeUncollected) << code;
        EXPECT_EQ(seismic.Vuls, 0.0) << code;
    }
    // The stirrup-ratio curve: none, and no curve of an earlier call.
    SeismicDesignres_StirrupRatio curve;
    curve.first = curve.second = {1.0};
    ASSERT_TRUE(CSeismicDesign_Export().analyze(section, curve));
    EXPECT_EQ(curve.status, analyzeUncollected);
    EXPECT_TRUE(curve.first.empty() && curve.second.empty());
    CJJ166_2011res_shearUltimate unknown;
    EXPECT_FALSE(CCJJ166_2011_Export("2008").analyze(section, unknown));
}
