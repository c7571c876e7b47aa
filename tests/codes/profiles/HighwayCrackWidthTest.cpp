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
#include <numbers>
#include <tuple>
#include <vector>

#include "codes/profiles/CSectionBase.h"
#include "codes/profiles/HighwayTestBeam.h"
#include "codes/profiles/CSection_Export.h"
#include "codes/profiles/CrackWidthRecords.h"
#include "codes/profiles/DeformStiffnessRecords.h"
#include "codes/profiles/SectionEngines.h"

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

// The cover counts up to 50 mm (0.05 m in the engine's metres). The bars
// 80 mm above the bottom: c = 80 − 12.5 = 67.5 → 50 mm, h0 = 520 mm, Ms 150
// kN·m: σss = 150e6/(0.87·1963.495·520) = 168.865 MPa, ρte =
// 1963.495/(2·80·300) = 0.040906, Wcr = 1.3333·168.865/2e5·(50 + 25)/(0.36
// + 0.069540) = 0.196559 mm (with c uncapped 0.242423 mm).
TEST(HighwayCrackWidth, CoverBeyond50MillimetresCountsAs50) {
    JTG33622018res_crack record = HighwayCrackTestRecord(0.0, -1.5e5);
    ASSERT_TRUE(CJtg3362_2018_Export().analyze(HighwayCrackTestBeam(false, false, nullptr, -0.22), record));
    ASSERT_EQ(record.Status, analyzeSuccess);
    EXPECT_NEAR(record.m_cover, 0.0675, 1e-9);
    EXPECT_NEAR(record.m_crack, 1.96559e-4, 1e-9);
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
        bool topBars;
        double N, M;
        int status;
    };
    const std::vector<Case> cases = {
        {false, 0.0, 1.5e5, 4},         // hogging: no bar under the top face
        {true, -1.0e6, -3.0e5, 8},      // e0/h = 0.5 ≤ 0.55
        {true, -1.0e6, 0.0, 20},        // axial compression
        {false, 1.0e5, -1.5e5, analyzeCrackNoFarBars},  // eccentric tension, no top bars to take moments about
    };
    for (const Case& c : cases) {
        JTG33622018res_crack record = HighwayCrackTestRecord(c.N, c.M);
        ASSERT_TRUE(CJtg3362_2018_Export().analyze(HighwayCrackTestBeam(c.topBars), record));
        EXPECT_EQ(record.Status, c.status) << c.N << " " << c.M;
        EXPECT_EQ(record.m_crack, 0.0);
    }
    // The 2004 edition's formulas for axial tension and prestressed members
    // are not carried: said so, not answered 0.
    for (const auto& [tendon, N, M] : {std::tuple{false, 1.0e6, 0.0}, std::tuple{true, 0.0, -1.5e5}}) {
        JTGD622004res_crack old;
        old.Nx = N;
        old.My = M;
        ASSERT_TRUE(CJtgD62_2004_Export().analyze(HighwayCrackTestBeam(true, tendon), old));
        EXPECT_EQ(old.Status, analyzeUncollected) << N;
    }
    JTG33622018res_crack empty = HighwayCrackTestRecord(0.0, -1.5e5);
    EXPECT_FALSE(CJtg3362_2018_Export().analyze(CSection_Export(nullptr, false), empty));
}

namespace {

// The record as the crack-width check fills it from the program's
// short-term forces (N > 0 in compression, N; My > 0 sagging, N·m): the
// engine takes both negated.
JTG33622018res_crack HighwayCrackCallerRecord(double programN, double programMy) {
    return HighwayCrackTestRecord(-programN, -programMy);
}

// A bar record as the section fill makes it: position and diameter in mm
// times 0.001.
obj_rbar HighwayCrackBarMm(int id, double yMm, double zMm, double diameterMm, int number) {
    obj_rbar bar;
    bar.id = id;
    bar.matId = 2;
    bar.y = yMm * 1e-3;
    bar.z = zMm * 1e-3;
    bar.diameter = diameterMm * 1e-3;
    bar.number = number;
    return bar;
}

CSection_Export HighwayCrackWithMaterials(CSection_Export section) {
    section.append_mate(HighwayC30Concrete());
    section.append_mate(HighwayHrb400Bar());
    return section;
}

}  // namespace

