// "varnel query FILE.vnr MODEL KIND [STAGE] --cases | --loads".
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include <json/json.h>

#include "host/HostRun.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/loads/earthquake/CVND_EarthQuakeStage.h"
#include "support/bytes/FileBytes.h"
#include "support/TempFolder.h"

namespace {

using host_test::HostRun;
using host_test::Utf8;
using testing::HasSubstr;
using testing::StartsWith;

const std::string QueryListsModel = Utf8(u8"主桥");

// The longitudinal spectrum (the JSON form carries no input angles, so its
// one case is labelled "系统方向"), the time history "T1" and the push-over
// case "P1"; narrow literals are GBK.
std::string QueryListsStageJson() {
    CVND_EarthQuakeStage stage;
    stage.m_ResponseSpectrum.m_eEqDir = {"0"};
    stage.m_vecTimeHistory.emplace_back().m_sLoadCase = "T1";
    stage.m_vecPushOver.emplace_back().m_sLoadCase = "P1";
    Json::Value value;
    stage.ToJsonValue(value);
    return Json::writeString(Json::StreamWriterBuilder(), JsonGbkToUtf8(value));
}

class QueryListsJob : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(Run({"new", "p.vnr"}).status, host_test::kDone);
        ASSERT_EQ(Run({"add-model", "p.vnr", QueryListsModel}).status, host_test::kDone);
        WriteBytes(m_folder / "quake.json", QueryListsStageJson());
        const HostRun added = Run({"add-stage", "p.vnr", QueryListsModel, "E1", "quake.json", "--earthquake"});
        ASSERT_EQ(added.status, host_test::kDone) << added.err;
    }
    void TearDown() override { GetWorkingDataBase()->Clear(); }

    HostRun Run(const std::vector<std::string>& arguments) { return host_test::RunHost(m_folder.path(), arguments); }
    HostRun Query(const std::vector<std::string>& arguments) {
        std::vector<std::string> words{"query", "p.vnr", QueryListsModel};
        words.insert(words.end(), arguments.begin(), arguments.end());
        return Run(words);
    }

    TempFolder m_folder;
};

}  // namespace

TEST_F(QueryListsJob, AnEarthquakeStageListsItsCasesAndItsLoadNames) {
    const HostRun cases = Query({Utf8(u8"地震阶段"), "E1", "--cases"});
    ASSERT_EQ(cases.status, host_test::kDone) << cases.err;
    EXPECT_THAT(cases.out, StartsWith(Utf8(u8"纵向地震系统方向\t反应谱\t16\t4\t1\n")));
    EXPECT_THAT(cases.out, HasSubstr(Utf8(u8"\nT1\t")));
    // The push-over case comes last, after the stage's own cases.
    EXPECT_THAT(cases.out, testing::EndsWith(Utf8(u8"\nP1\tpush作用\t18\t4\t1\n")));

    const HostRun loads = Query({"--loads", Utf8(u8"地震阶段"), "E1"});
    ASSERT_EQ(loads.status, host_test::kDone) << loads.err;
    EXPECT_THAT(loads.out, StartsWith(Utf8(u8"反应谱-纵向地震系统方向\n")));
    EXPECT_THAT(loads.out, HasSubstr(Utf8(u8"\n时程分析-T1\n")));
    EXPECT_THAT(loads.out, testing::EndsWith(Utf8(u8"\nPushover-P1\n")));
}

// A model never calculated has no stage models, so no elements.
TEST_F(QueryListsJob, AStageWithoutStageModelsHasNoElements) {
    for (const std::vector<std::string>& list : {std::vector<std::string>{"--elements"}, {"--positions", "A"}, {"--connections"},
                                                 {"--connections", Utf8(u8"阻尼器")}, {"--hinges"}, {"--piers"},
                                                 {"--piers", "B1,B2"}}) {
        std::vector<std::string> arguments{Utf8(u8"地震阶段"), "E1"};
        arguments.insert(arguments.end(), list.begin(), list.end());
        const HostRun run = Query(arguments);
        EXPECT_EQ(run.status, host_test::kDone) << run.err;
        EXPECT_EQ(run.out, "") << list[0];
    }
}

TEST_F(QueryListsJob, RefusesAnUnknownKindOrStageAndTwoLists) {
    const struct {
        std::vector<std::string> arguments;
        std::string message;
        int status = host_test::kFailed;  // a command line of a form the usage lacks: kUsage
    } rows[] = {
        {{Utf8(u8"桥面阶段"), "--cases"}, Utf8(u8"查询阶段类型\"桥面阶段\"不存在")},
        {{Utf8(u8"地震阶段"), "E9", "--cases"}, Utf8(u8"模型中没有地震阶段\"E9\"")},
        {{Utf8(u8"地震阶段"), "E1", "--cases", "--loads"}, Utf8(u8"query只能给出--cases、--loads、--objects、--elements、--positions、--connections、--hinges、--piers之一"), host_test::kUsage},
        {{Utf8(u8"地震阶段"), "E1", "--piers", "B1", "--hinges"}, Utf8(u8"--hinges、--piers之一"), host_test::kUsage},
        {{Utf8(u8"地震阶段"), "E1", "--positions"}, Utf8(u8"--positions后缺少构件名"), host_test::kUsage},
        {{Utf8(u8"地震阶段"), "E1", "--objects", Utf8(u8"桥面")}, Utf8(u8"对象类型\"桥面\"不是1到11或对象名称")},
        {{Utf8(u8"地震阶段"), "E1", "--objects"}, Utf8(u8"--objects后缺少对象类型"), host_test::kUsage},
        {{Utf8(u8"地震阶段"), "E1", "X", "--loads"}, Utf8(u8"query的参数个数不对"), host_test::kUsage},
    };
    for (const auto& row : rows) {
        const HostRun refused = Query(row.arguments);
        EXPECT_EQ(refused.status, row.status) << row.message;
        EXPECT_THAT(refused.err, HasSubstr(row.message));
        EXPECT_EQ(refused.out, "") << row.message;
    }
}
