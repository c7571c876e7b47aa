// The live write-back: every steel object the editor adds, changes or
// deletes reaches the component's steel entry of the working project at
// once, through the document's reactor.
#include <gtest/gtest.h>

#include "modelkeeper/ProjectTestSupport.h"
#include "modelkeeper/steel/table/CVNM_Steel.h"
#include "modelkeeper/steel/bars/CVnSteelBar.h"
#include "modelkeeper/steel/bars/CVnSteelBarItem.h"
#include "modelkeeper/steel/bars/SecLayoutObjInfo.h"
#include "rebardesk/core/BarGradeMaterial.h"
#include "rebardesk/core/SteelWriteBack.h"
#include "rebardesk/objects/CGuJinRefObj.h"
#include "rebardesk/objects/CLMSteelRefDataObject.h"
#include "rebardesk/objects/CSteelSectionItemRefObject.h"
#include "rebardesk/objects/CSteelSectionRefObject.h"
#include "support/CapturingSink.h"
#include "support/models/ModelMaterials.h"
#include "support/rebar/RebarEditor.h"

namespace {

// A project with one model "桥", bar grade HRB400 (id 9) and the steel
// entry "主梁" with an empty bar set, edited in an elevation viewport of
// the fixture girder (左端线 x 0, 顶缘线 y 1000, 底缘线 y -1000).
class SteelWriteBack : public ::testing::Test {
protected:
    void SetUp() override {
        CVNDataBase& db = *GetWorkingDataBase();
        ASSERT_EQ(db.NewFile("D:\\桥\\回写.vnr", "", ""), 1);
        AddModels(db, {"桥"});
        auto* model = static_cast<CVNM_SynModel*>(db.DirectGetProject()->GetModelTable()[0]);
        model_materials::AddMaterial(*model, "HRB400", 9, VND_MAT_BAR, 200000);
        m_entry = new CVNM_Steel;
        m_entry->SetName("主梁");
        auto bars = std::make_unique<CVnSteelBar>();
        bars->SetModel(model);
        m_entry->SetSteel(std::move(bars));
        model->m_SteelTable.push_back(m_entry);
        SetMaterialTablePath(model->m_Material.GetPath());
        m_editor.document->SetSteelPath(m_entry->GetPath());
        m_viewport = m_editor.AddViewport("立面", "立面布置", "立面");
        m_plane = m_editor.PlaneOf(m_viewport);
    }
    void TearDown() override { SetMaterialTablePath(CString()); }

    CVnSteelBar& Bars() const { return *dynamic_cast<CVnSteelBar*>(m_entry->GetSteel()); }
    CRefLinePoint BoundPoint(const char* xLine, double xOffset, const char* yLine, double yOffset) {
        CRefLinePoint point;
        point.SetOwner(m_editor.document, m_plane);
        point.SetRefLines(xLine, yLine, xOffset, yOffset);
        return point;
    }
    // GJ1 from 100 on 左端线: five at 100 and four at 150.
    CGuJinRefObj* Stirrup(const char* name) {
        auto* stirrup = new CGuJinRefObj;
        stirrup->SetName(name);
        stirrup->SetRefPlaneKey(m_plane);
        stirrup->m_layout.m_grade = "HRB400";
        stirrup->m_layout.m_start = BoundPoint("左端线", 100, "顶缘线", 0);
        stirrup->m_layout.m_end.SetOwner(m_editor.document, m_plane);
        stirrup->m_layout.m_values = {100, 100, 100, 100, 100, 150, 150, 150, 150};
        return stirrup;
    }
    unsigned SectionItem(const char* item, const char* owner) {
        auto* section = new CSteelSectionItemRefObject;
        section->SetName(item);
        section->m_Instance.SetItemName(item);
        section->m_Instance.SetInstanceKey("11@0");
        section->m_Instance.SetRefLineCode("PCL");
        section->m_strOwner = owner;
        return m_editor.document->Add(section, true);
    }
    // A plain bar 60 above the bottom edge from end to end.
    unsigned PlainBar(const char* name, std::vector<unsigned> items = {}) {
        auto* bar = new CLMSteelRefDataObject;
        bar->SetName(name);
        bar->SetRefPlaneKey(m_plane);
        bar->m_strGrade = "HRB400";
        bar->m_vecControlPoint = {BoundPoint("左端线", 50, "底缘线", 60), BoundPoint("右端线", -50, "底缘线", 60)};
        bar->m_vecSectionItemID = std::move(items);
        return m_editor.document->Add(bar, true);
    }
    std::vector<CString> BarNames() const {
        std::vector<CString> names;
        for (const CVnSteelBarItem* item : Bars().GetSteelBarItemList()) names.push_back(item->GetName());
        return names;
    }
    std::vector<CString> StirrupNames() const {
        std::vector<CString> names;
        if (const CVnGuJin* set = m_entry->FindGuJin())
            for (const CVnGuJinItem& item : set->m_vecItem) names.push_back(item.GetName());
        return names;
    }

