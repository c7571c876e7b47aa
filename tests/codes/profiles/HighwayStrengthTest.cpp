// The highway ultimate, crack-moment, amplification and surface analyses on
// sections worked by hand. The beam: 300 × 600 C30 (fcd 13.8, fck 20.1,
// ftk 2.01 MPa, Ec 3.0e4 MPa), HRB400 (fsd 330, fsk 400 MPa, Es 2.0e5 MPa),
// 4Φ25 (1963.50 mm²) 50 mm above the bottom, 2Φ16 (402.12 mm²) 40 mm below
// the top; forces in the engines' sign (a sagging moment is negative).
//
// Sagging, N = 0: x = 330·(1963.50 − 402.12)/(13.8·300) = 124.457 mm > 2a′,
// M = 515252.5·(550 − 62.229) + 132700.9·510 = 3.190029e8 N·mm.
// Hogging: x < 2a′ = 100 mm, M = 330·402.124·(560 − 50) = 6.76775e7 N·mm.
// Standard values: x = 400·1561.37/(20.1·300) = 103.57 mm,
// M = 624548.4·498.213 + 400·402.12·510 = 3.931916e8; hogging 8.20333e7.
// Crack moment: the transformed section (αEs − 1 = 5.6667) has its centroid
// 311.319 mm below the top and S0 = 150·311.319² + 2278.70·271.319
// = 1.515618e7 mm³, Mcr = 2·S0·ftk = 6.09279e7 N·mm.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>

#include "codes/profiles/BuiltInMaterials.h"
#include "codes/profiles/CSectionBase.h"
#include "codes/profiles/HighwayStrength.h"
#include "codes/profiles/SectionEngines.h"
#include "codes/profiles/HighwayTestBeam.h"

namespace {

using profiles::HighwayClauses;
using profiles::HighwayEdition;

obj_rbar HighwayStrengthTestBarAt(double along, double diameter, int number, bool depthAlongY) {
    obj_rbar bar;
    bar.matId = 2;
    bar.diameter = diameter;
    bar.number = number;
    (depthAlongY ? bar.y : bar.z) = along;
    return bar;
}

// The beam, its depth along z, or along y for a check turned by 90.
CSection_Export HighwayStrengthTestBeam(bool depthAlongY = false) {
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
    section.append_rbar(HighwayStrengthTestBarAt(-0.25, 0.025, 4, depthAlongY));
    section.append_rbar(HighwayStrengthTestBarAt(0.26, 0.016, 2, depthAlongY));
    section.append_mate(HighwayC30Concrete());
    section.append_mate(HighwayHrb400Bar());
    return section;
}

// 400 × 400 C30 with one Φ25 (490.87 mm²) 50 mm from both faces at each
// corner. Along a diagonal the bars lie 70.71, 282.84 (two) and 494.97 mm
// from the compressed corner; a block of depth a up to the middle is a
// corner triangle of area a², its centroid 2a/3 from the corner, a deeper
// one the square less the triangle of height 565.69 − a at the far corner.
CSection_Export HighwayStrengthTestSquareColumn() {
    CSection_Export section = HighwayRectangle(0.4, 0.4);
    for (const auto& [y, z] : {std::pair{-0.15, -0.15}, std::pair{0.15, -0.15}, std::pair{0.15, 0.15},
                               std::pair{-0.15, 0.15}}) {
        obj_rbar bar = HighwayStrengthTestBarAt(y, 0.025, 1, true);
        bar.z = z;
        section.append_rbar(bar);
    }
    section.append_mate(HighwayC30Concrete());
    section.append_mate(HighwayHrb400Bar());
    return section;
}

// One tendon of 7 strands of 140 mm², material 3, at z, σp0 1000 MPa.
obj_pbar HighwayStrengthTestTendonAt(double z) {
    obj_pbar tendon;
    tendon.matId = 3;
    tendon.z = z;
    tendon.area = 1.4e-4;
    tendon.strands = 7;
    tendon.number = 1;
    tendon.sigma0 = 1.0e9;
    return tendon;
}

JTG33622018res_ultimate HighwayStrengthTestPlaneRecord(int option) {
    JTG33622018res_ultimate record;
    record.Nx = 0.0;
    record.My = -2.0e5;
    record.option = option;
    record.is2Dcheck = true;
    return record;
}

}  // namespace

TEST(HighwayStrength, ClauseValues) {
    struct Case {
        double grade, beta, epsCu, spiral;
    };
    for (const Case& c : {Case{30, 0.80, 0.0033, 2.0}, Case{50, 0.80, 0.0033, 2.0}, Case{60, 0.78, 0.0032, 1.90},
                          Case{80, 0.74, 0.0030, 1.70}}) {
        EXPECT_NEAR(HighwayClauses::Beta(c.grade), c.beta, 1e-12) << c.grade;
        EXPECT_NEAR(HighwayClauses::UltimateStrain(c.grade), c.epsCu, 1e-12) << c.grade;
        EXPECT_NEAR(HighwayClauses::SpiralFactor(c.grade), c.spiral, 1e-12) << c.grade;
    }
    EXPECT_EQ(HighwayClauses::ReductionFactor(20.0), 1.0);
    EXPECT_NEAR(HighwayClauses::ReductionFactor(69.0), 0.75, 1e-12);
    EXPECT_NEAR(HighwayClauses::ReductionFactor(65.5), 0.78, 1e-12);
    EXPECT_NEAR(HighwayClauses::ReductionFactor(300.0), 0.19, 1e-12);

    const auto xi = [](HighwayEdition edition, double grade, bool tendon, double fsd, double fk, double E) {
        return HighwayClauses::RelativeHeightLimit(edition, grade, tendon, fsd, fk, E, 0.0);
    };
    EXPECT_EQ(xi(HighwayEdition::JTG3362_2018, 30, false, 330, 400, 2.0e5), 0.53);
    EXPECT_EQ(xi(HighwayEdition::D62_2004, 60, false, 195, 235, 2.1e5), 0.60);
    EXPECT_EQ(xi(HighwayEdition::D62_2004, 40, false, 280, 335, 2.0e5), 0.56);
    EXPECT_EQ(xi(HighwayEdition::JTG3362_2018, 80, true, 1260, 1860, 1.95e5), 0.35);
    // No table value at C80 for bars: 0.74/(1 + 330/(2.0e5·0.0030)).
    EXPECT_NEAR(xi(HighwayEdition::JTG3362_2018, 80, false, 330, 400, 2.0e5), 0.74 / 1.55, 1e-12);
}

