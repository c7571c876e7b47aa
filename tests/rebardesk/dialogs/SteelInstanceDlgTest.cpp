// The bar summary: its rows and their order-free comparison, the applying
// of a bar's rows with the ignored values reported, the H/V cells of an
// ordinary stirrup, and INS on the small girder: what the grids show and
// what OK writes back, field by field, in one undo step.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/afx/CDialog.h"
#include "platform/hostlink/HostLink.h"
#include "rebardesk/core/SteelBarInstance.h"
#include "rebardesk/dialogs/BarSummaryRow.h"
#include "rebardesk/dialogs/CSteelInstanceDlg.h"
#include "rebardesk/objects/CGuJinRefObj.h"
#include "rebardesk/objects/CLMSteelRefDataObject.h"
#include "rebardesk/support/SteelEditorFixture.h"
#include "support/CapturingSink.h"

namespace {

BarSummaryRow SteelInstanceRow(const char* name, double diameter, const char* spacing, const char* owner = "") {
    BarSummaryRow row;
    row.m_strName = name;
    row.m_dDiameter = diameter;
    row.m_strGrade = "HRB400";
    row.m_strLocation = "PCL";
    row.m_strSpacing = spacing;
    row.m_strInstanceKey = CString("7@") + spacing;
    row.m_strOwner = owner;
    return row;
}

TEST(SteelInstanceRows, ListsAreEqualInAnyOrderWithEachRowMatchedOnce) {
    const BarSummaryRow a = SteelInstanceRow("N1", 20, "100");
    const BarSummaryRow b = SteelInstanceRow("N1", 20, "200");
    BarSummaryRow nearA = a;
    nearA.m_dDiameter += 1e-7;
    nearA.m_strOwner = "L1";
    const struct {
        std::vector<BarSummaryRow> first, second;
        bool same;
    } cases[] = {
        {{a, b}, {b, a}, true},
        {{a}, {nearA}, true},           // within 1e-6, the owner not compared
        {{a, a}, {a, b}, false},        // a row matches one row only
        {{a, b}, {a}, false},
        {{a}, {SteelInstanceRow("N1", 20.01, "100")}, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(SameBarSummaryRows(cases[i].first, cases[i].second), cases[i].same) << i;
}

TEST(SteelInstanceRows, TheFirstRowRulesAndIgnoredValuesAreReported) {
    const CapturingSink sink;
    CLMSteelRefDataObject bar;
    BarSummaryRow first = SteelInstanceRow("N1", 20, "100");
    first.m_nSkeleton = 1;
    first.m_nForceDirection = 2;
    BarSummaryRow second = SteelInstanceRow("N1", 25, "200");
    second.m_strGrade = "HPB300";
    second.m_nBundleCount = 3;
    ApplyBarSummaryRows({first, second}, bar);
    EXPECT_EQ(bar.m_dDiameter, 20);
    EXPECT_EQ(bar.m_strGrade, CString("HRB400"));
    EXPECT_EQ(bar.m_nItemTag, 1);
    EXPECT_EQ(bar.m_nFirstAttribute, 1);
    EXPECT_EQ(bar.m_nSecondAttribute, 2);
    EXPECT_EQ(sink.Texts(hostlink::kMessageWarning),
              (std::vector<CString>{"钢筋N1材料类型设置不一致,材料类型=HPB300被忽略",
                                    "钢筋N1材直径设置不一致,钢筋直径=25被忽略",
                                    "钢筋N1并置根数设置不一致,并置根数=3被忽略"}));
}

TEST(SteelInstanceRows, SpacingTextsBecomeInstancesAtRunningPositions) {
    // "100,2*50" from 0: 100, 150, 200; "@-60,@40,20": -60, 40, 60.
    const std::vector<SteelBarInstance> instances = BarSummaryRowsToInstances(
        {SteelInstanceRow("N1", 20, "100,2*50"), SteelInstanceRow("N1", 20, "@-60,@40,20", "L1"),
         SteelInstanceRow("N1", 20, "x")});
    ASSERT_EQ(instances.size(), 6u);
    const double positions[] = {100, 150, 200, -60, 40, 60};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(instances[i].GetOffset(), positions[i]) << i;
        EXPECT_EQ(instances[i].GetItemName(), CString("N1"));
        EXPECT_EQ(instances[i].GetRefLineCode(), CString("PCL"));
    }
    EXPECT_EQ(instances[0].GetInstanceKey(), CString("7@100,2*50"));
    EXPECT_EQ(instances[3].GetOwnerName(), CString("L1"));
    EXPECT_EQ(instances[0].GetOwnerName(), CString());
}

TEST(SteelInstanceRows, HvCellsReadTheirPartsAndLeaveWhatIsMissing) {
    const struct {
        const char* text;
        bool read;
        double h, v;
    } diameters[] = {{"h:10;v:12", true, 10, 12}, {"V:12;H:10", true, 10, 12}, {"x:3;V:9", true, 1, 9},
                     {"H:10", false, 1, 2},        {"H:1;V:2;H:3", false, 1, 2}};
    for (const auto& row : diameters) {
        double h = 1, v = 2;
        EXPECT_EQ(ParseHVDiameters(row.text, h, v), row.read) << row.text;
        EXPECT_EQ(h, row.h) << row.text;
        EXPECT_EQ(v, row.v) << row.text;
    }
    const struct {
        const char* text;
        bool read;
        int h, v;
        const char* sub;
    } counts[] = {{"H:2;V:4;腹板", true, 2, 4, "腹板"}, {"H:2;V:4", true, 2, 4, ""}, {"h:2;v:4;Web", true, 2, 4, "Web"},
                  {"H:2", false, 5, 6, "old"}};
    for (const auto& row : counts) {
        int h = 5, v = 6;
        CString sub = "old";
        EXPECT_EQ(ParseHVCounts(row.text, h, v, sub), row.read) << row.text;
        EXPECT_EQ(h, row.h) << row.text;
        EXPECT_EQ(v, row.v) << row.text;
        EXPECT_EQ(sub, CString(row.sub)) << row.text;
    }
    EXPECT_EQ(FormatHVDiameters(10, 12.5), CString("H:10;V:12.5"));
    EXPECT_EQ(FormatHVCounts(2, 4, "腹板"), CString("H:2;V:4;腹板"));
}

// A circular bar N1 of four at 100 and an ordinary stirrup row GJ1 from 100
// on 左端线, three spacings of 100, in the elevation "模板".
struct SteelInstanceEditor : SteelEditorFixture {
    SteelInstanceEditor() : viewport(AddElevationViewport()), plane(PlaneOf(viewport)) {
        // The objects are there before the dialog: no undo step of theirs.
        document->SetRecordUndo(false);
        auto* bar = new CLMSteelRefDataObject;
        bar->SetName("N1");
        bar->SetRefPlaneKey(plane);
        bar->SetCreateViewportID(viewport);
        bar->m_strGrade = "HRB400";
        bar->m_dDiameter = 25;
        bar->m_nCircleLayout = 1;
        bar->m_nCircleCount = 4;
        bar->m_dCircleSpacing = 100;
        CRefLinePoint start, end;
        start.SetRefLines("左端线", "底缘线", 100, 60);
        end.SetRefLines("右端线", "底缘线", -100, 60);
        bar->m_vecControlPoint = {start, end};
        barID = document->Add(bar, true);
        auto* stirrup = new CGuJinRefObj;
        stirrup->SetName("GJ1");
        stirrup->SetRefPlaneKey(plane);
        stirrup->SetCreateViewportID(viewport);
        stirrup->m_layout.m_diameter = 12;
        stirrup->m_layout.m_hDiameter = 10;
        stirrup->m_layout.m_legCount = 4;
        stirrup->m_layout.m_hLegCount = 2;
        stirrup->m_layout.m_subSection = "腹板";
        stirrup->m_layout.m_grade = "HRB400";
        stirrup->m_layout.m_start.SetOwner(document, plane);
        stirrup->m_layout.m_start.SetRefLines("左端线", "顶缘线", 100, 0);
        stirrup->m_layout.m_end.SetOwner(document, plane);
        stirrup->m_layout.m_values = {100, 100, 100, 100};
        stirrupID = document->Add(stirrup, true);
        Stirrup()->UpdateDraw();
        document->SetRecordUndo(true);
    }
    CLMSteelRefDataObject* Bar() const { return dynamic_cast<CLMSteelRefDataObject*>(document->Find(barID)); }
    CGuJinRefObj* Stirrup() const { return dynamic_cast<CGuJinRefObj*>(document->Find(stirrupID)); }
    // INS with the dialog answered by the driver; the command window's lines.
    std::vector<CString> Run(const std::function<void(CSteelInstanceDlg&)>& answer) {
        const CModalDriverScope driver([&](CDialog& dialog) { answer(dynamic_cast<CSteelInstanceDlg&>(dialog)); });
        view->GetCommandSession().TakeLines();
        EXPECT_TRUE(view->StartCommand("INS"));
        EXPECT_FALSE(view->IsCommandRunning());
        return view->GetCommandSession().TakeLines();
    }

    CString viewport;
    unsigned plane;
    unsigned barID = 0;
    unsigned stirrupID = 0;
};

TEST(SteelInstanceDialog, ShowsTheCircularBarAndTheStirrupRowAndCancelChangesNothing) {
    SteelInstanceEditor editor;
    const std::vector<CString> lines = editor.Run([](CSteelInstanceDlg& dialog) {
        EXPECT_EQ(dialog.GetCaption(), CString("钢筋汇总"));
        EXPECT_EQ(dialog.GetZongJinRowCount(), 1);
        const CQVDataBase& bars = dialog.GetGrid(0);
        ASSERT_EQ(bars.GetRowCount() - bars.GetFixedRows(), 1);
        EXPECT_EQ(bars.Get_Prop("title"), CString("纵筋汇总"));
        const struct {
            const char* key;
            const char* text;
        } cells[] = {{"name", "N1"},         {"diameter", "25"}, {"grade", "HRB400"}, {"location", "圆形布置"},
                     {"spacing", "4*100"},   {"bundle", "1"},    {"skeleton", "0"},   {"force", "My和Mz方向"}};
        for (const auto& cell : cells) EXPECT_EQ(bars.Get_Prop(0, cell.key), CString(cell.text)) << cell.key;
        EXPECT_EQ(dialog.GetGrid(1).GetRowCount() - dialog.GetGrid(1).GetFixedRows(), 0);
        const CQVDataBase& stirrups = dialog.GetGrid(2);
        ASSERT_EQ(stirrups.GetRowCount() - stirrups.GetFixedRows(), 1);
        EXPECT_EQ(stirrups.Get_Prop(0, "kind"), CString("普通箍筋"));
        EXPECT_EQ(stirrups.Get_Prop(0, "diameter"), CString("H:10;V:12"));
        EXPECT_EQ(stirrups.Get_Prop(0, "legs"), CString("H:2;V:4;腹板"));
        // Positions 100 to 400: three spacings of 100.
        EXPECT_EQ(stirrups.Get_Prop(0, "positions"), CString("3*100"));
        dialog.GetGrid(2).Set_Prop(0, "diameter", CQVVariant(CString("H:1;V:1")));
        dialog.ClickButton(IDCANCEL);
    });
    EXPECT_TRUE(lines.empty() || lines.back() != CString("钢筋实例修改完成"));
    EXPECT_EQ(editor.Stirrup()->m_layout.m_diameter, 12);
    EXPECT_FALSE(editor.document->CanUndo());
}

TEST(SteelInstanceDialog, OkWritesOnlyTheChangedCellsInOneUndoStep) {
    SteelInstanceEditor editor;
    const std::vector<double> valuesBefore = editor.Stirrup()->m_layout.m_values;
    const std::vector<CString> lines = editor.Run([](CSteelInstanceDlg& dialog) {
        dialog.GetGrid(0).Set_Prop(0, "name", CQVVariant(CString("N9")));
        dialog.GetGrid(0).Set_Prop(0, "diameter", CQVVariant(CString("28")));
        dialog.GetGrid(2).Set_Prop(0, "diameter", CQVVariant(CString("h:16;v:20")));
        dialog.ClickButton(IDOK);
    });
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), CString("钢筋实例修改完成"));
    // The edited name renames the bar; its force direction stays.
    EXPECT_EQ(editor.Bar()->GetName(), CString("N9"));
    EXPECT_EQ(editor.Bar()->m_dDiameter, 28);
    EXPECT_EQ(editor.Bar()->m_nSecondAttribute, 2);
    EXPECT_EQ(editor.Bar()->m_nCircleCount, 4);
    // The stirrup takes its diameters; legs, sub-section and spacings stay.
    const GuJinLayoutData& layout = editor.Stirrup()->m_layout;
    EXPECT_EQ(layout.m_hDiameter, 16);
    EXPECT_EQ(layout.m_diameter, 20);
    EXPECT_EQ(layout.m_legCount, 4);
    EXPECT_EQ(layout.m_subSection, CString("腹板"));
    EXPECT_EQ(layout.m_values, valuesBefore);
    ASSERT_TRUE(editor.document->Undo(1));
    EXPECT_EQ(editor.Bar()->GetName(), CString("N1"));
    EXPECT_EQ(editor.Stirrup()->m_layout.m_diameter, 12);
    EXPECT_FALSE(editor.document->CanUndo());
}

