// varnel section on the shipped box-girder template, its drawing, and
// templates and arguments it must refuse.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include "host/HostRun.h"
#include "platform/afx/CodePage.h"
#include "support/bytes/DxfAudit.h"
#include "support/bytes/DxfContents.h"
#include "support/TempFolder.h"

using namespace host_test;
using testing::HasSubstr;

namespace {

const std::string kTemplate = test_paths::AppDir().string() + "/template/box-girder.json";
const std::string kComposite = test_paths::AppDir().string() + "/template/composite-girder.json";

// The number after "label = " in the block of the named sub-section.
double Value(const std::string& out, const std::string& subSection, const std::string& label) {
    const size_t block = out.find(Utf8(u8"子截面 \"") + subSection + "\"");
    if (block == std::string::npos) return NAN;
    const size_t line = out.find("  " + label + " = ", block);
    if (line == std::string::npos) return NAN;
    return std::strtod(out.c_str() + line + label.size() + 5, nullptr);
}

// The first number of the pair after "label = (".
double First(const std::string& out, const std::string& subSection, const std::string& label) {
    const size_t block = out.find(Utf8(u8"子截面 \"") + subSection + "\"");
    const size_t line = out.find(label + " = (", block);
    if (block == std::string::npos || line == std::string::npos) return NAN;
    return std::strtod(out.c_str() + line + label.size() + 4, nullptr);
}

double Second(const std::string& out, const std::string& subSection, const std::string& label) {
    const size_t block = out.find(Utf8(u8"子截面 \"") + subSection + "\"");
    const size_t line = out.find(label + " = (", block);
    if (block == std::string::npos || line == std::string::npos) return NAN;
    const size_t comma = out.find(", ", line + label.size() + 4);
    return std::strtod(out.c_str() + comma + 2, nullptr);
}

void ExpectRelative(double actual, double expected, double relative) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * relative);
}

}  // namespace

TEST(SectionJob, ShippedBoxGirderPrintsItsProperties) {
    TempFolder folder;
    const HostRun run = RunHost(folder.path(), {"section", kTemplate});
    ASSERT_EQ(run.status, kDone) << run.err;
    EXPECT_THAT(run.out, HasSubstr(Utf8(u8"截面 \"单箱单室箱梁\"")));
    const std::string box = Utf8(u8"箱梁");
    const std::string xy = Utf8(u8"形心 (xc, yc)");
    // Exact for the polygons: the outline less the cell.
    ExpectRelative(Value(run.out, box, "A"), 6.5e6, 1e-9);
    EXPECT_NEAR(First(run.out, box, xy), 0, 1e-3);
    // The template aligns at its top: the pavement's top is the origin.
    ExpectRelative(Second(run.out, box, xy), 1306.6667 - 2100, 1e-7);
    ExpectRelative(Value(run.out, box, "Iy"), 3.2826069444e12, 1e-9);
    ExpectRelative(Value(run.out, box, "Iz"), 5.8005226667e13, 1e-9);
    // The closed cell carries the torsion: Bredt's thin-walled value from
    // the mid-line of webs and slabs is within a fifth.
    const double torsion = Value(run.out, box, "J");
    EXPECT_GT(torsion, 0.8 * 6.4e12);
    EXPECT_LT(torsion, 1.2 * 6.4e12);
    const std::string shear = Utf8(u8"剪切面积 (Asy, Asz)");
    EXPECT_GT(First(run.out, box, shear), 0);
    EXPECT_LT(First(run.out, box, shear), 6.5e6);
    EXPECT_GT(Second(run.out, box, shear), 0);
    EXPECT_LT(Second(run.out, box, shear), 6.5e6);
    EXPECT_NEAR(First(run.out, box, Utf8(u8"剪心 (xs, ys)")), 0, 1);
    // The pavement: 11000 × 100 on the deck.
    const std::string pavement = Utf8(u8"铺装");
    ExpectRelative(Value(run.out, pavement, "A"), 1.1e6, 1e-9);
    ExpectRelative(Second(run.out, pavement, xy), -50, 1e-9);
    ExpectRelative(Value(run.out, pavement, "Iy"), 11000.0 * 1e6 / 12, 1e-9);
    ExpectRelative(Value(run.out, pavement, "Iz"), 100.0 * std::pow(11000.0, 3) / 12, 1e-9);
}

