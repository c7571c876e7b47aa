// "varnel postprocess" on the demonstration's solved girder project.
#include <gtest/gtest.h>

#include <filesystem>

#include "host/HostRun.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using namespace host_test;

namespace {

class PostProcessJob : public testing::Test {
protected:
    void SetUp() override {
        const HostRun demo = RunHost(m_folder.path(), {"demo", "d"});
        ASSERT_EQ(demo.status, kDone) << demo.err;
    }

    fs::path ResultFolder() const {
        return m_folder / "d" / Utf8(u8"两跨连续梁") / Utf8(u8"两跨连续梁") / Utf8(u8"计算结果");
    }
    std::string ResultFile() const {
        return fs::relative(ResultFolder() / Utf8(u8"两跨连续梁.vn"), m_folder.path()).string();
    }
    // The blocks of the result file, one line each.
    std::string ListedBlocks() const {
        const HostRun listed = RunHost(m_folder.path(), {"results", ResultFile()});
        EXPECT_EQ(listed.status, kDone) << listed.err;
        return listed.out;
    }

    const std::string m_project = "d/" + Utf8(u8"两跨连续梁.vnr");
    TempFolder m_folder;
};

TEST_F(PostProcessJob, EveryModelOrTheNamedOneIsCalculatedWithItsLogsInItsResultFolder) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"postprocess", m_project},
          std::vector<std::string>{"postprocess", m_project, Utf8(u8"两跨连续梁")}}) {
        const HostRun run = RunHost(m_folder.path(), arguments);
        EXPECT_EQ(run.status, kDone) << run.err;
        EXPECT_NE(run.err.find(Utf8(u8"开始结构验算…")), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(Utf8(u8"后处理计算结束,用时: ")), std::string::npos) << run.err;
        EXPECT_TRUE(fs::exists(ResultFolder() / "Query.txt"));
    }
}

// The demonstration's girder is a 1000 x 2000 rectangle: A = 2.0e6 mm2 and
// Ix = 1000 x 2000^3 / 12 = 6.66667e11 mm4 at both ends of every element.
// The cracking-stress and neutral-axis shear items write their blocks too.
TEST_F(PostProcessJob, EachStagesCheckSectionsAreWrittenAndPrinted) {
    ASSERT_EQ(RunHost(m_folder.path(), {"postprocess", m_project}).status, kDone);
    const std::string listed = ListedBlocks();
    for (const char8_t* path : {u8"\\施工\\1\\验算截面\\截面特性\tSubStageCheckSection",
                             u8"\\运营\\0\\验算截面\\截面特性\tSubStageCheckSection",
                             u8"\\运营\\0\\验算截面\\应力点\tSubStageStressSection",
                             u8"\\运营\\0\\中性轴剪应力\\标准组合\tStructNeturalShearStress",
                             u8"\\汇总\\应力\\开裂\\组合应力\tVnStageEnvelopStress",
                             u8"\\汇总\\应力\\中性轴\\组合应力\tNeturalEnvelopStress"}) {
        EXPECT_NE(listed.find(Utf8(path)), std::string::npos) << Utf8(path) << listed;
    }
    const HostRun printed = RunHost(m_folder.path(), {"results", ResultFile(), Utf8(u8"\\运营\\0\\验算截面\\截面特性")});
    ASSERT_EQ(printed.status, kDone) << printed.err;
    EXPECT_NE(printed.out.find(Utf8(u8"#单元=1 等截面=NO")), std::string::npos) << printed.out.substr(0, 2000);
    EXPECT_NE(printed.out.find("Prop: 2E+06,6.66667E+11"), std::string::npos);
}

// The operation stage's strength and crack checks file their blocks; the
// girder's single construction stage gives the elastic envelopes nothing,
// so they are neither stored nor announced (in the trace that -v shows),
// while the cracking envelope is.
TEST_F(PostProcessJob, TheOperationStagesChecksAreFiledAndAnEmptyEnvelopeIsNot) {
    const HostRun run = RunHost(m_folder.path(), {"-v", "postprocess", m_project});
    ASSERT_EQ(run.status, kDone) << run.err;
    const std::string listed = ListedBlocks();
    for (const char8_t* path : {u8"\\运营\\0\\正截面强度\\基本组合\tStageNormalStrength",
                             u8"\\运营\\0\\斜截面强度\\基本组合\tStageShearStrength",
                             u8"\\运营\\0\\裂缝宽度\\频遇组合\tStageCrack",
                             u8"\\模型\\钢束名称和长度\tTendonBasicInfo"}) {
        EXPECT_NE(listed.find(Utf8(path)), std::string::npos) << Utf8(path) << listed;
    }
    EXPECT_NE(run.err.find(Utf8(u8"\\汇总\\应力\\开裂\\组合应力")), std::string::npos);
    const std::string elastic = Utf8(u8"\\汇总\\应力\\弹性\\");
    EXPECT_EQ(listed.find(elastic), std::string::npos) << listed;
    EXPECT_EQ(run.err.find(elastic), std::string::npos);
}

TEST_F(PostProcessJob, AnUnknownModelOrProjectFails) {
    const HostRun unknown = RunHost(m_folder.path(), {"postprocess", m_project, Utf8(u8"无此模型")});
    EXPECT_EQ(unknown.status, kFailed);
    EXPECT_NE(unknown.err.find(Utf8(u8"项目中没有模型\"无此模型\"")), std::string::npos) << unknown.err;
    EXPECT_EQ(RunHost(m_folder.path(), {"postprocess", "missing.vnr"}).status, kFailed);
    EXPECT_EQ(RunHost(m_folder.path(), {"postprocess"}).status, kUsage);
}

}  // namespace
