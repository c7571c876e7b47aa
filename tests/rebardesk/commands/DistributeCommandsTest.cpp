// The row commands GJ, KJ and XJ on the small girder (10 m long, 1 m deep,
// bottom edge at y 0) with a vertical construction line "ZD1" at x 5000:
// the extent of a row from a range, an end point, a count or the margin to
// the right end line, the shared remembered values, and the inclined bars'
// slope and merge.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "rebardesk/commands/DistributeHandler.h"
#include "rebardesk/objects/CGuJinRefObj.h"
#include "rebardesk/objects/CKangJianRefObj.h"
#include "rebardesk/objects/CLMSteelRefDataObject.h"
#include "rebardesk/support/SteelEditorFixture.h"

namespace {

CReferencePlaneGroup DistributeGroup() {
    const CReferencePlaneGroup source = SteelEditorGroup();
    CReferencePlaneGroup group;
    for (CReferencePlaneItem item : source.GetItems()) {
        if (item.GetName() == "模板") item.AddConstructionLine(RebarTestLine("ZD1", 1, {5000, 0}, {5000, 1000}));
        group.AddItem(item);
    }
    return group;
}

struct DistributeEditor : RebarEditor {
    explicit DistributeEditor(bool kangJian = false) : RebarEditor(kangJian, DistributeGroup()) {
        document->SetPointLocateType(0);
        DistributeHandler::ResetDefaults();
        viewport = AddViewport("立面", "立面布置", "模板");
    }
    void Run(const char* keyword, const std::vector<std::pair<CString, int>>& inputs) {
        ASSERT_TRUE(view->StartCommand(keyword));
        for (const auto& [text, source] : inputs) view->SendCommandInput(text, source);
    }
    std::vector<CString> Lines() { return view->GetCommandSession().TakeLines(); }
    template <class Object>
    std::vector<Object*> Objects() const {
        std::vector<CRefDataObject*> found;
        document->FindObject(RUNTIME_CLASS(Object), found);
        std::vector<Object*> objects;
        for (CRefDataObject* object : found) objects.push_back(dynamic_cast<Object*>(object));
        return objects;
    }

    CString viewport;
};

constexpr int DistributeKey = SV2::SV2_SOURCE_KEYBOARD;
constexpr int DistributePick = SV2::SV2_SOURCE_PICK;

std::vector<double> DistributeXs(const CGuJinRefObj& row) {
    std::vector<std::pair<unsigned, CDblPoint>> positions;
    row.CollectPositions(positions);
    std::vector<double> xs;
    for (const auto& [index, point] : positions) xs.push_back(point.x);
    return xs;
}

TEST(DistributeCommands, GjLaysARowOverARangeAndToTheMarginBeforeTheRightEnd) {
    DistributeEditor editor;
    editor.Run("GJ", {{"2000,500", DistributePick}, {"50,150", DistributeKey}, {"1000", DistributeKey}});
    EXPECT_FALSE(editor.view->IsCommandRunning());
    const std::vector<CString> lines = editor.Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], CString("请指定布置起点"));
    EXPECT_EQ(lines[2], CString("指定首距和布置间距<100,100>:"));
    EXPECT_EQ(lines[3], CString("指定布置范围或[最后一根边距控制值(D)]或[布置根数(C)]<1500>:"));
    std::vector<CGuJinRefObj*> rows = editor.Objects<CGuJinRefObj>();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->GetName(), CString("GJ1"));
    // trunc((1000 - 50) / 150) + 1 = 7 stirrups from 2050 by 150.
    EXPECT_EQ(rows[0]->m_layout.m_values, (std::vector<double>{50, 150, 150, 150, 150, 150, 150}));
    EXPECT_EQ(DistributeXs(*rows[0]), (std::vector<double>{2050, 2200, 2350, 2500, 2650, 2800, 2950}));

    // The margin to the right end line at x 10000: trunc((2000 - 100 - 300)
    // / 200) + 1 = 9 stirrups from 8100 by 200; "d" in lower case.
    editor.Run("GJ", {{"8000,500", DistributePick}, {"100,200", DistributeKey}, {"d", DistributeKey}, {"300", DistributeKey}});
    EXPECT_EQ(editor.Lines().at(4), CString("输入最后一根边距最小控制值<100>:"));
    rows = editor.Objects<CGuJinRefObj>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(DistributeXs(*rows[1]),
              (std::vector<double>{8100, 8300, 8500, 8700, 8900, 9100, 9300, 9500, 9700}));
    ASSERT_TRUE(editor.document->Undo(1));
    EXPECT_EQ(editor.Objects<CGuJinRefObj>().size(), 1u);
}

