// No job works on what an earlier job made from another state of the model:
// the demonstration's girder (two spans of 30 m, "二期恒载" 100 kN/m in the
// operation stage) recalculated, solved and post-processed, then changed.
// Each job that reads an earlier job's product refuses a product made from
// the model as it was, naming the job to run first, and changes nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <json/json.h>

#include "host/HostRun.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/loads/operation/CVND_OperStage.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/afx/CodePage.h"
#include "support/TempFolder.h"
#include "support/bytes/FileBytes.h"
#include "support/bytes/RawBlockRows.h"

namespace fs = std::filesystem;
using namespace host_test;
using testing::HasSubstr;

namespace {

class StaleResults : public testing::Test {
protected:
    void SetUp() override {
        const DemoGirderRun run = PostProcessDemoGirder(m_folder.path());
        ASSERT_TRUE(run.failure.empty()) << run.failure;
        m_results = m_folder / run.file;
    }

    HostRun Run(std::vector<std::string> arguments) { return RunHost(m_folder.path(), std::move(arguments)); }

    // The second dead load raised from 100 to 120 kN/m, written into the
    // project the way a program that edits the file writes it: the stage
    // models in its cache stay as they were.
    void ChangeTheLoad() {
        CVNDataBase* db = GetWorkingDataBase();
        const CString path = codepage::FromFsPath(m_folder / m_project);
        ASSERT_EQ(db->OpenFile(path), 1);
        CVNM_SynModel* model = db->DirectGetProject()->GetModelByName("两跨连续梁");
        ASSERT_NE(model, nullptr);
        std::vector<CVND_UniformLoad>& loads = model->m_Operation.GetVNDOperStage().m_vecUniformLoad;
        ASSERT_EQ(loads.size(), 1u);
        ASSERT_DOUBLE_EQ(loads[0].m_LoadValue, -100.0);
        loads[0].m_LoadValue = -120.0;
        ASSERT_EQ(db->SaveFile(path, false, false), 1);
        db->Clear();
    }

    fs::path ModelFolder() const { return m_folder / "d" / Utf8(u8"两跨连续梁") / Utf8(u8"两跨连续梁"); }
    fs::path SubstructureFolder() const { return ModelFolder() / Utf8(u8"计算结果") / "fdn"; }

    const std::string m_project = "d/" + Utf8(u8"两跨连续梁.vnr");
    TempFolder m_folder;
    fs::path m_results;
};

// Change a load, recalculate, post-process without a solve: the verdicts
// would be those of 100 kN/m printed for 120.
TEST_F(StaleResults, PostProcessingResultsOfTheModelAsItWasIsRefusedNamingSolve) {
    ASSERT_NO_FATAL_FAILURE(ChangeTheLoad());
    ASSERT_EQ(Run({"recalc", m_project}).status, kDone);
    const std::string before = ReadBytes(m_results);
    const HostRun stale = Run({"postprocess", m_project});
    EXPECT_EQ(stale.status, kFailed);
    EXPECT_THAT(stale.err, HasSubstr(Utf8(u8"修改之前的计算结果, 已过时, 请先运行 solve")));
    EXPECT_THAT(stale.err, testing::Not(HasSubstr(Utf8(u8"开始结构验算"))));
    EXPECT_EQ(ReadBytes(m_results), before);

    ASSERT_EQ(Run({"solve", m_project}).status, kDone);
    const HostRun current = Run({"postprocess", m_project});
    EXPECT_EQ(current.status, kDone) << current.err;
}

// The stage models of the cache were made from the load of 100 kN/m.
TEST_F(StaleResults, SolvingStageModelsOfTheModelAsItWasIsRefusedNamingRecalc) {
    ASSERT_NO_FATAL_FAILURE(ChangeTheLoad());
    const std::string before = ReadBytes(m_results);
    const HostRun stale = Run({"solve", m_project});
    EXPECT_EQ(stale.status, kFailed);
    EXPECT_THAT(stale.err, HasSubstr(Utf8(u8"在上次重新计算之后已修改, 阶段模型已过时, 请先运行 recalc")));
    EXPECT_EQ(ReadBytes(m_results), before);
    const HostRun post = Run({"postprocess", m_project});
    EXPECT_EQ(post.status, kFailed);
    EXPECT_THAT(post.err, HasSubstr(Utf8(u8"请先运行 recalc")));
}

// A result file written before results recorded their source may be of any
// state of the model: it is refused, naming the solve that replaces it.
TEST_F(StaleResults, AResultFileThatRecordsNoSourceIsRefusedNamingSolve) {
    ASSERT_TRUE(RawExecute(m_results, "DELETE FROM meta WHERE name='source'"));
    const HostRun old = Run({"postprocess", m_project});
    EXPECT_EQ(old.status, kFailed);
    EXPECT_THAT(old.err, HasSubstr(Utf8(u8"没有记录由哪一版模型计算 (由较早的版本写出), 请先运行 solve")));
}

// A pier given in a substructure file: its loads are stored by the
// post-processing, and read back by "substructure" only while they are the
// loads of the model's results and of the file as they are.
class StaleSubstructure : public StaleResults {
protected:
    void SetUp() override {
        StaleResults::SetUp();
        if (HasFatalFailure()) return;
        WriteBytes(ModelFolder() / "piers.vnsam", Utf8(u8R"({"components": [{"name": "主墩",
  "vehicle_loads": [{"stage_type": 2, "stage": 0, "loads": [
    {"type": 1, "type_text": "二期恒载", "name": "二期", "text": "墩顶", "forces": [{"element": 5}]}]}]}]})"));
        WriteBytes(ModelFolder() / Utf8(u8"两跨连续梁.qvm"),
                   Utf8(u8R"({"materials": [{"name": "C40", "kind": 1, "properties": {"E": 32500}}]})"));
        ASSERT_EQ(Run({"postprocess", m_project}).status, kDone);
        ASSERT_TRUE(fs::exists(SubstructureFolder() / Utf8(u8"2主墩0.vn2")));
        ASSERT_EQ(Reload().status, kDone);
    }

    HostRun Reload() { return Run({"substructure", m_project, Utf8(u8"两跨连续梁"), "2", "0", Utf8(u8"主墩")}); }
};

