// varnel section-check on the shipped reinforced beam and on a steel plate
// given with its mesh: the normal strength by the ultimate state and by the
// first-yield moment, the moment-curvature analysis, the yield curves, the
// detail report, and the cases it must refuse.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/HostRun.h"
#include "host/section/SectionCheckPrinted.h"
#include "platform/afx/CodePage.h"
#include "support/bytes/FileBytes.h"
#include "support/TempFolder.h"

using namespace host_test;
using testing::HasSubstr;

namespace {

const std::string kBeam = test_paths::AppDir().string() + "/samples/section-check-beam.json";

// The figure after "NAME = " at the start of a line of the output, in the
// checker's units (N, N·m, Pa, mm; a verdict 1 or 0); NaN when absent.
double Field(const std::string& out, const std::string& name) {
    double value = NAN;
    if (!host_test::SectionCheckPrinted(out, name, value)) return NAN;
    return value;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// A Q345 plate 200 x 400 with its mesh of 40 strips of 10 mm, each split on
// a diagonal, and the checks given.
std::string PlateCase(const std::string& checks) {
    std::string nodes;
    std::string triangles;
    for (int k = 0; k <= 40; ++k) {
        const std::string y = std::to_string(-200 + 10 * k);
        nodes += (k ? ", [-100, " : "[-100, ") + y + "], [100, " + y + "]";
    }
    for (int k = 0; k < 40; ++k) {
        const int left = 2 * k + 1;
        triangles += (k ? ", [" : "[") + std::to_string(left) + ", " + std::to_string(left + 1) + ", " +
                     std::to_string(left + 3) + "], [" + std::to_string(left) + ", " + std::to_string(left + 3) +
                     ", " + std::to_string(left + 2) + "]";
    }
    return Utf8(u8"{\"code\": \"2018公路规范\", \"materials\": [{\"name\": \"Q345\", \"type\": \"钢板\", \"fy\": 345}],"
                u8" \"loops\": [{\"material\": \"Q345\", \"points\": [[-100, -200], [100, -200], [100, 200], [-100, 200]]}],") +
           " \"mesh\": {\"nodes\": [" + nodes + "], \"triangles\": [" + triangles + "]}, \"checks\": [" + checks + "]}";
}

}  // namespace

TEST(SectionCheckJob, BeamStrengthByDesignAndCharacteristicValues) {
    // Sagging: 13.8 · 300 · x = 330 · 1963.5 − 330 · 402.1 gives x = 124.46
    // mm, M = 13.8 · 300 · x · (550 − x / 2) + 330 · 402.1 · 510; hogging
    // with x below 2a′ about the compression bars, 330 · 402.1 · 510; the
    // crack moments 2 · S0 · ftk with S0 = 1.5156e7 mm³; with fck 20.1 and
    // fsk 400 the same forms.
    const struct {
        int method;
        double sagging, hogging, safety;
    } rows[] = {{1, 3.1900e5, -6.768e4, 1.595}, {0, 3.9319e5, -8.203e4, 3.9319e5 / 2e5}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.method);
        TempFolder folder;
        WriteBytes(folder / "beam.json",
                   Replaced(ReadBytes(kBeam), "\"Method\": 1", "\"Method\": " + std::to_string(row.method)));
        const HostRun run = RunHost(folder.path(), {"section-check", "beam.json"});
        ASSERT_EQ(run.status, kDone) << run.err;
        EXPECT_NEAR(Field(run.out, Utf8(u8"抗弯承载力 My1 (与设计弯矩同向)")), row.sagging, 0.0005 * row.sagging);
        EXPECT_NEAR(Field(run.out, Utf8(u8"抗弯承载力 My2 (与设计弯矩反向)")), row.hogging, 0.0005 * -row.hogging);
        EXPECT_NEAR(Field(run.out, Utf8(u8"安全系数 (My)")), row.safety, 0.001);
        EXPECT_EQ(Field(run.out, Utf8(u8"承载力满足")), 1);
        EXPECT_EQ(Field(run.out, Utf8(u8"正截面已计算")), 1);
        // Printed in kN, kN·m and mm; the beam carries no axial force, which
        // prints as 0, never -0.
        EXPECT_THAT(run.out, HasSubstr(Utf8(u8"\n抗力轴力 N1 (与设计弯矩同向) = 0 kN\n")));
        EXPECT_THAT(run.out, HasSubstr(Utf8(u8"\n有效高度 h0 (My) = 550.00 mm\n")));
        EXPECT_THAT(run.out, HasSubstr(Utf8(u8"\n设计弯矩 Md (My) = 200.00 kN·m\n")));
        // Both ultimate moments exceed the crack moments of ±6.093e4.
        EXPECT_EQ(Field(run.out, Utf8(u8"抗弯承载力不小于开裂弯矩")), 1);
        if (row.method != 1) continue;
        EXPECT_NEAR(Field(run.out, Utf8(u8"受压区高度 x (My)")), 124.46, 0.05);
        // h0 = 600 − 50; HRB400 in C30: ξb = 0.53 (JTG 3362-2018 table
        // 5.2.1), 0.53 × 550.
        EXPECT_NEAR(Field(run.out, Utf8(u8"有效高度 h0 (My)")), 550.0, 1e-6);
        EXPECT_NEAR(Field(run.out, Utf8(u8"界限受压区高度 ξb·h0 (My)")), 291.5, 0.05);
        EXPECT_NEAR(Field(run.out, Utf8(u8"开裂弯矩 Mcr1 (与设计弯矩同向)")), 6.093e4, 0.0005 * 6.093e4);
        EXPECT_NEAR(Field(run.out, Utf8(u8"开裂弯矩 Mcr2 (与设计弯矩反向)")), -6.093e4, 0.0005 * 6.093e4);
    }
}

