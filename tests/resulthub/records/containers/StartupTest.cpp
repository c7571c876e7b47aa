#include <gtest/gtest.h>

#include <memory>

#include "modelkeeper/core/CVNDataBase.h"
#include "platform/blockstore/CVnBlockObjectManager.h"
#include "platform/common/OperatorPriority.h"
#include "resulthub/records/containers/BlockTypes.h"
#include "resulthub/records/containers/CDataIndex.h"
#include "resulthub/results/file/CVnFileVersion.h"
#include "resulthub/startup/ResultHubStartup.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

namespace {

TEST(Startup, LoadingLeavesTheCreatorThatMakesAHub) {
    CVNDataBase* dataBase = GetWorkingDataBase();
    ASSERT_EQ(dataBase->m_pfnCreateResultHub, &CreateResultHub);
    std::unique_ptr<CVnResultHubBase> hub(dataBase->m_pfnCreateResultHub());
    EXPECT_NE(dynamic_cast<CVnResultHub*>(hub.get()), nullptr);
}

TEST(Startup, ARunAgainRestoresWhatTheLibraryStamps) {
    CVNDataBase* dataBase = GetWorkingDataBase();
    dataBase->m_pfnCreateResultHub = nullptr;
    CVnFileVersion::nVersion = 7;
    ASSERT_TRUE(StartResultHub());
    EXPECT_EQ(dataBase->m_pfnCreateResultHub, &CreateResultHub);
    EXPECT_EQ(CVnFileVersion::nVersion, 2021011401u);
    EXPECT_EQ(CVnFileVersion::nVersion, 0x78762FC9u);
    // The registry keeps the first registration of each key, in order.
    const std::vector<CString> keys = CVnBlockObjectManager::Inst().GetKeys();
    ASSERT_GE(keys.size(), BlockTypes().size());
    EXPECT_EQ(keys[16], "ConnectorStrResult");
    EXPECT_EQ(keys[69], "VnAmplitueStruct");
}

TEST(Startup, IntegerTextsRunFromZeroToOneThousand) {
    const auto& texts = CDataIndex::IntegerTexts();
    ASSERT_EQ(texts.size(), 1001u);
    EXPECT_EQ(texts[0], "0");
    EXPECT_EQ(texts[7], "7");
    EXPECT_EQ(texts[1000], "1000");
}

TEST(Startup, OperatorTableHoldsTheTwentyFiveOperators) {
    const struct {
        const char* token;
        int priority;
    } rows[] = {{"(", 1},  {")", 1},  {"minus", 2}, {"sin", 2},  {"cos", 2},  {"tan", 2},  {"asin", 2},
                {"acos", 2}, {"atan", 2}, {"log", 2}, {"fabs", 2}, {"^", 2},   {"*", 3},    {"/", 3},
                {"%", 3},  {"+", 4},  {"-", 4},     {"<", 6},    {"<=", 6},   {">", 6},    {">=", 6},
                {"==", 7}, {"!=", 7}, {"&&", 11},   {"||", 12}};
    static_assert(std::size(rows) == 25);
    for (const auto& row : rows) {
        EXPECT_TRUE(VnTool::IsOperatorToken(row.token)) << row.token;
        EXPECT_EQ(VnTool::GetOperatorPriority(row.token), row.priority) << row.token;
    }
    for (const char* variable : {"r", "fck", "sqrt", "=", "|", "&", ""}) EXPECT_FALSE(VnTool::IsOperatorToken(variable));
}

}  // namespace
