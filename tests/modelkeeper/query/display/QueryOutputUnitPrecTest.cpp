// Output units, formats and precisions of query results.
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "modelkeeper/query/display/CVND_QueryOutputUnitPrec.h"
#include "platform/afx/CodePage.h"
#include "support/AppFolder.h"
#include "support/bytes/ArchiveBytes.h"

namespace {

using UnitPrecItem = CVND_QueryOutputUnitPrec::sITEM;
using UnitPrecPairs = CVND_QueryOutputUnitPrec::TextPairs;

TEST(QueryOutputUnitPrec, ItemsAreAddedReplacedFoundAndCleared) {
    CVND_QueryOutputUnitPrec units;
    units.Clear();
    units.AddModItem("力", {"N", "小数", "1"});
    units.AddModItem("力", {"kN", "科学记数", "4"});
    UnitPrecItem item{"x", "y", "z"};
    ASSERT_TRUE(units.FindItem(item, "力"));
    EXPECT_EQ(item.m_strUnit, CString("kN"));
    EXPECT_EQ(item.m_strFormat, CString("科学记数"));
    EXPECT_EQ(item.m_strPrecision, CString("4"));
    UnitPrecItem untouched{"x", "y", "z"};
    EXPECT_FALSE(units.FindItem(untouched, "力矩"));
    EXPECT_EQ(untouched.m_strUnit, CString("x"));
    units.Clear();
    EXPECT_TRUE(units.m_mapItems.empty());
    EXPECT_EQ(units.m_mapUnitScale.size(), 44u);
}

TEST(QueryOutputUnitPrec, UnitSetTextsAppendInNameOrderAndReadBackTheFirstOfAName) {
    CVND_QueryOutputUnitPrec units;
    units.Clear();
    units.AddModItem("应力", {"MPa", "小数", "2"});
    units.AddModItem("力", {"kN", "小数", "3"});
    UnitPrecPairs pairs{{"先", "有"}};
    units.GetUnitSetInfo(pairs);
    // Byte order of the GBK names: 力 (C1A6) before 应力 (D3A6).
    EXPECT_EQ(pairs, (UnitPrecPairs{{"先", "有"}, {"力", "kN,小数,3"}, {"应力", "MPa,小数,2"}}));
    units.SetUnitSetInfo({{"力", "N,小数,1"}, {"力", "kN,小数,3"}, {"长度", "m,小数"}, {"面积", "m^2,科学记数,3,"}});
    ASSERT_EQ(units.m_mapItems.size(), 1u);
    EXPECT_EQ(units.m_mapItems.at("力").m_strUnit, CString("N"));
    units.SetUnitSetInfo({});
    EXPECT_TRUE(units.m_mapItems.empty());
}

TEST(QueryOutputUnitPrec, TheShippedTemplateGivesEveryQuantityAKnownUnit) {
    const CVND_QueryOutputUnitPrec units;
    // The physical quantities the query dictionary names.
    const char* quantities[] = {"体积",   "力",       "力矩",     "单位距离力",     "单位距离数",
                                "单位距离角位移", "双力矩", "周期", "应力", "形心",
                                "影响面(力)", "影响面(力矩)", "影响面(线位移)", "影响面(角位移)", "惯性矩",
                                "扭转惯量", "换算直径", "曲率", "理论厚度", "百分率",
                                "系数",   "线位移",   "翘曲惯矩", "裂缝宽度", "角位移",
                                "角度",   "重量",     "长度",     "面积",     "频率"};
    EXPECT_EQ(units.m_mapItems.size(), std::size(quantities));
    for (const char* quantity : quantities) {
        SCOPED_TRACE(quantity);
        UnitPrecItem item;
        ASSERT_TRUE(units.FindItem(item, quantity));
        EXPECT_EQ(units.m_mapUnitScale.count(item.m_strUnit), 1u);
        EXPECT_TRUE(item.m_strFormat == "小数" || item.m_strFormat == "科学记数");
        EXPECT_EQ(item.m_strPrecision, CString("3"));
    }
    UnitPrecItem force;
    ASSERT_TRUE(units.FindItem(force, "力"));
    EXPECT_EQ(force.m_strUnit, CString("kN"));
    UnitPrecItem inertia;
    ASSERT_TRUE(units.FindItem(inertia, "惯性矩"));
    EXPECT_EQ(inertia.m_strFormat, CString("科学记数"));
}

TEST(QueryOutputUnitPrec, TemplateRowsLaterOfANameCountsEmptyCellsStayEmpty) {
    AppFolder app;
    std::filesystem::create_directories(app.path() / "template" / "tables");
    std::ofstream(app.path() / "template" / "tables" / (codepage::GbkToUtf8("设置输出单位及精度") + ".csv"))
        << "header,名称,单位,格式,小数位数\nrow,力,N,小数,1\nrow,力,kN,小数,3\nrow,应力,MPa\n";
    const CVND_QueryOutputUnitPrec units;
    ASSERT_EQ(units.m_mapItems.size(), 2u);
    EXPECT_EQ(units.m_mapItems.at("力").m_strUnit, CString("kN"));
    EXPECT_EQ(units.m_mapItems.at("应力").m_strFormat, CString());
    EXPECT_EQ(units.m_mapItems.at("应力").m_strPrecision, CString());
}

TEST(QueryOutputUnitPrec, WithoutTheTemplateThereAreNoItems) {
    AppFolder app;
    const CVND_QueryOutputUnitPrec units;
    EXPECT_TRUE(units.m_mapItems.empty());
    EXPECT_EQ(units.m_mapUnitScale.size(), 44u);
}

TEST(QueryOutputUnitPrec, TheArchiveKeepsTheFirstOfANameAndReadsTheTonAsT) {
    const Bytes bytes = ByteBuilder()
                            .Int32(1)
                            .Int32(3)
                            .Text("重量").Int32(1).Text("吨").Text("小数").Text("2")
                            .Text("力").Int32(1).Text("kN").Text("小数").Text("3")
                            .Text("力").Int32(1).Text("N").Text("小数").Text("1");
    CVND_QueryOutputUnitPrec units;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { units.Serialize(ar); }), 0u);
    ASSERT_EQ(units.m_mapItems.size(), 2u);
    EXPECT_EQ(units.m_mapItems.at("重量").m_strUnit, CString("t"));
    EXPECT_EQ(units.m_mapItems.at("力").m_strUnit, CString("kN"));
    const CVND_QueryOutputUnitPrec back = ArchiveRoundTrip<CVND_QueryOutputUnitPrec>(
        units, [](CVND_QueryOutputUnitPrec& record, CArchive& ar) { record.Serialize(ar); });
    ASSERT_EQ(back.m_mapItems.size(), 2u);
    EXPECT_EQ(back.m_mapItems.at("重量").m_strUnit, CString("t"));
}

}  // namespace