TEST(HighwayStrength, PlaneResistanceOfTheBeam) {
    struct Case {
        const char* name;
        int option;
        bool turned;
        double first, second, x;
    };
    const Case cases[] = {
        {"design values", StrengthOptionMomentYFree, false, -3.190029e5, 6.76775e4, 0.124457},
        {"turned by 90", StrengthOptionMomentYFree, true, -3.190029e5, 6.76775e4, 0.124457},
        {"standard values", StrengthOptionMomentYFree | StrengthOptionStandardValues, false, -3.931916e5, 8.20333e4,
         0.103574},
    };
    for (const Case& c : cases) {
        const CSection_Export section = HighwayStrengthTestBeam(c.turned);
        JTG33622018res_ultimate record = HighwayStrengthTestPlaneRecord(c.option);
        ASSERT_TRUE(CJtg3362_2018_Export().analyze(section, record)) << c.name;
        EXPECT_EQ(record.status, analyzeSuccess) << c.name;
        ASSERT_EQ(record.capacity.size(), 6u) << c.name;
        EXPECT_NEAR(record.capacity[0], 0.0, 1e-3) << c.name;
        EXPECT_NEAR(record.capacity[1], c.first, 1.0) << c.name;
        EXPECT_NEAR(record.capacity[3], 0.0, 1e-3) << c.name;
        EXPECT_NEAR(record.capacity[4], c.second, 1.0) << c.name;
        ASSERT_EQ(record.height.size(), 2u);
        EXPECT_NEAR(record.height[0], c.x, 1e-6) << c.name;
        EXPECT_FALSE(record.isfailure) << c.name;
        EXPECT_EQ(record.phi, (std::vector<double>{1.0, 1.0}));
    }
}

TEST(HighwayStrength, DesignMomentBeyondTheResistanceFails) {
    const CSection_Export section = HighwayStrengthTestBeam();
    JTGD622004res_ultimate record;
    static_cast<HighwayUltimateRecord&>(record) = HighwayStrengthTestPlaneRecord(StrengthOptionMomentYFree);
    record.My = -3.3e5;
    ASSERT_TRUE(CJtgD62_2004_Export().analyze(section, record));
    EXPECT_TRUE(record.isfailure);
    EXPECT_NEAR(record.capacity[1], -3.190029e5, 1.0);
    EXPECT_NEAR(record.h0, 0.55, 1e-12);
    // The point on the side of a hogging design moment comes first.
    record.My = 5.0e4;
    ASSERT_TRUE(CJtgD62_2004_Export().analyze(section, record));
    EXPECT_FALSE(record.isfailure);
    EXPECT_NEAR(record.capacity[1], 6.76775e4, 1.0);
    EXPECT_NEAR(record.capacity[4], -3.190029e5, 1.0);
}

TEST(HighwayStrength, CapBeamTakesTheDeepBeamLeverArm) {
    // l/h = 4: z = (0.75 + 0.05·4)·(550 − 0.5·124.457) = 463.383 mm and
    // M = fsd·As·z = 647953.4·0.463383 = 3.00250e5 N·m; above l/h = 5 the
    // beam is an ordinary one.
    const CSection_Export section = HighwayStrengthTestBeam();
    struct Case {
        double ratio, first;
    };
    for (const Case& c : {Case{4.0, -3.00250e5}, Case{5.5, -3.190029e5}}) {
        JTG33622018res_ultimate record = HighwayStrengthTestPlaneRecord(StrengthOptionMomentYFree);
        record.slenderRatio = c.ratio;
        ASSERT_TRUE(CJtg3362_2018_Export().analyze(section, record));
        ASSERT_EQ(record.capacity.size(), 6u);
        EXPECT_NEAR(record.capacity[1], c.first, 1.0) << c.ratio;
    }
}

