// The highway engines' crack widths on a 300 × 600 C30 beam (Es 2.0e11 Pa)
// with 4Φ25 at 50 mm from the bottom (As 1963.50 mm², h0 550 mm) and,
// where named, 2Φ16 at 40 mm from the top; engine sign, C1 1.0, C2 1.3333.
//
// Hand calculation, Ms 150 kN·m sagging: σss = Ms / (0.87·As·h0) =
// 159.654 MPa; Ate = 2·50·300 mm², ρte = 0.065450; c = 50 − 12.5 = 37.5
// mm; Wcr = 1.3333·σss/Es·(37.5 + 25) / (0.36 + 1.7·ρte) = 0.141154 mm.
// The 2004 formula: ρ = As / (b·h0) = 0.011900, W = 1.3333·σss/Es·(30 + 25)
// / (0.28 + 10·ρ) = 0.146713 mm.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/profiles/CSectionBase.h"
#include "platform/profiles/HighwayTestBeam.h"
#include "platform/profiles/CSection_Export.h"
#include "platform/profiles/CrackWidthRecords.h"
#include "platform/profiles/DeformStiffnessRecords.h"
#include "platform/profiles/SectionEngines.h"

namespace {

JTG33622018res_crack HighwayCrackTestRecord(double N, double M) {
    JTG33622018res_crack record;
    record.Nx = N;
    record.My = M;
    record.C1 = 1.0;
    record.C2 = 1.3333;
    return record;
}

}  // namespace

TEST(HighwayCrackWidth, SaggingBeamOfBothEditions) {
    // Bars on the compression side take no part in the width.
    for (bool topBars : {false, true}) {
        const CSection_Export section = HighwayCrackTestBeam(topBars);
        JTG33622018res_crack record = HighwayCrackTestRecord(0.0, -1.5e5);
        ASSERT_TRUE(CJtg3362_2018_Export().analyze(section, record));
        EXPECT_EQ(record.Status, 0);
        EXPECT_NEAR(record.m_crack, 1.41154e-4, 1e-8);
        EXPECT_NEAR(record.m_stress, 1.59654e8, 1e3);
        EXPECT_NEAR(record.m_ratio, 0.065450, 1e-6);
        EXPECT_NEAR(record.m_cover, 0.0375, 1e-9);
        EXPECT_NEAR(record.m_diameter, 0.025, 1e-12);
        EXPECT_EQ(record.m_crackcrd, -1.0) << "the bottom face cracks";
        EXPECT_EQ(record.yType, 2);

        JTGD622004res_crack old;
        old.My = -1.5e5;
        old.C2 = 1.3333;
        ASSERT_TRUE(CJtgD62_2004_Export().analyze(section, old));
        EXPECT_EQ(old.Status, 0);
        EXPECT_NEAR(old.m_ratio, 0.011900, 1e-6);
        EXPECT_NEAR(old.m_crack, 1.46713e-4, 1e-8);
        EXPECT_EQ(old.m_crackcrd, -1.0);
    }
}

TEST(HighwayCrackWidth, ForceStatesOfThe2018Edition) {
    // Eccentric tension N 100 kN at e0 1.5 m: e's = 1.5 + 0.26 m to the top
    // bars, σss = N·e's / (As·(h0 − a's)) = 175.757 MPa, C3 1.1:
    // Wcr = 0.170930 mm. Eccentric compression N 200 kN at e0 0.75 m
    // (e0/h 1.25, l0 none): es = 0.75 + 0.25 m, z = (0.87 − 0.12·(h0/es)²)·h0
    // = 458.535 mm, σss = N·(es − z) / (As·z) = 120.281 MPa, C3 0.9:
    // Wcr = 0.0957092 mm.
    struct Case {
        double N, M, width, stress;
        int state;
    };
    const std::vector<Case> cases = {
        {1.0e5, -1.5e5, 1.70930e-4, 1.75757e8, 9},
        {-2.0e5, -1.5e5, 9.57092e-5, 1.20281e8, 6},
    };
    const CSection_Export section = HighwayCrackTestBeam(true);
    for (const Case& c : cases) {
        JTG33622018res_crack record = HighwayCrackTestRecord(c.N, c.M);
        ASSERT_TRUE(CJtg3362_2018_Export().analyze(section, record));
        EXPECT_EQ(record.Status, 0) << c.N;
        EXPECT_NEAR(record.m_crack, c.width, 1e-8) << c.N;
        EXPECT_NEAR(record.m_stress, c.stress, 1e3) << c.N;
        EXPECT_EQ(record.yType, c.state) << c.N;
    }
}

