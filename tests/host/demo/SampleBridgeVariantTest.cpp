// The shipped box girder in its simplest form, built from the sample's own
// parts by the host's jobs: the section without its haunches and the whole
// girder installed in one stage on its four supports, so that the support
// and span moments are the three-moment equation's.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <json/json.h>

#include "host/HostRun.h"
#include "host/OperationCaseReader.h"
#include "host/demo/SampleBridgeFixture.h"
#include "platform/afx/CodePage.h"
#include "resulthub/results/forces/ForcePair.h"
#include "support/TempFolder.h"

namespace {

using namespace host_test;

const std::string kVariantBridge = Utf8(u8"三跨预应力连续箱梁");

void WritePart(const fs::path& path, const Json::Value& value) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << Json::writeString(Json::StreamWriterBuilder(), value);
}

// The variant's project "v.vnr" in the folder, solved, its segments loaded
// at the sample's age or, when given, at the days of loadAge; call under
// ASSERT_NO_FATAL_FAILURE.
void BuildConstantSectionVariant(const fs::path& folder, double loadAge = 0.0) {
    Json::Value sample;
    std::ifstream in(test_paths::AppDir() / "samples" / (kVariantBridge + ".Json"), std::ios::binary);
    ASSERT_TRUE(static_cast<bool>(in >> sample));
    Json::Value section = sample["sections"][0];
    // Every variable along the girder (the depth, the webs' thickening)
    // keeps its default: H 2.0 m and the webs unthickened.
    for (Json::Value& variable : section["m_VarList"]) variable.removeMember("m_Values");
    // The last stage names all four supports; here it installs everything.
    Json::Value stage = sample["stages"][2]["stage"];
    stage["m_vecInstalledComp"][0]["m_strExpression"] = Utf8(u8"主梁@@|1");
    // The variant has no tendons to tension.
    stage.removeMember("m_vecTensiledTendon");
    stage.removeMember("m_vecGroutedTendon");
    WritePart(folder / "section.json", section);
    Json::Value girder = sample["components"][0];
    if (loadAge > 0.0)
        for (Json::Value& segment : girder["m_vecConsElementsLoadAge"])
            for (Json::Value& age : segment["m_vecLoadAge"]) age = loadAge;
    WritePart(folder / "girder.json", girder);
    WritePart(folder / "stage.json", stage);
    WritePart(folder / "operation.json", sample["operation"]);
    const std::string model = sample["model"].asString();
    const std::vector<std::vector<std::string>> jobs = {
        {"new", "v.vnr"},
        {"add-model", "v.vnr", model, sample["code"].asString()},
        {"add-section", "v.vnr", model, "section.json"},
        {"add-component", "v.vnr", model, "girder.json"},
        {"add-stage", "v.vnr", model, Utf8(u8"全桥"), "stage.json"},
        {"add-stage", "v.vnr", model, "--operation", "operation.json"},
        {"recalc", "v.vnr"},
        {"solve", "v.vnr"},
    };
    for (const auto& job : jobs) {
        const HostRun run = RunHost(folder, job);
        ASSERT_EQ(run.status, kDone) << job[0] << "\n" << run.err;
    }
}