// The number after "label = " in the block that starts with the heading.
double RecordValue(const std::string& out, const std::string& heading, const std::string& label) {
    const size_t block = out.find(heading);
    if (block == std::string::npos) return NAN;
    const size_t line = out.find("  " + label + " = ", block);
    if (line == std::string::npos) return NAN;
    return std::strtod(out.c_str() + line + label.size() + 5, nullptr);
}

TEST(SectionJob, CompositeGirderPrintsItsWholeSectionAndStageRecords) {
    TempFolder folder;
    const HostRun run = RunHost(folder.path(), {"section", kComposite, "--at", "5000", "--stages"});
    ASSERT_EQ(run.status, kDone) << run.err;
    EXPECT_EQ(run.err, "");
    // The slab in steel units by the code's moduli of Q345 and C50
    // (2.06e5 / 3.45e4, close to 6): by hand with the ratio 6, A 87786.67,
    // yc 779.708 and Iy 6.49652e9.
    const std::string whole = Utf8(u8"全截面");
    ExpectRelative(RecordValue(run.out, whole, "A"), 87786.67, 5e-3);
    ExpectRelative(RecordValue(run.out, whole, "Iy"), 6.49652e9, 5e-3);
    const std::string centroid = Utf8(u8"形心 (xc, yc) = (");
    const size_t comma = run.out.find(", ", run.out.find(centroid, run.out.find(whole)) + centroid.size());
    ExpectRelative(std::strtod(run.out.c_str() + comma + 2, nullptr), 779.708, 5e-3);
    // Stage 1 sets the girder, stage 2 pours the slab that acts from stage 3.
    const std::string first = Utf8(u8"施工阶段记录 0");
    ExpectRelative(RecordValue(run.out, first, "A"), 21120, 1e-9);
    ExpectRelative(RecordValue(run.out, first, "Iy"), 2.264576e9, 1e-9);
    EXPECT_THAT(run.out, HasSubstr(Utf8(u8"施工阶段记录 1\n  无截面特性\n")));
    ExpectRelative(RecordValue(run.out, Utf8(u8"施工阶段记录 2"), "A"), RecordValue(run.out, whole, "A"), 1e-12);
}

TEST(SectionJob, RefusesABadPositionOrOption) {
    TempFolder folder;
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"section", kComposite, "--at"}, {"section", kComposite, "--at", "x"},
          {"section", kComposite, "--at", "5m"}, {"section", kComposite, "--stage"}}) {
        const HostRun bad = RunHost(folder.path(), arguments);
        EXPECT_NE(bad.status, kDone) << arguments.back();
        EXPECT_EQ(bad.out, "") << arguments.back();
    }
}

TEST(SectionJob, ACrossingOutlineOrAMissingFileFails) {
    TempFolder folder;
    std::ofstream(folder / "crossing.json") << Utf8(u8R"({
  "m_VarList": null,
  "m_vecSubSection": [{
    "classname": "CVND_SubSection_Coord", "m_strName": "腹板", "m_MatInfo": {"m_strName": "C50", "m_MatType": 1},
    "m_CoorList": [
      {"m_strName": "1", "m_X": {"m_dValue": 0, "m_bFlag": 1}, "m_Y": {"m_dValue": 0, "m_bFlag": 1}},
      {"m_strName": "2", "m_X": {"m_dValue": 100, "m_bFlag": 1}, "m_Y": {"m_dValue": 100, "m_bFlag": 1}},
      {"m_strName": "3", "m_X": {"m_dValue": 100, "m_bFlag": 1}, "m_Y": {"m_dValue": 0, "m_bFlag": 1}},
      {"m_strName": "4", "m_X": {"m_dValue": 0, "m_bFlag": 1}, "m_Y": {"m_dValue": 100, "m_bFlag": 1}}],
    "m_EdgeList": [{"classname": "CVND_SectionPolygon", "m_strName": "1", "m_bSolid": 1, "m_nPointList": [1, 2, 3, 4]}]
  }],
  "m_Basic": {"m_strName": "交叉"}
})");
    const HostRun crossing = RunHost(folder.path(), {"section", "crossing.json"});
    EXPECT_EQ(crossing.status, kFailed);
    EXPECT_THAT(crossing.err, HasSubstr(Utf8(u8",截面\"腹板\"数据有误，无法计算截面特性。")));
    EXPECT_THAT(crossing.err, HasSubstr(Utf8(u8"不能与不相邻的边相交。")));
    EXPECT_EQ(crossing.out, "");

    const HostRun missing = RunHost(folder.path(), {"section", "none.json"});
    EXPECT_EQ(missing.status, kFailed);
    EXPECT_THAT(missing.err, HasSubstr(Utf8(u8"无法打开截面模板文件\"none.json\"")));
    std::ofstream(folder / "broken.json") << "{\"m_vecSubSection\": [";
    const HostRun broken = RunHost(folder.path(), {"section", "broken.json"});
    EXPECT_EQ(broken.status, kFailed);
    EXPECT_THAT(broken.err, HasSubstr(Utf8(u8"截面模板文件\"broken.json\"格式错误")));
}