    CapturingSink m_sink;
    RebarEditor m_editor;
    CVNM_Steel* m_entry = nullptr;
    CString m_viewport;
    unsigned m_plane = 0;
};

TEST_F(SteelWriteBack, AStirrupRowBecomesOneItemPerRunOfEqualSpacing) {
    ASSERT_NE(m_editor.document->Add(Stirrup("GJ1"), true), 0u);
    ASSERT_NE(m_entry->FindGuJin(), nullptr);
    const std::vector<CVnGuJinItem>& items = m_entry->FindGuJin()->m_vecItem;
    ASSERT_EQ(items.size(), 2u);
    // Stirrups at 200 ... 600 by 100, then 750 ... 1200 by 150; the second
    // run starts after the position it shares with the first.
    const struct {
        const char* name;
        double first;
        double spacing;
        int count;
    } rows[] = {{"GJ1@0", 200, 100, 5}, {"GJ1@1", 750, 150, 4}};
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].GetName(), CString(rows[i].name));
        EXPECT_DOUBLE_EQ(items[i].m_dStartPos, rows[i].first) << i;
        EXPECT_DOUBLE_EQ(items[i].m_dSpacing, rows[i].spacing) << i;
        EXPECT_EQ(items[i].m_nCount, rows[i].count) << i;
        EXPECT_EQ(items[i].m_Material.m_nID, 9u);
    }
    // The end lies at the last stirrup, 100 + 5 * 100 + 4 * 150, on its
    // nearest line.
    EXPECT_EQ(items[0].m_vecLocation,
              (std::vector<CString>{"GJ1@0", "左端线", "100", "左端线", "1200", "100"}));
    EXPECT_EQ(m_entry->GetModifiedFlag(), 1);
    EXPECT_EQ(GetWorkingDataBase()->GetModifiedFlag(), 1);
}

TEST_F(SteelWriteBack, DeletingAStirrupRowErasesEveryRunOfItsNameOnly) {
    CVnGuJin set;
    for (const char* name : {"GJ1", "GJ10@0"}) {
        CVnGuJinItem item;
        item.m_vecLocation = {name};
        set.m_vecItem.push_back(item);
    }
    m_entry->AddGuJin(set);
    const unsigned id = m_editor.document->Add(Stirrup("GJ1"), true);
    EXPECT_EQ(StirrupNames(), (std::vector<CString>{"GJ1", "GJ10@0", "GJ1@0", "GJ1@1"}));
    // A change replaces the runs of the old state.
    auto* opened = dynamic_cast<CGuJinRefObj*>(m_editor.document->Open(id));
    opened->m_layout.m_values = {100, 100};
    m_editor.document->Close(nullptr, opened, true);
    EXPECT_EQ(StirrupNames(), (std::vector<CString>{"GJ10@0", "GJ1@0"}));
    m_editor.document->Delete(nullptr, id, true);
    EXPECT_EQ(StirrupNames(), (std::vector<CString>{"GJ10@0"}));
}

TEST_F(SteelWriteBack, NothingIsWrittenOrMarkedWhileTheDocumentLoads) {
    m_entry->SetModifiedFlag(0);
    GetWorkingDataBase()->SetModifiedFlag(0);
    m_editor.document->BeginLoadData();
    m_editor.document->Add(Stirrup("GJ1"), true);
    m_editor.document->EndLoadData();
    EXPECT_EQ(m_entry->FindGuJin(), nullptr);
    EXPECT_EQ(m_entry->GetModifiedFlag(), 0);
    EXPECT_EQ(GetWorkingDataBase()->GetModifiedFlag(), 0);
    // Nor when a change turns an object into another class.
    CGuJinRefObj stirrup;
    CLMSteelRefDataObject bar;
    EXPECT_EQ(OnSteelObjectModified(m_editor.document->GetWriteBackContext(), &stirrup, &bar), 0);
    EXPECT_TRUE(Bars().GetSteelBarItemList().empty());
}

