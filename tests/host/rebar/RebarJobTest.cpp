// The reinforcement editor opened by the host on the shipped three-span
// girder: its viewports, their lines and their drawing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "host/HostRun.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/steel/table/CVNM_Steel.h"
#include "modelkeeper/steel/sets/CVnGuJin.h"
#include "modelkeeper/steel/bars/CVnSteelBar.h"
#include "modelkeeper/steel/bars/CVnSteelBarItem.h"
#include "modelkeeper/steel/bars/SecLayoutObjInfo.h"
#include "support/bytes/DxfContents.h"
#include "support/rebar/GirderSampleBars.h"
#include "support/models/GirderSampleProject.h"
#include "support/TempFolder.h"

namespace {

using namespace host_test;
using testing::HasSubstr;
using testing::Not;

TEST(RebarJob, ListsTheElevationFrameLinesAndTheSectionLinesAndDrawsThem) {
    TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(AddGirderSample(folder.path(), "g.vnr"));
    RunHost(folder.path(), {"recalc", "g.vnr"});
    const HostRun run = RunHost(folder.path(), {"rebar", "g.vnr", kSampleModel, kSampleGirder, "--dxf", "r.dxf"});
    ASSERT_EQ(run.status, kDone) << run.err;
    // End sections 2000 high about their origin, the girder 100 m long:
    // equal end lines, so not a variable section; no steel entry yet.
    EXPECT_THAT(run.out, HasSubstr(Utf8(u8"钢筋编辑器: 构件 主梁  视图 CRebarDeskView  钢筋数据 无  变截面 否")));
    EXPECT_THAT(run.out, HasSubstr(Utf8(u8"视口 立面 \\立面布置\\立面  构造线 4")));
    EXPECT_THAT(run.out, HasSubstr(Utf8(u8"  左端线  方向 1  长度 2000  起点 (0, -1000)  终点 (0, 1000)")));
    EXPECT_THAT(run.out, HasSubstr(Utf8(u8"  右端线  方向 1  长度 2000  起点 (100000, -1000)  终点 (100000, 1000)")));
    EXPECT_THAT(run.out, HasSubstr(Utf8(u8"  底缘线  方向 2")));
    EXPECT_THAT(run.out, HasSubstr(Utf8(u8"视口 断面 \\断面布置\\断面")));
    EXPECT_THAT(run.out, HasSubstr(Utf8(u8"  PCL  方向 1  长度 2000  起点 (0, -1000)  终点 (0, 1000)")));

    DxfContents contents;
    ASSERT_TRUE(ReadDxf(folder.path() / "r.dxf", contents));
    ASSERT_NE(contents.Layer("立面-构造线"), nullptr);
    ASSERT_NE(contents.Layer("断面-构造线"), nullptr);
    // Each viewport's lines at its place on the desktop: the elevation
    // (x 0 to 100000) first, then, 2000 further on, the section, whose
    // lines span x -500 to 500 about its origin: 102000 to 103000.
    const auto extent = [&](const std::string& layer) {
        std::pair<double, double> range{1e300, -1e300};
        for (const auto& [on, line] : contents.lines) {
            if (on != layer) continue;
            range.first = std::min({range.first, line.x1, line.x2});
            range.second = std::max({range.second, line.x1, line.x2});
        }
        return range;
    };
    EXPECT_EQ(extent("立面-构造线"), std::make_pair(0.0, 100000.0));
    EXPECT_EQ(extent("断面-构造线"), std::make_pair(102000.0, 103000.0));
}

TEST(RebarJob, ShearConnectorModeNamesTheViewAndBadInputFails) {
    TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(AddGirderSample(folder.path(), "g.vnr"));
    const HostRun kangJian = RunHost(folder.path(), {"rebar", "g.vnr", kSampleModel, kSampleGirder, "--kj"});
    ASSERT_EQ(kangJian.status, kDone) << kangJian.err;
    EXPECT_THAT(kangJian.out, HasSubstr("KangJianView"));
    EXPECT_EQ(RunHost(folder.path(), {"rebar", "g.vnr", kSampleModel, Utf8(u8"无")}).status, kFailed);
    // An option without its argument: a command line of a form the usage lacks.
    EXPECT_EQ(RunHost(folder.path(), {"rebar", "g.vnr", kSampleModel, kSampleGirder, "--dxf"}).status, kUsage);
}

TEST(RebarJob, SaveWritesTheProjectButHandsNothingBackFromAnEditorThatReadNothing) {
    TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(AddGirderSample(folder.path(), "g.vnr"));
    const auto before = std::filesystem::last_write_time(folder.path() / "g.vnr");
    const HostRun run = RunHost(folder.path(), {"rebar", "g.vnr", kSampleModel, kSampleGirder, "--save"});
    ASSERT_EQ(run.status, kDone) << run.err;
    EXPECT_GT(std::filesystem::last_write_time(folder.path() / "g.vnr"), before);
    // The saved project opens again.
    EXPECT_EQ(RunHost(folder.path(), {"rebar", "g.vnr", kSampleModel, kSampleGirder}).status, kDone);
}

// The sample girder given a steel entry with one bar without a grade, 60
// above the bottom edge and 50 in from either end, and a stirrup row from 100 on the left
// end line: 200, then every 100 to 600.
TEST(RebarJob, LoadsTheEntrysReinforcementListsAndDrawsItAndKeepsItThroughASave) {
    TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(AddGirderSample(folder.path(), "g.vnr"));
    const CString path = (folder.path() / "g.vnr").string().c_str();
    CVNDataBase* db = GetWorkingDataBase();
    ASSERT_EQ(db->OpenFile(path), 1);
    CVNM_SynModel* model = db->DirectGetProject()->GetModelByName("主桥");
    ASSERT_NE(model, nullptr);
    auto* entry = new CVNM_Steel;
    entry->SetName("主梁");
    std::unique_ptr<CVnSteelBar> bars = NewGirderSampleBars(model);
    CVnSteelBarItem bar;
    bar.SetName("ZJ0");
    bar.m_dDiameter = 25;
    bar.m_line.SetSegments({CVnSteelBarPoint(50, 60, "左端线", "底缘线", 0),
                            CVnSteelBarPoint(-50, 60, "右端线", "底缘线", 0)});
    // One transverse bar, placed by the section row "L1".
    CVnLayoutItem item("PCL", 0, "S1", 1);
    item.m_strSourceName = "L1";
    bar.AddLay(item);
    bars->AddBarItem(bar);
    SecLayoutObjInfo row;
    row.m_strName = "L1";
    row.m_strBarName = "ZJ0";
    row.m_strRefLine = "底板";
    row.m_dOffset = 60;
    row.m_vecPosition = {0, 100, -50};
    bars->AddSecObj(row);
    entry->SetSteel(std::move(bars));
    CVnGuJin stirrups;
    CVnGuJinItem stirrup;
    stirrup.m_dStartPos = 200;
    stirrup.m_dSpacing = 100;
    stirrup.m_nCount = 5;
    stirrup.m_Material = NameIDStruc("HRB400", NameIDStruc::kNoID);
    stirrup.UpdateMatNameID(model, 0);
    stirrup.m_vecLocation = {"GJ1@0", "左端线", "100", "左端线", "600", "100"};
    stirrups.m_vecItem.push_back(stirrup);
    entry->AddGuJin(stirrups);
    model->m_SteelTable.push_back(entry);
    ASSERT_EQ(db->SaveFile(path, false, false), 1);

    // The sample's bottom edge sags to -1500 at mid-span: the bar keeps its
    // ends 50 in from the end lines, and the stirrups at 200 to 600 stand
    // on the level of the edge's lowest point.
    const std::string bar0 = Utf8(u8"  对象 CLMSteelRefDataObject:ZJ0  名称 ZJ0  点 (50, ");
    const std::string gj1 = Utf8(u8"  对象 CGuJinRefObj:GJ1  名称 GJ1  点 (200, -1500) (300, -1500) (400, -1500) "
                                 u8"(500, -1500) (600, -1500)");
    const HostRun run = RunHost(folder.path(), {"rebar", "g.vnr", kSampleModel, kSampleGirder, "--dxf", "r.dxf"});
    ASSERT_EQ(run.status, kDone) << run.err;
    EXPECT_THAT(run.out, HasSubstr(bar0));
    EXPECT_THAT(run.out, HasSubstr(gj1));
    // The row's first distance from its start on 左端线 at 100, and its one
    // run of five.
    EXPECT_THAT(run.out, HasSubstr(gj1 + "\n" + Utf8(u8"    值 100,100,100,100,100\n    组 {0,1,2,3,4}\n")));
    // The bar's kind, its bound points, no spacings and its one item; the
    // row's line, offset, positions and owner. The sample's section has no
    // line "底板": the row has no bar points.
    EXPECT_THAT(run.out, HasSubstr(Utf8(u8"    种类 纵筋  控制点 (左端线 50, 底缘线 60) (右端线 -50, 底缘线 60)  间距   项 S1\n")));
    EXPECT_THAT(run.out, HasSubstr(Utf8(u8"  对象 CSteelSectionRefObject:L1  名称 L1  点\n"
                                        u8"    构造线 底板  偏移 60  位置 0,100,-50  所属 ZJ0\n")));
    // The bar was stored without a grade: it takes the model's first.
    EXPECT_THAT(run.err, HasSubstr(Utf8(u8"纵筋ZJ0的钢种类型为空，已经设置为默认值HRB400,请核查!")));
    DxfContents contents;
    ASSERT_TRUE(ReadDxf(folder.path() / "r.dxf", contents));
    // Every object is drawn by its entities on its own layer of the
    // viewport "钢筋" (at x 105000 on the desktop): the five stirrups as
    // verticals at 200 to 600 with their distribution dimension along the
    // lowest level, the bar with its name.
    const std::string stirrupLayer = "钢筋-GJ1";
    std::vector<double> verticals;
    int along = 0;
    for (const auto& [layer, line] : contents.lines) {
        if (layer != stirrupLayer) continue;
        if (line.x1 == line.x2) verticals.push_back(line.x1 - 105000);
        if (line.y1 == -1500 && line.y2 == -1500) ++along;
    }
    EXPECT_EQ(verticals, (std::vector<double>{200, 300, 400, 500, 600}));
    EXPECT_EQ(along, 2);
    const std::string barLayer = "钢筋-ZJ0";
    EXPECT_TRUE(std::any_of(contents.texts.begin(), contents.texts.end(), [&](const auto& text) {
        return text.first == barLayer && text.second.text == "ZJ0";
    }));

    const HostRun save = RunHost(folder.path(), {"rebar", "g.vnr", kSampleModel, kSampleGirder, "--save"});
    ASSERT_EQ(save.status, kDone) << save.err;
    const HostRun again = RunHost(folder.path(), {"rebar", "g.vnr", kSampleModel, kSampleGirder});
    ASSERT_EQ(again.status, kDone) << again.err;
    EXPECT_THAT(again.out, HasSubstr(bar0));
    EXPECT_THAT(again.out, HasSubstr(gj1));

    // A script's menu line reaches the row's entity: hiding the stirrups
    // leaves their layer without lines while the bar is still drawn.
    WriteBytes(folder.path() / "hide.txt", Utf8(u8"view 钢筋\nmenu GJ1 显示箍筋\n"));
    const HostRun hidden =
        RunHost(folder.path(), {"rebar", "g.vnr", kSampleModel, kSampleGirder, "hide.txt", "--dxf", "h.dxf"});
    ASSERT_EQ(hidden.status, kDone) << hidden.err;
    DxfContents shown;
    ASSERT_TRUE(ReadDxf(folder.path() / "h.dxf", shown));
    EXPECT_TRUE(std::none_of(shown.lines.begin(), shown.lines.end(),
                             [&](const auto& line) { return line.first == stirrupLayer; }));
    EXPECT_TRUE(std::any_of(shown.texts.begin(), shown.texts.end(), [&](const auto& text) {
        return text.first == barLayer && text.second.text == "ZJ0";
    }));

    // A double click on the row's start edge opens the in-place input of
    // the first distance; the answer moves the row's stirrups by 50.
    WriteBytes(folder.path() / "edge.txt", Utf8(u8"view 钢筋\ndblclick 150,-1500\ndialog 9732=150 ok\n"));
    const HostRun edge = RunHost(folder.path(), {"rebar", "g.vnr", kSampleModel, kSampleGirder, "edge.txt"});
    ASSERT_EQ(edge.status, kDone) << edge.err;
    EXPECT_THAT(edge.out, HasSubstr(Utf8(u8"点 (250, -1500) (350, -1500) (450, -1500) (550, -1500) (650, -1500)\n"
                                         u8"    值 150,100,100,100,100\n")));

    // A double click on the bar's length dimension opens the in-place input
    // of its name.
    WriteBytes(folder.path() / "bar.txt", Utf8(u8"view 钢筋\ndblclick 5000,-940.833\ndialog 9732=ZJ9 ok\n"));
    const HostRun renamed = RunHost(folder.path(), {"rebar", "g.vnr", kSampleModel, kSampleGirder, "bar.txt"});
    ASSERT_EQ(renamed.status, kDone) << renamed.err;
    EXPECT_THAT(renamed.out, HasSubstr(Utf8(u8"  对象 CLMSteelRefDataObject:ZJ9  名称 ZJ9  点 (50, ")));
}

// A script runs between data in and the listing: commands start in the
// viewport made current, answers reach them, and a line that cannot run
// stops the job before anything is drawn or saved.
TEST(RebarJob, RunsAScriptOfEditorActionsAndStopsAtTheFirstLineThatCannotRun) {
    TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(AddGirderSample(folder.path(), "g.vnr"));
    WriteBytes(folder.path() / "edit.txt", Utf8(u8"# 立面的纵筋\r\n"
                                               u8"view 立面\r\n"
                                               u8"ZJ\n"
                                               u8"> 60,-60\n"
                                               u8">\n"
                                               u8"esc\n"
                                               u8"undo\n"
                                               u8"undo\n"
                                               u8"\n"
                                               u8"list\n"
                                               u8"view 断面\n"
                                               u8"ts\n"));
    const HostRun run =
        RunHost(folder.path(), {"rebar", "g.vnr", kSampleModel, kSampleGirder, "edit.txt", "--dxf", "r.dxf"});
    ASSERT_EQ(run.status, kDone) << run.err;
    EXPECT_THAT(run.out, HasSubstr(Utf8(u8"[2] view 立面")));
    EXPECT_THAT(run.out, HasSubstr(Utf8(u8"  命令: ZJ")));
    EXPECT_THAT(run.out, HasSubstr(Utf8(u8"  命令: TS")));
    // The first undo takes back the bar ZJ laid, so only the second finds
    // nothing to undo and no object is listed.
    EXPECT_THAT(run.err, HasSubstr(Utf8(u8"没有可撤销的操作")));
    EXPECT_THAT(run.out, Not(HasSubstr(Utf8(u8"  对象 "))));
    // The listing of the script's line 10, and the job's own after it.
    const std::string heading = Utf8(u8"视口 立面 \\立面布置\\立面  构造线 4");
    const size_t first = run.out.find(heading);
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(run.out.find(heading, first + 1), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "r.dxf"));