// Over the pier My = -wL²/8 = -100 × 30² / 8 = -11,250 kN·m: the loads of
// the earlier run, which a broken file must not leave behind as current.
TEST_F(StaleSubstructure, ABrokenSubstructureFileLeavesNoLoadsOfTheRunBefore) {
    WriteBytes(ModelFolder() / "piers.vnsam", "{");
    const HostRun post = Run({"postprocess", m_project});
    EXPECT_EQ(post.status, kFailed);
    EXPECT_THAT(post.err, HasSubstr(Utf8(u8"piers.vnsam]无法读取, 下部结构计算结果未保存")));
    EXPECT_FALSE(fs::exists(SubstructureFolder() / Utf8(u8"2主墩0.vn2")));
    const HostRun reload = Reload();
    EXPECT_EQ(reload.status, kFailed);
    EXPECT_THAT(reload.out, testing::Not(HasSubstr("-11250")));
}

// Stored loads of a substructure file changed since, or of results solved
// since, are no loads of the model as it is.
TEST_F(StaleSubstructure, LoadsOfAnEarlierFileOrEarlierResultsAreRefusedNamingTheJob) {
    WriteBytes(ModelFolder() / "piers.vnsam", ReadBytes(ModelFolder() / "piers.vnsam") + "\n");
    HostRun reload = Reload();
    EXPECT_EQ(reload.status, kFailed);
    EXPECT_THAT(reload.err, HasSubstr(Utf8(u8"修改之前的结果, 已过时, 请先运行 postprocess")));
    EXPECT_EQ(reload.out, "");
    ASSERT_EQ(Run({"postprocess", m_project}).status, kDone);
    ASSERT_EQ(Reload().status, kDone);

    ASSERT_NO_FATAL_FAILURE(ChangeTheLoad());
    ASSERT_EQ(Run({"recalc", m_project}).status, kDone);
    reload = Reload();
    EXPECT_EQ(reload.status, kFailed);
    EXPECT_THAT(reload.err, HasSubstr(Utf8(u8"不是模型当前的计算结果, 已过时, 请先运行 solve 和 postprocess")));
    ASSERT_EQ(Run({"solve", m_project}).status, kDone);
    reload = Reload();
    EXPECT_EQ(reload.status, kFailed);
    EXPECT_THAT(reload.err, HasSubstr(Utf8(u8"请先运行 postprocess")));
    EXPECT_EQ(reload.out, "");
}

}  // namespace
