// The query settings file: its unit and graph blocks, and the file shipped
// with the application.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "modelkeeper/ProjectTestSupport.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/query/display/CVND_QueryGlobalSet.h"
#include "platform/afx/CodePage.h"
#include "platform/common/FileTools.h"
#include "platform/hostlink/HostLink.h"
#include "support/AppFolder.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/CapturingSink.h"
#include "support/TempFolder.h"

namespace {

// Narrow literals are GBK; the file is written as the user's editor would,
// GBK with CR LF.
const std::string QuerySettingsFileBoth =
    "输出单位及精度\r\n力=kN,小数,3\r\n--分隔符--\r\n图表显示设置\r\n显示标题=0\r\n图例尺寸=2.5\r\n--分隔符--\r\n";

// The effect kind of element forces.
const Vn::EFFECT_TYPE QuerySettingsFileForces = static_cast<Vn::EFFECT_TYPE>(100);

CVND_QueryGlobalSet QuerySettingsFileRead(const AppFolder& app, const std::string& text) {
    app.WriteConfig("QuerySetFile.txt", text);
    CVND_QueryGlobalSet set;
    set.m_GraphSet.m_dLegendScale = 1.0;
    set.m_UnitPrec.m_mapItems = {{"旧", {"m", "小数", "2"}}};
    EXPECT_TRUE(set.Init(nullptr));
    return set;
}

TEST(QuerySettingsFile, BothBlocksAreApplied) {
    AppFolder app;
    CapturingSink sink;
    const CVND_QueryGlobalSet set = QuerySettingsFileRead(app, QuerySettingsFileBoth);
    ASSERT_EQ(set.m_UnitPrec.m_mapItems.size(), 1u);
    // Element forces: Fx is a force, Mx a moment, which the file does not list.
    const CQueryOutFormat force = set.m_UnitPrec.GetQueryOutFormat({QuerySettingsFileForces, 0});
    EXPECT_EQ(force.m_nFormatType, 2);
    EXPECT_EQ(force.m_nPrecision, 3);
    EXPECT_EQ(force.m_dScale, 0.001);
    EXPECT_EQ(force.m_strUnit, CString("kN"));
    const CQueryOutFormat moment = set.m_UnitPrec.GetQueryOutFormat({QuerySettingsFileForces, 3});
    EXPECT_EQ(moment.m_nFormatType, 0);
    EXPECT_EQ(moment.m_nPrecision, 2);
    EXPECT_EQ(moment.m_dScale, 1.0);
    EXPECT_TRUE(moment.m_strUnit.IsEmpty());
    EXPECT_TRUE(sink.Contains(hostlink::kMessageDetail, "单位设置中没有找到对应项目：‘力矩’!"));
    EXPECT_EQ(set.m_UnitPrec.GetOutputPrecision({QuerySettingsFileForces, 3}), 3);
    EXPECT_FALSE(set.m_GraphSet.m_bSwitch[1]);
    EXPECT_EQ(set.m_GraphSet.m_dLegendScale, 2.5);
}

TEST(QuerySettingsFile, BlocksAreFoundOnlyWhereTheyBelong) {
    AppFolder app;
    {
        // The graph title is looked for on line 2 when line 1 is no unit
        // title: neither block is read.
        const CVND_QueryGlobalSet set = QuerySettingsFileRead(app, "图表显示设置\n显示标题=0\n");
        EXPECT_EQ(set.m_UnitPrec.m_mapItems.count("旧"), 1u);
        EXPECT_TRUE(set.m_GraphSet.m_bSwitch[1]);
    }
    {
        const CVND_QueryGlobalSet set = QuerySettingsFileRead(app, "其他\n图表显示设置\n显示标题=0\n");
        EXPECT_EQ(set.m_UnitPrec.m_mapItems.count("旧"), 1u);
        EXPECT_FALSE(set.m_GraphSet.m_bSwitch[1]);
    }
    {
        // A unit block up to the end of the file; no graph block after it.
        const CVND_QueryGlobalSet set = QuerySettingsFileRead(app, "输出单位及精度\n力=kN,小数,3\n图表显示设置\n");
        EXPECT_EQ(set.m_UnitPrec.m_mapItems.size(), 1u);
        EXPECT_EQ(set.m_GraphSet.m_dLegendScale, 1.0);
    }
    {
        // A separator with a blank is no separator: the unit block runs on
        // (its pairs no unit items) up to the true one.
        const CVND_QueryGlobalSet set = QuerySettingsFileRead(
            app, "输出单位及精度\n--分隔符-- \n图表显示设置\n显示标题=0\n--分隔符--\n图表显示设置\n图例尺寸=3\n");
        EXPECT_TRUE(set.m_UnitPrec.m_mapItems.empty());
        EXPECT_TRUE(set.m_GraphSet.m_bSwitch[1]);
        EXPECT_EQ(set.m_GraphSet.m_dLegendScale, 3.0);
    }
    {
        // A value holding "=" is no pair.
        const CVND_QueryGlobalSet set =
            QuerySettingsFileRead(app, "输出单位及精度\n--分隔符--\n图表显示设置\n默认标注项=a=b\n图例尺寸=2\n");
        EXPECT_TRUE(set.m_GraphSet.m_strDimTag.IsEmpty());
        EXPECT_EQ(set.m_GraphSet.m_dLegendScale, 2.0);
    }
}

TEST(QuerySettingsFile, TheUnitsOfTheFileAreSavedWithTheProject) {
    TempFolder folder;
    const CString path = codepage::FromFsPath(folder / "query.vnr");
    {
        AppFolder app;
        app.WriteConfig("QuerySetFile.txt", QuerySettingsFileBoth);
        CapturingSink quiet;
        CVNDataBase db;
        AddSavedModels(db, {"主桥"});
        ASSERT_EQ(db.SaveFile(path, false, false), 1);
    }
    AppFolder other;  // no settings file: a new project has no unit items
    CapturingSink quiet;
    CVNDataBase reopened;
    ASSERT_EQ(reopened.OpenFile(path), 1);
    const CVND_QueryGlobalSet& set = reopened.DirectGetProject()->m_GlobalDrawSetting.m_QueryGlobalSet;
    ASSERT_EQ(set.m_UnitPrec.m_mapItems.size(), 1u);
    EXPECT_EQ(set.m_UnitPrec.m_mapItems.at("力").m_strUnit, CString("kN"));
    const CQueryOutFormat force = set.m_UnitPrec.GetQueryOutFormat({QuerySettingsFileForces, 0});
    EXPECT_EQ(force.m_nFormatType, 2);
    EXPECT_EQ(force.m_nPrecision, 3);
    EXPECT_EQ(force.m_dScale, 0.001);
    EXPECT_EQ(force.m_strUnit, CString("kN"));
    EXPECT_EQ(set.m_nState, 0);
}

TEST(QuerySettingsFile, AVersionTwoSetGivesNewComponentsTheirPointOnly) {
    CVND_QueryGraphSet graph;
    const Bytes bytes = ByteBuilder()
                            .Int32(2)
                            .Int32(5)
                            .U8(1)
                            .Int32(1)
                            .Int32(0)
                            .Append(StoreBytes([&](CArchive& ar) { graph.Serialize(ar); }))
                            .Int32(1)
                            .Text("主桥")
                            .Int32(1)
                            .Text("主梁")
                            .F64s({1, 2, 3});
    CVND_QueryGlobalSet set;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { set.Serialize(ar); }), 0u);
    EXPECT_EQ(set.m_nState, 0);
    EXPECT_TRUE(set.m_bOption);
    const QueryCompItem& item = set.m_mapCompNames.at("主桥").at("主梁");
    EXPECT_TRUE(item.m_bFlag);
    EXPECT_EQ(item.m_dValue, 0.0);
    EXPECT_TRUE(item.m_strText.IsEmpty());
    EXPECT_EQ(item.m_ptPosition.y, 2.0);
    set.m_nState = 4;
    StoreBytes([&](CArchive& ar) { set.Serialize(ar); });
    EXPECT_EQ(set.m_nState, 0);
}

