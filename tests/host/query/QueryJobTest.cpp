// "varnel query": the vocabulary of result queries, without a project.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/HostRun.h"
#include "support/TempFolder.h"

using host_test::HostRun;
using host_test::Utf8;
using testing::HasSubstr;

namespace {

std::vector<std::string> QueryJobLines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream stream(out);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

class QueryJob : public testing::Test {
protected:
    HostRun Run(const std::vector<std::string>& arguments) {
        std::vector<std::string> words{"query"};
        words.insert(words.end(), arguments.begin(), arguments.end());
        return host_test::RunHost(m_folder.path(), words);
    }

    TempFolder m_folder;
};

}  // namespace

TEST_F(QueryJob, ListsItemsOfEveryKindAndOfOneKind) {
    const HostRun all = Run({"items"});
    ASSERT_EQ(all.status, host_test::kDone) << all.err;
    const std::vector<std::string> items = QueryJobLines(all.out);
    EXPECT_EQ(items.size(), 117u);
    EXPECT_EQ(items.front(), Utf8(u8"结构外形"));
    EXPECT_EQ(items.back(), Utf8(u8"拉索阶段成果"));

    const HostRun general = Run({"items", Utf8(u8"总体信息")});
    ASSERT_EQ(general.status, host_test::kDone) << general.err;
    EXPECT_EQ(general.out, Utf8(u8"结构外形\n有限元模型\n材料用量汇总\n截面有效宽度\n墩台水平力\n"));
    EXPECT_EQ(QueryJobLines(Run({"items", Utf8(u8"运营阶段")}).out).size(), 72u);
}

TEST_F(QueryJob, ListsChecksAndIndexTexts) {
    const HostRun checks = Run({"checks", Utf8(u8"撞击阶段")});
    ASSERT_EQ(checks.status, host_test::kDone) << checks.err;
    EXPECT_EQ(checks.out, Utf8(u8"正截面强度验算\n穷举法验算\n抗剪强度验算\n斜截面抗扭强度验算\n"));
    // A kind without checks has none to list, and that is no failure.
    const HostRun none = Run({"checks", Utf8(u8"施工汇总")});
    EXPECT_EQ(none.status, host_test::kDone) << none.err;
    EXPECT_EQ(none.out, "");

    const HostRun index = Run({"index", Utf8(u8"振型分析结果")});
    ASSERT_EQ(index.status, host_test::kDone) << index.err;
    EXPECT_EQ(index.out, Utf8(u8"振动模态\n"));
    EXPECT_EQ(Run({"index", Utf8(u8"结构应力组合")}).out, Utf8(u8"正应力\n剪应力\n"));
}

TEST_F(QueryJob, ListsEffectTypesAndTheIndexesOfOneType) {
    const HostRun types = Run({"effects"});
    ASSERT_EQ(types.status, host_test::kDone) << types.err;
    EXPECT_EQ(QueryJobLines(types.out).size(), 113u);

    // Name, effect index, index kind and physical kind; a type with check
    // contents shows all five kinds of each value.
    const HostRun stress = Run({"effects", Utf8(u8"主材弹性应力")});
    ASSERT_EQ(stress.status, host_test::kDone) << stress.err;
    const std::vector<std::string> lines = QueryJobLines(stress.out);
    ASSERT_EQ(lines.size(), 40u);
    EXPECT_EQ(lines[0], Utf8(u8"σx\t0\t0\t应力"));
    EXPECT_EQ(lines[21], Utf8(u8"MAXAL_τxz\t21\t2\t应力"));
    EXPECT_EQ(lines[31], Utf8(u8"SCALE_安全系数\t31\t3\t系数"));

    const HostRun forces = Run({"effects", Utf8(u8"内力")});
    ASSERT_EQ(forces.status, host_test::kDone) << forces.err;
    EXPECT_EQ(QueryJobLines(forces.out).size(), 8u);
    EXPECT_THAT(forces.out, HasSubstr(Utf8(u8"α\t7\t0\t角位移\n")));
}

TEST_F(QueryJob, RefusesWhatIsNoPartOfTheVocabulary) {
    const struct {
        std::vector<std::string> arguments;
        std::string message;
        int status = host_test::kFailed;  // a command line of a form the usage lacks: kUsage
    } rows[] = {
        {{"items", Utf8(u8"施工")}, Utf8(u8"查询阶段类型\"施工\"不存在")},
        {{"checks", "x"}, Utf8(u8"查询阶段类型\"x\"不存在")},
        {{"index", Utf8(u8"单项内力")}, Utf8(u8"查询项\"单项内力\"不存在")},
        {{"effects", Utf8(u8"内力 ")}, Utf8(u8"效应类型\"内力 \"不存在")},
        {{"checks"}, Utf8(u8"参数个数不对"), host_test::kUsage},
        {{"tables"}, Utf8(u8"查询形式\"tables\"不存在")},
    };
    for (const auto& row : rows) {
        const HostRun run = Run(row.arguments);
        EXPECT_EQ(run.status, row.status) << row.arguments[0];
        EXPECT_THAT(run.err, HasSubstr(row.message)) << row.arguments[0];
        EXPECT_EQ(run.out, "") << row.arguments[0];
    }
    EXPECT_EQ(Run({}).status, host_test::kUsage);
}