TEST(HighwayCrackWidth, StatusesWithoutAWidth) {
    struct Case {
        bool topBars, tendon;
        double N, M;
        int status;
    };
    const std::vector<Case> cases = {
        {false, false, 0.0, 1.5e5, 4},      // hogging: no bar under the top face
        {true, false, -1.0e6, -3.0e5, 8},   // e0/h = 0.5 ≤ 0.55
        {true, false, -1.0e6, 0.0, 20},     // axial compression
        {true, false, 1.0e6, 0.0, 90},      // axial tension: both faces
        {false, true, 0.0, -1.5e5, 90},     // bonded tendons
    };
    for (const Case& c : cases) {
        JTG33622018res_crack record = HighwayCrackTestRecord(c.N, c.M);
        ASSERT_TRUE(CJtg3362_2018_Export().analyze(HighwayCrackTestBeam(c.topBars, c.tendon), record));
        EXPECT_EQ(record.Status, c.status) << c.N << " " << c.M;
        EXPECT_EQ(record.m_crack, 0.0);
    }
    JTG33622018res_crack empty = HighwayCrackTestRecord(0.0, -1.5e5);
    EXPECT_FALSE(CJtg3362_2018_Export().analyze(CSection_Export(nullptr, false), empty));
}

// The stiffness of the beam with its bottom bars only (αEs 6.6667, ftk
// 2.01 MPa). Transformed: A0 = 0.18 + 5.6667·As, y0 = 314.554 mm from the
// top, I0 = 6.05492e-3 m⁴; S0 = 0.3·y0²/2, Mcr = 2·S0·ftk = 59.6633 kN·m.
// Cracked: 0.15·x² = αEs·As·(0.55 − x), x = 179.751 mm, Icr = b·x³/3 +
// αEs·As·(h0 − x)² = 2.37521e-3 m⁴. B0 = 0.95·Ec·I0 = 1.725653e8 N·m²;
// Ms 150 kN·m: B = B0 / ((Mcr/Ms)² + (1 − (Mcr/Ms)²)·B0/Bcr) = 7.85524e7.
TEST(HighwayDeformStiffness, CrackedAndUncrackedBeamOfBothEditions) {
    const CSection_Export section = HighwayCrackTestBeam(false);
    struct Case {
        double M, B;
    };
    for (const Case& c : std::vector<Case>{{-1.5e5, 7.85524e7}, {-5.0e4, 1.725653e8}}) {
        JTG33622018res_deformStiffness record;
        record.M = c.M;
        JTGD622004res_deformStiffness old;
        old.M = c.M;
        ASSERT_TRUE(CJtg3362_2018_Export().analyze(section, record));
        ASSERT_TRUE(CJtgD62_2004_Export().analyze(section, old));
        EXPECT_EQ(record.Status, 0);
        EXPECT_EQ(old.B, record.B);
        EXPECT_NEAR(record.Mcr, -59663.3, 0.5) << c.M;
        EXPECT_NEAR(record.B0, 1.725653e8, 1e3);
        EXPECT_NEAR(record.Icr, 2.37521e-3, 1e-8);
        EXPECT_NEAR(record.B, c.B, 1e2) << c.M;
    }
}