// The lines of the settings file that the set's two parts give.
std::string QuerySettingsFileOf(const CVND_QueryGlobalSet& set) {
    std::string text;
    auto add = [&](const CString& line) { text += codepage::GbkToUtf8(line.str()) + "\n"; };
    add("输出单位及精度");
    CVND_QueryOutputUnitPrec::TextPairs units;
    set.m_UnitPrec.GetUnitSetInfo(units);
    for (const auto& [key, value] : units) add(key + "=" + value);
    add("--分隔符--");
    add("图表显示设置");
    CVND_QueryGraphSet::TextPairs graph;
    set.m_GraphSet.GetGraphSetValue(graph);
    for (const auto& [key, value] : graph) add(key + "=" + value);
    add("--分隔符--");
    return text;
}

TEST(QuerySettingsFile, TheShippedFileIsWhatTheTemplatesGive) {
    const std::filesystem::path shipped = codepage::ToFsPath(file_tools::get_app_path_with_xg());
    std::ifstream file(shipped / "config" / "QuerySetFile.txt", std::ios::binary);
    ASSERT_TRUE(file);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    AppFolder app;
    std::filesystem::create_directories(app.path() / "template");
    std::filesystem::copy(shipped / "template" / "tables", app.path() / "template" / "tables",
                          std::filesystem::copy_options::recursive);
    CVND_QueryGlobalSet templates;
    templates.Init(nullptr);  // no settings file in this folder
    EXPECT_EQ(text, QuerySettingsFileOf(templates));
    // Read back, the file changes nothing but the ramp: the text list knows
    // only its own rainbow.
    app.WriteConfig("QuerySetFile.txt", text);
    CVND_QueryGlobalSet read;
    read.Init(nullptr);
    EXPECT_EQ(QuerySettingsFileOf(read), text);
    EXPECT_EQ(read.m_GraphSet.m_vecNephogramColor, CVND_QueryGraphSet::TextRainbow());
}

}  // namespace