// Spans 30, 40, 30 m under a uniform w: by symmetry M_B = M_C, and the
// three-moment equation at B, 2·M_B·(30 + 40) + M_C·40 = −w·30³/4 − w·40³/4,
// gives M_B = −w(30³ + 40³)/(4 · 180) = −126.39·w kN·m; mid-span of the
// middle span carries w·40²/8 + M_B = 73.61·w. The self-weight is
// 26 kN/m³ × 6.5 m² = 169 kN/m, the deck's load 36.4 kN/m.
TEST(SampleBridgeVariant, ConstantSectionInOneStageGivesTheThreeMomentEquationsMoments) {
    TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(BuildConstantSectionVariant(folder.path()));
    ResultReader reader;
    const fs::path file = folder.path() / "v" / kVariantBridge / Utf8(u8"计算结果") / (kVariantBridge + ".vn");
    ASSERT_TRUE(reader.OpenFileEx(codepage::FromFsPath(file), CVnDataFile::modeQuery));
    struct Row {
        const char* what;
        Vn::LoadCase loadCase;
        double w;  // N/m
    };
    const Row rows[] = {
        {"self-weight", OperationWeightCase("结构重力", 1), 169e3},
        {"二期恒载", OperationWeightCase("二期恒载", 0), 36.4e3},
    };
    const double support = -(30.0 * 30.0 * 30.0 + 40.0 * 40.0 * 40.0) / (4.0 * 180.0);
    const double middle = 40.0 * 40.0 / 8.0 + support;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Nodes every 2.5 m: element 12 ends at B (30 m), 20 at 50 m, 28 at C (70 m).
        VnData::ForcePair atB, atMiddle, atC;
        ASSERT_TRUE(reader.GetElementForce(12, row.loadCase, atB));
        ASSERT_TRUE(reader.GetElementForce(20, row.loadCase, atMiddle));
        ASSERT_TRUE(reader.GetElementForce(28, row.loadCase, atC));
        EXPECT_NEAR(atB.second[4], support * row.w, 5e-3 * std::fabs(support * row.w));
        EXPECT_NEAR(atC.second[4], support * row.w, 5e-3 * std::fabs(support * row.w));
        EXPECT_NEAR(atMiddle.second[4], middle * row.w, 5e-3 * middle * row.w);
    }
}

// The shipped girder built from the sample's parts as the edit leaves them
// and taken along the whole road in the folder; the post-processing's run.
// Call under ASSERT_NO_FATAL_FAILURE.
template <class Edit>
void RunSampleVariant(const fs::path& folder, HostRun& run, Edit edit) {
    Json::Value sample;
    std::ifstream in(test_paths::AppDir() / "samples" / (kVariantBridge + ".Json"), std::ios::binary);
    ASSERT_TRUE(static_cast<bool>(in >> sample));
    edit(sample);
    WritePart(folder / "section.json", sample["sections"][0]);
    WritePart(folder / "girder.json", sample["components"][0]);
    WritePart(folder / "script.json", sample["script"]);
    WritePart(folder / "operation.json", sample["operation"]);
    const std::string model = sample["model"].asString();
    std::vector<std::vector<std::string>> jobs = {
        {"new", "v.vnr"},
        {"add-model", "v.vnr", model, sample["code"].asString()},
        {"add-section", "v.vnr", model, "section.json"},
        {"add-component", "v.vnr", model, "girder.json"},
        {"import-script", "v.vnr", model, "script.json"},
    };
    for (Json::ArrayIndex i = 0; i < sample["stages"].size(); ++i) {
        const std::string file = "stage" + std::to_string(i) + ".json";
        WritePart(folder / file, sample["stages"][i]["stage"]);
        jobs.push_back({"add-stage", "v.vnr", model, sample["stages"][i]["name"].asString(), file});
    }
    jobs.push_back({"add-stage", "v.vnr", model, "--operation", "operation.json"});
    for (const char* job : {"recalc", "solve", "postprocess"}) jobs.push_back({job, "v.vnr"});
    for (const auto& job : jobs) {
        run = RunHost(folder, job);
        ASSERT_EQ(run.status, kDone) << job[0] << "\n" << run.err;
    }
}

// The shipped girder as a partially prestressed member of class A. Call
// under ASSERT_NO_FATAL_FAILURE.
void RunClassAVariant(const fs::path& folder, HostRun& run) {
    RunSampleVariant(folder, run, [](Json::Value& sample) {
        sample["components"][0]["m_General"]["m_strCheckType"] = Utf8(u8"A类预应力混凝土构件");
    });
}