    const struct {
        const char8_t* script;
        const char8_t* error;
    } failures[] = {
        {u8"view 立面\nZJ\nanswer OK\n", u8"脚本第3行: 没有打开的消息框可以应答"},
        {u8"view 平面\n", u8"脚本第1行: 没有视口\"平面\""},
        {u8"view 断面\nZJ\n", u8"视口\"断面\"中没有命令\"ZJ\""},
        {u8"> 60\n", u8"脚本第1行: 没有运行中的命令"},
        {u8"pick 1,x\n", u8"脚本第1行: \"1,x\"不是点\"X,Y\""},
        {u8"pick 50,0\n", u8"脚本第1行: 点(50,0)处没有图元"},
        {u8"select N1\n", u8"脚本第1行: 没有名为\"N1\"的对象"},
        {u8"dialog 9706=20 ok\n", u8"脚本第1行: 没有打开的对话框可以应答"},
        {u8"zj now\n", u8"脚本第1行: 无法识别的脚本行\"zj now\""},
        {u8"move 1,2 3\n", u8"脚本第1行: \"move\"行的参数不对"},
    };
    for (const auto& failure : failures) {
        WriteBytes(folder.path() / "bad.txt", Utf8(failure.script));
        std::filesystem::remove(folder.path() / "bad.dxf");
        const HostRun bad =
            RunHost(folder.path(), {"rebar", "g.vnr", kSampleModel, kSampleGirder, "bad.txt", "--dxf", "bad.dxf"});
        EXPECT_EQ(bad.status, kFailed) << Utf8(failure.script);
        EXPECT_THAT(bad.err, HasSubstr(Utf8(failure.error))) << Utf8(failure.script);
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "bad.dxf")) << Utf8(failure.script);
    }
    EXPECT_EQ(RunHost(folder.path(), {"rebar", "g.vnr", kSampleModel, kSampleGirder, "none.txt"}).status, kFailed);
}