// A plain bar N2 with two layouts: two bars on "PCL" at 0 and 100, one on
// "PHB" at 50.
unsigned SteelInstanceLayoutBar(SteelInstanceEditor& editor) {
    editor.document->SetRecordUndo(false);
    auto* bar = new CLMSteelRefDataObject;
    bar->SetName("N2");
    bar->SetRefPlaneKey(editor.plane);
    bar->SetCreateViewportID(editor.viewport);
    bar->m_strGrade = "HRB400";
    bar->m_dDiameter = 16;
    bar->m_vecControlPoint = editor.Bar()->m_vecControlPoint;
    const unsigned id = editor.document->Add(bar, true);
    std::vector<SteelBarInstance> instances;
    for (const auto& [code, key, offset] :
         std::vector<std::tuple<const char*, const char*, double>>{{"PCL", "1@0,100", 0}, {"PCL", "1@0,100", 100},
                                                                   {"PHB", "2@50", 50}}) {
        SteelBarInstance instance;
        instance.SetItemName("N2");
        instance.SetRefLineCode(code);
        instance.SetInstanceKey(key);
        instance.SetOffset(offset);
        instances.push_back(instance);
    }
    auto* opened = dynamic_cast<CLMSteelRefDataObject*>(editor.document->Open(id));
    opened->ApplyInstances(instances, 1);
    editor.document->Close(nullptr, opened, true);
    editor.document->SetRecordUndo(true);
    return id;
}