// Twelve bars of 25 mm (5890.49 mm²) do not yield: with εcu = 0.0033, β =
// 0.8, Es = 2e5 MPa and the two top bars of 16 mm at their 330 MPa,
// 13.8 · 300 · x + 330 · 402.12 = 5890.49 · 660 · (440 / x − 1) gives x =
// 320.02 mm (σs = 247.4 MPa), past ξb·h0 = 291.5 mm: the section fails
// though Mu = 13.8 · 300 · x · (550 − x / 2) + 330 · 402.12 · 510 = 584.37
// kN·m is 2.9 times the moment.
// Code data without the compression-zone table bind the same zone: ξb of
// HRB400 in C30 is still 0.53 by the clause's table 5.2.1, the verdict the
// stage check gives.
TEST(SectionCheckJob, AnOverReinforcedBeamFailsOnItsCompressionZone) {
    for (const bool table : {true, false}) {
        SCOPED_TRACE(table);
        TempFolder folder;
        Options options;
        if (!table) {
            const fs::path home = folder / "home";
            fs::create_directories(home);
            for (const char* part : {"config", "template"}) {
                fs::copy(test_paths::AppDir() / part, home / part, fs::copy_options::recursive);
            }
            const fs::path data = home / "config/guifan/JTG3362-2018.txt";
            const std::string text = ReadBytes(data);
            const std::size_t from = text.find("[" + Utf8(u8"受压区高度") + "]");
            ASSERT_NE(from, std::string::npos);
            const std::size_t to = text.find("\n\n", from);
            WriteBytes(data, text.substr(0, from) + text.substr(to));
            options.home = home.string();
        }
        WriteBytes(folder / "beam.json",
                   Replaced(ReadBytes(kBeam), "\"y\": 50, \"count\": 4", "\"y\": 50, \"count\": 12"));
        const HostRun run = RunHost(folder.path(), {"section-check", "beam.json"}, options);
        ASSERT_EQ(run.status, kDone) << run.err;
        EXPECT_NEAR(Field(run.out, Utf8(u8"受压区高度 x (My)")), 320.02, 0.3);
        EXPECT_NEAR(Field(run.out, Utf8(u8"界限受压区高度 ξb·h0 (My)")), 291.5, 0.05);
        EXPECT_NEAR(Field(run.out, Utf8(u8"抗弯承载力 My1 (与设计弯矩同向)")), 584.37e3, 0.001 * 584.37e3);
        EXPECT_EQ(Field(run.out, Utf8(u8"承载力满足")), 0);
        EXPECT_THAT(run.out, HasSubstr(Utf8(u8"\n不满足的判断 = 受压区高度 x > ξb·h0 (超筋)\n")));
        EXPECT_EQ(Field(run.out, Utf8(u8"正截面已计算")), 1);
    }
}

// The case's tendons, effective lengths and plate thicknesses reach the
// engines with the code's values: a 300 x 600 C30 rectangle with 3 strands of 140 mm² at
// fpd 1260 MPa 500 mm deep gives x = 529200 / (13.8 · 300) = 127.83 mm and
// My1 = 529200 · (500 − x / 2); a 400 x 500 column with l0 = 10 m, i =
// 500 / √12, N 1000 kN and My 100 kN·m gives e0 = 100 mm, h0 = 450 mm,
// ζ1 = 0.8, ζ2 = 0.95 and η = 1 + 400 · 0.8 · 0.95 / (1300 · 100 / 450).
TEST(SectionCheckJob, TendonsLengthsAndPlateThicknessReachTheEngines) {
    const std::string head = Utf8(u8"{\"code\": \"2018公路规范\", ");
    const std::string concrete = Utf8(u8"\"materials\": [{\"name\": \"C30\", \"type\": \"混凝土\"}, "
                                      u8"{\"name\": \"HRB400\", \"type\": \"钢筋\"}], ");
    const struct {
        std::string body;
        std::string field;
        double value, tolerance;
    } rows[] = {
        {concrete + Utf8(u8"\"loops\": [{\"material\": \"C30\", \"points\": [[-150, 0], [150, 0], [150, 600], [-150, 600]]}], "
              u8"\"tendons\": [{\"material\": \"钢绞线d=15.2_fpk=1860\", \"strands\": 3, \"x\": 0, \"y\": 100, "
              u8"\"sigmaP0\": 1000, \"sigmaEf\": 900}], "
              u8"\"checks\": [{\"kind\": \"strength\", \"CheckType\": 0, \"bFixNx\": 1, \"bFixMz\": 1, \"ForceMy\": 1e5}]}"),
         Utf8(u8"抗弯承载力 My1 (与设计弯矩同向)"), 529200 * (500 - 529200 / (13.8 * 300) / 2) / 1000, 50},
        {concrete + "\"loops\": [{\"material\": \"C30\", \"points\": [[-200, 0], [200, 0], [200, 500], [-200, 500]]}], "
         "\"bars\": [{\"material\": \"HRB400\", \"diameter\": 25, \"x\": 0, \"y\": 50, \"count\": 4}, "
         "{\"material\": \"HRB400\", \"diameter\": 25, \"x\": 0, \"y\": 450, \"count\": 4}], "
         "\"effectiveLengths\": {\"y\": 10, \"z\": 10}, "
         "\"checks\": [{\"kind\": \"strength\", \"CheckType\": 0, \"bFixNx\": 1, \"bFixMz\": 1, \"ForceN\": 1e6, "
         "\"ForceMy\": 1e5}]}",
         Utf8(u8"偏心距增大系数 η (My)"), 1 + 400 * 0.8 * 0.95 / (1300 * 100.0 / 450), 1e-4},
        // The strength curves start from the axial limit 0.9·(fcd·A + fsd'·As)
        // of eight 25 mm bars in a 400 x 500 C30 column (printed to six digits).
        {concrete + "\"loops\": [{\"material\": \"C30\", \"points\": [[-200, 0], [200, 0], [200, 500], [-200, 500]]}], "
         "\"bars\": [{\"material\": \"HRB400\", \"diameter\": 25, \"x\": 0, \"y\": 50, \"count\": 4}, "
         "{\"material\": \"HRB400\", \"diameter\": 25, \"x\": 0, \"y\": 450, \"count\": 4}], "
         "\"checks\": [{\"kind\": \"pm\", \"Yield\": false}]}",
         "PM-0[1]", 0.9 * (13.8 * 400 * 500 + 330 * 8 * 3.14159265358979 * 12.5 * 12.5), 10},
        // A Q345 plate 20 mm thick yields at 335 MPa: its squash load ends
        // the P-M yield curve, whatever the mesh.
        {Utf8(u8"\"materials\": [{\"name\": \"Q345\", \"type\": \"钢板\", \"thickness\": 20}], "
              u8"\"loops\": [{\"material\": \"Q345\", \"points\": [[-100, -200], [100, -200], [100, 200], [-100, 200]]}], "
              u8"\"mesh\": {\"count\": 8}, \"checks\": [{\"kind\": \"pm\"}]}"),
         "PM-0[1]", 335.0 * 200 * 400, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.field);
        TempFolder folder;
        WriteBytes(folder / "case.json", head + row.body);
        const HostRun run = RunHost(folder.path(), {"section-check", "case.json"});
        ASSERT_EQ(run.status, kDone) << run.err;
        EXPECT_NEAR(Field(run.out, row.field), row.value, row.tolerance);
    }
}