TEST(DistributeCommands, EndPointCountAndReversedRowsAndTheSharedDefaults) {
    DistributeEditor editor;
    // An end point left of the start turns the row round: trunc((1000 -
    // 100) / 100) + 1 = 10 from 2900 down to 2000.
    editor.Run("GJ", {{"3000,500", DistributePick}, {"", DistributeKey}, {"2000,500", DistributePick}});
    // C with count 1: the first distance alone; the prompts show the
    // values the first run left.
    editor.Run("GJ", {{"1000,500", DistributePick}, {"0,250", DistributeKey}, {"C", DistributeKey}, {"1", DistributeKey}});
    const std::vector<CString> lines = editor.Lines();
    EXPECT_EQ(lines.at(6), CString("指定首距和布置间距<100,100>:"));
    EXPECT_EQ(lines.at(8), CString("输入布置根数<15>:"));
    const std::vector<CGuJinRefObj*> rows = editor.Objects<CGuJinRefObj>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->m_layout.m_values, std::vector<double>(10, -100));
    EXPECT_EQ(DistributeXs(*rows[0]).back(), 2000);
    EXPECT_EQ(rows[1]->m_layout.m_values, std::vector<double>{0});
    EXPECT_EQ(DistributeHandler::s_lastParams.count, 1);
    EXPECT_EQ(DistributeHandler::s_lastParams.spacing, 250);

    // A first distance of -100: the range runs towards smaller x.
    DistributeParam record;
    record.firstDistance = -100;
    record.spacing = 100;
    record.Normalize();
    EXPECT_EQ(record.spacing, -100);
    EXPECT_TRUE(record.IsReversed());
}

TEST(DistributeCommands, UnusableAnswersAskAgainAndARowOfNoItemIsNotMade) {
    DistributeEditor editor;
    // Not a point, a zero spacing, a negative range: remarks 10, 10 and 13.
    editor.Run("GJ", {{"abc", DistributeKey}, {"9500,500", DistributePick}, {"100,0", DistributeKey},
                      {"100,100", DistributeKey}, {"-5", DistributeKey}, {"D", DistributeKey}, {"600", DistributeKey}});
    const std::vector<CString> lines = editor.Lines();
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[2], CString("输入无效，请重新输入!"));
    EXPECT_EQ(lines[5], CString("输入无效，请重新输入!"));
    EXPECT_EQ(lines[8], CString("输入值不能为负，请重新输入!"));
    // 500 to the right end, less a first distance of 100 and a margin of
    // 600: no stirrup fits, so no row is made.
    EXPECT_FALSE(editor.view->IsCommandRunning());
    EXPECT_TRUE(editor.Objects<CGuJinRefObj>().empty());
    // Enter at the start ends the command.
    editor.Run("GJ", {{"", DistributeKey}});
    EXPECT_FALSE(editor.view->IsCommandRunning());
}

