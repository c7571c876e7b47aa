// Applied copies of reinforcement entries: a source on "主梁" applied to
// "边梁" of the chained fixture girders in a project of the working
// database, the copies' rebuild and deletion, and the lists' upkeep.
#include <gtest/gtest.h>

#include <memory>

#include "modelkeeper/DesignCodeTestSupport.h"
#include "modelkeeper/ProjectTestSupport.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/steel/table/CVNM_Steel.h"
#include "modelkeeper/steel/table/CVNM_SteelTable.h"
#include "modelkeeper/steel/sets/CVnGuJinItem.h"
#include "modelkeeper/steel/sets/CVnJiaJinLeiItem.h"
#include "modelkeeper/steel/bars/CVnSteelBar.h"
#include "modelkeeper/steel/bars/CVnSteelBarItem.h"
#include "modelkeeper/tendon/CVNM_Tendon.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/CapturingSink.h"
#include "support/models/ModelMaterials.h"
#include "support/models/SteelGirder.h"
#include "support/TempFolder.h"

namespace {

constexpr const char* kAppliedCheckCode =
    "[规范]\nName=试验规范\nCalType=5\n[构件验算类型]\nName,CompType,StrengthType\n钢筋混凝土构件,2,\n";

class AppliedCopies : public ::testing::Test {
protected:
    AppliedCopies() : m_code(ParseCode(kAppliedCheckCode)), m_scope(m_code.get()) {}

    void SetUp() override {
        Db().Clear();
        Db().NewFile(InFolder(m_folder.path(), "bridge.vnr"), CString(), CString());
        AddModels(Db(), {"主桥"});
        m_model = static_cast<CVNM_SynModel*>(Db().DirectGetProject()->GetModelTable()[0]);
        steel_girder::AddChainedGirders(*m_model);
        for (int position = 0; position < m_model->m_ComponentTable.size(); ++position) {
            auto* entry = dynamic_cast<CVNM_Component*>(m_model->m_ComponentTable[position]);
            dynamic_cast<CVND_CurveComponent&>(*entry->GetComponent()).m_General.m_strCheckType = "钢筋混凝土构件";
        }
        model_materials::AddMaterial(*m_model, "HRB400", 9, VND_MAT_BAR, 200000);
    }
    void TearDown() override { Db().Clear(); }
    static CVNDataBase& Db() { return *GetWorkingDataBase(); }

    // Five bars Ø25 from 50 to the far end less 50, 60 above the bottom,
    // and one run of stirrups.
    CVNM_Steel& AddSteelSource(const char* name, const char* component) {
        auto* entry = new CVNM_Steel;
        entry->SetName(name);
        auto bars = std::make_unique<CVnSteelBar>();
        bars->SetModel(m_model);
        bars->SetComponent(component);
        bars->GetCurComponentInfo().UpdateFrameRefLines(m_model);
        CVnSteelBarItem item;
        item.SetName("ZJ0");
        item.m_dDiameter = 25;
        item.m_mat = NameIDStruc("HRB400", 9);
        item.m_line.AddPoint(50, 60, "左端线", "底缘线", 0);
        item.m_line.AddPoint(-50, 60, "右端线", "底缘线", 0);
        item.AddLay("PHB", -100, CString(), 5);
        bars->AddBarItem(item);
        entry->SetSteel(std::move(bars));
        CVnGuJin stirrups;
        CVnGuJinItem run;
        run.m_dStartPos = 100;
        run.m_dSpacing = 200;
        run.m_nCount = 10;
        run.m_vecLocation = {"GJ0"};
        stirrups.m_vecItem.push_back(run);
        entry->AddGuJin(stirrups);
        m_model->m_SteelTable.push_back(entry);
        entry->SetRelationPointer();
        return *entry;
    }

    RefComList ListOf(std::vector<CString> names) const {
        RefComList list;
        list.SetComponentList(m_model, names);
        return list;
    }

    std::vector<CVNM_Steel*> SteelEntries() const {
        std::vector<CVNM_Steel*> entries;
        for (int position = 0; position < m_model->m_SteelTable.size(); ++position)
            entries.push_back(dynamic_cast<CVNM_Steel*>(m_model->m_SteelTable[position]));
        return entries;
    }

    RefComponentManager& SteelManager() const { return m_model->m_SteelTable.m_SteelRefManager; }