// A 400 x 500 C30 column, l0 = 10 m about both axes, eight 25 mm HRB400
// bars (As' = 3926.99 mm², 1.96 % < 3 % of A = 200000 mm²), N = 1000 kN.
// The figures printed are those the check used:
//  - My 100 kN·m: e0 = 100 mm, h = 500 mm (5.3.9), η as above;
//  - My 10 kN·m: e0 = max(10, 20, 500/30 = 16.7) = 20 mm, h = 500 mm;
//  - N alone, N free: an axial member, 5.3.1 with φ of the least radius
//    i = 400/√12 = 115.47 mm, l0/i = 86.603, φ = 0.65 − (86.603 − 83)/7 ·
//    0.05 = 0.624268 (table 5.3.1); Nu = 0.9·φ·(13.8·200000 + 330·3926.99)
//    = 2278.77 kN, a safety factor of 2.2788, with no eccentricity printed
//    (5.3.9's least eccentricity serves the η of eccentric members); under
//    3000 kN it fails with 2278.77 / 3000 = 0.75959, the factor of the
//    comparison that fails, whichever form the factor is asked in.
TEST(SectionCheckJob, ASlenderColumnPrintsTheFiguresItsCheckUsed) {
    const std::string column =
        Utf8(u8"{\"code\": \"2018公路规范\", \"materials\": [{\"name\": \"C30\", \"type\": \"混凝土\"}, "
             u8"{\"name\": \"HRB400\", \"type\": \"钢筋\"}], ") +
        "\"loops\": [{\"material\": \"C30\", \"points\": [[-200, 0], [200, 0], [200, 500], [-200, 500]]}], "
        "\"bars\": [{\"material\": \"HRB400\", \"diameter\": 25, \"x\": 0, \"y\": 50, \"count\": 4}, "
        "{\"material\": \"HRB400\", \"diameter\": 25, \"x\": 0, \"y\": 450, \"count\": 4}], "
        "\"effectiveLengths\": {\"y\": 10, \"z\": 10}, \"checks\": [{\"kind\": \"strength\", \"CheckType\": 0, ";
    const struct {
        const char* name;
        std::string check;
        double e0, h, safety;  // mm, mm, plain; NaN where not printed
        int passed;            // -1 where not asserted
    } rows[] = {
        {"eccentric", "\"bFixNx\": 1, \"bFixMz\": 1, \"ForceN\": 1e6, \"ForceMy\": 1e5}]}", 100.0, 500.0, NAN, -1},
        {"least eccentricity", "\"bFixNx\": 1, \"bFixMz\": 1, \"ForceN\": 1e6, \"ForceMy\": 1e4}]}", 20.0, 500.0, NAN,
         -1},
        {"axial", "\"bFixNx\": 0, \"bFixMy\": 1, \"bFixMz\": 1, \"ForceN\": 1e6, \"ForceMy\": 0}]}", NAN, NAN,
         2278.774 / 1000.0, 1},
        {"axial overloaded", "\"bFixNx\": 0, \"bFixMy\": 1, \"bFixMz\": 1, \"ForceN\": 3e6, \"ForceMy\": 0}]}", NAN,
         NAN, 2278.774 / 3000.0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        WriteBytes(folder / "column.json", column + row.check);
        const HostRun run = RunHost(folder.path(), {"section-check", "column.json"});
        ASSERT_EQ(run.status, kDone) << run.err;
        const double e0 = Field(run.out, Utf8(u8"初始偏心距 e0 (My)"));
        const double h = Field(run.out, Utf8(u8"截面高度 h (My)"));
        if (std::isnan(row.e0)) {
            EXPECT_TRUE(std::isnan(e0)) << run.out;
            EXPECT_TRUE(std::isnan(h)) << run.out;
        } else {
            EXPECT_NEAR(e0, row.e0, 0.01) << run.out;
            EXPECT_NEAR(h, row.h, 0.01) << run.out;
        }
        if (!std::isnan(row.safety)) {
            EXPECT_NEAR(Field(run.out, Utf8(u8"安全系数 (My)")), row.safety, 0.0005) << run.out;
            EXPECT_NEAR(Field(run.out, Utf8(u8"抗力轴力 N1 (与设计弯矩同向)")), 2278.774e3, 0.0005 * 2278.774e3)
                << run.out;
        }
        if (row.passed >= 0) {
            EXPECT_EQ(Field(run.out, Utf8(u8"承载力满足")), row.passed) << run.out;
        }
    }
}

// The members of a deep cap beam's strut-and-tie model (JTG 3362-2018
// Appendix B) in the case's C40 (fcd 18.4 MPa, βc 1.30): a tie of 12315.04
// mm² HRB400 resists 330·12315.04 = 4063.96 kN, so 3800 kN with γ0 = 1.1
// (4180 kN) fails it and the model; a strut flatter than 25° (B.2.3) is not
// computed, and the job fails saying why.
TEST(SectionCheckJob, AStrutAndTieModelIsJudgedMemberByMember) {
    const std::string cap =
        Utf8(u8"{\"code\": \"2018公路规范\", \"materials\": [{\"name\": \"C40\", \"type\": \"混凝土\"}], ") +
        "\"loops\": [{\"material\": \"C40\", \"points\": [[-800, 0], [800, 0], [800, 1800], [-800, 1800]]}], "
        "\"checks\": [{\"kind\": \"stm\", \"Gamma0\": 1.1, \"members\": [";
    const std::string tie = "{\"type\": \"tie\", \"name\": \"T1\", \"force\": 3800000, \"fsd\": 330, \"As\": 12315.04}";
    const std::string flat = "{\"type\": \"strut\", \"name\": \"C1\", \"force\": 1e6, \"area\": 800000, "
                             "\"angle\": 20, \"tieStrain\": 0.001}";
    {
        TempFolder folder;
        WriteBytes(folder / "cap.json", cap + tie + "]}]}");
        const HostRun run = RunHost(folder.path(), {"section-check", "cap.json"});
        ASSERT_EQ(run.status, kDone) << run.err;
        EXPECT_NEAR(Field(run.out, Utf8(u8"拉杆 T1 内力 γ0·S")), 4180e3, 1e3) << run.out;
        EXPECT_NEAR(Field(run.out, Utf8(u8"拉杆 T1 承载力 R")), 4063.96e3, 1e3) << run.out;
        EXPECT_EQ(Field(run.out, Utf8(u8"拉杆 T1 满足 γ0·S ≤ R")), 0) << run.out;
        EXPECT_EQ(Field(run.out, Utf8(u8"拉压杆模型满足")), 0) << run.out;
    }
    TempFolder folder;
    WriteBytes(folder / "cap.json", cap + flat + "]}]}");
    const HostRun run = RunHost(folder.path(), {"section-check", "cap.json"});
    EXPECT_EQ(run.status, kFailed) << run.out;
    EXPECT_THAT(run.out, HasSubstr(Utf8(u8"压杆 C1 = 未计算: 压杆与拉杆的夹角应在25°~90°之间 (B.2.3, B.3.3)")));
    EXPECT_THAT(run.out, testing::Not(HasSubstr(Utf8(u8"拉压杆模型满足"))));
}

TEST(SectionCheckJob, DetailReportHoldsTheEngineRecords) {
    TempFolder folder;
    const HostRun run = RunHost(folder.path(), {"section-check", kBeam, "--detail", "beam.xml"});
    ASSERT_EQ(run.status, kDone) << run.err;
    const std::string report = ReadBytes(folder / "beam.xml");
    EXPECT_EQ(report.rfind("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Root>\n", 0), 0u);
    EXPECT_THAT(report, HasSubstr("<JTG33622018res_ultimate Status="));
    EXPECT_FALSE(std::filesystem::exists(folder / "beam.xml.partial"));
}

TEST(SectionCheckJob, PlateMomentCurvatureAndFirstYieldStrength) {
    // First yield of the outermost fibre, 196.667 mm out, at 345 / 206000
    // over it; ultimate at 10 % strain there with Eh = Es · 1e-5; the
    // equivalent point by equal energy over the first-yield secant.
    TempFolder folder;
    WriteBytes(folder / "plate.json",
               PlateCase("{\"kind\": \"mphi\", \"ForceN\": 0, \"Angle\": 0}, "
                         "{\"kind\": \"strength\", \"Method\": 2, \"CheckType\": 0, \"ForceMy\": -1.5e6}, "
                         "{\"kind\": \"pm\"}"));
    const HostRun run = RunHost(folder.path(), {"section-check", "plate.json"});
    ASSERT_EQ(run.status, kDone) << run.err;
    const struct {
        const char8_t* name;
        double value, tolerance;
    } rows[] = {
        // Curvatures in 1/m, moments printed in kN·m and read back in N·m.
        {u8"屈服点曲率 φ", 8.5157e-3, 1e-7},   {u8"屈服点弯矩 M", 1.8704e6, 100},
        {u8"极限点曲率 φ", 0.50847, 1e-5},     {u8"极限点弯矩 M", 2.7611e6, 100},
        {u8"等效点曲率 φ", 1.2515e-2, 2e-6},   {u8"等效点弯矩 M", 2.7489e6, 100},
        {u8"有效截面抗弯刚度系数", 0.99958, 1e-5},
        // Method 2: the first-yield moments, the design moment between them.
        {u8"抗弯承载力 My1 (与设计弯矩同向)", -1.8704e6, 100},           {u8"抗弯承载力 My2 (与设计弯矩反向)", 1.8704e6, 100},
        {u8"承载力满足", 1, 0},
        // The squash load 345 MPa · 80000 mm² ends the P-M yield curve.
        {u8"PM-0[1]", 2.76e7, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(Utf8(row.name));
        EXPECT_NEAR(Field(run.out, Utf8(row.name)), row.value, row.tolerance);
    }
}

// Without a mesh of its own the case's loops are meshed, each hole left
// out: the ultimate moment of a 200 x 400 Q345 plate with a 100 x 200 hole
// is near its plastic moment 345 MPa · (200 · 400² − 100 · 200²) / 4 mm³.
TEST(SectionCheckJob, HollowPlateMeshedFromItsLoops) {
    TempFolder folder;
    WriteBytes(folder / "hollow.json",
               Utf8(u8"{\"code\": \"2018公路规范\", \"materials\": [{\"name\": \"Q345\", \"type\": \"钢板\", "
                    u8"\"fy\": 345}], \"loops\": [{\"material\": \"Q345\", \"points\": [[-100, -200], [100, -200], "
                    u8"[100, 200], [-100, 200]]}, {\"hole\": true, \"points\": [[-50, -100], [50, -100], [50, 100], "
                    u8"[-50, 100]]}], \"mesh\": {\"count\": 400}, \"checks\": [{\"kind\": \"mphi\"}]}"));
    const HostRun run = RunHost(folder.path(), {"section-check", "hollow.json"});
    ASSERT_EQ(run.status, kDone) << run.err;
    const double plastic = 345.0 * (200.0 * 400 * 400 - 100.0 * 200 * 200) / 4 / 1000;
    EXPECT_NEAR(Field(run.out, Utf8(u8"极限点弯矩 M")), plastic, 0.003 * plastic);
}

// Strengthened, plain-concrete and masonry sections go to the engines of
// their codes, which carry none of the clauses: the job warns, prints the
// record as it was and fails.
TEST(SectionCheckJob, StrengthenedAndMasonrySectionsReachTheirEngines) {
    const std::string beam = ReadBytes(kBeam);
    const std::string materials = Utf8(
        u8"{\"name\": \"HRB400\", \"type\": \"钢筋\"}, {\"name\": \"Q345\", \"type\": \"钢板\", \"fy\": 345}, "
        u8"{\"name\": \"CFRP\", \"type\": \"纤维材料\", \"E\": 2.4e5, \"ffk\": 2400, \"ffd\": 1600, \"eu\": 0.017}");
    const std::string plate = "\"bondedPlates\": [{\"material\": \"MATERIAL\", \"x1\": -150, \"y1\": -4, "
                              "\"x2\": 150, \"y2\": -4, \"t\": 8}], \"covers\"";
    const struct {
        const char* name;
        std::string keys;
        std::string checkKeys;
        std::string warning;
        std::vector<std::string> report;
    } rows[] = {
        {"plate", "\"strengthening\": 3, " + Replaced(plate, "MATERIAL", "Q345"), "",
         Utf8(u8"加固正截面强度计算单元=1的左截面: 本规范的该项计算未收录"),
         {"<JTGTJ222008res_ultimate ", Utf8(u8"bneglectstgI=\"是\"")}},
        // The stage-II part of the design moment: 50 kN·m acted before.
        {"stage", "\"strengthening\": 3, " + Replaced(plate, "MATERIAL", "Q345"), ", \"StageTwoForceMy\": 150000",
         Utf8(u8"加固正截面强度计算单元=1的左截面: 本规范的该项计算未收录"),
         {",-50000,", Utf8(u8"bneglectstgI=\"否\"")}},
        {"sheet", "\"strengthening\": 4, " + Replaced(plate, "MATERIAL", "CFRP"), "",
         Utf8(u8"加固正截面强度计算单元=1的左截面: 本规范的该项计算未收录"), {"<JTGTJ222008res_ultimate "}},
        {"concrete", "\"structureKind\": 1, \"covers\"", "",
         Utf8(u8"素混凝土正截面强度计算单元=1的左截面: 本规范的该项计算未收录"), {"<JTGD612005res_ConcreteUltimate "}},
        {"masonry", "\"structureKind\": 2, \"covers\"", "",
         Utf8(u8"圬工正截面强度计算单元=1的左截面: 本规范的该项计算未收录"),
         {"<JTGD612005res_MasonryUltimate ", "falpha=\"0.013\""}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        std::string text = Replaced(beam, Utf8(u8"{\"name\": \"HRB400\", \"type\": \"钢筋\"}"), materials);
        text = Replaced(text, "\"covers\"", row.keys);
        text = Replaced(text, "\"ForceMy\": 200000", "\"ForceMy\": 200000" + row.checkKeys);
        WriteBytes(folder / "case.json", text);
        const HostRun run = RunHost(folder.path(), {"section-check", "case.json", "--detail", "case.xml"});
        EXPECT_EQ(run.status, kFailed) << run.err;
        EXPECT_THAT(run.err, HasSubstr(row.warning));
        EXPECT_EQ(Field(run.out, Utf8(u8"正截面已计算")), 0);
        EXPECT_EQ(Field(run.out, Utf8(u8"抗弯承载力 My1 (与设计弯矩同向)")), 0);
        const std::string report = codepage::GbkToUtf8(ReadBytes(folder / "case.xml"));
        for (const std::string& part : row.report) EXPECT_THAT(report, HasSubstr(part));
    }
}

// A 22 mm stud at 200 mm in C40 concrete by GB 50917-2013: the stud's
// bound 1.19 · As · 400e6 · (32500 / 206000)^0.2 · 0.1^0.1 = 9.934e4 N with
// As = π · 0.022² / 4 is below the concrete's 1.164e5 N; the slip of the
// code is not checked. Capacities print in kN, the permitted slip of
// 0.0002 m as 0.2 mm; a capacity check prints no slip.
TEST(SectionCheckJob, ShearConnectorCapacity) {
    const std::string stud = "{\"kind\": \"connector\", \"CodeType\": 17, \"Ec\": 32500, \"fcd\": 18.4, "
                             "\"fcu\": 40, \"Es\": 206000, \"Strength\": 400, \"Diameter\": 22, \"Spacing\": 200";
    const struct {
        const char* name;
        std::string check;
        int status;
        double capacity;
        bool slip;
    } rows[] = {{"capacity", stud + "}", kDone, 9.934e4, false}, {"slip", stud + ", \"fck\": 26.8, \"Slip\": true}", kFailed, 0, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        std::string beam = ReadBytes(kBeam);
        // The checks list is the last of the file; the first "]" after it closes a list inside it.
        const size_t checks = beam.find("\"checks\": [");
        beam.replace(checks, beam.rfind("]") + 1 - checks, "\"checks\": [" + row.check + "]");
        WriteBytes(folder / "stud.json", beam);
        const HostRun run = RunHost(folder.path(), {"section-check", "stud.json"});
        EXPECT_EQ(run.status, row.status) << run.err;
        EXPECT_NEAR(Field(run.out, Utf8(u8"单个连接件抗剪承载力")), row.capacity, 5);
        EXPECT_EQ(run.out.find(Utf8(u8"\n容许滑移 = 0.20000 mm\n")) != std::string::npos, row.slip) << run.out;
        EXPECT_EQ(run.out.find(Utf8(u8"容许滑移")) != std::string::npos, row.slip) << run.out;
        // The slip check prints the concrete's fck as given (26.8 MPa): the
        // record keeps it negative in MPa, the job's figure is in Pa.
        EXPECT_EQ(run.out.find(Utf8(u8"\n混凝土抗压强度标准值 fck = 26.800 MPa\n")) != std::string::npos, row.slip)
            << run.out;
        EXPECT_THAT(run.out, HasSubstr(Utf8(u8"\n纵向密度 = 5.0000 个/m\n")));
    }

    // The shipped deck's studs, two every 200 mm.
    TempFolder folder;
    const std::string sample = test_paths::AppDir().string() + "/samples/section-check-stud.json";
    const HostRun run = RunHost(folder.path(), {"section-check", sample});
    ASSERT_EQ(run.status, kDone) << run.err;
    EXPECT_NEAR(Field(run.out, Utf8(u8"单个连接件抗剪承载力")), 9.934e4, 5);
    EXPECT_EQ(Field(run.out, Utf8(u8"纵向密度")), 10);
}

TEST(SectionCheckJob, RefusedCasesNameTheirCause) {
    TempFolder folder;
    const std::string beam = ReadBytes(kBeam);
    WriteBytes(folder / "bad.json", "{\"code\": ");
    WriteBytes(folder / "code.json", Replaced(beam, Utf8(u8"2018公路规范"), Utf8(u8"无此规范")));
    WriteBytes(folder / "kind.json", Replaced(beam, "\"strength\"", "\"shearing\""));
    WriteBytes(folder / "plate.json", Replaced(beam, Utf8(u8"{\"name\": \"C30\", \"type\": \"混凝土\"}"),
                                                Utf8(u8"{\"name\": \"Q345\", \"type\": \"钢板\"}")));
    WriteBytes(folder / "material.json", Replaced(beam, "\"HRB400\", \"diameter\": 16", "\"HRB500\", \"diameter\": 16"));
    const struct {
        const char* file;
        std::string message;
    } rows[] = {
        {"missing.json", Utf8(u8"无法打开截面验算文件\"missing.json\"")},
        {"bad.json", Utf8(u8"截面验算文件\"bad.json\"格式错误")},
        {"code.json", Utf8(u8"规范库中没有规范\"无此规范\"")},
        {"kind.json", Utf8(u8"验算类型\"shearing\"未知, 可用: strength, mphi, pm, surface, connector, shear, torsion, crack, stress, ratio, stiffness, neutral, stm")},
        {"material.json", Utf8(u8"\"bars[1].material\"的材料\"HRB500\"不在\"materials\"中")},
        {"plate.json", Utf8(u8"钢板材料\"Q345\"要有\"fy\"或\"thickness\" (materials[0].fy)")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        const HostRun run = RunHost(folder.path(), {"section-check", row.file});
        EXPECT_EQ(run.status, kFailed) << run.err;
        EXPECT_THAT(run.err, HasSubstr(row.message));
    }
}

// The ultimate surface of a 400 x 500 C30 column with four 25 mm HRB400
// bars 50 mm from each face (As = As' = 1963.50 mm²): at no axial force
// and the top compressed, 4416·xc + As·660·(xc − 50)/xc = 330·As gives
// xc = 68.252 mm, the compression bars at 176.50 MPa and
// My = 4416·xc·(250 − 0.4·xc) + As·(176.50 + 330)·200 = 266 023 N·m: the
// eleventh ring of 13 points, a quarter turn on. Segments of no ring fail.
TEST(SectionCheckJob, UltimateSurfaceOfAColumn) {
    const std::string body = Utf8(
        u8"{\"code\": \"2018公路规范\", \"materials\": [{\"name\": \"C30\", \"type\": \"混凝土\"}, "
        u8"{\"name\": \"HRB400\", \"type\": \"钢筋\"}], \"loops\": [{\"material\": \"C30\", \"points\": "
        u8"[[-200, 0], [200, 0], [200, 500], [-200, 500]]}], \"bars\": [{\"material\": \"HRB400\", \"diameter\": 25, "
        u8"\"x\": 0, \"y\": 50, \"count\": 4}, {\"material\": \"HRB400\", \"diameter\": 25, \"x\": 0, \"y\": 450, "
        u8"\"count\": 4}], \"checks\": [{\"kind\": \"surface\"");
    TempFolder folder;
    WriteBytes(folder / "column.json", body + "}]}");
    WriteBytes(folder / "flat.json", body + ", \"Param2\": 0}]}");
    const HostRun run = RunHost(folder.path(), {"section-check", "column.json"});
    ASSERT_EQ(run.status, kDone) << run.err;
    EXPECT_EQ(Field(run.out, Utf8(u8"极限面点数")), 21 * 13);
    const size_t line = run.out.find("\nS[134] = ");
    ASSERT_NE(line, std::string::npos);
    char* end = nullptr;
    const double N = std::strtod(run.out.c_str() + line + 10, &end);
    const double My = std::strtod(end, &end);
    const double Mz = std::strtod(end, nullptr);
    EXPECT_NEAR(N, 0.0, 1e-3);
    EXPECT_NEAR(My, 266.023, 0.03);  // kN·m
    EXPECT_NEAR(Mz, 0.0, 1e-3);

    const HostRun flat = RunHost(folder.path(), {"section-check", "flat.json"});
    EXPECT_EQ(flat.status, kFailed);
    EXPECT_THAT(flat.err, HasSubstr(Utf8(u8"的极限面未能计算")));
}

// The shipped beam with its stirrups at 150 (ρsv = 0.0034907, P = 1.19):
// the shear Vcs = 0.45e-3·300·550·√((2 + 0.6·1.19)·√30·ρsv·330) = 307.25
// kN under V = 250 kN, a factor of 1.229; the torsion of the beam's own
// 300 × 600 rectangle, core 240 × 540 (Acor = 129,600 mm², Ucor = 1,560
// mm), Φ10 at 100 and 6Φ16 (1,206.37 mm²) under 40 kN·m:
// ζ = 330·1206.37·100 / (330·78.540·1560) = 0.98462 and
// Tu = 0.35·1.39·Wt + 1.2·√ζ·330·78.540·129600/100 = 10.946 + 39.997 =
// 50.943 kN·m with Wt = 300²·(3·600 − 300)/6 = 2.25e7 mm³.
// Q/CR 9300-2018 has no shear here.
TEST(SectionCheckJob, ShearAndTorsionOfTheBeam) {
    const std::string shear =
        "{\"kind\": \"shear\", \"ForceQz\": 250000, \"ForceMy\": 100000, \"CodeFactor1\": 1, \"Alpha1\": 1, "
        "\"CodeFactor2\": 1, \"MaxShearInCrack\": 250000";
    const std::string torsion =
        "{\"kind\": \"torsion\", \"ForceT\": 40000, \"A1\": 1, \"A2\": 1, \"torsionSection\": {\"height\": 600, "
        "\"width\": 300, \"coreWidth\": 240, \"coreHeight\": 540, \"barMaterial\": \"HRB400\", \"hoopMaterial\": "
        "\"HRB400\", \"hoopDiameter\": 10, \"hoopSpacing\": 100, \"bars\": [{\"diameter\": 16, \"count\": 6}]}}";
    const std::string beam = Replaced(ReadBytes(kBeam), "\"spacing\": 100", "\"spacing\": 150");
    const size_t checks = beam.find("\"checks\"");
    ASSERT_NE(checks, std::string::npos);
    TempFolder folder;
    WriteBytes(folder / "beam.json", beam.substr(0, checks) + "\"checks\": [" + shear + "}, " + torsion + "]}");
    WriteBytes(folder / "railway.json", beam.substr(0, checks) + "\"checks\": [" + shear + ", \"CodeType\": 10}]}");
    const HostRun run = RunHost(folder.path(), {"section-check", "beam.json"});
    ASSERT_EQ(run.status, kDone) << run.err;
    EXPECT_NEAR(Field(run.out, Utf8(u8"抗剪承载力 Vu")), 3.0725e5, 30);
    EXPECT_NEAR(Field(run.out, Utf8(u8"截面尺寸上限")), 4.6091e5, 30);
    EXPECT_NEAR(Field(run.out, Utf8(u8"抗剪安全系数")), 1.229, 0.001);
    EXPECT_EQ(Field(run.out, Utf8(u8"斜截面已计算")), 1);
    EXPECT_NEAR(Field(run.out, Utf8(u8"剪扭构件抗扭承载力")), 5.0943e4, 10);
    EXPECT_NEAR(Field(run.out, Utf8(u8"纵筋与箍筋的配筋强度比 ζ")), 0.98462, 1e-4);
    EXPECT_EQ(Field(run.out, Utf8(u8"剪扭构件抗扭承载力满足")), 1);

    const HostRun railway = RunHost(folder.path(), {"section-check", "railway.json"});
    EXPECT_EQ(railway.status, kFailed);
    EXPECT_THAT(railway.err, HasSubstr(Utf8(u8"截面\"矩形梁\"的斜截面抗剪强度未能计算")));
}

// The serviceability kinds on a 300 x 600 C30 beam with 4Φ25 HRB400 50 mm
// above the bottom (As 1963.50 mm², h0 550 mm) under a sagging 150 kN·m:
// σss = Ms / (0.87·As·h0) = 159.654 MPa and Wcr = 1.3333·σss/Es·(37.5 +
// 25) / (0.36 + 1.7·0.065450) = 0.141154 mm; the cracked section x =
// 179.75 mm, Icr = 2.3752e9 mm⁴, the top edge M·x / Icr = 11.352 MPa; the
// tension ratio As / (b·h0) = 0.011900; the factor Ec·I / B = 1.62e8 /
// 7.85524e7 = 2.0623; with V 200 kN the neutral axis V / (b·(d − x/3)) =
// 1.3603 MPa. The record's Ec·I0 = 3.0e10 Pa · 5.4e-3 m4 (I = 300 · 600³ /
// 12 mm4) = 1.62e8 N·m2 gives Ec = 30000 MPa and B = 7.85524e7 N·m2 =
// 78552 kN·m2, Icr = 2.3752e9 mm4 = 2.3752e-3 m4; the width 1.41154e-4 m prints as 0.14115 mm. An edition
// without the analyses fails naming the check.
TEST(SectionCheckJob, ServiceabilityChecksOfABeam) {
    const std::string body = Utf8(
        u8"{\"code\": \"2018公路规范\", \"materials\": [{\"name\": \"C30\", \"type\": \"混凝土\"}, "
        u8"{\"name\": \"HRB400\", \"type\": \"钢筋\"}], \"loops\": [{\"material\": \"C30\", \"points\": "
        u8"[[-150, 0], [150, 0], [150, 600], [-150, 600]]}], \"bars\": [{\"material\": \"HRB400\", \"diameter\": 25, "
        u8"\"x\": 0, \"y\": 50, \"count\": 4}], \"checks\": [");
    const std::string checks =
        "{\"kind\": \"crack\", \"ForceMy\": 150000, \"C1\": 1.0, \"C2My\": 1.3333}, "
        "{\"kind\": \"stress\", \"ForceMy\": 150000, \"points\": [[0, 600]]}, "
        "{\"kind\": \"ratio\", \"ForceMy\": 150000}, {\"kind\": \"stiffness\", \"Ms\": 150000}, "
        "{\"kind\": \"neutral\", \"ForceMy\": 150000, \"ForceQz\": 200000}";
    TempFolder folder;
    WriteBytes(folder / "beam.json", body + checks + "]}");
    WriteBytes(folder / "railway.json", body + "{\"kind\": \"ratio\", \"CodeType\": 6, \"ForceMy\": 150000}]}");
    const HostRun run = RunHost(folder.path(), {"section-check", "beam.json"});
    ASSERT_EQ(run.status, kDone) << run.err;
    EXPECT_THAT(run.out, HasSubstr(Utf8(u8"\n裂缝宽度 Wcr (下缘) = 0.14115 mm\n")));
    EXPECT_EQ(Field(run.out, "CrackSide_x"), -1);
    EXPECT_NEAR(Field(run.out, Utf8(u8"开裂截面应力 σ (P1, 压为正)")), 1.1352e7, 2e3);
    EXPECT_EQ(Field(run.out, Utf8(u8"开裂截面应力已算出")), 1);
    EXPECT_THAT(run.out, HasSubstr(Utf8(u8"\n拉区配筋率 ρ = 1.1900 %\n")));
    EXPECT_NEAR(Field(run.out, Utf8(u8"开裂截面惯性矩 Icr")), 2.3752e-3, 1e-7);  // m4
    EXPECT_EQ(Field(run.out, Utf8(u8"XOZ平面内受力类型")), 11);
    EXPECT_NEAR(Field(run.out, Utf8(u8"挠度增大系数 (Ec·I0 / B)")), 2.0623, 1e-4);
    EXPECT_NEAR(Field(run.out, Utf8(u8"抗弯刚度 B")), 7.85524e7, 1e3);
    EXPECT_NEAR(Field(run.out, Utf8(u8"弹性模量 Ec")), 3.0e10, 1e5);
    EXPECT_NEAR(Field(run.out, Utf8(u8"中性轴剪应力 τ")), 1.3603e6, 100);

    const HostRun refused = RunHost(folder.path(), {"section-check", "railway.json"});
    EXPECT_EQ(refused.status, kFailed);
    EXPECT_THAT(refused.err, HasSubstr(Utf8(u8"的配筋率未能计算")));
}

// Each value of the shipped beam put outside its physical range is refused
// naming its key, and the job fails: bounds from the 300 x 600 outline (a
// cover up to 600 / 2, a stirrup up to 300 / 2, the torsion core's hoop up
// to 240 / 2), a strand's stress up to its fpk of 1860 MPa.
TEST(SectionCheckJob, InputsOutsideTheirRangeAreRefusedNamingTheirKey) {
    const std::string beam = ReadBytes(kBeam);
    const std::string tendon = Utf8(u8"\"tendons\": [{\"material\": \"钢绞线d=15.2_fpk=1860\", \"strands\": 3, \"x\": 0, "
                                    u8"\"y\": Y, \"sigmaP0\": S, \"sigmaEf\": 900}], \"stirrups\"");
    const struct {
        const char* name;
        std::string from, to;
        std::string message;
    } rows[] = {
        {"bar 5 m below", "\"y\": 50, \"count\": 4", "\"y\": -5000, \"count\": 4",
         Utf8(u8"截面验算文件中\"bars[0]\"在(x = 0, y = -5000) mm处直径25 mm, 不全在截面的实心部分之内")},
        // 10 mm from the bottom, a 25 mm bar sticks out by 2.5 mm.
        {"bar through the face", "\"y\": 50, \"count\": 4", "\"y\": 10, \"count\": 4",
         Utf8(u8"\"bars[0]\"在(x = 0, y = 10) mm处直径25 mm, 不全在截面的实心部分之内")},
        {"bar diameter", "\"diameter\": 25", "\"diameter\": 1e308",
         Utf8(u8"\"bars[0]\"在(x = 0, y = 50) mm处直径1E+308 mm, 不全在截面的实心部分之内")},
        {"stirrup diameter", "\"diameter\": 10", "\"diameter\": 1e308",
         Utf8(u8"截面验算文件中\"stirrups[0].diameter\"应大于0且不大于150 mm, 而不是1E+308")},
        {"stirrup spacing", "\"spacing\": 100", "\"spacing\": -100",
         Utf8(u8"\"stirrups[0].spacing\"应大于0 mm, 而不是-100")},
        {"cover", "\"top\": 30", "\"top\": -30", Utf8(u8"\"covers.top\"应在0到300 mm之间, 而不是-30")},
        {"effective length", "\"y\": 0, \"z\": 0", "\"y\": -1, \"z\": 0",
         Utf8(u8"\"effectiveLengths.y\"应不小于0 m, 而不是-1")},
        {"torsion width", "\"width\": 300", "\"width\": -300",
         Utf8(u8"\"checks[2].torsionSection.width\"应大于0且不大于300 mm, 而不是-300")},
        {"hoop diameter", "\"hoopDiameter\": 12", "\"hoopDiameter\": 1e308",
         Utf8(u8"\"checks[2].torsionSection.hoopDiameter\"应大于0且不大于120 mm, 而不是1E+308")},
        // The torsion rectangle stands for the 300 x 600 beam: no wider, no
        // higher; its hoops no farther apart than the longest span, 1e7 mm.
        {"torsion width beyond the beam", "\"width\": 300", "\"width\": 301",
         Utf8(u8"\"checks[2].torsionSection.width\"应大于0且不大于300 mm, 而不是301")},
        {"torsion width overflowing", "\"width\": 300", "\"width\": 1e308",
         Utf8(u8"\"checks[2].torsionSection.width\"应大于0且不大于300 mm, 而不是1E+308")},
        {"torsion height", "\"height\": 600, \"width\"", "\"height\": 601, \"width\"",
         Utf8(u8"\"checks[2].torsionSection.height\"应大于0且不大于600 mm, 而不是601")},
        {"hoop spacing overflowing", "\"hoopSpacing\": 100", "\"hoopSpacing\": 1e308",
         Utf8(u8"\"checks[2].torsionSection.hoopSpacing\"应大于0且不大于1E+07 mm, 而不是1E+308")},
        {"torsion factor", "\"A1\": 1", "\"A1\": 0", Utf8(u8"\"checks[2].A1\"应大于0, 而不是0")},
        {"strength safety limit", "\"ForceMy\": 200000}", "\"ForceMy\": 200000, \"SafeFactorLimit\": -1.2}",
         Utf8(u8"\"checks[0].SafeFactorLimit\"应大于0, 而不是-1.2")},
        {"strength span", "\"ForceMy\": 200000}", "\"ForceMy\": 200000, \"SpanLength\": -8}",
         Utf8(u8"\"checks[0].SpanLength\"应不小于0 m, 而不是-8")},
        {"mesh node", "\"checks\": [", "\"mesh\": {\"nodes\": [[0, 0], [1, 0]], \"triangles\": [[1, 2, 7]]}, \"checks\": [",
         Utf8(u8"\"mesh.triangles[0]\"应为三个不同的1到2的结点号")},
        {"tendon outside", "\"stirrups\"", Replaced(Replaced(tendon, "Y", "700"), "S", "1000"),
         Utf8(u8"\"tendons[0]\"在(x = 0, y = 700) mm处直径")},
        {"tendon stress", "\"stirrups\"", Replaced(Replaced(tendon, "Y", "100"), "S", "2000"),
         Utf8(u8"\"tendons[0].sigmaP0\"应在0到1860 MPa之间, 而不是2000")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        const std::string text = Replaced(beam, row.from, row.to);
        ASSERT_NE(text, beam);
        WriteBytes(folder / "case.json", text);
        const HostRun run = RunHost(folder.path(), {"section-check", "case.json"});
        EXPECT_EQ(run.status, kFailed) << run.err;
        EXPECT_THAT(run.err, HasSubstr(row.message));
    }
}

// The keys of the other kinds, each outside its range, on the shipped
// service and stud cases.
TEST(SectionCheckJob, OtherKindsKeysOutsideTheirRangeAreRefusedNamingTheirKey) {
    const std::string service = test_paths::AppDir().string() + "/samples/section-check-service.json";
    const std::string stud = test_paths::AppDir().string() + "/samples/section-check-stud.json";
    const struct {
        const char* name;
        const std::string& sample;
        std::string from, to;
        std::string message;
    } rows[] = {
        {"crack factor", service, "\"C1\": 1.0", "\"C1\": 0", Utf8(u8"\"checks[0].C1\"应大于0, 而不是0")},
        {"crack span", service, "\"C2My\": 1.3333", "\"C2My\": 1.3333, \"SpanLength\": -1",
         Utf8(u8"\"checks[0].SpanLength\"应不小于0 m, 而不是-1")},
        {"stress modulus ratio", service, "\"points\": [[0, 600]", "\"ModulusRatio\": -6, \"points\": [[0, 600]",
         Utf8(u8"\"checks[1].ModulusRatio\"应大于0, 而不是-6")},
        {"stiffness prestress level", service, "\"Ms\": 150000", "\"Ms\": 150000, \"PrestressLevel\": -0.5",
         Utf8(u8"\"checks[3].PrestressLevel\"应不小于0, 而不是-0.5")},
        {"neutral safety factor", service, "\"ForceQz\": 200000}", "\"ForceQz\": 200000, \"SafetyFactor\": 0}",
         Utf8(u8"\"checks[4].SafetyFactor\"应大于0, 而不是0")},
        // A spacing of 0 made the stud density 1 per metre whatever the count.
        {"stud spacing", stud, "\"Spacing\": 200", "\"Spacing\": 0",
         Utf8(u8"\"checks[0].Spacing\"应大于0 mm, 而不是0")},
        {"stud count", stud, "\"Count\": 2", "\"Count\": -2", Utf8(u8"\"checks[0].Count\"应大于0, 而不是-2")},
        {"concrete strength", stud, "\"fcd\": 18.4", "\"fcd\": -18.4",
         Utf8(u8"\"checks[0].fcd\"应大于0 MPa, 而不是-18.4")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        const std::string original = ReadBytes(row.sample);
        const std::string text = Replaced(original, row.from, row.to);
        ASSERT_NE(text, original);
        WriteBytes(folder / "case.json", text);
        const HostRun run = RunHost(folder.path(), {"section-check", "case.json"});
        EXPECT_EQ(run.status, kFailed) << run.err;
        EXPECT_THAT(run.err, HasSubstr(row.message));
    }
}

// A cap beam's span-depth ratio chooses its formulas, so the span and the
// height it is made of must be given: a span of 0 is refused where the ratio
// is taken (a cap beam, in shear one that is no cantilever) and passes where
// it is not.
TEST(SectionCheckJob, ACapBeamsRatioNeedsASpanAndAHeight) {
    const std::string beam = ReadBytes(kBeam);
    const struct {
        const char* name;
        std::string from, to;
        std::string message;  // empty: checked
    } rows[] = {
        {"shear cap beam without span", "\"MaxShearInCrack\": 250000", "\"MaxShearInCrack\": 250000, \"CapBeam\": true, \"SectionHeight\": 600",
         Utf8(u8"\"checks[1].SpanLength\"应大于0 m, 而不是0")},
        {"shear cap beam without height", "\"MaxShearInCrack\": 250000", "\"MaxShearInCrack\": 250000, \"CapBeam\": true, \"SpanLength\": 3, \"SectionHeight\": 0",
         Utf8(u8"\"checks[1].SectionHeight\"应大于0 mm, 而不是0")},
        {"shear cantilever cap beam", "\"MaxShearInCrack\": 250000",
         "\"MaxShearInCrack\": 250000, \"CapBeam\": true, \"Cantilever\": true", ""},
        {"strength cap beam without span", "\"ForceMy\": 200000}", "\"ForceMy\": 200000, \"CapBeam\": 1}",
         Utf8(u8"\"checks[0].SpanLength\"应大于0 m, 而不是0")},
        {"strength span 0 without cap beam", "\"ForceMy\": 200000}", "\"ForceMy\": 200000, \"SpanLength\": 0}", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        const std::string text = Replaced(beam, row.from, row.to);
        ASSERT_NE(text, beam);
        WriteBytes(folder / "case.json", text);
        const HostRun run = RunHost(folder.path(), {"section-check", "case.json"});
        EXPECT_EQ(run.status, row.message.empty() ? kDone : kFailed) << run.err;
        EXPECT_THAT(run.err, HasSubstr(row.message));
    }
}

// The shear verdict and the safety factor come from one comparison of the
// resistance with the checked shear, the larger of the section's own and
// the largest in the inclined crack. With stirrups at 150 the resistance is
// the 307.25 kN worked above: against a crack shear of 400 kN the factor is
// 307.25 / 400 = 0.7681 and the check fails; against a section shear of
// 1e308 N, 3.0725e5 / 1e308 = 3.0725e-303, printed as 0 to the factor's
// digits, and it fails.
TEST(SectionCheckJob, ShearVerdictAndFactorComeFromOneComparison) {
    const std::string beam = Replaced(ReadBytes(kBeam), "\"spacing\": 100", "\"spacing\": 150");
    const size_t checks = beam.find("\"checks\"");
    ASSERT_NE(checks, std::string::npos);
    const struct {
        const char* force;
        const char* crack;
        double factor, tolerance;
    } rows[] = {{"250000", "400000", 0.7681, 1e-4}, {"1e308", "250000", 0.0, 0.0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.force);
        TempFolder folder;
        WriteBytes(folder / "beam.json", beam.substr(0, checks) +
                                             "\"checks\": [{\"kind\": \"shear\", \"ForceQz\": " + row.force +
                                             ", \"ForceMy\": 100000, \"CodeFactor1\": 1, \"Alpha1\": 1, "
                                             "\"CodeFactor2\": 1, \"MaxShearInCrack\": " + row.crack + "}]}");
        const HostRun run = RunHost(folder.path(), {"section-check", "beam.json"});
        ASSERT_EQ(run.status, kDone) << run.err;
        EXPECT_NEAR(Field(run.out, Utf8(u8"抗剪承载力 Vu")), 3.0725e5, 30);
        EXPECT_NEAR(Field(run.out, Utf8(u8"抗剪安全系数")), row.factor, row.tolerance);
        EXPECT_EQ(Field(run.out, Utf8(u8"抗剪承载力满足")), 0);
    }
}