// One byte that is not UTF-8 in a UTF-8 script is its line's fault alone:
// the file is not read as GBK (which made "立面" of every line "绔嬮潰"), the
// line is named and nothing runs. A script written in GBK runs as before.
TEST(RebarJob, AStrayByteNamesItsLineAndAGbkScriptStillRuns) {
    TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(AddGirderSample(folder.path(), "g.vnr"));
    WriteBytes(folder.path() / "stray.txt", Utf8(u8"# 立面的纵筋\n# ") + "\xFF\nlist\n" + Utf8(u8"view 立面\n"));
    const HostRun stray = RunHost(folder.path(), {"rebar", "g.vnr", kSampleModel, kSampleGirder, "stray.txt"});
    EXPECT_EQ(stray.status, kFailed);
    EXPECT_THAT(stray.err, HasSubstr(Utf8(u8"脚本第2行有不能按UTF-8解码的字节")));
    EXPECT_THAT(stray.err, Not(HasSubstr(Utf8(u8"没有视口"))));
    EXPECT_THAT(stray.out, Not(HasSubstr("[3] list")));

    // Narrow literals are GBK.
    WriteBytes(folder.path() / "gbk.txt", std::string("# 立面的纵筋\nview 立面\n"));
    const HostRun gbk = RunHost(folder.path(), {"rebar", "g.vnr", kSampleModel, kSampleGirder, "gbk.txt"});
    EXPECT_EQ(gbk.status, kDone) << gbk.err;
    EXPECT_THAT(gbk.out, HasSubstr(Utf8(u8"[2] view 立面")));
}

