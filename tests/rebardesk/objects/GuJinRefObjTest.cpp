// The stirrup row: its positions and runs, moving and mirroring, and the
// edits of its property, spacing and densification dialogs.
#include <gtest/gtest.h>

#include "modelkeeper/steel/sets/CVnGuJin.h"
#include "platform/numerics/CLine2.h"
#include "rebardesk/dialogs/CGJJiaMiDlg.h"
#include "rebardesk/dialogs/CLayotSimplyDlg.h"
#include "rebardesk/dialogs/CSimpleInputDialogEx.h"
#include "rebardesk/objects/CGuJinRefObj.h"
#include "rebardesk/objects/CLMSteelRefDataObject.h"
#include "rebardesk/support/SteelEditorFixture.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/ByteBuilder.h"
#include "support/rebar/RebarSteelProject.h"

namespace {

// The 10 m girder with a project to write into; rows lie in its elevation
// viewport (左端线 x 0, 右端线 x 10000, 底缘线 y 0).
struct GuJinEditor {
    GuJinEditor() : project(editor), plane(editor.PlaneOf(editor.AddElevationViewport())) {}

    CGuJinRefObj* Add(const std::vector<double>& values, double startOffset = 0) {
        auto* stirrup = new CGuJinRefObj;
        stirrup->SetName("GJ1");
        stirrup->SetRefPlaneKey(plane);
        stirrup->m_layout.m_grade = "HRB400";
        stirrup->m_layout.m_start.SetOwner(editor.document, plane);
        stirrup->m_layout.m_start.SetRefLines("左端线", "顶缘线", startOffset, 0);
        stirrup->m_layout.m_end.SetOwner(editor.document, plane);
        stirrup->m_layout.m_values = values;
        id = editor.document->Add(stirrup, true);
        return Row();
    }
    CGuJinRefObj* Row() const { return dynamic_cast<CGuJinRefObj*>(editor.document->Find(id)); }
    std::vector<double> PositionXs() const {
        std::vector<std::pair<unsigned, CDblPoint>> positions;
        Row()->CollectPositions(positions);
        std::vector<double> xs;
        for (const auto& [index, point] : positions) xs.push_back(point.x);
        return xs;
    }