TEST_F(SteelWriteBack, AStraightInclinedRowGivesOneMovedItemPerSpacing) {
    const unsigned item = SectionItem("X1", "XJ1");
    auto* bar = new CLMSteelRefDataObject;
    bar->SetName("XJ1");
    bar->SetRefPlaneKey(m_plane);
    bar->m_strGrade = "HRB400";
    bar->SetXieJin(1);
    // From 60 below the top at x 500 down at 45 degrees to the bottom edge,
    // 1940 further on: the point the bar's fitting gives its end.
    bar->m_vecControlPoint = {BoundPoint("左端线", 500, "顶缘线", -60), BoundPoint("左端线", 2440, "底缘线", 0)};
    bar->m_vecSpacing = {100, 150};
    bar->m_vecSectionItemID = {item};
    m_editor.document->Add(bar, true);

    const std::vector<CVnSteelBarItem*> items = Bars().GetSteelBarItemList();
    ASSERT_EQ(items.size(), 3u);
    const struct {
        double start;
        double end;
        const char* layout;
    } rows[] = {{500, 2440, "X1"}, {600, 2540, "X1_0"}, {750, 2690, "X1_1"}};
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->GetName(), CString("XJ1"));
        EXPECT_EQ(items[i]->m_bInclined, 1);
        const auto& points = items[i]->m_line.GetSegments();
        ASSERT_EQ(points.size(), 2u);
        EXPECT_DOUBLE_EQ(points[0].m_dDistX, rows[i].start) << i;
        EXPECT_DOUBLE_EQ(points[1].m_dDistX, rows[i].end) << i;
        EXPECT_NEAR(points[1].m_dDistY, 0, 1e-6) << i;
        ASSERT_EQ(items[i]->GetLayout().size(), 1u);
        EXPECT_EQ(items[i]->GetLayout()[0].m_strName, CString(rows[i].layout));
    }
    // Deleting a row takes every item of its name.
    m_editor.document->Delete(nullptr, m_editor.document->GetSteelObjectIDByIndexName("XJ1"), true);
    EXPECT_TRUE(Bars().GetSteelBarItemList().empty());
}

TEST_F(SteelWriteBack, APlainBarIsRenamedInPlaceAndDeletedOneItemAtATime) {
    const unsigned first = PlainBar("ZJ1");
    PlainBar("ZJ1");
    const unsigned other = PlainBar("ZJ2");
    auto* renamed = m_editor.document->Open(other);
    renamed->SetName("ZJ3");
    m_editor.document->Close(nullptr, renamed, true);
    // The second "ZJ1" came in under a fresh default name.
    EXPECT_EQ(BarNames(), (std::vector<CString>{"ZJ1", "N1", "ZJ3"}));
    m_editor.document->Delete(nullptr, first, true);
    EXPECT_EQ(BarNames(), (std::vector<CString>{"N1", "ZJ3"}));
}

TEST_F(SteelWriteBack, ASectionItemRewritesItsOwnerAndRebuiltItemsAreWrittenWithTheirBar) {
    const unsigned item = SectionItem("A", "ZJ1");
    const unsigned bar = PlainBar("ZJ1", {item});
    auto* opened = dynamic_cast<CSteelSectionItemRefObject*>(m_editor.document->Open(item));
    opened->m_Instance.SetOffset(250);
    m_editor.document->Close(nullptr, opened, true);
    ASSERT_EQ(Bars().GetSteelBarItemList().size(), 1u);
    ASSERT_EQ(Bars().GetSteelBarItemList()[0]->GetLayout().size(), 1u);
    EXPECT_DOUBLE_EQ(Bars().GetSteelBarItemList()[0]->GetLayout()[0].m_dOffset, 250);

    // The bar rebuilds its items: the one at 250 stays, one more is made.
    auto* owner = dynamic_cast<CLMSteelRefDataObject*>(m_editor.document->Open(bar));
    std::vector<SteelBarInstance> instances;
    owner->GetSectionInstances(instances);
    SteelBarInstance added = instances.front();
    added.SetItemName("B");
    added.SetOffset(350);
    instances.push_back(added);
    owner->ApplyInstances(instances, 1);
    m_editor.document->Close(nullptr, owner, true);
    EXPECT_EQ(owner->m_vecSectionItemID.size(), 2u);
    EXPECT_EQ(owner->m_vecSectionItemID.front(), item);
    const std::vector<CVnLayoutItem>& layouts = Bars().GetSteelBarItemList()[0]->GetLayout();
    ASSERT_EQ(layouts.size(), 2u);
    EXPECT_DOUBLE_EQ(layouts[1].m_dOffset, 350);
    EXPECT_EQ(layouts[1].m_strSourceName, CString("ZJ1"));
}

