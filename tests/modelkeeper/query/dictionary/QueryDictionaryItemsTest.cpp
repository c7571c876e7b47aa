// The query items and stage kinds of the query dictionary, and the item
// lists and index texts of the query panes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "modelkeeper/query/dictionary/CQueryDictionaryX.h"

namespace {

using QueryItemsTexts = std::vector<CString>;

QD::QD_QUERYITEM QueryItemsItem(int value) { return static_cast<QD::QD_QUERYITEM>(value); }
QD::QD_STAGETYPE QueryItemsKind(int value) { return static_cast<QD::QD_STAGETYPE>(value); }

}  // namespace

TEST(QueryDictionaryItems, NamesAndValuesMapBothWays) {
    const struct {
        int item;
        const char* name;
    } rows[] = {
        {1, "结构外形"},          {20, "单项内力位移反力"},  {35, "pushover内力组合"},
        {155, "振型分析结果"},    {173, "振型分析结果"},     {178, "Pushover能力曲线"},
        {218, "短暂状况应力验算"}, {254, "活载布置(内力)"},   {257, "活载布置(倾覆)"},
        {210, "疲劳应力幅"},      {315, "拉索阶段成果"},     {0, ""},
        {6, ""},                  {316, ""},
    };
    for (const auto& row : rows) EXPECT_EQ(CQueryDictionaryX::GetQueryItemStr(QueryItemsItem(row.item)), row.name) << row.item;

    const struct {
        const char* name;
        int item;
    } lookups[] = {
        {"振型分析结果", 173},   {"单项内力位移", 20},      {"单项内力位移反力", 20}, {"短暂状况应力验算", 218},
        {"疲劳应力幅", 210},     {"pushover能力曲线", 0},   {"结构外形 ", 0},         {"", 0},
        {"活载布置（内力）", 0}, {"Pushover内力组合", 0},
    };
    for (const auto& lookup : lookups) EXPECT_EQ(CQueryDictionaryX::GetQueryItemStr(CString(lookup.name)), lookup.item) << lookup.name;
}

TEST(QueryDictionaryItems, TheTableHoldsEveryItemAndOnlyTheModalResultsShareAName) {
    const std::map<QD::QD_QUERYITEM, CString> table = CQueryDictionaryX::GetQueryItemMap();
    // The 115 named items and the two the lists hold beside them.
    EXPECT_EQ(table.size(), 117u);
    std::map<CString, std::vector<int>> byName;
    for (const auto& [item, name] : table) {
        EXPECT_FALSE(name.IsEmpty()) << item;
        byName[name].push_back(item);
    }
    for (const auto& [name, items] : byName) {
        if (name == "振型分析结果") EXPECT_EQ(items, (std::vector<int>{155, 173}));
        else EXPECT_EQ(items.size(), 1u) << name.str();
    }
    // 211 is named, and its name leads back to it.
    const CString checkName = CQueryDictionaryX::GetQueryItemStr(QueryItemsItem(211));
    EXPECT_FALSE(checkName.IsEmpty());
    EXPECT_EQ(CQueryDictionaryX::GetQueryItemStr(checkName), 211);
}

TEST(QueryDictionaryItems, DestroyingAnInstanceLeavesTheItemTable) {
    {
        CQueryDictionaryX first;
        CQueryDictionaryX second;
        second = first;
    }
    EXPECT_EQ(CQueryDictionaryX::GetQueryItemStr(QD::QUERY_STRUCTURE_SHAPE), "结构外形");
    EXPECT_EQ(CQueryDictionaryX::GetQueryItemStr(CString("单项内力位移")), 20);
    EXPECT_EQ(CQueryDictionaryX::GetAllQueryItemStr(QD::QD_STAGE_GENERAL).front(), "结构外形");
}

TEST(QueryDictionaryItems, StageKindsMapBothWaysWithoutAliases) {
    EXPECT_EQ(CQueryDictionaryX::GetAllStageTypeStr(),
              (QueryItemsTexts{"总体信息", "施工阶段", "施工汇总", "运营阶段", "影响线面", "地震阶段", "撞击阶段", "超载阶段"}));
    EXPECT_EQ(CQueryDictionaryX::GetStageTypeMap().size(), 8u);
    EXPECT_EQ(CQueryDictionaryX::GetStageTypeEnum("施工汇总"), 3);
    EXPECT_EQ(CQueryDictionaryX::GetStageTypeEnum("超载阶段"), 8);
    EXPECT_EQ(CQueryDictionaryX::GetStageTypeEnum("施工阶段 "), 0);
    EXPECT_EQ(CQueryDictionaryX::GetStageTypeEnum(""), 0);
    EXPECT_EQ(CQueryDictionaryX::GetStageTypeEnum("使用阶段"), 0);
    EXPECT_EQ(CQueryDictionaryX::GetStageTypeStr(QD::QD_STAGE_CONSTRUCTION), "施工阶段");
    EXPECT_EQ(CQueryDictionaryX::GetStageTypeStr(QueryItemsKind(0)), "");
    EXPECT_EQ(CQueryDictionaryX::GetStageTypeStr(QueryItemsKind(9)), "");
}

