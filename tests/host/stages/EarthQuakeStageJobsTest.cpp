// Earthquake stages added to a project by the host's add-stage job from
// their JSON form, listed by the stages job and read back in-process.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include <json/json.h>

#include "host/HostRun.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/model/stages/CVNM_EarthQuakeStage.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/afx/CodePage.h"
#include "support/bytes/FileBytes.h"
#include "support/TempFolder.h"

namespace {

using namespace host_test;
using testing::HasSubstr;

const std::string EarthQuakeJobsModel = Utf8(u8"主桥");

// A spectrum over both horizontal directions at the angles 0 and 45 (one
// spectrum case each, which the JSON form carries), a wave of three
// samples, a 20 s history at 0.02 s steps, a hinge and a push-over case;
// narrow literals are GBK.
CVND_EarthQuakeStage EarthQuakeJobsStage() {
    CVND_EarthQuakeStage stage;
    stage.m_ResponseSpectrum.m_eEqDir = {"0", "1"};
    stage.m_ResponseSpectrum.m_vecCaseValue = {0, 45};
    CVND_SeismicWave& wave = stage.m_vecSeismicWave.emplace_back();
    wave.m_strName = "W1";
    wave.m_dInterval = 0.02;
    wave.m_vecFrequency = {0.1, -0.2, 0.3};
    CVND_EarthQuakeTimeHistory& history = stage.m_vecTimeHistory.emplace_back();
    history.m_sLoadCase = "T1";
    history.m_Longitudinal = "W1";
    history.m_dTotalTime = 20;
    history.m_dAnalysisStepTime = 0.02;
    CVND_PlasticHinge& hinge = stage.m_ModelModify.m_vecPlasticHinge.emplace_back();
    hinge.m_name = "H1";
    hinge.m_Element.SetExpression("墩", "", "1", 0);
    hinge.m_Node.SetExpression("墩", "", "2", 0, 0);
    CVND_PushOver& pushOver = stage.m_vecPushOver.emplace_back();
    pushOver.m_sLoadCase = "P1";
    pushOver.m_MonitoredNode.m_DispMag = 0.3;
    pushOver.m_vecDispCheckNode.emplace_back().m_MonitoredNodeID.SetExpression("墩", "", "3", 0, 0);
    return stage;
}

std::string EarthQuakeJobsJson(const CVND_EarthQuakeStage& stage) {
    Json::Value value;
    stage.ToJsonValue(value);
    return Json::writeString(Json::StreamWriterBuilder(), JsonGbkToUtf8(value));
}

class EarthQuakeStageJobs : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(Run({"new", "p.vnr"}).status, kDone);
        const HostRun model = Run({"add-model", "p.vnr", EarthQuakeJobsModel});
        ASSERT_EQ(model.status, kDone) << model.err;
        WriteBytes(m_folder / "quake.json", EarthQuakeJobsJson(m_stage));
    }
    void TearDown() override { GetWorkingDataBase()->Clear(); }

    HostRun Run(const std::vector<std::string>& arguments) { return RunHost(m_folder.path(), arguments); }

    TempFolder m_folder;
    CVND_EarthQuakeStage m_stage = EarthQuakeJobsStage();
};