TEST_F(SteelWriteBack, ASectionLayoutTakesTheLengthOfItsOffsetLine) {
    const CString section = m_editor.AddViewport("断面", "断面布置", "断面");
    const unsigned owner = PlainBar("ZJ1");
    const struct {
        const char* name;
        std::vector<double> positions;
        double length;
    } rows[] = {{"S1", {0, 100}, 1000}, {"S2", {}, 1.0}};  // LHB runs from -500 to 500
    for (const auto& row : rows) {
        auto* layout = new CSteelSectionRefObject;
        layout->SetName(row.name);
        layout->SetRefPlaneKey(m_editor.PlaneOf(section));
        layout->m_strLayoutLine = "LHB";
        layout->m_dOffset = 60;
        layout->m_vecPosition = row.positions;
        layout->m_nOwnerID = owner;
        m_editor.document->Add(layout, true);
        const SecLayoutObjInfo* info = Bars().FindSecObj(row.name);
        ASSERT_NE(info, nullptr) << row.name;
        EXPECT_DOUBLE_EQ(info->m_dRefLength, row.length) << row.name;
        EXPECT_EQ(info->m_strBarName, CString("ZJ1"));
        EXPECT_DOUBLE_EQ(info->m_dOffset, 60);
    }
}

TEST_F(SteelWriteBack, InstancesDifferingOnlyInItemNameBecomeOneLayoutPlacedTwice) {
    const unsigned first = SectionItem("A", "ZJ1");
    const unsigned second = SectionItem("B", "ZJ1");
    auto* bar = new CLMSteelRefDataObject;
    bar->SetName("ZJ1");
    bar->SetRefPlaneKey(m_plane);
    bar->m_vecControlPoint = {BoundPoint("左端线", 50, "底缘线", 60), BoundPoint("右端线", -50, "底缘线", 60)};
    bar->m_vecSectionItemID = {first, second};
    m_editor.document->Add(bar, true);

    const std::vector<CVnSteelBarItem*> items = Bars().GetSteelBarItemList();
    ASSERT_EQ(items.size(), 1u);
    ASSERT_EQ(items[0]->GetLayout().size(), 1u);
    const CVnLayoutItem& layout = items[0]->GetLayout()[0];
    EXPECT_EQ(layout.m_nOverlap, 2);
    EXPECT_EQ(layout.m_strRefLineName, CString("PCL"));
    EXPECT_EQ(layout.m_strGroupName, CString("11@0"));
    // No grade: reported, and written all the same.
    EXPECT_EQ(items[0]->m_mat.m_nID, NameIDStruc::kNoID);
    EXPECT_TRUE(m_sink.Contains(1, "钢筋ZJ1的钢种类型为空，请核查!"));
}

TEST(SteelWriteBackNames, AnItemNameSplitsIntoItsObjectAndRunAtTheFirstAt) {
    const struct {
        const char* name;
        const char* base;
        int run;
    } rows[] = {{"GJ1@1", "GJ1", 1}, {"GJ1", "GJ1", 0}, {"GJ10@12", "GJ10", 12}, {"A@3@4", "A", 3}};
    for (const auto& row : rows) {
        EXPECT_EQ(GetItemBaseName(row.name), CString(row.base)) << row.name;
        EXPECT_EQ(GetItemRunIndex(row.name), row.run) << row.name;
    }
}

}  // namespace