TEST(QueryDictionaryItems, EachStageKindListsItsItemsInOrder) {
    const struct {
        int kind;
        size_t count;
    } counts[] = {{1, 5}, {2, 55}, {3, 18}, {4, 72}, {5, 8}, {6, 35}, {7, 20}, {8, 23}, {0, 0}, {9, 0}};
    for (const auto& row : counts)
        EXPECT_EQ(CQueryDictionaryX::GetAllQueryItemStr(QueryItemsKind(row.kind)).size(), row.count) << row.kind;

    EXPECT_EQ(CQueryDictionaryX::GetAllQueryItemStr(CString("总体信息")),
              (QueryItemsTexts{"结构外形", "有限元模型", "材料用量汇总", "截面有效宽度", "墩台水平力"}));
    EXPECT_TRUE(CQueryDictionaryX::GetAllQueryItemStr(CString("总体")).empty());

    const QueryItemsTexts operation = CQueryDictionaryX::GetAllQueryItemStr(CString("运营阶段"));
    EXPECT_EQ(std::count(operation.begin(), operation.end(), CString("振型分析结果")), 2);
    EXPECT_EQ(operation.back(), "并发反力");
    // No list shows an empty name: 211 and 218 are named.
    for (int kind = 1; kind <= 8; ++kind)
        for (const CString& name : CQueryDictionaryX::GetAllQueryItemStr(QueryItemsKind(kind)))
            EXPECT_FALSE(name.IsEmpty()) << kind;
    const QueryItemsTexts construction = CQueryDictionaryX::GetAllQueryItemStr(CString("施工阶段"));
    EXPECT_EQ(construction[53], "短暂状况应力验算");
    EXPECT_EQ(construction.back(), "连接单元内力位移");
}

TEST(QueryDictionaryItems, CheckListsOfTheStageKindsWithChecks) {
    EXPECT_EQ(CQueryDictionaryX::GetAllCheckItemStr("地震阶段"),
              (QueryItemsTexts{"正截面强度验算", "穷举法验算", "抗剪强度验算", "水平位移验算", "Pushover正截面承载力验算",
                               "Pushover抗剪承载力验算", "斜截面抗扭强度验算", "上下缘正应力验算", "全截面正应力验算",
                               "塑性铰转角验算"}));
    EXPECT_EQ(CQueryDictionaryX::GetAllCheckItemStr("施工阶段").size(), 23u);
    EXPECT_EQ(CQueryDictionaryX::GetAllCheckItemStr("施工阶段").back(), "短暂状况应力验算");
    EXPECT_EQ(CQueryDictionaryX::GetAllCheckItemStr("运营阶段").size(), 39u);
    EXPECT_EQ(CQueryDictionaryX::GetAllCheckItemStr("撞击阶段"),
              (QueryItemsTexts{"正截面强度验算", "穷举法验算", "抗剪强度验算", "斜截面抗扭强度验算"}));
    EXPECT_EQ(CQueryDictionaryX::GetAllCheckItemStr("超载阶段").size(), 6u);
    for (const char* none : {"总体信息", "施工汇总", "影响线面", "其他"})
        EXPECT_TRUE(CQueryDictionaryX::GetAllCheckItemStr(none).empty()) << none;
}

TEST(QueryDictionaryItems, IndexTextsOfItemsByValueAndByName) {
    const QueryItemsTexts forces{"轴力N", "横剪力Qy", "竖剪力Qz", "扭矩Mx", "竖弯矩My", "横弯矩Mz",
                                 "双力矩Mo", "形心处线位移D", "节点处线位移D", "角位移R", "翘曲位移Ro", "支反力"};
    EXPECT_EQ(CQueryDictionaryX::GetAllQueryIndexStr(QueryItemsItem(20)), forces);
    EXPECT_EQ(CQueryDictionaryX::GetAllQueryIndexStr(QueryItemsItem(129)), forces);
    EXPECT_EQ(CQueryDictionaryX::GetAllQueryIndexStr(CString("单项内力位移")), forces);
    EXPECT_EQ(CQueryDictionaryX::GetAllQueryIndexStr(CString("振型分析结果")), QueryItemsTexts{"振动模态"});
    EXPECT_EQ(CQueryDictionaryX::GetAllQueryIndexStr(QueryItemsItem(155)), QueryItemsTexts{"振型分析结果"});
    for (const int item : {210, 211, 227, 292, 293})
        EXPECT_EQ(CQueryDictionaryX::GetAllQueryIndexStr(QueryItemsItem(item)), QueryItemsTexts{"疲劳应力幅"}) << item;
    EXPECT_EQ(CQueryDictionaryX::GetAllQueryIndexStr(CString("短暂状况应力验算")), QueryItemsTexts{"短暂状况应力验算"});
    EXPECT_EQ(CQueryDictionaryX::GetAllQueryIndexStr(QueryItemsItem(22))[2], "竖向剪应力τxz");
    EXPECT_EQ(CQueryDictionaryX::GetAllQueryIndexStr(QueryItemsItem(46)).back(), "翘曲惯矩(Iww)");
    EXPECT_EQ(CQueryDictionaryX::GetAllQueryIndexStr(QueryItemsItem(48)).size(), 5u);
    EXPECT_EQ(CQueryDictionaryX::GetAllQueryIndexStr(QueryItemsItem(315)).back(), "中点垂度");
    for (const int item : {27, 50, 130, 131, 132, 135, 153, 156, 174, 217, 0, 6})
        EXPECT_TRUE(CQueryDictionaryX::GetAllQueryIndexStr(QueryItemsItem(item)).empty()) << item;
    EXPECT_TRUE(CQueryDictionaryX::GetAllQueryIndexStr(CString("不存在的查询项")).empty());
}

TEST(QueryDictionaryItems, GreekLettersAreSingleGbkCharacters) {
    // "σx" in GBK: the two bytes of σ, then x.
    const CString text = CQueryDictionaryX::GetAllQueryIndexStr(QueryItemsItem(22))[0];
    ASSERT_GE(text.GetLength(), 3);
    EXPECT_EQ(text.Right(3), CString("\xA6\xD2x"));
}