TEST(SteelInstanceDialog, SectionLayoutsAreRowsAndDisagreeingDiametersAreReported) {
    SteelInstanceEditor editor;
    const unsigned id = SteelInstanceLayoutBar(editor);
    const auto bar = [&] { return dynamic_cast<CLMSteelRefDataObject*>(editor.document->Find(id)); };
    const CapturingSink sink;
    editor.Run([](CSteelInstanceDlg& dialog) {
        CQVDataBase& bars = dialog.GetGrid(0);
        // N1 (circular) and N2's two layouts, sorted by name.
        ASSERT_EQ(bars.GetRowCount() - bars.GetFixedRows(), 3);
        EXPECT_EQ(bars.Get_Prop(1, "location"), CString("中线"));
        EXPECT_EQ(bars.Get_Prop(1, "spacing"), CString("0,100"));
        EXPECT_EQ(bars.Get_Prop(2, "location"), CString("右侧线"));
        EXPECT_EQ(bars.Get_Prop(2, "spacing"), CString("50"));
        bars.Set_Prop(1, "diameter", CQVVariant(CString("20")));
        bars.Set_Prop(2, "diameter", CQVVariant(CString("25")));
        // The second layout moves 30 on.
        bars.Set_Prop(2, "spacing", CQVVariant(CString("80")));
        dialog.ClickButton(IDOK);
    });
    EXPECT_EQ(bar()->m_dDiameter, 20);
    EXPECT_EQ(sink.Texts(hostlink::kMessageWarning),
              (std::vector<CString>{"钢筋N2材直径设置不一致,钢筋直径=25被忽略"}));
    std::vector<SteelBarInstance> instances;
    bar()->GetSectionInstances(instances);
    ASSERT_EQ(instances.size(), 3u);
    std::vector<std::pair<CString, double>> placed;
    for (const SteelBarInstance& instance : instances) placed.emplace_back(instance.GetRefLineCode(), instance.GetOffset());
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
        return a.first == b.first ? a.second < b.second : a.first < b.first;
    });
    const std::vector<std::pair<CString, double>> expected = {{"PCL", 0}, {"PCL", 100}, {"PHB", 80}};
    EXPECT_EQ(placed, expected);
    // The untouched circular bar was not rewritten.
    EXPECT_EQ(editor.Bar()->m_dDiameter, 25);
}