// A formula that cannot be evaluated fails the job, naming the section,
// the field and the formula: the 0 it used to stand for gave the section
// other properties, and every job built on it other results.
TEST(SectionJob, AFormulaThatCannotBeEvaluatedFailsTheJob) {
    TempFolder folder;
    const auto square = [](const std::string& x2) {
        return Utf8(u8R"({
  "m_VarList": [{"m_strName": "H", "m_strDefault": 600}],
  "m_vecSubSection": [{
    "classname": "CVND_SubSection_Coord", "m_strName": "梁", "m_MatInfo": {"m_strName": "C50", "m_MatType": 1},
    "m_CoorList": [
      {"m_strName": "1", "m_X": {"m_dValue": 0, "m_bFlag": 1}, "m_Y": {"m_dValue": 0, "m_bFlag": 1}},
      {"m_strName": "2", "m_X": {"m_strValue": ")") + x2 + Utf8(u8R"("}, "m_Y": {"m_dValue": 0, "m_bFlag": 1}},
      {"m_strName": "3", "m_X": {"m_dValue": 300, "m_bFlag": 1}, "m_Y": {"m_strValue": "H"}},
      {"m_strName": "4", "m_X": {"m_dValue": 0, "m_bFlag": 1}, "m_Y": {"m_strValue": "H"}}],
    "m_EdgeList": [{"classname": "CVND_SectionPolygon", "m_strName": "1", "m_bSolid": 1, "m_nPointList": [1, 2, 3, 4]}]
  }],
  "m_Basic": {"m_strName": "矩形"}
})");
    };
    std::ofstream(folder / "good.json") << square("H/2");
    const HostRun good = RunHost(folder.path(), {"section", "good.json"});
    ASSERT_EQ(good.status, kDone) << good.err;
    // 300 mm by 600 mm: A = 180,000 mm².
    EXPECT_NEAR(Value(good.out, Utf8(u8"梁"), "A"), 180000, 1e-6) << good.out;

    for (const char* formula : {"H/0", "sqrt(-H)"}) {
        std::ofstream(folder / "bad.json") << square(formula);
        const HostRun bad = RunHost(folder.path(), {"section", "bad.json"});
        EXPECT_EQ(bad.status, kFailed) << formula;
        EXPECT_THAT(bad.err, HasSubstr(Utf8(u8"error: 子截面\"梁\"点\"2\"的X,截面\"矩形\"中的公式\"") + formula +
                                       Utf8(u8"\" 计算出现错误")))
            << bad.err;
    }
}