// A prestressed beam: the bottom bars and a bonded tendon of 980 mm² 100
// mm above the bottom (Ep 2.0e11 Pa), a precompression of 3.0 MPa at the
// bottom. Transformed: A0 = 0.18 + 5.6667·(As + Ap), 280.210 mm above the
// bottom, I0 = 6.24051e-3 m⁴, S0 = 0.3·0.31979²/2 = 1.53398e-2 m³, W0 =
// I0 / 0.28021 = 2.22708e-2 m³; Mcr = σpc·W0 + 2·S0·ftk = 128.479 kN·m.
// Cracked: 0.15·x² = αEs·(As·(0.55 − x) + Ap·(0.50 − x)), x = 206.716 mm,
// Icr = 2.98787e-3 m⁴. B0 = 1.778545e8, Bcr = 8.96361e7; Ms 300 kN·m:
// B = Ms / (Mcr/B0 + (Ms − Mcr)/Bcr) = 1.138127e8; below Mcr, B0.
TEST(HighwayDeformStiffness, PrestressedBeamAboveAndBelowItsCrackMoment) {
    obj_pbar strand;
    strand.id = 1;
    strand.matId = 2;
    strand.z = -0.2;
    strand.area = 980e-6;
    for (const auto& [M, B] : {std::pair{-3.0e5, 1.138127e8}, std::pair{-1.0e5, 1.778545e8}}) {
        CSection_Export beam = HighwayCrackTestBeam(false);
        beam.append_pbar(strand);
        JTG33622018res_deformStiffness record;
        record.M = M;
        record.sigma = 3.0e6;
        ASSERT_TRUE(CJtg3362_2018_Export().analyze(beam, record));
        EXPECT_EQ(record.Status, 0);
        EXPECT_NEAR(record.Mcr, -128478.7, 5.0) << M;
        EXPECT_NEAR(record.Icr, 2.98787e-3, 1e-8) << M;
        EXPECT_NEAR(record.B0, 1.778545e8, 1e3) << M;
        EXPECT_NEAR(record.B, B, 1e2) << M;
    }
    // A tendon not yet bonded is not carried.
    CSection_Export open = HighwayCrackTestBeam(false);
    obj_pbar loose = strand;
    loose.bonded = false;
    open.append_pbar(loose);
    JTGD622004res_deformStiffness record;
    record.M = -3.0e5;
    ASSERT_TRUE(CJtgD62_2004_Export().analyze(open, record));
    EXPECT_EQ(record.Status, analyzeUncollected);
}

// JTG D62-2004 on a T: a 300 wide web and a 600 × 100 flange at the top,
// 4Φ25 50 mm below the top under a hogging 150 kN·m (the flange in
// tension). ρ = As / (b·h0 + (bf − b)·hf) = 1963.50 / (300·550 + 300·100)
// = 0.010069, σss = Ms / (0.87·As·h0) = 159.654 MPa, W = 1.3333·σss/Es·(30
// + 25) / (0.28 + 10·ρ) = 0.153768 mm. Sagging, the flange compressed, the
// basis is the web's b·h0 alone: ρ = 0.011900 as for the rectangle.
TEST(HighwayCrackWidth, FlangedSectionOf2004) {
    for (const auto& [M, width] : {std::pair{1.5e5, 1.53768e-4}, std::pair{-1.5e5, 1.46713e-4}}) {
        obj_loop tee;
        tee.id = 1;
        tee.matId = 1;
        tee.y = {-0.15, 0.15, 0.15, 0.3, 0.3, -0.3, -0.3, -0.15};
        tee.z = {-0.3, -0.3, 0.2, 0.2, 0.3, 0.3, 0.2, 0.2};
        // The bars 50 mm from the face in tension.
        const CSection_Export section = HighwayCrackTestBeam(false, false, &tee, M > 0.0 ? 0.25 : -0.25);
        JTGD622004res_crack record;
        record.Nx = 0.0;
        record.My = M;
        record.C2 = 1.3333;
        ASSERT_TRUE(CJtgD62_2004_Export().analyze(section, record)) << M;
        EXPECT_EQ(record.Status, 0) << M;
        EXPECT_NEAR(record.m_crack, width, 1e-9) << M;
    }
}
