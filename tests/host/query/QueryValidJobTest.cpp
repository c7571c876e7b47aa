// "varnel query FILE.vnr MODEL [KIND [STAGE]] [--checks | --index ITEM
// [--foundations NAMES] [--pushover NAME] | --secprop]" on a new model: no
// stages, live-load groups, earthquake, impact or overload stages.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "host/HostRun.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "support/TempFolder.h"

namespace {

using host_test::HostRun;
using host_test::Utf8;
using testing::HasSubstr;

const std::string QueryValidModel = Utf8(u8"主桥");

class QueryValidJob : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(Run({"new", "p.vnr"}).status, host_test::kDone);
        ASSERT_EQ(Run({"add-model", "p.vnr", QueryValidModel}).status, host_test::kDone);
    }
    void TearDown() override { GetWorkingDataBase()->Clear(); }

    HostRun Run(const std::vector<std::string>& arguments) { return host_test::RunHost(m_folder.path(), arguments); }
    HostRun Query(const std::vector<std::string>& arguments) {
        std::vector<std::string> words{"query", "p.vnr", QueryValidModel};
        words.insert(words.end(), arguments.begin(), arguments.end());
        return Run(words);
    }

    TempFolder m_folder;
};

}  // namespace

TEST_F(QueryValidJob, StageKindsItemsAndIndexTextsOfANewModel) {
    const HostRun kinds = Query({});
    ASSERT_EQ(kinds.status, host_test::kDone) << kinds.err;
    EXPECT_EQ(kinds.out, Utf8(u8"总体信息\n运营阶段\n"));

    const HostRun influence = Query({Utf8(u8"影响线面")});
    ASSERT_EQ(influence.status, host_test::kDone) << influence.err;
    EXPECT_EQ(influence.out, Utf8(u8"内力影响线面\n位移影响线面\n支反力影响线面\n"));

    const HostRun index = Query({Utf8(u8"运营阶段"), "--index", Utf8(u8"单项内力位移反力")});
    ASSERT_EQ(index.status, host_test::kDone) << index.err;
    EXPECT_EQ(index.out, Utf8(u8"轴力N\n横剪力Qy\n竖剪力Qz\n扭矩Mx\n竖弯矩My\n横弯矩Mz\n形心处线位移D\n节点处线位移D\n角位移R\n"
                              u8"支反力\n"));

    // No component: no check item, and the foundation texts of no foundation.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{Utf8(u8"运营阶段"), "--checks"},
          {Utf8(u8"运营阶段"), "--index", Utf8(u8"基础计算结果"), "--foundations", "F1"}}) {
        const HostRun empty = Query(arguments);
        EXPECT_EQ(empty.status, host_test::kDone) << empty.err;
        EXPECT_EQ(empty.out, "") << arguments[1];
    }
}

TEST_F(QueryValidJob, RefusesUnknownKindsStagesItemsAndMisplacedSwitches) {
    const struct {
        std::vector<std::string> arguments;
        std::string message;
        int status = host_test::kFailed;  // a command line of a form the usage lacks: kUsage
    } rows[] = {
        {{Utf8(u8"桥面阶段")}, Utf8(u8"查询阶段类型\"桥面阶段\"不存在")},
        {{Utf8(u8"施工阶段"), "S9"}, Utf8(u8"模型中没有施工阶段\"S9\"")},
        {{Utf8(u8"运营阶段"), "--index", Utf8(u8"无此项目")}, Utf8(u8"查询项目\"无此项目\"不存在")},
        {{Utf8(u8"运营阶段"), "--index"}, Utf8(u8"--index后缺少参数"), host_test::kUsage},
        {{Utf8(u8"运营阶段"), "--checks", "--secprop"}, Utf8(u8"query只能给出--checks、--index、--secprop之一"), host_test::kUsage},
        {{Utf8(u8"运营阶段"), "--foundations", "F1"}, Utf8(u8"--foundations和--pushover只能与--index一起给出"), host_test::kUsage},
        {{"--secprop"}, Utf8(u8"query的参数个数不对"), host_test::kUsage},
    };
    for (const auto& row : rows) {
        const HostRun refused = Query(row.arguments);
        EXPECT_EQ(refused.status, row.status) << row.message;
        EXPECT_THAT(refused.err, HasSubstr(row.message));
        EXPECT_EQ(refused.out, "") << row.message;
    }
}
