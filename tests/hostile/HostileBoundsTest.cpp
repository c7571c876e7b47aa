// Loads, weight factors, covers, lengths and ages no bridge can have, given
// where they are entered: once saved they ran on and surfaced far from
// their cause (as a tendon's losses, as creep left uncomputed). Each is
// refused by the job that reads it, naming the file, the record, the key
// and the bound, and the project keeps its bytes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "host/HostRun.h"
#include "support/TempFolder.h"
#include "support/bytes/FileBytes.h"

using namespace host_test;
using testing::HasSubstr;

namespace {

struct BoundRow {
    const char* what;
    const char* job;  // "add-stage", "add-component" or "add-section"
    std::string json;
    const char8_t* refusal;
};

// A project with one empty model, and each row's file refused by its job,
// the project keeping its bytes.
void ExpectRefused(const TempFolder& folder, std::span<const BoundRow> rows) {
    ASSERT_EQ(RunHost(folder.path(), {"new", "p.vnr"}).status, kDone);
    ASSERT_EQ(RunHost(folder.path(), {"add-model", "p.vnr", "M"}).status, kDone);
    const std::string before = ReadBytes(folder / "p.vnr");
    for (const BoundRow& row : rows) {
        SCOPED_TRACE(row.what);
        WriteBytes(folder / "in.json", row.json);
        const HostRun run = std::string(row.job) == "add-stage"
                                ? RunHost(folder.path(), {"add-stage", "p.vnr", "M", "S", "in.json"})
                                : RunHost(folder.path(), {row.job, "p.vnr", "M", "in.json"});
        EXPECT_EQ(run.status, kFailed) << run.err;
        EXPECT_THAT(run.err, HasSubstr(Utf8(row.refusal)));
        EXPECT_EQ(ReadBytes(folder / "p.vnr"), before);
    }
}

TEST(HostileBounds, AbsurdLoadsAndWeightFactorsAreRefusedWhereTheyAreEntered) {
    const BoundRow rows[] = {
        {"a uniform load of a million tonnes a metre", "add-stage",
         R"({"m_vecUniformLoad": [{"m_strName": "q"}, {"m_strName": "q2", "m_LoadValue": -1e7}]})",
         u8"读取施工阶段文件\"in.json\"失败: \"m_vecUniformLoad\"第2项的\"m_LoadValue\" (-10000000.0)超出范围: "
         u8"均布荷载\"q2\"的m_LoadValue为-10000000, 不在-1000000到1000000 kN/m之间"},
        // Past the largest double: no infinity is ever read as a load.
        {"an overflowing exponent", "add-stage", R"({"m_vecUniformLoad": [{"m_LoadValue": -1e400}]})",
         u8"施工阶段文件\"in.json\"格式错误: 第1行第39列: '-1e400'不是数字"},
        {"a linear load's end", "add-stage",
         R"({"m_vecLinearLoad": [{"m_strName": "p", "m_StartLoadValue": 10, "m_EndLoadValue": -1e308}]})",
         u8"线性荷载\"p\"的m_EndLoadValue为-1e+308, 不在-1000000到1000000 kN/m之间"},
        {"a concentrated force", "add-stage", R"({"m_vecConcload": [{"m_strName": "F", "m_Fz": -2e7}]})",
         u8"集中荷载\"F\"的m_Fz为-20000000, 不在-10000000到10000000 kN之间"},
        {"a concentrated moment", "add-stage", R"({"m_vecConcload": [{"m_strName": "M", "m_My": 5e9}]})",
         u8"集中荷载\"M\"的m_My为5000000000, 不在-1000000000到1000000000 kN·m之间"},
        {"a weight factor typed twice", "add-component",
         R"({"classname": "CVND_CurveComponent", "m_strName": "g", "m_General": {"m_dWeightFactor": 1100}})",
         u8"读取构件文件\"in.json\"失败: 构件总体信息的m_dWeightFactor为1100, 不在0到100之间"},
        {"a negative weight factor", "add-component",
         R"({"classname": "CVND_CurveComponent", "m_strName": "g", "m_General": {"m_dWeightFactor": -1}})",
         u8"构件总体信息的m_dWeightFactor为-1, 不在0到100之间"},
    };
    TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(ExpectRefused(folder, rows));
    // The bounds themselves, and the weightless member, are inside.
    WriteBytes(folder / "edge.json",
               R"({"m_vecUniformLoad": [{"m_strName": "q", "m_LoadValue": -1e6}],
                   "m_vecConcload": [{"m_strName": "F", "m_Fz": 1e7, "m_Mz": -1e9}]})");
    const HostRun edge = RunHost(folder.path(), {"add-stage", "p.vnr", "M", "S", "edge.json"});
    EXPECT_EQ(edge.status, kDone) << edge.err;
}