TEST(SteelInstanceDialog, StirrupSpacingsReadBackAfterTheFirstDistance) {
    SteelInstanceEditor editor;
    editor.Run([](CSteelInstanceDlg& dialog) {
        dialog.GetGrid(2).Set_Prop(0, "positions", CQVVariant(CString("2*100;150")));
        dialog.GetGrid(2).Set_Prop(0, "legs", CQVVariant(CString("H:3;V:5")));
        dialog.ClickButton(IDOK);
    });
    const GuJinLayoutData& layout = editor.Stirrup()->m_layout;
    EXPECT_EQ(layout.m_values, (std::vector<double>{100, 100, 100, 150}));
    EXPECT_EQ(layout.m_hLegCount, 3);
    EXPECT_EQ(layout.m_legCount, 5);
    EXPECT_EQ(layout.m_subSection, CString());
}

TEST(SteelInstanceDialog, ShearConnectorModeIsReadOnly) {
    SteelInstanceEditor editor;
    editor.document->m_nKangJianMode = 1;
    const std::vector<CString> lines = editor.Run([](CSteelInstanceDlg& dialog) {
        EXPECT_EQ(dialog.GetCaption(), CString("加劲汇总"));
        EXPECT_EQ(dialog.GetGrid(0).Get_Prop("title"), CString("横竖肋汇总"));
        EXPECT_EQ(dialog.GetGrid(1).Get_Prop("title"), CString("焊钉汇总"));
        EXPECT_EQ(dialog.GetGrid(2).Get_Prop("title"), CString("开孔板汇总"));
        dialog.ClickButton(IDOK);
    });
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), CString("钢筋实例修改完成"));
    EXPECT_FALSE(editor.document->CanUndo());
}

}  // namespace