// The kinds the 2018 edition gives a formula for beyond the rectangle's
// bending, each worked from 6.4.3-6.4.5 with C1 = 1.0, C2 = 1.3333, Es =
// 2.0e5 MPa, Wcr = C1·C2·C3·σss/Es·(c + d)/(0.36 + 1.7·ρte), c ≤ 50 mm and
// ρte within 0.01 … 0.1.
//
// Tie, 400 × 400 with 4Φ20 at 45 mm from the faces, 200 kN of tension:
//   As = 4·π·10² = 1256.637 mm², σss = Ns/As = 200e3/1256.637 = 159.155 MPa;
//   Ate = 400·400, ρte = 0.00785 → 0.01; c = 45 − 10 = 35 mm; C3 = 1.2:
//   Wcr = 1.3333·1.2·159.155/2e5·(35 + 20)/(0.36 + 0.017) = 0.185746 mm.
// T-beam, web 300, top flange 600 × 100, h 600, 4Φ25 50 mm above the bottom,
// 200 kN of compression at e0 = 750 mm (150 kN·m sagging), l0 not given:
//   centroid (150000·250 + 60000·550)/210000 = 335.714 mm above the bottom,
//   ys = 285.714, es = e0 + ys = 1035.714 mm, h0 = 550 mm;
//   γ'f = (600 − 300)·100/(300·550) = 0.181818 (h'f 100 ≤ 0.2·h0 = 110);
//   z = [0.87 − 0.12·(1 − 0.181818)·(550/1035.714)²]·550 = 463.272 mm;
//   σss = Ns·(es − z)/(As·z) = 2e5·572.442/(1963.495·463.272) = 125.862 MPa
//   (a rectangle of the web's width would give 120.281: the flange counts);
//   ρte = 1963.495/(2·50·300) = 0.065450, c = 37.5 mm, C3 = 0.9:
//   Wcr = 1.3333·0.9·125.862/2e5·62.5/(0.36 + 0.111265) = 0.100150 mm.
// Circular pier, r = 600 mm, 20Φ25 on rs = 540 mm (as = 60), 1000 kN of
// compression at e0 = 800 mm (800 kN·m), l0 = 20 m:
//   h = 1200, h0 = r + rs = 1140, l0/h = 16.667 > 14:
//   ηs = 1 + 16.667²·1140/(4000·800) = 1.098958, t = ηs·e0/r = 1.465278;
//   As = 9817.477 mm², σss = 0.6·(t − 0.1)³/[(0.45 + 0.26·0.9)·(t + 0.2)²]·
//   Ns/As = 0.6·2.544867/(0.684·2.773150)·101.859 = 81.995 MPa;
//   ρ = As/(π·600²) = 0.0086806, β = (0.4 + 2.5ρ)·(1 + 0.353/t²) = 0.491034,
//   ρte = β·As/[π·(600² − 480²)] = 0.011840; c = 60 − 12.5 = 47.5 mm;
//   C3 = 0.75 of a circular section in eccentric compression (6.4.3's list;
//   0.9 is that of the other sections):
//   Wcr = 1.3333·0.75·81.995/2e5·(47.5 + 25)/(0.36 + 0.020128) = 0.078190 mm.
// Prestressed beam, the 300 × 600 beam's 4Φ25 and a bonded tendon of 7
// strands of 140 mm² (dp 15.2 mm) 100 mm above the bottom; the section's
// forces with the prestress, 800 kN of compression and 300 kN·m sagging:
//   As + Ap = 1963.495 + 980 = 2943.495 mm², their resultant ys = 233.353
//   mm below the centroid, h0 = 533.353, e = e0 + ys = 375 + 233.353 =
//   608.353 mm; z = [0.87 − 0.12·(533.353/608.353)²]·533.353 = 414.823 mm;
//   σss = 8e5·(608.353 − 414.823)/(2943.495·414.823) = 126.798 MPa;
//   dpe = √7·15.2 = 40.215 mm, de = (4·25² + 40.215²)/(4·25 + 40.215) =
//   29.364 mm; as = 300 − 233.353 = 66.647, ρte = 2943.495/(2·66.647·300)
//   = 0.073609; c = 37.5 mm, C3 = 1.0 (a flexural member):
//   Wcr = 1.3333·126.798/2e5·(37.5 + 29.364)/(0.36 + 0.125136) = 0.116504 mm.
TEST(HighwayCrackWidth, TieTeeCircleAndPrestressedBeamOf2018) {
    // The tie.
    CSection_Export tie = HighwayCrackWithMaterials(HighwayRectangle(0.4, 0.4));
    tie.append_rbar(HighwayCrackBarMm(1, 0.0, 155.0, 20.0, 2));
    tie.append_rbar(HighwayCrackBarMm(2, 0.0, -155.0, 20.0, 2));
    // The T: the outline of the 2004 flanged test, the bars 50 mm up.
    obj_loop tee;
    tee.id = 1;
    tee.matId = 1;
    tee.y = {-0.15, 0.15, 0.15, 0.3, 0.3, -0.3, -0.3, -0.15};
    tee.z = {-0.3, -0.3, 0.2, 0.2, 0.3, 0.3, 0.2, 0.2};
    const CSection_Export teeBeam = HighwayCrackTestBeam(false, false, &tee);
    // The pier: a 720-gon of r 600 mm, the ring of 20 bars, l0 20 m.
    std::vector<double> y, z;
    for (int corner = 0; corner < 720; ++corner) {
        const double angle = corner * std::numbers::pi / 360.0;
        y.push_back(0.6 * std::cos(angle));
        z.push_back(0.6 * std::sin(angle));
    }
    CSection_Export pier = HighwayCrackWithMaterials(HighwayOutline(y, z));
    obj_shap circle;
    circle.kind = 5;
    circle.size[0] = 1.2;
    pier.set_shap(circle);
    obj_sect pierSect;
    pierSect.matId = 1;
    pierSect.lengthY = pierSect.lengthZ = 20.0;
    pier.set_sect(pierSect);
    for (int bar = 0; bar < 20; ++bar) {
        const double angle = bar * std::numbers::pi / 10.0;
        pier.append_rbar(HighwayCrackBarMm(bar + 1, 540.0 * std::cos(angle), 540.0 * std::sin(angle), 25.0, 1));
    }
    // The prestressed beam.
    CSection_Export prestressed = HighwayCrackTestBeam(false);
    obj_pbar strand;
    strand.id = 1;
    strand.matId = 2;
    strand.z = -0.2;
    strand.area = 140e-6;
    strand.diameter = 0.0152;
    strand.strands = 7;
    strand.number = 1;
    prestressed.append_pbar(strand);

    struct Case {
        const char* what;
        const CSection_Export* section;
        double programN, programMy;  // N (compression positive), N·m (sagging positive)
        double width, stress, diameter, ratio;  // m, Pa, m, unbounded
        int state;
    };
    const Case cases[] = {
        {"tie", &tie, -2.0e5, 0.0, 1.85746e-4, 1.59155e8, 0.020, 0.0078540, 4},
        {"T-beam", &teeBeam, 2.0e5, 1.5e5, 1.00150e-4, 1.25862e8, 0.025, 0.065450, 6},
        {"circular pier", &pier, 1.0e6, 8.0e5, 7.8190e-5, 8.1995e7, 0.025, 0.011840, 6},
        {"prestressed beam", &prestressed, 8.0e5, 3.0e5, 1.16504e-4, 1.26798e8, 0.029364, 0.073609, 6},
    };
    for (const Case& c : cases) {
        JTG33622018res_crack record = HighwayCrackCallerRecord(c.programN, c.programMy);
        ASSERT_TRUE(CJtg3362_2018_Export().analyze(*c.section, record)) << c.what;
        ASSERT_EQ(record.Status, analyzeSuccess) << c.what;
        EXPECT_NEAR(record.m_crack, c.width, 2e-5 * c.width) << c.what;
        EXPECT_NEAR(record.m_stress, c.stress, 2e-5 * c.stress) << c.what;
        EXPECT_NEAR(record.m_diameter, c.diameter, 1e-6) << c.what;
        EXPECT_NEAR(record.m_ratio, c.ratio, 2e-5 * c.ratio) << c.what;
        EXPECT_EQ(record.yType, c.state) << c.what;
    }
}