// A model that was never calculated: its cache is unbound, it has no stage
// models and so no elements, and only the whole section has an index.
TEST_F(QueryJob, AModelSelectionListsItsCacheStageModelsElementsAndSubSections) {
    ASSERT_EQ(host_test::RunHost(m_folder.path(), {"new", "p.vnr"}).status, host_test::kDone);
    ASSERT_EQ(host_test::RunHost(m_folder.path(), {"add-model", "p.vnr", Utf8(u8"桥")}).status, host_test::kDone);
    std::ofstream(m_folder / "stage.json") << "{}";
    for (const char* stage : {"S1", "S2", "S3", "S4", "S5"}) {
        ASSERT_EQ(host_test::RunHost(m_folder.path(), {"add-stage", "p.vnr", Utf8(u8"桥"), stage, "stage.json"}).status,
                  host_test::kDone);
    }
    const HostRun run = Run({"p.vnr", Utf8(u8"桥"), "1", "1-3,5", "3", "7,5"});
    ASSERT_EQ(run.status, host_test::kDone) << run.err;
    EXPECT_EQ(run.out, Utf8(u8"查询缓存：未绑定\n阶段模型：0个\n单元：0个\n子截面：\n  -1\t总截面\n"));

    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } rows[] = {
        {{"p.vnr", Utf8(u8"桥"), "6", "1", "3"}, Utf8(u8"阶段类型\"6\"不是1到5、100或阶段名称")},
        {{"p.vnr", Utf8(u8"桥"), Utf8(u8"施工阶段"), "1", Utf8(u8"桥面")}, Utf8(u8"对象类型\"桥面\"不是1到9或对象名称")},
        {{"p.vnr", Utf8(u8"桥"), "1", "1-2-3", "3"}, Utf8(u8"阶段号\"1-2-3\"中的\"1-2-3\"不是阶段号或阶段号范围")},
        // A number past the stages is refused, not left out of the list.
        {{"p.vnr", Utf8(u8"桥"), "1", "3-1,99999999999", "3"},
         Utf8(u8"阶段号\"3-1,99999999999\"中的\"99999999999\"不是阶段号或阶段号范围")},
        {{"p.vnr", Utf8(u8"桥"), "1", "3-1,6", "3"}, Utf8(u8"模型\"桥\"中没有施工阶段\"6\" (阶段号为1到5)")},
        {{"p.vnr", Utf8(u8"桥"), "1", "0", "3"}, Utf8(u8"模型\"桥\"中没有施工阶段\"0\" (阶段号为1到5)")},
        {{"p.vnr", Utf8(u8"桥"), "4", "1", "3"}, Utf8(u8"模型\"桥\"中没有地震阶段, 阶段号\"1\"无效")},
        {{"p.vnr", Utf8(u8"无此模型"), "1", "1", Utf8(u8"单元")}, Utf8(u8"项目中没有模型\"无此模型\"")},
    };
    for (const auto& row : rows) {
        const HostRun refused = Run(row.arguments);
        EXPECT_EQ(refused.status, host_test::kFailed) << row.message;
        EXPECT_THAT(refused.err, HasSubstr(row.message));
        EXPECT_EQ(refused.out, "") << row.message;
    }
}

// The names the selection offers and the components and check types
// behind it: a model without components answers its own name, and a named
// component it does not hold has no check type.
TEST_F(QueryJob, AModelSelectionListsItsNamesAndChecks) {
    ASSERT_EQ(host_test::RunHost(m_folder.path(), {"new", "p.vnr"}).status, host_test::kDone);
    ASSERT_EQ(host_test::RunHost(m_folder.path(), {"add-model", "p.vnr", Utf8(u8"桥")}).status, host_test::kDone);
    const HostRun names = Run({"p.vnr", Utf8(u8"桥"), "2", "1", "1", "--names"});
    ASSERT_EQ(names.status, host_test::kDone) << names.err;
    EXPECT_THAT(names.out, HasSubstr(Utf8(u8"对象名称：1个\n  桥\n")));
    const HostRun checks = Run({"p.vnr", Utf8(u8"桥"), "2", "1", "2", "--checks", "A"});
    ASSERT_EQ(checks.status, host_test::kDone) << checks.err;
    EXPECT_THAT(checks.out, HasSubstr(Utf8(u8"相关构件：A\n验算类型：非验算构件\n正截面强度类型：\n")));
    // One name too many: a command line of a form the usage lacks.
    EXPECT_EQ(Run({"p.vnr", Utf8(u8"桥"), "2", "1", "2", "A", "B"}).status, host_test::kUsage);
}