    CapturingSink m_sink;
    TempFolder m_folder;
    std::unique_ptr<CGuiFanP0> m_code;
    DesignCodeScope m_scope;
    CVNM_SynModel* m_model = nullptr;
};

const std::vector<CVND_SubSectionSteel>& AppliedRecordsAt(CVNM_SynModel* model, const CVNM_Steel& entry,
                                                          size_t element) {
    std::vector<CVND_CompElement*> elements;
    entry.GetSteel()->GetCurComponentInfo().GetElementList(model, elements);
    return elements.at(element)->GetSectionInst(1)->m_vecSubSection.at(0)->m_ThroughtSteels;
}

TEST_F(AppliedCopies, ASteelSourceGetsAReadOnlyCopyThatInstallsLikeItAndIsReusedOnRebuild) {
    CVNM_Steel& source = AddSteelSource("主梁", "主梁");
    ASSERT_TRUE(SteelManager().SetRefComponentList(m_model, source.GetPath(), {ListOf({"边梁"})}));
    std::vector<CVNM_Steel*> entries = SteelEntries();
    ASSERT_EQ(entries.size(), 2u);
    CVNM_Steel* copy = entries[1];
    EXPECT_EQ(copy->GetName(), CString("边梁"));
    EXPECT_EQ(copy->IsReadOnly(), 1);
    std::vector<CString> components;
    copy->GetSteel()->GetComponentList(components);
    EXPECT_EQ(components, std::vector<CString>{"边梁"});
    ASSERT_NE(copy->FindGuJin(), nullptr);
    EXPECT_EQ(copy->FindGuJin()->m_bReadOnly, 1);
    EXPECT_EQ(source.IsReadOnly(), 0);
    EXPECT_EQ(SteelManager().GetRefComponentList(source.GetPath()).at(0).GetComponentPaths(),
              std::vector<CString>{m_model->m_ComponentTable[1]->GetPath()});

    m_model->m_SteelTable.InstallAllSteels(1);
    for (size_t element = 1; element < 10; ++element) {
        const auto& own = AppliedRecordsAt(m_model, source, element);
        const auto& applied = AppliedRecordsAt(m_model, *copy, element);
        ASSERT_EQ(own.size(), 1u) << element;
        ASSERT_EQ(applied.size(), own.size()) << element;
        EXPECT_NEAR(applied[0].m_dBarPos, own[0].m_dBarPos, 1e-6) << element;
        EXPECT_NEAR(applied[0].m_Point.x, own[0].m_Point.x, 1e-6) << element;
        EXPECT_NEAR(applied[0].m_Point.y, own[0].m_Point.y, 1e-6) << element;
        EXPECT_EQ(applied[0].m_nCatenationCount, 5);
        EXPECT_EQ(applied[0].m_dDiameter, 25);
    }

    SteelManager().CreateRealTreeNodes(m_model);
    entries = SteelEntries();
    ASSERT_EQ(entries.size(), 2u) << "the rebuild refreshes the copy it finds";
    EXPECT_EQ(entries[1], copy);
    EXPECT_EQ(dynamic_cast<CVnSteelBar&>(*copy->GetSteel()).GetSteelBarItemList().size(), 1u);
}

TEST_F(AppliedCopies, UnknownSourcesAndEmptyListsReturnFalse) {
    CVNM_Steel& source = AddSteelSource("主梁", "主梁");
    EXPECT_FALSE(SteelManager().SetRefComponentList(m_model, "project\\没有", {ListOf({"边梁"})}));
    EXPECT_TRUE(SteelManager().m_mapSrcRefList.empty());
    EXPECT_EQ(SteelEntries().size(), 1u);

    ASSERT_TRUE(SteelManager().SetRefComponentList(m_model, source.GetPath(), {ListOf({"边梁"})}));
    EXPECT_FALSE(SteelManager().SetRefComponentList(m_model, source.GetPath(), {}));
    EXPECT_EQ(SteelEntries().size(), 1u) << "the copy is deleted";
    ASSERT_EQ(SteelManager().m_mapSrcRefList.count(source.GetPath()), 1u);
    EXPECT_TRUE(SteelManager().GetRefComponentList(source.GetPath()).empty());
    SteelManager().UpdateData();
    EXPECT_TRUE(SteelManager().m_mapSrcRefList.empty()) << "a source without lists is dropped";
}

TEST_F(AppliedCopies, DeletingCopiesSparesEditedEntriesOfTheListNameAndJoinsAnOpenTransaction) {
    CVNM_Steel& source = AddSteelSource("主梁", "主梁");
    // An entry the user named after the list, on another component.
    CVNM_Steel& edited = AddSteelSource("边梁", "主梁");
    const CString sourcePath = source.GetPath();
    ASSERT_TRUE(SteelManager().SetRefComponentList(m_model, sourcePath, {ListOf({"边梁"})}));
    ASSERT_EQ(SteelEntries().size(), 3u);

    ASSERT_TRUE(Db().BeginTransanction("外部"));
    EXPECT_FALSE(SteelManager().SetRefComponentList(m_model, sourcePath, {}));
    EXPECT_EQ(SteelEntries().size(), 3u) << "the deletion waits for the caller's commit";
    EXPECT_TRUE(Db().GetCurCommandList() != nullptr) << "the caller's transaction stays open";
    Db().Commit();
    const std::vector<CVNM_Steel*> entries = SteelEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], &source);
    EXPECT_EQ(entries[1], &edited);
}