// A component's covers, effective lengths, support widths and ages below
// nought, a segment's loading age of nought and a stage's installed
// sub-section of a negative age were kept: the covers and lengths ran on
// into the stirrups' core and the members' buckling without a word, a
// support width was taken for none (no moment reduction), the segment's age
// surfaced at the solution as creep and shrinkage load cases left
// uncomputed, the sub-section's was taken for nought (its own age), and a
// spring support or a node connection of a negative stiffness came to the
// solution as a structure it could not solve. A support's coupling term
// (m_Z.m_X) may be negative. Each is refused by the
// job that reads it, naming the record, the key (with the index of a list's
// item) and the range.
TEST(HostileBounds, NegativeCoversLengthsAgesAndStiffnessesAreRefusedWhereTheyAreEntered) {
    const auto component = [](const std::string& members) {
        return R"({"classname": "CVND_CurveComponent", "m_strName": "g", )" + members + "}";
    };
    const BoundRow rows[] = {
        {"a stirrup cover", "add-component", component(R"("m_General": {"m_dStirrupCoverTop": -30})"),
         u8"读取构件文件\"in.json\"失败: 构件总体信息的m_dStirrupCoverTop为-30, 不在0到1000 mm之间"},
        {"a cover of a metre and more", "add-component", component(R"("m_General": {"m_dStirrupCoverLeft": 1001})"),
         u8"构件总体信息的m_dStirrupCoverLeft为1001, 不在0到1000 mm之间"},
        {"an effective length", "add-component", component(R"("m_General": {"m_dCalcLength_Y": -5000})"),
         u8"构件总体信息的m_dCalcLength_Y为-5000, 不在0到10000000 mm之间"},
        {"a component's loading age", "add-component", component(R"("m_General": {"m_dLoadAge": -7})"),
         u8"构件总体信息的m_dLoadAge为-7, 不在0到36525 d之间"},
        {"a segment's loading age", "add-component",
         component(R"("m_vecConsElementsLoadAge": [{"m_strName": "J1", "m_vecLoadAge": [7, -7]}])"),
         u8"读取构件文件\"in.json\"失败: 施工分段加载龄期\"J1\"的m_vecLoadAge[1]为-7, 应大于0且不大于36525 d"},
        {"a segment loaded the day it is cast", "add-component",
         component(R"("m_vecConsElementsLoadAge": [{"m_strName": "J1", "m_vecLoadAge": [0]}])"),
         u8"施工分段加载龄期\"J1\"的m_vecLoadAge[0]为0, 应大于0且不大于36525 d"},
        {"a support width", "add-component",
         component(R"("m_vecCompNodeDataDefine": [{"m_strPos": "0"}, {"m_strPos": "1000", "m_dSuppordWidth2": -800}])"),
         u8"构件文件\"in.json\": m_vecCompNodeDataDefine[1].m_dSuppordWidth2 \"-800\" 为负: "
         u8"支座宽度(mm)用于支点弯矩折减, 不小于0"},
        {"a spring support's own stiffness", "add-stage",
         R"({"m_vecSupportConstrian": [{"m_strName": "Z1", "m_bSpring": 1, "m_Z": {"m_X": -5, "m_Z": -1e6}}]})",
         u8"支座\"Z1\"的m_Z.m_Z为-1000000, 应不小于0 kN/m"},
        {"a node connection's stiffness", "add-stage", R"({"m_vecNodeConnection": [{"m_kDx": 1e6, "m_kRy": -1}]})",
         u8"\"m_vecNodeConnection\"第1项的\"m_kRy\" (-1)超出范围: 节点连接的m_kRy为-1, 应不小于0 kN·m/rad"},
        {"an installed sub-section's age", "add-stage",
         R"({"m_vecInstallSection": [{"m_strSubSection": "deck", "m_dLoadAge": -7}]})",
         u8"读取施工阶段文件\"in.json\"失败: \"m_vecInstallSection\"第1项的\"m_dLoadAge\" (-7)超出范围: "
         u8"安装子截面的m_dLoadAge为-7, 不在0到36525 d之间"},
    };
    TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(ExpectRefused(folder, rows));
    // The bounds themselves, and the noughts of the defaults, are inside.
    WriteBytes(folder / "edge.json",
               component(R"("m_General": {"m_dStirrupCoverTop": 0, "m_dStirrupCoverBottom": 1000, "m_dCalcLength": 1e7,
                                          "m_dCalcLength_Y": 0, "m_dLoadAge": 36525, "m_dShrinkAge": 0},
                            "m_vecConsElementsLoadAge": [{"m_strName": "J1", "m_vecLoadAge": [0.5, 36525]}])"));
    const HostRun edge = RunHost(folder.path(), {"add-component", "p.vnr", "M", "edge.json"});
    EXPECT_EQ(edge.status, kDone) << edge.err;
    // A spring's coupling term below nought, and noughts, on the component just added.
    WriteBytes(folder / "stage.json",
               R"({"m_vecSupportConstrian": [{"m_strName": "Z1", "m_NodeSet": {"m_strExpression": "g@|0@1|0"},
                                              "m_bSpring": 1, "m_Z": {"m_X": -5, "m_Z": 0}}],
                   "m_vecNodeConnection": [{"m_kDx": 0, "m_sLeftNode": {"m_strExpression": "g@|0@1|0"},
                                            "m_sRightNode": {"m_strExpression": "g@|0@2|0"}}],
                   "m_vecInstallSection": [{"m_Element": {"m_strExpression": "g@@|1"}, "m_dLoadAge": 0}]})");
    const HostRun stage = RunHost(folder.path(), {"add-stage", "p.vnr", "M", "S", "stage.json"});
    EXPECT_EQ(stage.status, kDone) << stage.err;
}