TEST(HighwayStrength, MaterialsKnownByNameTakeTheirBuiltInValues) {
    struct Case {
        const char* name;
        bool known;
        int type;
        double E, fcd, ftk;
    };
    const Case cases[] = {
        {"JTG04_C30", true, 5, 3.0e10, -13.8e6, 2.01e6},  {"JTG04_C80", true, 5, 3.8e10, -34.6e6, 3.10e6},
        {"JTG04_HRB400", true, 4, 2.0e11, -330e6, 400e6}, {"JTG04_R235", true, 4, 2.1e11, -195e6, 235e6},
        {"JTG04_C31", false, 0, 0.0, 0.0, 0.0},          {"JTG04_C30X", false, 0, 0.0, 0.0, 0.0},
        {"C30", false, 0, 0.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        obj_mate material;
        material.name = c.name;
        EXPECT_EQ(profiles::FillBuiltInMaterial(material), c.known) << c.name;
        EXPECT_EQ(material.type, c.type) << c.name;
        EXPECT_NEAR(material.E, c.E, 1.0) << c.name;
        EXPECT_NEAR(material.fcd, c.fcd, 1e-3) << c.name;
        EXPECT_NEAR(material.ftk, c.ftk, 1e-3) << c.name;
    }

    // The beam with its materials passed by name resists as with their values.
    CSection_Export section(nullptr, false);
    const CSection_Export full = HighwayStrengthTestBeam();
    section.set_sect(full.GetInput().sect);
    section.append_loop(full.GetInput().loops.front());
    for (const obj_rbar& bar : full.GetInput().rbars) section.append_rbar(bar);
    obj_mate concrete;
    concrete.id = 1;
    concrete.name = "JTG04_C30";
    obj_mate bar;
    bar.id = 2;
    bar.name = "JTG04_HRB400";
    section.append_mate(concrete);
    section.append_mate(bar);
    JTGD622004res_ultimate record;
    static_cast<HighwayUltimateRecord&>(record) = HighwayStrengthTestPlaneRecord(StrengthOptionMomentYFree);
    ASSERT_TRUE(CJtgD62_2004_Export().analyze(section, record));
    ASSERT_EQ(record.capacity.size(), 6u);
    EXPECT_NEAR(record.capacity[1], -3.190029e5, 1.0);
}

TEST(HighwayStrength, BiaxialSearchMeetsThePlaneResistance) {
    const CSection_Export section = HighwayStrengthTestBeam();
    JTG33622018res_ultimate record;
    record.My = -2.0e5;
    record.option = StrengthOptionMomentYFree | StrengthOptionMomentZFree;
    record.is2Dcheck = false;
    ASSERT_TRUE(CJtg3362_2018_Export().analyze(section, record));
    ASSERT_EQ(record.capacity.size(), 6u);
    EXPECT_NEAR(record.capacity[0], 0.0, 1e-3);
    EXPECT_NEAR(record.capacity[1], -3.190029e5, 50.0);
    EXPECT_NEAR(record.capacity[2], 0.0, 1e-3);
    EXPECT_FALSE(record.isfailure);
}

TEST(HighwayStrength, BiaxialSearchAboutTheDiagonalOfASquareColumn) {
    // N = 0 and equal design moments: the neutral axis runs parallel to the
    // other diagonal, and
    // 13.8·a² = 490.87·(330 + 2·660·(0.8·282.84/a − 1) − 330) gives
    // a = 151.79 mm (the mid bars at 323.87 MPa, the others yielded) and
    // M = 13.8·a²·(282.84 − 2a/3) + 490.87·330·2·212.13 = 1.264821e8 N·mm
    // about the diagonal, 8.943636e4 N·m about each axis.
    const CSection_Export section = HighwayStrengthTestSquareColumn();
    for (const double sign : {1.0, -1.0}) {
        JTG33622018res_ultimate record;
        record.My = -5.0e4;
        record.Mz = -5.0e4 * sign;
        record.option = StrengthOptionMomentYFree | StrengthOptionMomentZFree;
        record.is2Dcheck = false;
        ASSERT_TRUE(CJtg3362_2018_Export().analyze(section, record)) << sign;
        ASSERT_EQ(record.status, analyzeSuccess) << sign;
        ASSERT_EQ(record.capacity.size(), 6u) << sign;
        EXPECT_NEAR(record.capacity[0], 0.0, 1e-3) << sign;
        EXPECT_NEAR(record.capacity[1], -8.943636e4, 1.0) << sign;
        EXPECT_NEAR(record.capacity[2], -8.943636e4 * sign, 1.0) << sign;
        EXPECT_FALSE(record.isfailure) << sign;
    }
}

TEST(HighwayStrength, BiaxialSearchForTheAxialForceUnderHeldMoments) {
    // Moments of 6e4 N·m about both axes, 8.485281e7 N·mm about the diagonal,
    // held; the axial force is searched on either side of the design force.
    // Tension side: a = 90.054 mm, the corner bar at 660·(0.8·70.71/a − 1)
    // = −245.41 MPa, the others yielded: N = 490.87·(3·330 − 245.41)
    // − 13.8·a² = 2.535852e5 N. Compression side: a = 419.966 mm, the square
    // less the far triangle (145.72 mm high) in compression, the bars at −330,
    // −304.40 (two) and −37.70 MPa: N = −2.394300e6 N, above the limit
    // −0.9·(13.8·160000 + 330·1963.5) = −2.570358e6 N.
    const CSection_Export section = HighwayStrengthTestSquareColumn();
    JTG33622018res_ultimate record;
    record.Nx = -1.0e6;
    record.My = record.Mz = -6.0e4;
    record.option = StrengthOptionAxialFree;
    record.is2Dcheck = false;
    ASSERT_TRUE(CJtg3362_2018_Export().analyze(section, record));
    ASSERT_EQ(record.status, analyzeSuccess);
    ASSERT_EQ(record.capacity.size(), 6u);
    EXPECT_NEAR(record.capacity[0], -2.394300e6, 1.0);
    EXPECT_NEAR(record.capacity[3], 2.535852e5, 1.0);
    for (const std::size_t moment : {1u, 2u, 4u, 5u}) EXPECT_NEAR(record.capacity[moment], -6.0e4, 1e-6) << moment;
    EXPECT_FALSE(record.isfailure);
}

TEST(HighwayStrength, CrackMomentsOfTheTransformedSection) {
    const CSection_Export section = HighwayStrengthTestBeam();
    JTG33622018res_crackMoment record;
    record.My = -2.0e5;
    ASSERT_TRUE(CJtg3362_2018_Export().analyze(section, record));
    EXPECT_EQ(record.status, analyzeSuccess);
    ASSERT_EQ(record.moments.size(), 2u);
    EXPECT_NEAR(record.moments[0], -6.09279e4, 1.0);
    EXPECT_NEAR(record.moments[1], 6.09279e4, 1.0);

    // A pre-compression of 2 MPa at the bottom adds σpc·I0/y0 to the sagging one.
    JTGD622004res_crackMoment prestressed;
    prestressed.My = 1.0e5;
    prestressed.Sigpc_bot = -2.0e6;
    ASSERT_TRUE(CJtgD62_2004_Export().analyze(section, prestressed));
    ASSERT_EQ(prestressed.moments.size(), 2u);
    EXPECT_NEAR(prestressed.moments[0], 6.09279e4, 1.0);
    // I0 = 300·311.319³/3 + 300·288.681³/3 + 2278.70·271.319² + 11126.47·238.681²
    //    = 6.22466e9 mm⁴; y0 = 288.681 mm.
    EXPECT_NEAR(prestressed.moments[1], -(6.09279e4 + 2.0e6 * 6.22466e-3 / 0.288681), 5.0);
}

TEST(HighwayStrength, AmplifiedMomentsOfAColumn) {
    // 400 × 500, bars 50 mm from both faces (h0 450), l0 10 m, i 144.3 mm,
    // N 1000 kN, My 100 kN·m: e0 100 mm, ζ1 = 0.2 + 2.7·100/450 = 0.8,
    // ζ2 = 1.15 − 0.01·20 = 0.95, η = 1 + 400·0.76/(K·100/450).
    CSection_Export section(nullptr, false);
    obj_sect sect;
    sect.matId = 1;
    sect.lengthY = 10.0;
    sect.radiusY = 0.1443;
    section.set_sect(sect);
    obj_loop loop;
    loop.matId = 1;
    loop.y = {-0.2, 0.2, 0.2, -0.2};
    loop.z = {-0.25, -0.25, 0.25, 0.25};
    section.append_loop(loop);
    section.append_rbar(HighwayStrengthTestBarAt(-0.2, 0.02, 3, false));
    section.append_rbar(HighwayStrengthTestBarAt(0.2, 0.02, 3, false));
    section.append_mate(HighwayC30Concrete());
    section.append_mate(HighwayHrb400Bar());

    JTG33622018res_amplification record2018;
    record2018.N = -1.0e6;
    record2018.My = -1.0e5;
    ASSERT_TRUE(CJtg3362_2018_Export().analyze(section, record2018));
    EXPECT_NEAR(record2018.MyAmplified, -1.0e5 * (1.0 + 304.0 / (1300.0 / 4.5)), 1e-6);
    EXPECT_NEAR(record2018.MyAmplified, -2.0523e5, 5.0);
    EXPECT_EQ(record2018.MzAmplified, 0.0);

    JTGD622004res_amplification record2004;
    record2004.N = -1.0e6;
    record2004.My = -1.0e5;
    ASSERT_TRUE(CJtgD62_2004_Export().analyze(section, record2004));
    EXPECT_NEAR(record2004.MyAmplified, -1.9771e5, 5.0);
    EXPECT_EQ(record2004.MzAmplified, 0.0);

    // 2018 floors e0 at max(20 mm, h/30); a tension force is not amplified.
    EXPECT_NEAR(HighwayClauses::Amplification(HighwayEdition::JTG3362_2018, -1.0e6, -1.0e3, 10.0, 0.1443, 0.5, 0.45),
                1.0 + 400.0 * std::min(0.2 + 2.7 * 0.02 / 0.45, 1.0) * 0.95 / (1300.0 * 0.02 / 0.45), 1e-9);
    EXPECT_EQ(HighwayClauses::Amplification(HighwayEdition::JTG3362_2018, 1.0e6, -1.0e5, 10.0, 0.1443, 0.5, 0.45), 1.0);
    EXPECT_EQ(HighwayClauses::Amplification(HighwayEdition::D62_2004, -1.0e6, -1.0e5, 2.0, 0.1443, 0.5, 0.45), 1.0);
}

TEST(HighwayStrength, SurfaceRingsSpanBothAxialResistances) {
    const CSection_Export section = HighwayStrengthTestBeam();
    JTG33622018res_ultimatesurface record;
    ASSERT_TRUE(CJtg3362_2018_Export().analyze(section, record));
    ASSERT_EQ(record.N.size(), 21u * 25u);
    ASSERT_EQ(record.My.size(), record.N.size());
    // 0.9·(13.8·180000 + 330·2365.62) N in compression, 330·2365.62 N in tension.
    EXPECT_NEAR(record.N[0], -10.0 / 11.0 * 0.9 * (13.8 * 180000.0 + 330.0 * 2365.619), 1.0);
    EXPECT_NEAR(record.N.back(), 10.0 / 11.0 * 330.0 * 2365.619, 1.0);
    const std::size_t zeroRing = 10 * 25;
    EXPECT_NEAR(record.N[zeroRing], 0.0, 1e-3);
    // The direction that compresses the top: the sagging resistance.
    EXPECT_NEAR(record.My[zeroRing + 6], -3.190029e5, 1.0);
    for (std::size_t ring = 0; ring < 21; ++ring) {
        EXPECT_EQ(record.My[ring * 25], record.My[ring * 25 + 24]) << ring;
    }
}

TEST(HighwayStrength, EditionsWithoutClausesAnswerUncollected) {
    const CSection_Export section = HighwayStrengthTestBeam();
    Jtj0231985res_ultimate jtj;
    jtj.capacity = {1, 2, 3, 4, 5, 6};
    ASSERT_TRUE(Jtj023_1985_Export().analyze(section, jtj));
    EXPECT_EQ(jtj.status, analyzeUncollected);
    EXPECT_TRUE(jtj.capacity.empty());
    Jtj0231985res_amplification amplification;
    EXPECT_FALSE(Jtj023_1985_Export().analyze(section, amplification));
    Jtj0231985res_ultimatesurface surface;
    EXPECT_FALSE(Jtj023_1985_Export().analyze(section, surface));
    TB1000232005res_PCUltimate tb;
    ASSERT_TRUE(CTB100023_2005_Export().analyze(section, tb));
    EXPECT_EQ(tb.status, analyzeUncollected);
    CR93002018res_Ultimate cr;
    ASSERT_TRUE(CCR93002018_Export().analyze(section, cr));
    EXPECT_EQ(cr.status, analyzeUncollected);
    JTGTB02012008res_ultimate b02;
    ASSERT_TRUE(CJtgTB0201_2008_Export().analyze(section, b02));
    EXPECT_EQ(b02.status, analyzeUncollected);
}

TEST(HighwayStrength, SectionWithoutOutlineOrMaterialIsNotComputed) {
    CSection_Export empty(nullptr, false);
    JTG33622018res_ultimate record = HighwayStrengthTestPlaneRecord(StrengthOptionMomentYFree);
    ASSERT_TRUE(CJtg3362_2018_Export().analyze(empty, record));
    EXPECT_EQ(record.status, analyzeNotComputed);
    EXPECT_TRUE(record.capacity.empty());
    JTG33622018res_crackMoment crack;
    ASSERT_TRUE(CJtg3362_2018_Export().analyze(empty, crack));
    EXPECT_EQ(crack.status, analyzeNotComputed);
}

TEST(HighwayStrength, BondedTendonYieldsFromItsPrestress) {
    // 300 × 600 C40 (fcd 18.4 MPa), one tendon of 7 × 140 mm² 100 mm above the
    // bottom (hp 500), fpd 1260 MPa, σp0 1000 MPa, Ep 1.95e5 MPa. With fpd:
    // x = 1260·980/(18.4·300) = 223.70 mm, xc = 279.6 mm, the tendon's strain
    // from the plane 0.0033·(500/279.6 − 1) = 0.0026 gives 1000 + 507 > 1260.
    // M = 1234800·(0.3 − 0.111848) + 1234800·0.2 = 4.79290e5 N·m.
    CSection_Export section = HighwayRectangle(0.3, 0.6);
    obj_mate concrete = HighwayC30Concrete();
    concrete.grade = 4.0e7;
    concrete.fcd = -18.4e6;
    section.append_mate(concrete);
    section.append_mate(HighwayStrand());
    section.append_pbar(HighwayStrengthTestTendonAt(-0.2));

    JTG33622018res_ultimate record = HighwayStrengthTestPlaneRecord(StrengthOptionMomentYFree);
    ASSERT_TRUE(CJtg3362_2018_Export().analyze(section, record));
    ASSERT_EQ(record.capacity.size(), 6u);
    EXPECT_NEAR(record.capacity[1], -4.79290e5, 1.0);
    EXPECT_NEAR(record.height[0], 0.223696, 1e-5);
    ASSERT_FALSE(record.stress.empty());
    EXPECT_NEAR(record.stress[0], 1260e6, 1.0);
    // x above ξb·hp = 0.40·500 mm.
    ASSERT_EQ(record.isoverrein.size(), 2u);
    EXPECT_TRUE(record.isoverrein[0]);
}

TEST(HighwayStrength, ATendonBetweenTheCentroidAndMidDepthActsInTheLeverArmMoment) {
    // A T-beam 1000 mm deep, C30: a 2000 × 200 mm deck over a 300 mm web
    // (area 640000 mm², centroid 287.5 mm below the top). One tendon of 7 ×
    // 140 mm² (fpd 1260 MPa: 1234.8 kN) 400 mm below the top, between the
    // centroid and mid-depth, 4Φ25 (1963.50 mm², 647.95 kN) 50 mm above the
    // bottom and 2Φ16 (402.12 mm²) 40 mm below the top. Sagging: the deck
    // block gives x = (1882.75 − 131.55)/(13.8 × 2000) = 63.45 mm with the
    // top bars at 327 MPa, below 2a′ = 80 mm, so the moment is taken about
    // the top bars with all the steel below the centroid in tension
    // (JTG 3362-2018 5.2.4): M = 1234.8 × 0.360 + 647.95 × 0.910 = 1034.17
    // kN·m, and h0 = (1234.8 × 400 + 647.95 × 950)/1882.75 = 589.28 mm.
    CSection_Export section = HighwayOutline({-0.15, 0.15, 0.15, 1.0, 1.0, -1.0, -1.0, -0.15},
                                             {-1.0, -1.0, -0.2, -0.2, 0.0, 0.0, -0.2, -0.2});
    section.append_rbar(HighwayStrengthTestBarAt(-0.95, 0.025, 4, false));
    section.append_rbar(HighwayStrengthTestBarAt(-0.04, 0.016, 2, false));
    section.append_mate(HighwayC30Concrete());
    section.append_mate(HighwayHrb400Bar());
    section.append_mate(HighwayStrand());
    section.append_pbar(HighwayStrengthTestTendonAt(-0.4));

    JTG33622018res_ultimate record = HighwayStrengthTestPlaneRecord(StrengthOptionMomentYFree);
    ASSERT_TRUE(CJtg3362_2018_Export().analyze(section, record));
    ASSERT_EQ(record.capacity.size(), 6u);
    EXPECT_NEAR(record.capacity[1], -1.034165e6, 50.0);
    EXPECT_NEAR(record.h0, 0.589283, 1e-6);
    ASSERT_EQ(record.height.size(), 2u);
    EXPECT_NEAR(record.height[0], 0.06345, 1e-4);
    // x is well below ξb·h0 = 0.40 × 589.28 mm, the strands' limit.
    ASSERT_EQ(record.isoverrein.size(), 2u);
    EXPECT_FALSE(record.isoverrein[0]);
}

TEST(HighwayStrength, AxialResistanceIsLimitedByTheSlenderness) {
    // 400 × 500 C30, 6Φ20 (1884.96 mm²), l0 10 m about y with i 144.3 mm:
    // l0/i = 69.30, φ = 0.75 − 0.05·0.30/7 = 0.747857 (Table 5.3.1), so
    // 0.9·φ·(13.8·200000 + 330·1884.96) = 2.27636e6 N in compression; in
    // tension the bars' 330·1884.96 = 622035 N.
    CSection_Export section(nullptr, false);
    obj_sect sect;
    sect.matId = 1;
    sect.lengthY = 10.0;
    sect.radiusY = 0.1443;
    section.set_sect(sect);
    obj_loop loop;
    loop.matId = 1;
    loop.y = {-0.2, 0.2, 0.2, -0.2};
    loop.z = {-0.25, -0.25, 0.25, 0.25};
    section.append_loop(loop);
    section.append_rbar(HighwayStrengthTestBarAt(-0.2, 0.02, 3, false));
    section.append_rbar(HighwayStrengthTestBarAt(0.2, 0.02, 3, false));
    section.append_mate(HighwayC30Concrete());
    section.append_mate(HighwayHrb400Bar());

    JTGD622004res_ultimate record;
    record.Nx = -1.0e6;
    record.option = StrengthOptionAxialFree;
    record.is2Dcheck = true;
    ASSERT_TRUE(CJtgD62_2004_Export().analyze(section, record));
    const double phi = 0.75 - 0.05 * (10.0 / 0.1443 - 69.0) / 7.0;
    EXPECT_NEAR(record.phi[0], phi, 1e-9);
    EXPECT_EQ(record.phi[1], 1.0);
    const double limit = 0.9 * phi * (13.8e6 * 0.2 + 330e6 * 6 * std::numbers::pi * 1e-4);
    EXPECT_NEAR(record.Nstability, -limit, 1e-3);
    ASSERT_EQ(record.capacity.size(), 6u);
    EXPECT_NEAR(record.capacity[0], -limit, 1.0);
    EXPECT_NEAR(record.capacity[3], 330e6 * 6 * std::numbers::pi * 1e-4, 1.0);
    EXPECT_FALSE(record.isfailure);
    EXPECT_EQ(record.ytype, 3);  // 受压
}

TEST(HighwayStrength, SpiralsRaiseTheAxialResistanceOfACircularColumn) {
    // A 500 mm circle as a 72-gon (A = 36·0.25²·sin 5° = 0.196100 m²),
    // 8Φ20 (2513.27 mm²), C30 and HRB400. Without spirals:
    // 0.9·(13.8·196100 + 330·2513.27) = 3.18200e6 N. Spirals Φ10 at 50 mm
    // with 30 mm cover: dcor 440 mm, Acor 0.152053 m², Aso = π·440·78.540/50
    // = 2171.31 mm², k 2.0: 0.9·(13.8·152053 + 330·2513.27 + 2·330·2171.31)
    // = 3.92470e6 N, below 1.5 times the plain column.
    const auto column = [](bool spirals) {
        CSection_Export section(nullptr, false);
        obj_sect sect;
        sect.matId = 1;
        sect.coverTop = 0.03;
        section.set_sect(sect);
        obj_shap shape;
        shape.kind = 5;
        shape.size[0] = 0.5;
        section.set_shap(shape);
        obj_loop loop;
        loop.matId = 1;
        for (int i = 0; i < 72; ++i) {
            loop.y.push_back(0.25 * std::cos(i * std::numbers::pi / 36.0));
            loop.z.push_back(0.25 * std::sin(i * std::numbers::pi / 36.0));
        }
        section.append_loop(loop);
        section.append_rbar(HighwayStrengthTestBarAt(0.0, 0.02, 8, false));
        section.append_mate(HighwayC30Concrete());
        section.append_mate(HighwayHrb400Bar());
        if (spirals) {
            obj_sphp spiral;
            spiral.matId = 2;
            spiral.spiral = true;
            spiral.spacing = 0.05;
            spiral.diameter = 0.01;
            section.append_sphp(spiral);
        }
        return section;
    };
    const double area = 36.0 * 0.0625 * std::sin(std::numbers::pi / 36.0);
    const double bars = 8.0 * std::numbers::pi * 1e-4;
    const double coreArea = std::numbers::pi * 0.44 * 0.44 / 4.0;
    const double spiralArea = std::numbers::pi * 0.44 * (std::numbers::pi * 1e-4 / 4.0) / 0.05;
    const double plain = 0.9 * (13.8e6 * area + 330e6 * bars);
    const double withSpirals = 0.9 * (13.8e6 * coreArea + 330e6 * bars + 2.0 * 330e6 * spiralArea);
    EXPECT_NEAR(plain, 3.18200e6, 10.0);
    EXPECT_NEAR(withSpirals, 3.92470e6, 10.0);
    for (bool spirals : {false, true}) {
        JTG33622018res_ultimate record = HighwayStrengthTestPlaneRecord(StrengthOptionMomentYFree);
        ASSERT_TRUE(CJtg3362_2018_Export().analyze(column(spirals), record));
        EXPECT_NEAR(record.Nstability, -(spirals ? withSpirals : plain), 1e-3) << spirals;
    }
}

namespace {

// The 300 × 600 beam as a column of effective length l0 (m) about y, its
// radius of gyration from the outline (600/√12 = 173.21 mm).
CSection_Export HighwayStrengthTestColumn(double l0) {
    CSection_Export section = HighwayStrengthTestBeam();
    obj_sect sect = section.GetInput().sect;
    sect.lengthY = l0;
    section.set_sect(sect);
    return section;
}

}  // namespace

TEST(HighwayStrength, ASlenderColumnTakesItsDesignMomentFromTheLeastEccentricity) {
    // h = 600, h0 = 550 mm (sagging), l0 = 6 m: l0/i = 6000/173.21 = 34.64
    // > 17.5, l0/h = 10, ζ2 = min(1.15 − 0.01·10, 1) = 1; N = −1,000 kN.
    // 2018, M = 5 kN·m: e0 = max(5, 20, 600/30) = 20 mm, ζ1 = 0.2 + 2.7·20/550
    // = 0.298182, η = 1 + 10²·0.298182/(1300·20/550) = 1.630769, design
    // moment η·N·e0 = 1.630769·1,000·0.020 = 32.6154 kN·m. M = 0 is an
    // axial member (5.3.1 with φ; 5.3.9's least eccentricity belongs to
    // the η of eccentric members, 5.3.10 checks the plane without moment
    // as axial): no moment. M = 100 kN·m: e0 = 100 mm, ζ1 = 0.690909, η = 1 + 100·0.690909/236.364
    // = 1.292308, 129.2308 kN·m. 2004 (no least e0), M = 5 kN·m: ζ1 =
    // 0.2 + 2.7·5/550 = 0.224545, η = 1 + 100·0.224545/(1400·5/550) =
    // 2.764286, 13.8214 kN·m; M = 0 none. l0 = 2 m (l0/i = 11.5): M itself.
    struct Case {
        HighwayEdition edition;
        double l0, M, amplified;
    };
    const Case cases[] = {
        {HighwayEdition::JTG3362_2018, 6.0, -5.0e3, -32615.38},
        {HighwayEdition::JTG3362_2018, 6.0, 0.0, 0.0},
        {HighwayEdition::JTG3362_2018, 6.0, -1.0e5, -129230.77},
        {HighwayEdition::D62_2004, 6.0, -5.0e3, -13821.43},
        {HighwayEdition::D62_2004, 6.0, 0.0, 0.0},
        {HighwayEdition::JTG3362_2018, 2.0, -5.0e3, -5.0e3},
    };
    for (const Case& c : cases) {
        const CSection_Export section = HighwayStrengthTestColumn(c.l0);
        const bool newer = c.edition == HighwayEdition::JTG3362_2018;
        AmplificationRecord amplification;
        amplification.N = -1.0e6;
        amplification.My = c.M;
        ASSERT_TRUE(profiles::HighwayStrength(section, c.edition).Amplification(amplification)) << c.M;
        EXPECT_NEAR(amplification.MyAmplified, c.amplified, 0.05) << newer << " " << c.l0 << " " << c.M;

        // The ultimate check holds the same design moment: the axial force
        // is searched under it.
        JTG33622018res_ultimate record;
        record.Nx = -1.0e6;
        record.My = c.M;
        record.option = StrengthOptionAxialFree;
        record.is2Dcheck = true;
        JTGD622004res_ultimate older;
        static_cast<HighwayUltimateRecord&>(older) = record;
        if (newer) {
            ASSERT_TRUE(CJtg3362_2018_Export().analyze(section, record));
        } else {
            ASSERT_TRUE(CJtgD62_2004_Export().analyze(section, older));
            static_cast<HighwayUltimateRecord&>(record) = older;
        }
        ASSERT_EQ(record.capacity.size(), 6u) << c.M;
        EXPECT_NEAR(record.capacity[1], c.amplified, 0.05) << newer << " " << c.l0 << " " << c.M;
        EXPECT_NEAR(record.capacity[4], c.amplified, 0.05) << newer << " " << c.l0 << " " << c.M;
        if (!newer) continue;
        // The biaxial check holds it too (no effective length about z).
        JTG33622018res_ultimate biaxial;
        biaxial.Nx = -1.0e6;
        biaxial.My = c.M;
        biaxial.option = StrengthOptionAxialFree;
        ASSERT_TRUE(CJtg3362_2018_Export().analyze(section, biaxial));
        ASSERT_EQ(biaxial.capacity.size(), 6u) << c.M;
        EXPECT_NEAR(biaxial.capacity[1], c.amplified, 0.05) << "biaxial " << c.l0 << " " << c.M;
        EXPECT_NEAR(biaxial.capacity[2], 0.0, 1e-9) << "biaxial " << c.l0 << " " << c.M;
    }
}

TEST(HighwayStrength, EccentricCompressionBelowTwiceTheBarCoverTakesMomentsAboutTheCompressionBars) {
    // 300 × 400 C30, 3Φ20 (942.478 mm²) HRB400 40 mm from both faces (h0
    // 360 mm), e0 = 500 mm, not slender. With both bars at fsd, x =
    // N/(13.8·300) = 70.7 mm < 2a′ = 80 mm, so the moments are taken about
    // the compression bars: e′s = e0 − h/2 + a′ = 340 mm and
    // N·e′s = fsd·As·(h0 − a′) gives Nu = 330·942.478·320/340 = 292,722.5 N,
    // Mu = 0.5·Nu = 146,361.2 N·m.
    CSection_Export section = HighwayRectangle(0.3, 0.4);
    section.append_rbar(HighwayStrengthTestBarAt(-0.16, 0.02, 3, false));
    section.append_rbar(HighwayStrengthTestBarAt(0.16, 0.02, 3, false));
    section.append_mate(HighwayC30Concrete());
    section.append_mate(HighwayHrb400Bar());
    const double nu = 330e6 * 3 * std::numbers::pi * 1e-4 * 0.32 / 0.34;
    EXPECT_NEAR(nu, 292722.5, 0.5);
    JTG33622018res_ultimate record;
    record.Nx = -1.0e5;
    record.My = -5.0e4;
    record.option = StrengthOptionAxialFree | StrengthOptionMomentYFree;
    record.is2Dcheck = true;
    ASSERT_TRUE(CJtg3362_2018_Export().analyze(section, record));
    ASSERT_EQ(record.capacity.size(), 6u);
    EXPECT_NEAR(record.capacity[0], -nu, 1.0);
    EXPECT_NEAR(record.capacity[1], -0.5 * nu, 0.5);
    EXPECT_FALSE(record.isfailure);
}

namespace {

// A C30 circle of radius r (m) as a 360-gon, shape kind 5, with a ring of
// `bars` HRB400 bars of the diameter at radius rs (m), the first on +z;
// effective length l0 (m) about both axes.
CSection_Export HighwayStrengthTestCircle(double r, double rs, int bars, double diameter, double l0) {
    CSection_Export section(nullptr, false);
    obj_sect sect;
    sect.matId = 1;
    sect.lengthY = sect.lengthZ = l0;
    section.set_sect(sect);
    obj_shap shape;
    shape.kind = 5;
    shape.size[0] = 2.0 * r;
    section.set_shap(shape);
    obj_loop loop;
    loop.matId = 1;
    for (int i = 0; i < 360; ++i) {
        loop.y.push_back(r * std::cos(i * std::numbers::pi / 180.0));
        loop.z.push_back(r * std::sin(i * std::numbers::pi / 180.0));
    }
    section.append_loop(loop);
    for (int i = 0; i < bars; ++i) {
        obj_rbar bar = HighwayStrengthTestBarAt(rs * std::cos(2.0 * std::numbers::pi * i / bars + std::numbers::pi / 2),
                                                diameter, 1, true);
        bar.z = rs * std::sin(2.0 * std::numbers::pi * i / bars + std::numbers::pi / 2);
        section.append_rbar(bar);
    }
    section.append_mate(HighwayC30Concrete());
    section.append_mate(HighwayHrb400Bar());
    return section;
}

// The circular-section formulas with bars evenly on a ring, compression
// positive, in N and mm:
//   N = α·fcd·A·(1 − sin2πα/(2πα)) + (α − αt)·fsd·As,
//   M = (2/3)·fcd·A·r·sin³πα/π + fsd·As·rs·(sinπα + sinπαt)/π,
// αt = 1.25 − 2α, not below 0.
struct HighwayStrengthCircleClause {
    double fcd, area, r, fsd, bars, rs;
    double At(double alpha) const { return std::max(1.25 - 2.0 * alpha, 0.0); }
    double N(double alpha) const {
        const double turn = 2.0 * std::numbers::pi * alpha;
        return alpha * fcd * area * (1.0 - std::sin(turn) / turn) + (alpha - At(alpha)) * fsd * bars;
    }
    double M(double alpha) const {
        const double pa = std::numbers::pi * alpha;
        return 2.0 / 3.0 * fcd * area * r * std::pow(std::sin(pa), 3) / std::numbers::pi +
               fsd * bars * rs * (std::sin(pa) + std::sin(std::numbers::pi * At(alpha))) / std::numbers::pi;
    }
    // The α in (0, 1) where f changes sign, by bisection.
    template <class F>
    static double Root(F f) {
        double low = 1e-6, high = 1.0;
        for (int i = 0; i < 200; ++i) {
            const double middle = 0.5 * (low + high);
            if ((f(middle) < 0.0) == (f(low) < 0.0)) {
                low = middle;
            } else {
                high = middle;
            }
        }
        return 0.5 * (low + high);
    }
};

}  // namespace

TEST(HighwayStrength, CircularSectionsFollowTheirOwnFormulaAndEffectiveHeight) {
    // Bending, N = 0: D = 1,000 mm, 20Φ25 (9,817.5 mm²) at rs = 440 mm.
    // N(α) = 0 gives α = 0.27947, αt = 0.69107 and Mu = 1,247.4 kN·m (by
    // hand: 0.27947·10.8385e6·0.44165 ≈ 0.41·3.23978e6 at α ≈ 0.28). The
    // section's own strain planes keep the bars near the axis below fsd,
    // which the formula's two yielded arcs do not: within 1.5 % of it (the
    // rule of moments about the compression bars, a rectangle's, gave 28 %
    // less).
    {
        const HighwayStrengthCircleClause clause{13.8, std::numbers::pi * 500.0 * 500.0, 500.0,
                                                 330.0, 20 * std::numbers::pi * 12.5 * 12.5, 440.0};
        const double alpha = HighwayStrengthCircleClause::Root([&](double a) { return clause.N(a); });
        EXPECT_NEAR(alpha, 0.27947, 1e-5);
        const double mu = clause.M(alpha) * 1e-3;  // N·mm to N·m
        EXPECT_NEAR(mu, 1.24745e6, 50.0);
        JTG33622018res_ultimate record = HighwayStrengthTestPlaneRecord(StrengthOptionMomentYFree);
        ASSERT_TRUE(CJtg3362_2018_Export().analyze(HighwayStrengthTestCircle(0.5, 0.44, 20, 0.025, 0.0), record));
        ASSERT_EQ(record.capacity.size(), 6u);
        EXPECT_NEAR(record.capacity[1], -mu, 0.015 * mu);
        EXPECT_NEAR(record.capacity[4], mu, 0.015 * mu);
    }
    // A pier: D = 1,500 mm, 30Φ28 (18,472.6 mm²) at rs = 690 mm, l0 = 20 m
    // (l0/i = 20/0.375 = 53.3), N = 10,000 kN, M = 2,000 kN·m: e0 = 200 mm,
    // h0 = r + rs = 1,440 mm, ζ1 = 0.2 + 2.7·200/1,440 = 0.575, ζ2 =
    // min(1.15 − 0.01·20/1.5, 1) = 1, η = 1 + (20/1.5)²·0.575/(1300·200/1440)
    // = 1.566154. At e = η·e0 = 313.23 mm, N(α)·e = M(α) gives α = 0.55942
    // and Nu = 17,668 kN, which the strain planes meet within 2 % (the
    // effective height of the tension half ring, 1,189 mm, gave η = 1.532).
    {
        const double eta = 1.0 + std::pow(20.0 / 1.5, 2) * 0.575 / (1300.0 * 200.0 / 1440.0);
        EXPECT_NEAR(eta, 1.566154, 1e-6);
        const HighwayStrengthCircleClause clause{13.8, std::numbers::pi * 750.0 * 750.0, 750.0,
                                                 330.0, 30 * std::numbers::pi * 14.0 * 14.0, 690.0};
        const double e = eta * 200.0;
        const double alpha = HighwayStrengthCircleClause::Root([&](double a) { return clause.N(a) * e - clause.M(a); });
        const double nu = clause.N(alpha);
        EXPECT_NEAR(nu, 1.76685e7, 50.0);
        JTG33622018res_ultimate record;
        record.Nx = -1.0e7;
        record.My = -2.0e6;
        record.option = StrengthOptionAxialFree | StrengthOptionMomentYFree;
        record.is2Dcheck = true;
        ASSERT_TRUE(CJtg3362_2018_Export().analyze(HighwayStrengthTestCircle(0.75, 0.69, 30, 0.028, 20.0), record));
        EXPECT_NEAR(record.etay, eta, 1e-3);
        ASSERT_EQ(record.capacity.size(), 6u);
        EXPECT_NEAR(record.capacity[0], -nu, 0.02 * nu);
        EXPECT_NEAR(record.capacity[1], -nu * e * 1e-3, 0.02 * nu * e * 1e-3);  // e in mm
    }
}

TEST(HighwayStrength, APrestressedTeeWithTendonsAloneResistsBetweenTwoSaggingMoments) {
    // A T-beam 1,000 mm deep, C50 (fcd 22.4 MPa, β 0.8, εcu 0.0033): a 1,500
    // × 150 mm deck over a 200 mm web, one tendon of 14 strands (Ap = 1,960
    // mm², fpd 1,260, f′pd 390 MPa, σp0 1,000 MPa) 100 mm above the bottom,
    // no bars. N = 0, moments sagging (negative in the engines' sign).
    // Sagging: fpd·Ap = 2,469.6 kN ≤ 22.4 × 1,500 × 150 = 5,040 kN, so
    // x = 2,469,600/(22.4 × 1,500) = 73.50 mm in the deck and
    // Mu = 2,469,600 × (900 − 36.75) = 2,131.88 kN·m.
    // Hogging, the web's bottom crushed: the tendon in the compression zone
    // keeps σp0 − f′pd = 610 MPa of tension (1,195.6 kN), x = 1,195,600/
    // (22.4 × 200) = 266.88 mm, and the couple of the block at 133.44 mm
    // and the tendon at 100 mm is sagging: 1,195,600 × 0.033438 = 39.98
    // kN·m. So the section holds sagging moments from 39.98 to 2,131.88
    // kN·m, no hogging moment and no moment at all.
    CSection_Export section = HighwayOutline({-0.1, 0.1, 0.1, 0.75, 0.75, -0.75, -0.75, -0.1},
                                             {-1.0, -1.0, -0.15, -0.15, 0.0, 0.0, -0.15, -0.15});
    obj_mate concrete = HighwayC30Concrete();
    concrete.grade = 5.0e7;
    concrete.fcd = -22.4e6;
    section.append_mate(concrete);
    section.append_mate(HighwayHrb400Bar());
    section.append_mate(HighwayStrand());
    obj_pbar tendon = HighwayStrengthTestTendonAt(-0.9);
    tendon.strands = 14;
    section.append_pbar(tendon);

    struct Case {
        const char* name;
        double design;  // N·m
        bool fails;
        double first, second;  // N·m: the resistance toward the design moment, then the other bound
    };
    const Case cases[] = {
        {"sagging within the bounds", -1.0e6, false, -2.13188e6, -3.99786e4},
        {"sagging beyond the resistance", -2.2e6, true, -2.13188e6, -3.99786e4},
        {"sagging below the least", -2.0e4, true, -2.13188e6, -3.99786e4},
        {"hogging", 1.0e5, true, -3.99786e4, -2.13188e6},
    };
    for (const Case& c : cases) {
        JTG33622018res_ultimate record = HighwayStrengthTestPlaneRecord(StrengthOptionMomentYFree);
        record.My = c.design;
        ASSERT_TRUE(CJtg3362_2018_Export().analyze(section, record)) << c.name;
        EXPECT_EQ(record.status, analyzeSuccess) << c.name;
        ASSERT_EQ(record.capacity.size(), 6u) << c.name;
        EXPECT_NEAR(record.capacity[0], 0.0, 1e-3) << c.name;
        EXPECT_NEAR(record.capacity[1], c.first, 0.002 * std::fabs(c.first)) << c.name;
        EXPECT_NEAR(record.capacity[4], c.second, 0.002 * std::fabs(c.second)) << c.name;
        EXPECT_EQ(record.isfailure, c.fails) << c.name;
    }
}

TEST(HighwayStrength, AxialTensionYieldsEveryBar) {
    // A 400 × 400 C30 tie with 3Φ20 50 mm from the bottom, 2Φ20 at the
    // centroid and 3Φ20 50 mm from the top, As = 8 × 314.16 = 2,513.27 mm²,
    // HRB400 fsd 330 MPa, under an axial tension alone: Nu = fsd·As =
    // 330 × 2,513.27 = 829.38 kN, the bars at the centroid included (no
    // compression zone, so no moments about compression bars).
    CSection_Export section = HighwayRectangle(0.4, 0.4);
    section.append_rbar(HighwayStrengthTestBarAt(-0.15, 0.020, 3, false));
    section.append_rbar(HighwayStrengthTestBarAt(0.0, 0.020, 2, false));
    section.append_rbar(HighwayStrengthTestBarAt(0.15, 0.020, 3, false));
    section.append_mate(HighwayC30Concrete());
    section.append_mate(HighwayHrb400Bar());
    JTG33622018res_ultimate record = HighwayStrengthTestPlaneRecord(StrengthOptionAxialFree);
    record.Nx = 5.0e5;
    record.My = 0.0;
    ASSERT_TRUE(CJtg3362_2018_Export().analyze(section, record));
    EXPECT_EQ(record.status, analyzeSuccess);
    ASSERT_EQ(record.capacity.size(), 6u);
    EXPECT_NEAR(record.capacity[0], 8.29380e5, 10.0);
    EXPECT_NEAR(record.capacity[1], 0.0, 1.0);
    EXPECT_FALSE(record.isfailure);
}