TEST_F(AppliedCopies, ATendonSourceGetsACopyAndTheReadersTellSteelFromTendonSources) {
    auto tendon = std::make_unique<CVnTendon>();
    tendon->SetModel(m_model);
    tendon->SetComponent("主梁");
    CVnTendonWan bend;
    bend.SetName("SW1");
    CVnTendonSegment start;
    start.m_strRefLine1 = "左端线";
    start.m_strRefLine2 = "底缘线";
    start.m_dOffset2 = 600;
    CVnTendonSegment end = start;
    end.m_strRefLine1 = "右端线";
    bend.SetSegments({start, end});
    tendon->AddWan(bend, 0);
    CVnTendonItem item;
    item.SetSWName("SW1");
    item.AddLay("PCL", 0, "N1", 1);
    tendon->AddTendon("SW1", {item});
    auto* source = new CVNM_Tendon;
    source->SetName("主梁");
    source->SetTendon(std::move(tendon));
    m_model->m_TendonTable.push_back(source);
    source->SetRelationPointer();

    RefComponentManager& manager = m_model->m_TendonTable.m_TendonRefManager;
    ASSERT_TRUE(manager.SetRefComponentList(m_model, source->GetPath(), {ListOf({"边梁"})}));
    ASSERT_EQ(m_model->m_TendonTable.size(), 2);
    auto* copy = dynamic_cast<CVNM_Tendon*>(m_model->m_TendonTable[1]);
    EXPECT_EQ(copy->GetName(), CString("边梁"));
    EXPECT_EQ(copy->IsReadOnly(), 1);
    ASSERT_EQ(copy->GetTendon()->GetTendon().size(), 1u);
    EXPECT_EQ(copy->GetTendon()->GetTendon()[0]->GetLayout()[0].m_strName, CString("N1"));
    manager.CreateRealTreeNodes(m_model);
    EXPECT_EQ(m_model->m_TendonTable.size(), 2);
    EXPECT_EQ(m_model->m_TendonTable[1], copy);

    RefComList found;
    EXPECT_EQ(manager.GetSteelSrcObjectManager(Db().DirectGetProject(), "边梁", found), nullptr);
    EXPECT_EQ(manager.GetTendonSrcObjectManager(Db().DirectGetProject(), "边梁", found), source);
    EXPECT_EQ(found.GetComponentNames(), std::vector<CString>{"边梁"});
    EXPECT_EQ(manager.GetTendonSrcObjectManager(Db().DirectGetProject(), "主梁", found), nullptr);
    std::vector<CString> names;
    manager.GetAllSrcName(names, "project\\没有");
    EXPECT_EQ(names, std::vector<CString>{"主梁"});
}