    SteelEditorFixture editor;
    RebarSteelProject project;
    unsigned plane;
    unsigned id = 0;
};

std::vector<double> GuJinTestRepeat(std::vector<double> values, double value, int count) {
    values.insert(values.end(), static_cast<size_t>(count), value);
    return values;
}

TEST(GuJinRefObj, LaysPositionsOnTheBottomEdgeAndWritesOneModelItemPerRun) {
    GuJinEditor fixture;
    CGuJinRefObj* row = fixture.Add({0, 100, 100, 150, 150});
    EXPECT_EQ(fixture.PositionXs(), (std::vector<double>{0, 100, 200, 350, 500}));
    std::vector<std::pair<unsigned, CDblPoint>> positions;
    row->CollectPositions(positions);
    for (const auto& [index, point] : positions) EXPECT_DOUBLE_EQ(point.y, 0) << index;
    ASSERT_EQ(row->m_groups.size(), 2u);
    std::vector<std::vector<unsigned>> groups;
    for (const auto& group : row->m_groups) {
        groups.emplace_back();
        for (const auto& [index, point] : group) groups.back().push_back(index);
    }
    EXPECT_EQ(groups, (std::vector<std::vector<unsigned>>{{0, 1, 2}, {2, 3, 4}}));
    EXPECT_DOUBLE_EQ(row->m_layout.m_end.GetPoint().x, 500);
    std::vector<CDblPoint> points;
    EXPECT_EQ(row->CollectGroupPoints(points), 2);
    EXPECT_EQ(points.size(), 5u);

    const CVnGuJin* set = fixture.project.entry->FindGuJin();
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(set->m_vecItem.size(), 2u);
    EXPECT_EQ(set->m_vecItem[0].GetName(), CString("GJ1@0"));
    EXPECT_DOUBLE_EQ(set->m_vecItem[0].m_dSpacing, 100);
    EXPECT_EQ(set->m_vecItem[0].m_nCount, 3);
    EXPECT_EQ(set->m_vecItem[1].GetName(), CString("GJ1@1"));
    EXPECT_DOUBLE_EQ(set->m_vecItem[1].m_dSpacing, 150);
    EXPECT_EQ(set->m_vecItem[1].m_nCount, 2);
}

TEST(GuJinRefObj, RecordDefaultsKindsAndZeroSpacings) {
    GuJinLayoutData layout;
    EXPECT_DOUBLE_EQ(layout.m_diameter, 28.0);
    EXPECT_EQ(layout.m_legCount, 1);
    const struct {
        int kind;
        const char* name;
    } kinds[] = {{0, "普通箍筋"}, {1, "焊接环箍筋"}, {2, "螺旋箍筋"}, {7, "普通箍筋"}};
    for (const auto& row : kinds) {
        layout.m_kind = row.kind;
        EXPECT_EQ(layout.GetTypeName(), CString(row.name)) << row.kind;
        layout.m_kind = 5;
        layout.SetTypeByName(row.name);
        EXPECT_EQ(layout.m_kind, row.kind == 7 ? 0 : row.kind) << row.name;
    }
    EXPECT_EQ(GuJinLayoutData::GetGuJinKindNames(true), (std::vector<CString>{"焊接环箍筋", "螺旋箍筋"}));
    EXPECT_EQ(GuJinLayoutData::GetGuJinKindNames(false), (std::vector<CString>{"普通箍筋"}));
    // The first distance stays even at 0.
    layout.m_values = {0, 100, 0, 100};
    layout.RemoveZeroEntries();
    EXPECT_EQ(layout.m_values, (std::vector<double>{0, 100, 100}));

    EXPECT_TRUE(CGuJinRefObj::SameValueLists({1, 2, 2}, {2, 1, 2}, false));
    EXPECT_FALSE(CGuJinRefObj::SameValueLists({1, 2, 2}, {2, 1, 2}, true));
    EXPECT_FALSE(CGuJinRefObj::SameValueLists({1, 1, 2}, {1, 2, 2}, false));
    EXPECT_FALSE(CGuJinRefObj::SameValueLists({1}, {1, 1}, false));
}

TEST(GuJinRefObj, MovesAlongXFromTheNearestEndLineAndMirrorsItsValues) {
    GuJinEditor fixture;
    CGuJinRefObj* row = fixture.Add({100, 200, 200});
    ASSERT_TRUE(row->Translate(1000, 50));
    row->RefreshLayout();
    EXPECT_EQ(row->m_layout.m_start.GetXRefLineName(), CString("左端线"));
    EXPECT_DOUBLE_EQ(row->m_layout.m_start.GetXOffset(), 0);
    EXPECT_EQ(row->m_layout.m_values, (std::vector<double>{1100, 200, 200}));
    EXPECT_EQ(fixture.PositionXs(), (std::vector<double>{1100, 1300, 1500}));
    EXPECT_DOUBLE_EQ(row->m_layout.m_end.GetPoint().x, 1500);

    // About the vertical at x 2000 the row runs leftwards from x 4000.
    ASSERT_TRUE(row->Mirror(CLine2(CDblPoint(2000, 0), CDblPoint(2000, 1000))));
    row->RefreshLayout();
    EXPECT_EQ(row->m_layout.m_values, (std::vector<double>{-1100, -200, -200}));
    EXPECT_DOUBLE_EQ(row->m_layout.m_start.GetPoint().x, 4000);
    EXPECT_DOUBLE_EQ(row->m_layout.m_end.GetPoint().x, 2500);
}

TEST(GuJinRefObj, SpacingEditsSetTheFirstDistanceMoveTheRowOrReplaceARun) {
    const struct {
        int index;
        const char* text;
        int result;
        std::vector<double> values;
    } rows[] = {
        {-1, "60", 1, {60, 100, 100, 150, 150}},
        // The last stirrup stands on the end: a distance of 40 to the end
        // moves the row 40 left.
        {-2, "40", 1, {-40, 100, 100, 150, 150}},
        {1, "2*120", 1, {0, 100, 100, 120, 120}},
        {0, "50,50,100", 1, {0, 50, 50, 100, 150, 150}},
        {2, "100", 0, {0, 100, 100, 150, 150}},
        {1, "x", 0, {0, 100, 100, 150, 150}},
    };
    for (const auto& row : rows) {
        GuJinEditor fixture;
        fixture.Add({0, 100, 100, 150, 150});
        CSimpleInputDialogEx dialog(nullptr);
        dialog.m_nEditTag = row.index;
        dialog.m_strInput = row.text;
        EXPECT_EQ(fixture.Row()->OnDimEditImp(&dialog), row.result) << row.text;
        EXPECT_EQ(fixture.Row()->m_layout.m_values, row.values) << row.text;
    }
    // One edit is one undo step.
    GuJinEditor fixture;
    fixture.Add({0, 100, 100, 150, 150});
    CSimpleInputDialogEx dialog(nullptr);
    dialog.m_nEditTag = 1;
    dialog.m_strInput = "2*120";
    ASSERT_EQ(fixture.Row()->OnDimEditImp(&dialog), 1);
    ASSERT_TRUE(fixture.editor.document->Undo());
    EXPECT_EQ(fixture.Row()->m_layout.m_values, (std::vector<double>{0, 100, 100, 150, 150}));
}

TEST(GuJinRefObj, DensificationKeepsTheStirrupsOutsideTheZoneWhereTheyStand) {
    const std::vector<double> everyTwoHundred = GuJinTestRepeat({0}, 200, 10);
    const struct {
        std::vector<double> values;
        const char* start;
        const char* end;
        const char* spacing;
        int result;
        std::vector<double> expected;
    } rows[] = {
        // Stirrups 0 ... 2000 by 200; 100 ... 900 are new, 1000 takes the
        // gap of 100 left, 1200 ... 2000 stay.
        {everyTwoHundred, "L", "L+900", "100", 1, GuJinTestRepeat(GuJinTestRepeat({0}, 100, 10), 200, 5)},
        // A zone without stirrups, measured from the right end line: from
        // the stirrup at 1000 by 200 up to 1800, and 2000 keeps its place.
        {{0, 1000, 1000}, "R-8800", "1800", "200", 1, {0, 1000, 200, 200, 200, 200, 200}},
        // No stirrup at or before the zone start: the start gets one, and
        // the stirrups at 500 and 1500 stay.
        {{500, 1000}, "100", "400", "150", 1, {100, 150, 150, 100, 1000}},
        {everyTwoHundred, "L", "L+900", "0", 0, everyTwoHundred},
        {everyTwoHundred, "900", "100", "100", 0, everyTwoHundred},
    };
    for (const auto& row : rows) {
        GuJinEditor fixture;
        fixture.Add(row.values);
        CGJJiaMiDlg dialog(nullptr);
        dialog.m_strZoneStart = row.start;
        dialog.m_strZoneEnd = row.end;
        dialog.m_strSpacing = row.spacing;
        EXPECT_EQ(fixture.Row()->OnDimEditImp(&dialog), row.result) << row.end;
        EXPECT_EQ(fixture.Row()->m_layout.m_values, row.expected) << row.end;
    }
}

TEST(GuJinRefObj, PropertyDialogSetsTheRowAndLockedRowsTakeNoEdit) {
    GuJinEditor fixture;
    fixture.Add({0, 100});
    CLayotSimplyDlg property(nullptr);
    property.m_dDiameter = 16;
    property.m_nLegCount = 4;
    property.m_strGrade = "HPB300";
    property.m_strKind = "螺旋箍筋";
    property.m_dHorizontalDiameter = 12;
    property.m_nHorizontalLegCount = 2;
    property.m_strSubSection = "腹板";
    ASSERT_EQ(fixture.Row()->OnDimEditImp(&property), 1);
    const GuJinLayoutData& layout = fixture.Row()->m_layout;
    EXPECT_DOUBLE_EQ(layout.m_diameter, 16);
    EXPECT_EQ(layout.m_legCount, 4);
    EXPECT_EQ(layout.m_grade, CString("HPB300"));
    EXPECT_EQ(layout.m_kind, 2);
    EXPECT_DOUBLE_EQ(layout.m_hDiameter, 12);
    EXPECT_EQ(layout.m_hLegCount, 2);
    EXPECT_EQ(layout.m_subSection, CString("腹板"));

    property.m_dDiameter = 32;
    const auto unchanged = [&] { return fixture.Row()->m_layout.m_diameter == 16; };
    fixture.Row()->m_linkState = -1;
    EXPECT_EQ(fixture.Row()->OnDimEditImp(&property), 0);
    EXPECT_TRUE(unchanged());
    fixture.Row()->m_linkState = 0;
    fixture.Row()->SetReadOnly(true);
    EXPECT_EQ(fixture.Row()->OnDimEditImp(&property), 0);
    EXPECT_TRUE(unchanged());
    fixture.Row()->SetReadOnly(false);
    fixture.editor.document->m_nReadOnly = 1;
    EXPECT_EQ(fixture.Row()->OnDimEditImp(&property), 0);
    EXPECT_TRUE(unchanged());
    fixture.editor.document->m_nReadOnly = 0;
    // A row that its document no longer holds cannot be reopened.
    CGuJinRefObj stray;
    stray.SetP0Owner(fixture.editor.document);
    EXPECT_EQ(stray.OnDimEditImp(&property), 0);
    EXPECT_FALSE(fixture.editor.document->IsInTransaction());
}

TEST(GuJinRefObj, ArchivesItsLayoutAndLinkAndReadsTheFrameworkOnlyFormWithDefaults) {
    CGuJinRefObj stirrup;
    stirrup.SetName("GJ1");
    stirrup.m_layout.m_diameter = 12;
    stirrup.m_layout.m_legCount = 4;
    stirrup.m_layout.m_grade = "HRB400";
    stirrup.m_layout.m_kind = 1;
    stirrup.m_layout.m_hDiameter = 10;
    stirrup.m_layout.m_hLegCount = 2;
    stirrup.m_layout.m_subSection = "主截面";
    stirrup.m_layout.m_start.SetRefLines("左端线", "顶缘线", 100, 0);
    stirrup.m_layout.m_values = {0, 100};
    stirrup.m_templateName = "T1";
    stirrup.m_linkState = 1;
    const Bytes bytes = StoreBytes([&](CArchive& ar) { stirrup.Serialize(ar); });
    CGuJinRefObj read;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    EXPECT_EQ(read.GetName(), CString("GJ1"));
    EXPECT_DOUBLE_EQ(read.m_layout.m_diameter, 12);
    EXPECT_EQ(read.m_layout.m_legCount, 4);
    EXPECT_EQ(read.m_layout.m_grade, CString("HRB400"));
    EXPECT_EQ(read.m_layout.m_kind, 1);
    EXPECT_DOUBLE_EQ(read.m_layout.m_hDiameter, 10);
    EXPECT_EQ(read.m_layout.m_hLegCount, 2);
    EXPECT_EQ(read.m_layout.m_subSection, CString("主截面"));
    EXPECT_EQ(read.m_layout.m_start.GetXRefLineName(), CString("左端线"));
    EXPECT_DOUBLE_EQ(read.m_layout.m_start.GetXOffset(), 100);
    EXPECT_EQ(read.m_layout.m_values, (std::vector<double>{0, 100}));
    EXPECT_EQ(read.m_templateName, CString("T1"));
    EXPECT_TRUE(read.IsLinkSource());

    // Stored before the row kept its data: the framework part and 1.
    const Bytes base = StoreBytes([&](CArchive& ar) { stirrup.CDrawableObject::Serialize(ar); });
    CGuJinRefObj old;
    EXPECT_EQ(LoadBytes(ByteBuilder().Append(base).Int32(1).bytes(), [&](CArchive& ar) { old.Serialize(ar); }), 0u);
    EXPECT_EQ(old.GetName(), CString("GJ1"));
    EXPECT_TRUE(old.m_layout.m_values.empty());
    EXPECT_EQ(old.m_linkState, 0);
}

TEST(GuJinRefObj, DefaultsTakeTheProjectGradeAndFollowTheLastDrawnRow) {
    GuJinEditor fixture;
    const double plainDiameter = GetDefaultBarGrade(0).m_dDiameter;
    SteelBarDefaults& defaults = GetDefaultGuJinGrade(fixture.editor.document);
    EXPECT_EQ(defaults.m_strGrade, CString("HRB400"));
    CGuJinRefObj* row = fixture.Add({0, 100});
    row->m_layout.m_diameter = 12;
    row->m_layout.m_legCount = 6;
    row->UpdateDraw();
    EXPECT_DOUBLE_EQ(GetDefaultGuJinGrade(nullptr).m_dDiameter, 12);
    EXPECT_EQ(GetDefaultGuJinGrade(nullptr).m_nCount, 6);
    // Plain bars keep their own.
    EXPECT_DOUBLE_EQ(GetDefaultBarGrade(0).m_dDiameter, plainDiameter);
}

}  // namespace
