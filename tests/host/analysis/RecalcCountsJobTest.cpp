// What a recalculation of the shipped girder on two supports generates, as
// the recalc job prints it and as the info job reads it back from the saved
// project's cache.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include <json/json.h>

#include "host/HostRun.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/loads/operation/CVND_OperStage.h"
#include "modelkeeper/stage/construction/CVND_ConstructStage.h"
#include "support/bytes/FileBytes.h"
#include "support/models/GirderSampleProject.h"
#include "support/TempFolder.h"

namespace {

using namespace host_test;
using testing::HasSubstr;
using testing::Not;

// The girder installed on a support at each end node.
std::string RecalcCountsStageJson() {
    CVND_ConstructStage stage;
    stage.m_vecInstalledComp.emplace_back().SetExpression("主梁", "", "", 1);
    for (const char* node : {"1", "9"}) {
        CVND_Support& support = stage.m_vecSupportConstrian.emplace_back();
        support.m_strName.Format("Z%s", node);
        support.m_NodeSet.SetExpression("主梁", "", node, 0, 0);
        support.m_bFx = support.m_bFy = support.m_bFz = support.m_bMx = 1;
    }
    Json::Value value;
    stage.ToJsonValue(value);
    return Json::writeString(Json::StreamWriterBuilder(), JsonGbkToUtf8(value));
}

// Two operation loads the road code refuses: one under a reserved name,
// one of a load type that no operation stage takes.
std::string RecalcCountsRefusedOperationJson() {
    CVND_OperStage stage;
    for (const char* name : {"附加重力", "风"}) {
        CVND_Concload& load = stage.m_vecConcload.emplace_back();
        load.m_strName = name;
        load.m_strLoadType = "无此类型";
        load.m_Position.SetExpression("主梁", "", "2", 0, "0", "0", "0");
        load.m_Fz = -10;
    }
    Json::Value value;
    stage.ToJsonValue(value);
    return Json::writeString(Json::StreamWriterBuilder(), JsonGbkToUtf8(value));
}

}  // namespace

// A recalculation that reports an error saves nothing, and the stage models
// it made are never solved: the project and its cache keep their bytes, and
// solve, which then recalculates in memory, refuses the model.
TEST(RecalcCounts, RefusedOperationLoadsFailTheRecalculationWhichSavesNothingAndSolveRefuses) {
    TempFolder folder;
    const auto run = [&](const std::vector<std::string>& arguments) { return RunHost(folder.path(), arguments); };
    ASSERT_NO_FATAL_FAILURE(AddGirderSample(folder.path(), "g.vnr"));
    WriteBytes(folder.path() / "stage.json", RecalcCountsStageJson());
    WriteBytes(folder.path() / "oper.json", RecalcCountsRefusedOperationJson());
    ASSERT_EQ(run({"add-stage", "g.vnr", kSampleModel, Utf8(u8"架梁"), "stage.json"}).status, kDone);
    ASSERT_EQ(run({"add-stage", "g.vnr", kSampleModel, "--operation", "oper.json"}).status, kDone);
    const std::string project = ReadBytes(folder / "g.vnr");
    const std::string cache = ReadBytes(folder / "g.cache");

    const HostRun recalc = run({"recalc", "g.vnr"});
    EXPECT_EQ(recalc.status, kFailed);
    EXPECT_THAT(recalc.err, HasSubstr(Utf8(u8"运营分析中集中荷载不能采用系统荷载名称: 附加重力")));
    EXPECT_THAT(recalc.err,
                HasSubstr(Utf8(u8"运营分析中集中荷载[风]的荷载类型[无此类型]不适用于运营阶段, 请修改荷载类型")));
    EXPECT_THAT(recalc.err, HasSubstr(Utf8(u8"任务有错误，项目\"g.vnr\"未保存")));
    EXPECT_EQ(ReadBytes(folder / "g.vnr"), project);
    EXPECT_EQ(ReadBytes(folder / "g.cache"), cache);

    const HostRun solve = run({"solve", "g.vnr"});
    EXPECT_EQ(solve.status, kFailed);
    EXPECT_THAT(solve.err, HasSubstr(Utf8(u8"模型\"") + kSampleModel + Utf8(u8"\"的重新计算有错误")));
    EXPECT_FALSE(fs::exists(folder / "g" / kSampleModel / Utf8(u8"计算结果") / (kSampleModel + ".vn")));
}