TEST_F(EarthQuakeStageJobs, AnAddedStageIsListedAndReopensWithItsData) {
    const HostRun added =
        Run({"add-stage", "p.vnr", EarthQuakeJobsModel, "E1", "quake.json", "--earthquake"});
    ASSERT_EQ(added.status, kDone) << added.err;

    const HostRun listing = Run({"stages", "p.vnr", EarthQuakeJobsModel, "--earthquake"});
    ASSERT_EQ(listing.status, kDone) << listing.err;
    // The JSON form carries a node set's expression, not its display text.
    const std::string hingeNodes =
        codepage::GbkToUtf8(m_stage.m_ModelModify.m_vecPlasticHinge[0].m_Node.m_strExpression.str());
    // 20 / 0.02 is a hair below 1000 in binary: still 1000 steps, 1001 points.
    // Each angle a case loading the two directions given ("0" X, "1" Y).
    EXPECT_EQ(listing.out, Utf8(u8"地震阶段 E1\n"
                                u8"  反应谱工况 1: X=1 Y=1 Z=0 值=0\n"
                                u8"  反应谱工况 2: X=1 Y=1 Z=0 值=45\n"
                                u8"  地震波 W1: 采样点数=3 间隔=0.02\n"
                                u8"  时程分析 T1: 时间点数=1001 纵向=W1 横向= 竖向=\n"
                                u8"  塑性铰 H1: ") +
                               hingeNodes + Utf8(u8"\n  Pushover工况 P1: 控制位移=0.3 检测节点=1 延性构件=0\n"));
    // The construction stages are not touched.
    EXPECT_EQ(Run({"stages", "p.vnr", EarthQuakeJobsModel}).out, "");

    CVNDataBase* db = GetWorkingDataBase();
    ASSERT_EQ(db->OpenFile((m_folder / "p.vnr").string().c_str()), 1);
    const CVNM_SynModel* model = db->DirectGetProject()->GetModelByName("主桥");
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->m_EarthQuakeTable.size(), 1);
    const auto* entry = dynamic_cast<const CVNM_EarthQuakeStage*>(model->m_EarthQuakeTable[0]);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetName(), CString("E1"));
    Json::Value read;
    Json::Value written;
    entry->GetEarthquakeStage().ToJsonValue(read);
    m_stage.ToJsonValue(written);
    EXPECT_EQ(read, written);
}

TEST_F(EarthQuakeStageJobs, RefusedInputLeavesTheFileUntouched) {
    ASSERT_EQ(Run({"add-stage", "p.vnr", EarthQuakeJobsModel, "E1", "quake.json", "--earthquake"}).status, kDone);
    const std::string before = ReadBytes(m_folder / "p.vnr");
    WriteBytes(m_folder / "array.json", "[1]");
    const struct {
        const char* name;
        std::string stage;
        std::string file;
        std::string option;
        std::string message;
    } cases[] = {
        {"name taken", "E1", "quake.json", "--earthquake", Utf8(u8"模型\"主桥\"中已有地震阶段\"E1\"")},
        {"no name", "", "quake.json", "--earthquake", Utf8(u8"地震阶段名不能为空")},
        {"no object", "E2", "array.json", "--earthquake", Utf8(u8"地震阶段文件\"array.json\"格式错误")},
        {"missing file", "E2", "none.json", "--earthquake", Utf8(u8"无法打开地震阶段文件\"none.json\"")},
        {"unknown option", "E2", "quake.json", "--quake", Utf8(u8"未知的选项--quake")},
    };
    for (const auto& row : cases) {
        const HostRun run = Run({"add-stage", "p.vnr", EarthQuakeJobsModel, row.stage, row.file, row.option});
        // An option the job does not take is a usage error of the host's.
        EXPECT_EQ(run.status, row.option == "--quake" ? kUsage : kFailed) << row.name;
        EXPECT_THAT(run.err, HasSubstr(row.message)) << row.name;
        EXPECT_EQ(ReadBytes(m_folder / "p.vnr"), before) << row.name;
    }
    const HostRun listing = Run({"stages", "p.vnr", EarthQuakeJobsModel, "--all"});
    EXPECT_EQ(listing.status, kUsage);
    EXPECT_THAT(listing.err, HasSubstr(Utf8(u8"未知的选项--all")));
    EXPECT_EQ(Run({"stages", "p.vnr", Utf8(u8"引桥"), "--earthquake"}).status, kFailed);
    EXPECT_EQ(Run({"stages", "p.vnr", EarthQuakeJobsModel, "--earthquake", "x"}).status, kUsage);
}

}  // namespace