// Where the clauses give no formula the width is not computed, and the
// status's text says why: the section checker's warning prints that text.
TEST(HighwayCrackWidth, KindsWithoutAFormulaSayWhy) {
    std::vector<double> y, z;
    for (int corner = 0; corner < 72; ++corner) {
        y.push_back(0.5 * std::cos(corner * std::numbers::pi / 36.0));
        z.push_back(0.5 * std::sin(corner * std::numbers::pi / 36.0));
    }
    const auto pier = [&](int kind, bool tendon) {
        CSection_Export section = HighwayCrackWithMaterials(HighwayOutline(y, z));
        obj_shap shape;
        shape.kind = kind;
        section.set_shap(shape);
        section.append_rbar(HighwayCrackBarMm(1, 0.0, -440.0, 25.0, 1));
        section.append_rbar(HighwayCrackBarMm(2, 0.0, 440.0, 25.0, 1));
        if (tendon) {
            obj_pbar strand;
            strand.id = 1;
            strand.matId = 2;
            strand.area = 140e-6;
            section.append_pbar(strand);
        }
        return section;
    };
    struct Case {
        const char* what;
        CSection_Export section;
        double N, M;  // engine sign
        int status;
    };
    const Case cases[] = {
        {"circle in bending", pier(5, false), 0.0, -2.0e5, analyzeCrackCircleNotCompressed},
        {"circle in tension", pier(5, false), 1.0e5, -2.0e5, analyzeCrackCircleNotCompressed},
        {"ring", pier(6, false), -1.0e6, -8.0e5, analyzeCrackRingSection},
        {"prestressed circle", pier(5, true), -1.0e6, -8.0e5, analyzeCrackCircleTendons},
        {"eccentric tension without far bars", HighwayCrackTestBeam(false), 1.0e5, -1.5e5, analyzeCrackNoFarBars},
    };
    for (const Case& c : cases) {
        JTG33622018res_crack record = HighwayCrackTestRecord(c.N, c.M);
        ASSERT_TRUE(CJtg3362_2018_Export().analyze(c.section, record)) << c.what;
        EXPECT_EQ(record.Status, c.status) << c.what;
        EXPECT_EQ(record.m_crack, 0.0) << c.what;
        EXPECT_EQ(CSectionBase::getErrorInfo(c.status).rfind("未计算: ", 0), 0u) << c.what;
    }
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