TEST(SectionJob, DrawsEverySubSectionIntoOneDrawing) {
    TempFolder folder;
    const HostRun run = RunHost(folder.path(), {"section", kTemplate, "--dxf", "box.dxf"});
    ASSERT_EQ(run.status, kDone) << run.err;
    EXPECT_THAT(run.out, HasSubstr(Utf8(u8"子截面 \"铺装\"")));
    DxfContents contents;
    ASSERT_TRUE(ReadDxf(folder / "box.dxf", contents));
    // Layer names are GBK in the file, as the narrow literals are.
    int box = 0;
    int pavement = 0;
    for (const auto& [layer, line] : contents.lines) {
        box += layer == "箱梁";
        pavement += layer == "铺装";
    }
    EXPECT_EQ(box, 8 + 6);  // the outline and the cell
    EXPECT_EQ(pavement, 4);
    std::vector<std::string> labels;
    for (const auto& [layer, text] : contents.texts) {
        if (layer == "箱梁_checkpoint") labels.push_back(codepage::GbkToUtf8(text.text));
    }
    EXPECT_THAT(labels, testing::Contains(Utf8(u8"箱梁_顶板上缘")));
    EXPECT_EQ(contents.circles.size(), labels.size());
    if (DxfAuditAvailable()) {
        EXPECT_EQ(AuditDxf(folder / "box.dxf", {"箱梁", "铺装"}), DxfAudit::Sound);
    }
}

TEST(SectionJob, ADrawingThatCannotBeWrittenOrABadOptionFails) {
    TempFolder folder;
    const HostRun missing = RunHost(folder.path(), {"section", kTemplate, "--dxf", "none/box.dxf"});
    EXPECT_EQ(missing.status, kFailed);
    EXPECT_THAT(missing.err, HasSubstr(Utf8(u8"DXF文件 \"none/box.dxf\" 写入失败")));
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"section", kTemplate, "--dxf"}, {"section", kTemplate, "--dfx", "box.dxf"}}) {
        const HostRun bad = RunHost(folder.path(), arguments);
        EXPECT_NE(bad.status, kDone) << arguments[2];
        EXPECT_EQ(bad.out, "") << arguments[2];
    }
    EXPECT_FALSE(fs::exists(folder / "box.dxf"));
}

TEST(SectionJob, ShippedSteelBoxPrintsItsPropertiesAndDrawsItsPlatesAndRibs) {
    TempFolder folder;
    const std::string steelBox = test_paths::AppDir().string() + "/template/steel-box.json";
    const HostRun run = RunHost(folder.path(), {"section", steelBox, "--dxf", "steel-box.dxf"});
    ASSERT_EQ(run.status, kDone) << run.err;
    EXPECT_THAT(run.out, HasSubstr(Utf8(u8"截面 \"双室钢箱梁\"")));
    const std::string part = Utf8(u8"钢箱梁");
    // The united box (deck 6000 x 16, bottom 5000 x 14, three webs 12 thick
    // between them) and six troughs of 8 mm walls: two webs of 287.4 and a
    // bottom of 170 each.
    const double box = 96000 + 70000 + 3 * 12 * 1985 + 2 * 6 * 7;
    const double troughs = 6 * 8 * (2 * 287.445647 + 170);
    ExpectRelative(Value(run.out, part, "A"), box + troughs, 0.01);
    // Two cells of 2500 x 2000 sharing the middle web (Bredt-Batho): the
    // shear flow q = 2 A / (own - shared) with own = 2500/16 + 2500/14 +
    // 2 x 2000/12 and shared = 2000/12, and J = 2 (A q + A q).
    const double cell = 2500.0 * 2000.0;
    const double flow = 2 * cell / (2500.0 / 16 + 2500.0 / 14 + 2000.0 / 12);
    ExpectRelative(Value(run.out, part, "J"), 4 * cell * flow, 0.05);
    // Aligned on its thin-walled centroid.
    EXPECT_NEAR(First(run.out, part, Utf8(u8"形心 (xc, yc)")), 0, 1e-3);
    EXPECT_NEAR(Second(run.out, part, Utf8(u8"形心 (xc, yc)")), 0, 10);

    DxfContents contents;
    ASSERT_TRUE(ReadDxf(folder / "steel-box.dxf", contents));
    int midLines = 0, outlines = 0, united = 0;
    for (const auto& [layer, line] : contents.lines) {
        midLines += layer == "midline";
        outlines += layer == "outline";
        united += layer == "钢箱梁";
    }
    // Five plates of one segment and six troughs of three walls; the
    // plates' outlines of four sides and the troughs' of eight.
    EXPECT_EQ(midLines, 5 + 6 * 3);
    EXPECT_EQ(outlines, 5 * 4 + 6 * 8);
    EXPECT_GT(united, 0);
}