TEST(DistributeCommands, XjSlopesFromTheLineToTheBottomEdgeAndMergesTheNextRun) {
    DistributeEditor editor;
    editor.Run("XJ", {{"5000,500", DistributePick}, {"", DistributeKey}, {"100,200", DistributeKey},
                      {"C", DistributeKey}, {"3", DistributeKey}});
    EXPECT_FALSE(editor.view->IsCommandRunning());
    EXPECT_EQ(editor.Lines().at(3), CString("指定布置范围或[布置根数(C)]<1500>:"));
    std::vector<CLMSteelRefDataObject*> bars = editor.Objects<CLMSteelRefDataObject>();
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0]->GetName(), CString("XJ1"));
    EXPECT_TRUE(bars[0]->IsStraightXieJin());
    ASSERT_EQ(bars[0]->m_vecControlPoint.size(), 2u);
    const CRefLinePoint& top = bars[0]->m_vecControlPoint[0];
    // From (5100, 1000) down at 45 degrees across the 1000 depth.
    EXPECT_NEAR(top.GetPoint().x, 5100, 1e-6);
    EXPECT_NEAR(top.GetPoint().y, 1000, 1e-6);
    EXPECT_NEAR(bars[0]->m_vecControlPoint[1].GetPoint().x, 6100, 1e-6);
    EXPECT_NEAR(bars[0]->m_vecControlPoint[1].GetPoint().y, 0, 1e-6);
    EXPECT_EQ(top.GetXRefLineName(), CString("ZD1"));
    EXPECT_NEAR(top.GetXOffset(), 100, 1e-6);
    EXPECT_EQ(top.GetYRefLineName(), CString("顶缘线"));
    EXPECT_NEAR(top.GetYOffset(), 0, 1e-6);
    EXPECT_EQ(bars[0]->m_vecSpacing, (std::vector<double>{200, 200}));

    editor.Run("XJ", {{"5000,500", DistributePick}, {"", DistributeKey}, {"700,200", DistributeKey},
                      {"C", DistributeKey}, {"2", DistributeKey}});
    bars = editor.Objects<CLMSteelRefDataObject>();
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_NEAR(bars[0]->m_vecControlPoint[0].GetPoint().x, 5100, 1e-6);
    EXPECT_EQ(bars[0]->m_vecSpacing, (std::vector<double>{200, 200, 200, 200}));

    // A line that fixes y is refused and asked for again; an empty
    // selection ends the command.
    editor.Lines();
    editor.view->GetCommandSession().ClearSelection();
    editor.Run("XJ", {{"3000,0", DistributePick}, {"", DistributeKey}});
    EXPECT_EQ(editor.Lines(), (std::vector<CString>{"命令: XJ", "请选择参考的特征线", "输入无效，请重新输入!",
                                                    "请选择参考的特征线"}));
    EXPECT_TRUE(editor.view->IsCommandRunning());
    editor.view->SendCommandInput(CString(), DistributeKey);
    EXPECT_FALSE(editor.view->IsCommandRunning());

    // A range of 50 short of a first distance of 300: trunc(-250 / 200) + 1
    // = 0 bars, so the group stays as it was.
    editor.Run("XJ", {{"5000,500", DistributePick}, {"", DistributeKey}, {"300,200", DistributeKey},
                      {"50", DistributeKey}});
    EXPECT_FALSE(editor.view->IsCommandRunning());
    bars = editor.Objects<CLMSteelRefDataObject>();
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0]->m_vecSpacing.size(), 4u);
}

TEST(DistributeCommands, KjCountsRowsAndKeepsItsEndOnTheRightEndLine) {
    DistributeEditor editor(true);
    editor.Run("KJ", {{"1000,500", DistributePick}, {"", DistributeKey}, {"300", DistributeKey}});
    EXPECT_EQ(editor.Lines().at(3), CString("指定布置范围或[最后一道边距控制值(D)]或[布置道数(C)]<1500>:"));
    const std::vector<CKangJianRefObj*> rows = editor.Objects<CKangJianRefObj>();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->GetName(), CString("KJ1"));
    // trunc((300 - 100) / 100) + 1 = 3 rows.
    EXPECT_EQ(rows[0]->m_layout.m_values, (std::vector<double>{100, 100, 100}));
}

}  // namespace