// The class A girder taken along the whole road once in the process (the
// first test that asks runs its jobs); each test takes a copy of its folder
// of its own. Call under ASSERT_NO_FATAL_FAILURE.
void CopyClassAVariant(const fs::path& folder, HostRun& run) {
    struct ClassAVariantRun {
        TempFolder folder;
        HostRun run;
        bool tried = false;
        bool done = false;
    };
    static ClassAVariantRun shared;
    if (!shared.tried) {
        shared.tried = true;
        RunClassAVariant(shared.folder.path(), shared.run);
        shared.done = !testing::Test::HasFatalFailure();
    }
    ASSERT_TRUE(shared.done) << "the class A variant's jobs failed in the first test that ran them";
    fs::copy(shared.folder.path(), folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    run = shared.run;
}

// A class A girder's ordinary tension bars the code asks to be at least
// 0.003·b·h0 (JTG 3362-2018 9.1.13).
TEST(SampleBridgeVariant, AClassAGirderChecksItsBarsAgainstTheCodesMinimumRatio) {
    TempFolder folder;
    HostRun run;
    ASSERT_NO_FATAL_FAILURE(CopyClassAVariant(folder.path(), run));
    // The bars resist the loads and the secondary prestress, which the basic
    // combination holds without the primary part. Over pier 1 (element 12's
    // right end) its largest moment sags, the self-weight taken at γ 1.0 and
    // the secondary prestress at 1.2: the bottom's 19 bars of 20 mm (5969.0
    // mm²) over the webs' 2148.7 mm at h0 = 2800 − 60 mm are 5969.0 /
    // (2148.7 × 2740) = 0.101 % against 0.3 %, which fails and governs. The
    // girder's end sections carry no bending there and are not checked. The
    // title names the combinations the ratio block keeps a table for, those
    // of the class A member's checks.
    const std::string governing =
        Utf8(u8"  纵向钢筋配筋率: 标准组合, 基本组合, 频遇组合, 准永久组合\n    控制截面: 单元 12 右端 (基本组合, MAX_MY)\n"
             u8"    底部配筋率 ρ = 0.101 %, 最小配筋率 0.300 %, 不通过\n");
    EXPECT_NE(run.out.find(governing), std::string::npos) << run.out;
    // At mid-span of the main span, sagging under the basic combination's
    // largest moment, the bottom's 5969.0 mm² over the webs' 1000 × 1940 mm
    // is 0.30768 %, just above the minimum; the compressed top asks none.
    const std::string file = "v/" + kVariantBridge + "/" + Utf8(u8"计算结果") + "/" + kVariantBridge + ".vn";
    const HostRun printed = RunHost(folder.path(), {"results", file, Utf8(u8"\\运营\\0\\截面配筋率")});
    ASSERT_EQ(printed.status, kDone) << printed.err;
    const std::size_t combination = printed.out.find(Utf8(u8"<组合 Name=\"基本组合\">"));
    ASSERT_NE(combination, std::string::npos) << printed.out.substr(0, 2000);
    const std::size_t largestMoment = printed.out.find("<Data MaxIndex=\"9\">", combination);
    const std::size_t record = printed.out.find(Utf8(u8"<单元 ID=\"20\">"), largestMoment);
    ASSERT_NE(record, std::string::npos) << printed.out.substr(0, 2000);
    const std::size_t right = printed.out.find(Utf8(u8"<右截面>"), record);
    const auto tagged = [&](const char8_t* tag) {
        const std::string open = "<" + Utf8(tag) + ">";
        const std::size_t at = printed.out.find(open, right);
        return at == std::string::npos ? -2.0 : std::strtod(printed.out.c_str() + at + open.size(), nullptr);
    };
    EXPECT_NEAR(tagged(u8"底部配筋率"), 0.0030768, 0.005 * 0.0030768);
    EXPECT_DOUBLE_EQ(tagged(u8"底部最小配筋率"), 0.3);
    EXPECT_DOUBLE_EQ(tagged(u8"顶部配筋率"), -1.0);
    EXPECT_DOUBLE_EQ(tagged(u8"顶部最小配筋率"), -1.0);
}

// A class A girder's normal tension is judged under two combinations, each
// against its own limit worked out for C50 by hand: 0.7·ftk = 0.7 × 2.65 =
// 1.855 MPa under the frequent combination (JTG 3362-2018 6.3.1-3), and 0,
// no tension at all, under the quasi-permanent one (6.3.1-4); its principal
// tension under the frequent combination against 0.5·ftk = 1.325 MPa
// (6.3.1-8), cast in situ.
TEST(SampleBridgeVariant, AClassAGirdersTensionIsJudgedUnderEachCombinationAgainstItsOwnLimit) {
    TempFolder folder;
    HostRun run;
    ASSERT_NO_FATAL_FAILURE(CopyClassAVariant(folder.path(), run));
    const std::size_t kind = run.out.find(Utf8(u8"  正截面应力 (抗裂与压应力): 标准组合, 频遇组合, 准永久组合\n"));
    ASSERT_NE(kind, std::string::npos) << run.out;
    const std::string lines = run.out.substr(kind);
    const struct {
        const char8_t* kind;
        const char8_t* combination;
        const char8_t* extreme;
        const char8_t* limit;
        double bound;  // MPa, tension negative
    } rows[] = {
        {u8"  正截面应力", u8"频遇组合", u8"最小正应力 σmin",
         u8"拉应力限值 0.7*ftk = 1.855 MPa (C50), 即 σmin ≥ -1.855 MPa, ", -1.855},
        {u8"  正截面应力", u8"准永久组合", u8"最小正应力 σmin", u8"拉应力限值 0 = 0 MPa (C50), 即 σmin ≥ 0 MPa, ",
         0.0},
        {u8"  斜截面主应力", u8"频遇组合", u8"最大主拉应力 σtp",
         u8"主拉应力限值 0.5*ftk = 1.325 MPa (C50), 即 σtp ≥ -1.325 MPa, ", -1.325},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(Utf8(row.combination) + " " + Utf8(row.extreme));
        const std::size_t line = lines.find("    " + Utf8(row.combination) + ": ", lines.find(Utf8(row.kind)));
        ASSERT_NE(line, std::string::npos) << lines;
        const std::string text = lines.substr(line, lines.find('\n', line) - line);
        const std::size_t at = text.find(Utf8(row.extreme) + " = ");
        ASSERT_NE(at, std::string::npos) << text;
        const double stress = std::strtod(text.c_str() + at + Utf8(row.extreme).size() + 3, nullptr);
        const std::string verdict = Utf8(stress >= row.bound ? u8"通过" : u8"不通过");
        EXPECT_NE(text.find(Utf8(row.limit) + verdict + " "), std::string::npos) << text;
    }
}

// The construction stage's limits follow the strength the concrete has at
// its age: loaded at 3 days, r = exp(0.25·(1 − √(28/3))) = 0.59824 and
// f'cu = 29.912 MPa, between C25 (16.7/1.78) and C30 (20.1/2.01 MPa): f'ck
// = 20.040 and f'tk = 2.006 MPa, so 0.70·f'ck = 14.028 and 1.15·f'tk =
// 2.307 MPa; the untensioned girder's compression passes and its tension
// fails. Loaded at 1 day, f'cu = 50 × 0.34203 = 17.10 MPa lies below the
// table's lowest grade, C25: nothing is judged, and the line says why.
// B1 ending and B2 starting at the joint of 37.5 m, both 800 mm below the
// deck there, just below the section's centroid: element 15's right end
// holds B1 alone, element 16's left end B2 alone, and each counts its
// tendon in the sagging resistance as in h0 (H = 2.0 m, C50 fcd 22.4 MPa,
// the 12 m deck; fpd 1260 MPa; the 19 bottom bars of 20 mm, fsd·As =
// 1969.8 kN, 60 mm up, the 47 top bars of 16 mm, 3118.5 kN, 60 mm down).
// B1's 9 × 2100 mm² give 23814 kN: h0 = (23814 × 800 + 1969.8 × 1940) /
// 25783.8 = 887.09 mm; x = (25783.8 − 3118.5) / (22.4 × 12000) = 84.3 mm
// is below 2a′s = 120 mm, so the moment is taken about the top bars
// (JTG 3362-2018 5.2.4): Mu = 23814 × 0.740 + 1969.8 × 1.880 = 21325.6
// kN·m. B2's 14 give 37044 kN: h0 = (37044 × 800 + 1969.8 × 1940) /
// 39013.8 = 857.56 mm, x = 133.54 mm past 2a′s, a rectangle in the deck
// (5.2.3): Mu = 22.4 × 12000 × x × (h0 − x/2) + 3118.5 × (h0 − 60) =
// 28385.6 + 2487.2 = 30872.8 kN·m.
TEST(SampleBridgeVariant, TendonsAnchoredAtAJointActInTheResistanceOfBothEnds) {
    TempFolder folder;
    HostRun run;
    ASSERT_NO_FATAL_FAILURE(RunSampleVariant(folder.path(), run, [](Json::Value& sample) {
        for (Json::Value& tendon : sample["script"]["tendons"][0]["verticalBends"]) {
            for (Json::Value& point : tendon["points"]) {
                if (point["offset1"].asInt() == 37500) point["offset2"] = -800;
            }
        }
    }));
    const std::string file = "v/" + kVariantBridge + "/" + Utf8(u8"计算结果") + "/" + kVariantBridge + ".vn";
    const HostRun printed = RunHost(folder.path(), {"results", file, Utf8(u8"\\运营\\0\\正截面强度\\基本组合")});
    ASSERT_EQ(printed.status, kDone) << printed.err;
    const std::string& text = printed.out;
    const std::size_t sagging = text.find("<MAX_MY>");
    ASSERT_NE(sagging, std::string::npos) << text.substr(0, 2000);
    const struct {
        int element;
        const char8_t* end;
        double resistance, h0;  // kN·m, mm
    } cases[] = {{15, u8"<右截面>", 21325.6, 887.09}, {16, u8"<左截面>", 30872.8, 857.56}};
    for (const auto& c : cases) {
        const std::size_t element = text.find(Utf8(u8"<单元 ID=\"") + std::to_string(c.element) + "\">", sagging);
        ASSERT_NE(element, std::string::npos) << c.element;
        const std::size_t end = text.find(Utf8(c.end), element);
        ASSERT_NE(end, std::string::npos) << c.element;
        EXPECT_NEAR(sample_bridge::TaggedNumber(text, end, "My1") / 1e3, c.resistance, 5e-3 * c.resistance)
            << c.element;
        EXPECT_NEAR(sample_bridge::TaggedNumber(text, end, "h0"), c.h0, 0.01) << c.element;
    }
}

TEST(SampleBridgeVariant, TheConstructionLimitsFollowTheConcretesStrengthAtItsAge) {
    const struct {
        double age;
        const char8_t* expected;
    } rows[] = {
        {3.0, u8"压应力限值 0.7*fck = 14.028 MPa (C50 龄期 3 d, f'cu = 29.9 MPa), 通过"},
        {3.0, u8"拉应力限值 1.15*ftk = 2.307 MPa (C50 龄期 3 d, f'cu = 29.9 MPa), 即 σmin ≥ -2.307 MPa, 不通过"},
        {3.0, u8"    结论: 不通过, 控制: 标准组合 最小正应力"},
        {1.0, u8"施工阶段混凝土立方体强度 f'cu = 17.1 MPa 不在规范混凝土强度等级表 (最低 C25)之内, 无从内插, 不作判断"},
        {1.0, u8"    结果块不含结论, 汇总不作判断\n"},
    };
    double built = 0.0;
    std::string out;
    for (const auto& row : rows) {
        if (row.age != built) {
            TempFolder folder;
            ASSERT_NO_FATAL_FAILURE(BuildConstantSectionVariant(folder.path(), row.age));
            const HostRun run = RunHost(folder.path(), {"postprocess", "v.vnr"});
            ASSERT_EQ(run.status, kDone) << run.err;
            const std::size_t summary = run.out.find(Utf8(u8"施工阶段短暂状况应力验算汇总"));
            ASSERT_NE(summary, std::string::npos) << run.out;
            out = run.out.substr(summary);
            built = row.age;
        }
        EXPECT_NE(out.find(Utf8(row.expected)), std::string::npos) << row.age << "\n" << out;
    }
    // Where no tension is judged, the reinforcement that goes with it is
    // not named.
    EXPECT_EQ(out.find(Utf8(u8"预拉区纵向钢筋配筋率")), std::string::npos) << out;
}

}  // namespace