TEST_F(AppliedCopies, AStiffenerCopyStandsOnTheListWithoutBarsAndIsDeletedAsACopy) {
    CVNM_Steel& source = AddSteelSource("主梁", "主梁");
    CVnJiaJinLei stiffeners;
    CVnJiaJinLeiItem run;
    run.m_vecLocation = {"JJL0"};
    JJLData row;
    row.m_masterName = NameIDStruc("腹板1", 1);
    run.m_vecJJLData.push_back(row);
    stiffeners.m_vecItem.push_back(run);
    source.AddJiaJinLei(stiffeners);
    RefComList list = ListOf({"边梁"});
    list.m_mapStiffenerReplace["腹板1"] = "腹板2";
    RefComponentManager& manager = m_model->m_SteelTable.m_JiaJinRefManager;
    ASSERT_TRUE(manager.SetRefComponentList(m_model, source.GetPath(), {list}));
    std::vector<CVNM_Steel*> entries = SteelEntries();
    ASSERT_EQ(entries.size(), 2u);
    const CVNM_Steel& copy = *entries[1];
    EXPECT_EQ(copy.GetName(), CString("边梁"));
    EXPECT_EQ(copy.m_bAppliedJiaJin, 1);
    EXPECT_EQ(copy.IsReadOnly(), 0) << "the stiffener copy's bar object stays editable";
    std::vector<CString> components;
    copy.GetSteel()->GetComponentList(components);
    EXPECT_EQ(components, std::vector<CString>{"边梁"});
    EXPECT_TRUE(dynamic_cast<const CVnSteelBar&>(*copy.GetSteel()).GetSteelBarItemList().empty())
        << "the steel manager does not apply the source here";
    ASSERT_NE(copy.FindJiaJinLei(), nullptr);
    EXPECT_EQ(copy.FindJiaJinLei()->m_bReadOnly, 1);
    EXPECT_EQ(copy.FindJiaJinLei()->m_vecItem.at(0).m_vecJJLData.at(0).m_masterName, NameIDStruc("腹板2", 1));
    EXPECT_EQ(copy.FindGuJin(), nullptr);

    EXPECT_FALSE(manager.SetRefComponentList(m_model, source.GetPath(), {}));
    EXPECT_EQ(SteelEntries().size(), 1u);
}

TEST(RefComponentManagerLists, DeleteRenameAndReplacePathWorkOnTheRecordsOnly) {
    RefComponentManager manager;
    RefComList both;
    both.m_vecCompName = {"B", "C"};
    both.m_vecCompPath = {"old\\B", "old\\C"};
    RefComList only;
    only.m_vecCompName = {"C"};
    manager.m_mapSrcRefList["src1"] = {{both, nullptr}, {only, nullptr}};
    manager.m_mapSrcRefList["src2"] = {{only, nullptr}};

    EXPECT_EQ(manager.DeleteCompnent("C"), 1);
    EXPECT_EQ(manager.GetRefComponentList("src1").size(), 1u);
    EXPECT_EQ(manager.GetRefComponentList("src1")[0].GetName(), CString("C"));
    EXPECT_EQ(manager.GetRefComponentList("src2").size(), 1u);
    EXPECT_EQ(manager.DeleteCompnent("X"), 0);

    manager.ReplaceCompnent("C", "D");
    std::vector<CString> names;
    manager.GetApplyedName(names, "src2");
    EXPECT_EQ(names, std::vector<CString>{"D"});

    manager.m_mapSrcRefList["src1"][0].first = both;
    manager.ReplacePath("new", {{"src1", "主梁"}, {"old\\B", "B"}}, {{"n\\1", "主梁"}, {"n\\2", "B"}});
    ASSERT_EQ(manager.m_mapSrcRefList.count("n\\1"), 1u);
    EXPECT_EQ(manager.m_mapSrcRefList.count("src2"), 1u) << "an untranslated path stays";
    EXPECT_EQ(manager.GetRefComponentList("n\\1")[0].GetComponentPaths(), (std::vector<CString>{"n\\2", "old\\C"}));

    manager.SetStretchBatchMap({{"B-C", {{"N1", "第二批"}}}});
    EXPECT_EQ(manager.GetRefComponentList("n\\1")[0].m_mapLayoutReplace.at("N1"), CString("第二批"));
}

TEST(RefComponentManagerLists, TheStoredFormKeepsListsAndRecreatesCachedObjectsByTheirTag) {
    RefComponentManager stored;
    stored.m_strTextA = "甲";
    RefComList list;
    list.m_vecCompName = {"B"};
    auto* cached = new CVnTendon;
    cached->SetReadOnly(1);
    stored.m_mapSrcRefList["src"] = {{list, cached}, {list, nullptr}};
    const auto bytes = StoreBytes([&](CArchive& ar) { stored.Serialize(ar); });
    RefComponentManager read;
    LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(read.m_strTextA, CString("甲"));
    ASSERT_EQ(read.m_mapSrcRefList.at("src").size(), 2u);
    const auto* tendon = dynamic_cast<CVnTendon*>(read.m_mapSrcRefList.at("src")[0].second);
    ASSERT_NE(tendon, nullptr);
    EXPECT_EQ(tendon->IsReadOnly(), 1);
    EXPECT_EQ(read.m_mapSrcRefList.at("src")[1].second, nullptr);
    EXPECT_EQ(read.GetRefComponentList("src")[0].GetComponentNames(), std::vector<CString>{"B"});
    EXPECT_EQ(CreateSteelByClassTag("NULL"), nullptr);
    EXPECT_EQ(CreateSteelByClassTag("CVnGuJin"), nullptr);
}

}  // namespace