// A rectangle of no height or width was added and met only by the
// recalculation, whose message called its height a width (m_h) and its
// width a length (m_l). The template's properties at its start are now
// computed by add-section, as the recalculation computes them: a size not
// above nought is refused there, named by its sub-section, its word and its
// value, and the file is named.
TEST(HostileBounds, ARectangleOfNoSizeIsRefusedWhenItsTemplateIsAdded) {
    const auto rectangle = [](const char* width, const char* height) {
        return Utf8(u8R"({"m_Basic": {"m_strName": "矩形"}, "m_vecSubSection": [{"classname": "CVND_SubSection_Rect",
            "m_strName": "梁", "m_bMainSection": 1, "m_MatInfo": {"m_strName": "C40", "m_MatType": 1},
            "m_Center": {"m_X": {"m_dValue": 0, "m_bFlag": 1}, "m_Y": {"m_dValue": 0, "m_bFlag": 1}},
            "m_l": {"m_dValue": )") + width + R"(, "m_bFlag": 1}, "m_h": {"m_dValue": )" + height + R"(, "m_bFlag": 1}}]})";
    };
    const BoundRow rows[] = {
        {"a height below nought", "add-section", rectangle("1200", "-2000"), u8"截面\"梁\"高度\"-2000\"应大于0，请检查。"},
        {"a width below nought", "add-section", rectangle("-1200", "2000"), u8"截面\"梁\"宽度\"-1200\"应大于0，请检查。"},
        // Of no width its outline is a line, which the mesher is the first to refuse.
        {"a width of nought", "add-section", rectangle("0", "2000"),
         u8"截面[矩形],截面\"梁\"的轮廓无法剖分网格: 外轮廓不同的点少于3个。"},
        {"the file", "add-section", rectangle("1200", "0"),
         u8"截面模板文件\"in.json\",截面\"矩形\"数据有误，无法计算截面特性。"},
    };
    TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(ExpectRefused(folder, rows));
    WriteBytes(folder / "sound.json", rectangle("1200", "2000"));
    const HostRun sound = RunHost(folder.path(), {"add-section", "p.vnr", "M", "sound.json"});
    EXPECT_EQ(sound.status, kDone) << sound.err;
}

}  // namespace