// The script answers the reference-line picks with the girder's lines, by
// name or by a pick on them: the axis pick needs an object to start on and
// takes only a first line that fixes x; a pick answers the point command.
TEST(RebarJob, AScriptPicksReferenceLinesByNameOrPoint) {
    TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(AddGirderSample(folder.path(), "g.vnr"));
    WriteBytes(folder.path() / "lines.txt", Utf8(u8"view 立面\n"
                                                u8"SREF\n"
                                                u8"select 底缘线\n"
                                                u8"SREF\n"
                                                u8"select 底缘线,右端线\n"
                                                u8">\n"
                                                u8"pick 100000,0\n"
                                                u8">\n"
                                                u8"SREFEX\n"
                                                u8"select 左端线,底缘线,右端线\n"
                                                u8">\n"
                                                u8"point\n"
                                                u8"> 不是点\n"
                                                u8"pick 3500,0\n"));
    const HostRun run = RunHost(folder.path(), {"rebar", "g.vnr", kSampleModel, kSampleGirder, "lines.txt"});
    ASSERT_EQ(run.status, kDone) << run.err;
    EXPECT_THAT(run.out, HasSubstr(Utf8(u8"[2] SREF\n  命令: SREF\n[3] select 底缘线\n")));
    EXPECT_THAT(run.out, HasSubstr(Utf8(u8"[4] SREF\n  命令: SREF\n  选择对称轴(参考线对象)\n")));
    EXPECT_THAT(run.out, HasSubstr(Utf8(u8"[6] >\n  输入无效，请重新输入!\n  选择对称轴(参考线对象)\n[7] pick")));
    EXPECT_THAT(run.out, HasSubstr(Utf8(u8"[8] >\n[9] SREFEX\n  命令: SREFEX\n  选择参考线\n")));
    // The point command takes the pick and ends.
    EXPECT_THAT(run.out, HasSubstr(Utf8(u8"[11] >\n[12] point\n  命令: point\n  选择点选位置\n[13] > 不是点\n"
                                        u8"  输入无效，请重新输入!\n  选择点选位置\n[14] pick 3500,0\n视口 立面")));
}