// The number after "label = " in the effective section of the named
// sub-section, which follows every gross block.
double EffectiveValue(const std::string& out, const std::string& subSection, const std::string& label) {
    return RecordValue(out, Utf8(u8"有效截面 \"") + subSection + "\"", label);
}

TEST(SectionJob, EffectiveSectionsFollowTheGrossOnes) {
    TempFolder folder;
    const std::string steelBox = test_paths::AppDir().string() + "/template/steel-box.json";
    const HostRun run = RunHost(folder.path(), {"section", steelBox});
    ASSERT_EQ(run.status, kDone) << run.err;
    // The scratch component has no spans, and the template no effective-width
    // lines: no message, and the whole box with its troughs counts.
    EXPECT_EQ(run.err, "");
    const std::string part = Utf8(u8"钢箱梁");
    const size_t gross = run.out.find(Utf8(u8"子截面 \"") + part + "\"");
    const size_t effective = run.out.find(Utf8(u8"有效截面 \"") + part + "\"");
    ASSERT_NE(effective, std::string::npos) << run.out;
    EXPECT_LT(gross, effective);
    EXPECT_GT(Value(run.out, part, "A"), 0);
    EXPECT_DOUBLE_EQ(EffectiveValue(run.out, part, "A"), Value(run.out, part, "A"));
    EXPECT_DOUBLE_EQ(EffectiveValue(run.out, part, "Iy"), Value(run.out, part, "Iy"));
    const std::string centroid = Utf8(u8"形心 (xc, yc) = (");
    const size_t line = run.out.find(centroid, effective);
    ASSERT_NE(line, std::string::npos);
    const size_t comma = run.out.find(", ", line + centroid.size());
    EXPECT_NEAR(std::strtod(run.out.c_str() + comma + 2, nullptr), Second(run.out, part, Utf8(u8"形心 (xc, yc)")),
                1e-4);

    // Each sub-section of the composite girder has its own effective block.
    const HostRun composite = RunHost(folder.path(), {"section", kComposite});
    ASSERT_EQ(composite.status, kDone) << composite.err;
    EXPECT_DOUBLE_EQ(EffectiveValue(composite.out, Utf8(u8"桥面板"), "A"), 400000);
    EXPECT_DOUBLE_EQ(EffectiveValue(composite.out, Utf8(u8"钢梁"), "A"), 21120);
}

TEST(SectionJob, CheckPrintsTheCheckSectionReportAndDrawsTheCheckSection) {
    TempFolder folder;
    const HostRun run = RunHost(folder.path(), {"section", kTemplate, "--check", "--dxf", "check.dxf"});
    ASSERT_EQ(run.status, kDone) << run.err;
    for (const char8_t* line : {u8"<名称>单箱单室箱梁</名称>", u8"<单元ID>未安装</单元ID>", u8"<子截面特性 count=\"2\">",
                                u8"<总截面特性>", u8"<截面顶点>", u8"<上下缘>", u8"<Ec>3.45E+10</Ec>"}) {
        EXPECT_THAT(run.out, HasSubstr(Utf8(line)));
    }
    DxfContents contents;
    ASSERT_TRUE(ReadDxf(folder / "check.dxf", contents));
    ASSERT_NE(contents.Layer("Bound_valid"), nullptr);
    EXPECT_EQ(contents.Layer("Bound_valid")->colour, 7);
    int outlines = 0;
    for (const DxfPolyline& polyline : contents.polylines) outlines += polyline.layer == "Bound_whole";
    // The box's outline and cell, and the pavement.
    EXPECT_EQ(outlines, 3);
    if (DxfAuditAvailable()) {
        EXPECT_EQ(AuditDxf(folder / "check.dxf", {}), DxfAudit::Sound);
    }
    const HostRun twice = RunHost(folder.path(), {"section", kTemplate, "--check", "--check"});
    EXPECT_NE(twice.status, kDone);
}