// Stage models saved by a completed recalculation no longer belong to a
// model changed after it: solve refuses them and asks for a recalculation,
// and a recalculation that then fails leaves them refused.
TEST(RecalcCounts, StageModelsOfAModelChangedSinceItsRecalculationAreRefused) {
    TempFolder folder;
    const auto run = [&](const std::vector<std::string>& arguments) { return RunHost(folder.path(), arguments); };
    ASSERT_NO_FATAL_FAILURE(AddGirderSample(folder.path(), "g.vnr"));
    WriteBytes(folder.path() / "stage.json", RecalcCountsStageJson());
    WriteBytes(folder.path() / "oper.json", RecalcCountsRefusedOperationJson());
    ASSERT_EQ(run({"add-stage", "g.vnr", kSampleModel, Utf8(u8"架梁"), "stage.json"}).status, kDone);
    const HostRun recalc = run({"recalc", "g.vnr"});
    ASSERT_EQ(recalc.status, kDone) << recalc.err;
    ASSERT_EQ(run({"add-stage", "g.vnr", kSampleModel, "--operation", "oper.json"}).status, kDone);
    const std::string refusal =
        Utf8(u8"模型\"") + kSampleModel + Utf8(u8"\"的阶段模型不是一次完成的重新计算生成的, 请先重新计算");
    for (const char* job : {"solve", "postprocess"}) {
        SCOPED_TRACE(job);
        const HostRun refused = run({job, "g.vnr"});
        EXPECT_EQ(refused.status, kFailed);
        EXPECT_THAT(refused.err, HasSubstr(refusal));
    }
    EXPECT_EQ(run({"recalc", "g.vnr"}).status, kFailed);
    const HostRun solve = run({"solve", "g.vnr"});
    EXPECT_EQ(solve.status, kFailed);
    EXPECT_THAT(solve.err, HasSubstr(refusal));
}

TEST(RecalcCounts, RecalcPrintsTheGeneratedModelsAndInfoReadsThemFromTheCache) {
    TempFolder folder;
    const auto run = [&](const std::vector<std::string>& arguments) { return RunHost(folder.path(), arguments); };
    ASSERT_NO_FATAL_FAILURE(AddGirderSample(folder.path(), "g.vnr"));
    WriteBytes(folder.path() / "stage.json", RecalcCountsStageJson());
    ASSERT_EQ(run({"add-stage", "g.vnr", kSampleModel, Utf8(u8"架梁"), "stage.json"}).status, kDone);

    const HostRun recalc = run({"recalc", "g.vnr"});
    ASSERT_EQ(recalc.status, kDone) << recalc.err;
    // Nine girder nodes and eight elements on thirteen sections; the stage
    // holds them all with its two supports.
    const std::string whole = Utf8(u8"  全桥模型: 节点 9  单元 8  截面 13  支座 0  约束 0\n");
    const std::string stage = Utf8(u8"  施工分析1: 节点 9  单元 8  支座 2  约束 0\n");
    EXPECT_THAT(recalc.out, HasSubstr(whole));
    EXPECT_THAT(recalc.out, HasSubstr(stage));
    EXPECT_THAT(recalc.out, HasSubstr(Utf8(u8"  运营分析: 节点 9  单元 8  支座 2  约束 0\n")));
    EXPECT_THAT(recalc.err, HasSubstr(Utf8(u8"施工预处理\"架梁\"结束。")));

    const HostRun info = run({"info", "g.vnr"});
    ASSERT_EQ(info.status, kDone) << info.err;
    EXPECT_THAT(info.out, HasSubstr(whole));
    EXPECT_THAT(info.out, HasSubstr(stage));
    EXPECT_THAT(info.err, Not(HasSubstr(Utf8(u8"前处理生成有限元开始..."))));
}