// The shipped layout script: bars, a side-bar row, stirrups, inclined bars
// and a section row with its owner bar in a new viewport "模板", all kept
// through a save.
TEST(RebarJob, TheShippedScriptLaysTheGirdersReinforcementOut) {
    TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(AddGirderSample(folder.path(), "g.vnr"));
    const std::string script = (kSamples / "rebar-girder.txt").string();
    const HostRun run = RunHost(folder.path(), {"rebar", "g.vnr", kSampleModel, kSampleGirder, script});
    ASSERT_EQ(run.status, kDone) << run.err;
    EXPECT_THAT(run.out, HasSubstr(Utf8(u8"种类 纵筋  控制点 (左端线 50, 底缘线 60 沿线) (右端线 -50, 底缘线 60)")));
    EXPECT_THAT(run.out, HasSubstr(Utf8(u8"种类 纵筋  控制点 (左端线 50, 顶缘线 -60 沿线) (右端线 -50, 顶缘线 -60)")));
    EXPECT_THAT(run.out, HasSubstr(Utf8(u8"种类 侧纵筋  控制点 (左端线 60, 顶缘线 -200 沿线) (右端线 -60, 顶缘线 -200)")));
    // trunc((3000 - 100) / 200) + 1 = 15 stirrups.
    EXPECT_THAT(run.out, HasSubstr(Utf8(u8"值 100,200,200,200,200,200,200,200,200,200,200,200,200,200,200")));
    EXPECT_THAT(run.out, HasSubstr(Utf8(u8"名称 XJ1")));
    EXPECT_THAT(run.out, HasSubstr(Utf8(u8"间距 200,200")));
    // The 1000 bottom slab line: trunc(880 / 100) = 8 bars from 60, then
    // one 60 from its end.
    EXPECT_THAT(run.out, HasSubstr(Utf8(u8"构造线 LHB  偏移 60  位置 60,160,260,360,460,560,660,760,940  所属 N4")));
    EXPECT_THAT(run.out, HasSubstr(Utf8(u8"视口 模板 \\立面布置\\立面")));
}

}  // namespace
