// The steel entry and the steel table on the fixture girders: finders over
// chained components, checks, installation, names, weights and rib ids.
#include <gtest/gtest.h>

#include <memory>

#include "modelkeeper/DesignCodeTestSupport.h"
#include "modelkeeper/ProjectTestSupport.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/steel/table/CVNM_Steel.h"
#include "modelkeeper/steel/table/CVNM_SteelTable.h"
#include "modelkeeper/steel/bars/CVnSteelBar.h"
#include "modelkeeper/steel/bars/CVnSteelBarItem.h"
#include "platform/hostlink/HostLink.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/ByteBuilder.h"
#include "support/CapturingSink.h"
#include "support/models/ModelMaterials.h"
#include "support/models/SteelGirder.h"

namespace {

constexpr const char* kCheckCode =
    "[规范]\nName=试验规范\nCalType=5\n[构件验算类型]\nName,CompType,StrengthType\n钢筋混凝土构件,2,\n";

// "主梁" and "边梁" of check type 钢筋混凝土构件 under a design code that
// lets them take bars; bar material HRB400 (id 9, unit weight 78.5).
class SteelTableOnGirders : public ::testing::Test {
protected:
    SteelTableOnGirders() : m_code(ParseCode(kCheckCode)), m_scope(m_code.get()) {}

    void SetUp() override {
        steel_girder::AddChainedGirders(m_model);
        for (int position = 0; position < m_model.m_ComponentTable.size(); ++position) {
            auto* entry = dynamic_cast<CVNM_Component*>(m_model.m_ComponentTable[position]);
            dynamic_cast<CVND_CurveComponent&>(*entry->GetComponent()).m_General.m_strCheckType = "钢筋混凝土构件";
        }
        model_materials::AddMaterial(m_model, "HRB400", 9, VND_MAT_BAR, 200000);
        m_model.m_Material.GetMaterials().back()->m_fGama = 78.5;
    }

    CVNM_Steel& AddEntry(const char* name, std::vector<CString> components) {
        auto* entry = new CVNM_Steel;
        entry->SetName(name);
        auto bars = std::make_unique<CVnSteelBar>();
        bars->SetModel(&m_model);
        bars->SetComponentList(components);
        bars->GetCurComponentInfo().UpdateFrameRefLines(&m_model);
        entry->SetSteel(std::move(bars));
        m_model.m_SteelTable.push_back(entry);
        entry->SetRelationPointer();
        return *entry;
    }

    // Five bars Ø25 along 主梁 from 50 to 29950, 60 above the bottom.
    static CVnSteelBarItem BottomBars() {
        CVnSteelBarItem item;
        item.SetName("ZJ0");
        item.m_dDiameter = 25;
        item.m_mat = NameIDStruc("HRB400", 9);
        item.m_line.AddPoint(50, 60, "左端线", "底缘线", 0);
        item.m_line.AddPoint(-50, 60, "右端线", "底缘线", 0);
        item.AddLay("PHB", -100, CString(), 5);
        return item;
    }

    CapturingSink m_sink;
    std::unique_ptr<CGuiFanP0> m_code;
    DesignCodeScope m_scope;
    CVNM_SynModel m_model;
};

TEST_F(SteelTableOnGirders, StirrupsOfAChainAreSlicedPerComponent) {
    CVNM_Steel& entry = AddEntry("主梁-边梁", {"主梁", "边梁"});
    CVnGuJin stirrups;
    CVnGuJinItem item;
    item.m_dStartPos = 25000, item.m_dSpacing = 2000, item.m_nCount = 5;
    item.m_Material = NameIDStruc("HRB400", 9);
    stirrups.m_vecItem = {item};
    entry.AddGuJin(stirrups);

    std::vector<CVnGuJin> found;
    ASSERT_EQ(m_model.m_SteelTable.FindGuJin("边梁", found), 1);
    ASSERT_EQ(found.size(), 1u);
    ASSERT_EQ(found[0].m_vecItem.size(), 1u);
    EXPECT_EQ(found[0].m_vecItem[0].m_dStartPos, 1000) << "31,000 and 33,000 less 30,000";
    EXPECT_EQ(found[0].m_vecItem[0].m_nCount, 2);
    ASSERT_EQ(m_model.m_SteelTable.FindGuJin("主梁", found), 1);
    EXPECT_EQ(found[0].m_vecItem[0].m_dStartPos, 25000);
    EXPECT_EQ(found[0].m_vecItem[0].m_nCount, 3);
    EXPECT_EQ(m_model.m_SteelTable.FindGuJin("墩", found), 0);

    // The sub-section filter counts an empty name as the main section.
    const std::set<CString> side = {"加固层"};
    EXPECT_EQ(m_model.m_SteelTable.FindGuJin("主梁", found, &side), 1);
    EXPECT_TRUE(found[0].m_vecItem.empty());
    const std::set<CString> main = {"主截面"};
    m_model.m_SteelTable.FindGuJin("主梁", found, &main);
    EXPECT_EQ(found[0].m_vecItem.size(), 1u);

    // An ordinary stirrup on a circular section is reported.
    entry.m_pGuJin->m_vecItem[0].m_vecLocation = {"GJ1"};
    entry.GetSteel()->GetCurComponentInfo().m_bCircleSection = 1;
    const auto before = m_sink.Messages().size();
    entry.DataCheck(0);
    ASSERT_EQ(m_sink.Messages().size(), before + 1);
    EXPECT_EQ(m_sink.Messages().back().messageType, hostlink::kMessageError);
    EXPECT_EQ(m_sink.Messages().back().text, CString("构件<主梁-边梁>的箍筋<GJ1>的类型有误，圆形截面布置了<普通箍筋>"));
}

TEST_F(SteelTableOnGirders, InstallingPutsTheRecordsAndCheckingReportsComponentsWithoutSteel) {
    CVNM_Steel& entry = AddEntry("主梁", {"主梁"});
    dynamic_cast<CVnSteelBar&>(*entry.GetSteel()).AddBarItem(BottomBars());
    m_model.m_SteelTable.InstallAllSteels(1);
    std::vector<CVND_CompElement*> elements;
    entry.GetSteel()->GetCurComponentInfo().GetElementList(&m_model, elements);
    ASSERT_EQ(elements.size(), 10u);
    const CVND_SubSection& middle = *elements[5]->GetSectionInst(1)->m_vecSubSection.at(0);
    ASSERT_EQ(middle.m_ThroughtSteels.size(), 1u) << "one record for the five bars of the lay";
    EXPECT_EQ(middle.m_ThroughtSteels[0].m_dDiameter, 25);
    EXPECT_NEAR(middle.m_ThroughtSteels[0].m_dBarPos, 15000 - 50, 1e-6);
    EXPECT_EQ(m_sink.Messages().back().text, CString("    钢筋预处理结束。"));
    EXPECT_EQ(m_sink.Messages().back().messageType, hostlink::kMessageInformation);

    // Weight: 5 × 29.9 m × π × 0.0125² m² × 78.5 = 5.7608.
    EXPECT_NEAR(m_model.m_SteelTable.GetSteelWeight("HRB400"), 5.7608, 1e-4);
    const auto before = m_sink.Messages().size();
    EXPECT_EQ(m_model.m_SteelTable.GetSteelWeight("HRB999"), 0) << "a missing material weighs nothing";
    EXPECT_EQ(m_sink.Messages().size(), before + 1);
    EXPECT_EQ(m_sink.Messages().back().messageType, hostlink::kMessageWarning);

    std::vector<CString> missing;
    m_model.m_SteelTable.Check(missing, 0);
    EXPECT_EQ(missing, std::vector<CString>{"边梁"});
    int reports = 0;
    for (const auto& message : m_sink.Messages())
        if (message.text == CString("构件[边梁]没有输入钢筋数据")) {
            ++reports;
            EXPECT_EQ(message.messageType, hostlink::kMessageDataError);
        }
    EXPECT_EQ(reports, 1);

    // Clearing the bar records empties every sub-section.
    CVNM_SteelTable::ClearSectionInstSteels(&m_model, 0);
    EXPECT_TRUE(middle.m_ThroughtSteels.empty());
}

TEST_F(SteelTableOnGirders, AnEntryWhoseComponentIsGoneIsNamedInvalidAndInstallsNothing) {
    CVNM_Steel& entry = AddEntry("主梁", {"主梁"});
    dynamic_cast<CVnSteelBar&>(*entry.GetSteel()).AddBarItem(BottomBars());
    m_model.m_ComponentTable.erase(0);
    m_model.m_SteelTable.InstallAllSteels(1);
    EXPECT_EQ(entry.m_bInvalid, 1);
    EXPECT_EQ(entry.GetName(), CString("主梁[失效]"));
    std::vector<CVnSteelBar*> bars;
    m_model.m_SteelTable.GetAllVnSteelBar(bars);
    EXPECT_TRUE(bars.empty());
}

TEST_F(SteelTableOnGirders, SameNamedEntriesAreDroppedOnlyWhenTheyRepeatTheData) {
    AddEntry("主梁", {"主梁"});
    AddEntry("主梁", {"主梁"});
    CVNM_Steel& different = AddEntry("主梁", {"主梁"});
    dynamic_cast<CVnSteelBar&>(*different.GetSteel()).AddBarItem(BottomBars());
    m_model.m_SteelTable.RepairData(CString(), CString());
    ASSERT_EQ(m_model.m_SteelTable.size(), 2);
    EXPECT_EQ(m_model.m_SteelTable[1], &different);
    int warnings = 0;
    for (const auto& message : m_sink.Messages())
        if (message.text.Find("钢筋数据") >= 0 && message.messageType == hostlink::kMessageWarning) ++warnings;
    EXPECT_EQ(warnings, 2) << "one for the repeat, one for the kept namesake";
}

TEST(SteelTable, RibIdsAreNumberedOnAndAFirstVersionHasNoStiffenerManager) {
    CVNM_SteelTable table;
    CVn_Rib rib;
    rib.m_typeName = NameIDStruc("U1", 3);
    std::vector<CVn_Rib> ribs = {rib, CVn_Rib(), CVn_Rib()};
    table.SetRibVec(ribs);
    ASSERT_EQ(table.m_vecRib.size(), 3u);
    EXPECT_EQ(table.m_vecRib[0].m_typeName.m_nID, 3u);
    EXPECT_EQ(table.m_vecRib[1].m_typeName.m_nID, 4u);
    EXPECT_EQ(table.m_vecRib[2].m_typeName.m_nID, 5u);
    EXPECT_EQ(table.GenIDNext(), 6u);

    table.m_JiaJinRefManager.m_strTextA = "旧";
    const Bytes whole = StoreBytes([&](CArchive& ar) { table.Serialize(ar); });
    CVNM_SteelTable back;
    EXPECT_EQ(LoadBytes(whole, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_EQ(back.m_vecRib.size(), 3u);
    EXPECT_EQ(back.m_JiaJinRefManager.m_strTextA, CString("旧"));
    EXPECT_EQ(back.GenIDNext(), 6u) << "after the loaded ribs";

    // The table part of an empty table, then version 1: the steel manager
    // and no ribs.
    const Bytes empty = StoreBytes([](CArchive& ar) { CVNMTableObject().Serialize(ar); });
    const Bytes manager = ByteBuilder().Int32(1).Text("").Text("").Int32(0).bytes();
    Bytes first = empty + ByteBuilder().Int32(1).bytes() + manager + ByteBuilder().Int32(0).bytes();
    EXPECT_EQ(LoadBytes(first, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_TRUE(back.m_JiaJinRefManager.m_strTextA.IsEmpty());
    EXPECT_TRUE(back.m_vecRib.empty());
}

TEST(SteelEntry, StoredFormsKeepTheSetsAndABarCacheWithoutBarsIsReadThrough) {
    CVNM_Steel entry;
    entry.SetName("主梁");
    entry.m_strAttachText = "附";
    entry.SetSteel(std::make_unique<CVnSteelBar>());
    CVnKangJian connectors;
    connectors.m_vecItem.resize(2);
    entry.AddKangJian(connectors);
    CVnSteelRatio ratio;
    ratio.m_strRefLine = "左端线", ratio.m_dOffset = 100, ratio.m_dRatio = 0.02;
    entry.m_vecSteelRatio = {ratio};
    entry.m_bAppliedJiaJin = 1;
    CVNM_Steel back = CVNM_Steel();
    const Bytes bytes = StoreBytes([&](CArchive& ar) { entry.Serialize(ar); });
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_EQ(back.GetName(), CString("主梁"));
    EXPECT_EQ(back.m_strAttachText, CString("附"));
    ASSERT_NE(back.FindKangJian(), nullptr);
    EXPECT_EQ(back.FindKangJian()->m_vecItem.size(), 2u);
    EXPECT_EQ(back.FindGuJin(), nullptr);
    EXPECT_EQ(back.m_bAppliedJiaJin, 1);
    ASSERT_EQ(back.m_vecSteelRatio.size(), 1u);
    EXPECT_EQ(back.m_vecSteelRatio[0].m_dRatio, 0.02);

    // A cache that holds bars, read by an entry without a bar object: the
    // tree maps behind it still arrive.
    entry.m_mapTreeNodePath = {{"G1", "组\\视图"}};
    const Bytes cache = StoreBytes([&](CArchive& ar) { entry.SerializeCacheData(ar); });
    CVNM_Steel bare;
    EXPECT_EQ(LoadBytes(cache, [&](CArchive& ar) { bare.SerializeCacheData(ar); }), 0u);
    EXPECT_EQ(bare.m_mapTreeNodePath, entry.m_mapTreeNodePath);

    // Versions nobody wrote cannot be read on.
    const Bytes header = StoreBytes([](CArchive& ar) { CVNMObject().Serialize(ar); });
    EXPECT_TRUE(RaisesArchiveError(header + ByteBuilder().Int32(5).bytes(),
                                   [&](CArchive& ar) { CVNM_Steel().Serialize(ar); }));
}

TEST(SteelEntry, ADeletedComponentInvalidatesOnlyTheEntriesThatHoldIt) {
    CapturingSink sink;
    CVNDataBase& db = *GetWorkingDataBase();
    ASSERT_EQ(db.NewFile("D:\\桥\\删除.vnr", "", ""), 1);
    AddModels(db, {"桥"});
    auto* model = static_cast<CVNM_SynModel*>(db.DirectGetProject()->GetModelTable()[0]);
    std::vector<CVNM_Steel*> entries;
    for (const char* name : {"A", "B"}) {
        auto* entry = new CVNM_Steel;
        entry->SetName(name);
        auto bars = std::make_unique<CVnSteelBar>();
        bars->SetComponentList({name});
        entry->SetSteel(std::move(bars));
        model->m_SteelTable.push_back(entry);
        entries.push_back(entry);
    }
    CVNM_Component deleted;
    deleted.SetName("A");
    deleted.SetModifiedFlag(3);
    for (CVNM_Steel* entry : entries) EXPECT_EQ(entry->IsRelationObject(&deleted), 0);
    EXPECT_EQ(entries[0]->m_bInvalid, 1);
    EXPECT_EQ(entries[1]->m_bInvalid, 0) << "B does not hold A";

    // Added again, A makes its entry valid and marks its reference data
    // for renewal; B's entry is not related.
    CVNM_Component added;
    added.SetName("A");
    added.SetModifiedFlag(2);
    for (CVNM_Steel* entry : entries) entry->GetSteel()->SetRefDataDirty(0);
    EXPECT_EQ(entries[0]->IsRelationObject(&added), 1);
    EXPECT_EQ(entries[0]->m_bInvalid, 0);
    EXPECT_EQ(entries[0]->GetSteel()->IsRefDataDirty(), 1);
    EXPECT_EQ(entries[1]->IsRelationObject(&added), 0);
    EXPECT_EQ(entries[1]->GetSteel()->IsRefDataDirty(), 0);
}

}  // namespace

// A table read from a file with ids up to 9 must not make the numbering of a
// table built in memory start past its own ids, nor let it reuse one.
TEST(SteelTable, NewRibIdsFollowTheTableItselfNotAnotherTable) {
    CVNM_SteelTable loaded;
    CVn_Rib high;
    high.m_typeName = NameIDStruc("U9", 9);
    loaded.SetRibVec({high});
    const Bytes stored = StoreBytes([&](CArchive& ar) { loaded.Serialize(ar); });
    CVNM_SteelTable reopened;
    ASSERT_EQ(LoadBytes(stored, [&](CArchive& ar) { reopened.Serialize(ar); }), 0u);

    CVNM_SteelTable inMemory;
    std::vector<CVn_Rib> ribs(3);
    for (unsigned id = 1; id <= 3; ++id) ribs[id - 1].m_typeName = NameIDStruc("R", id);
    inMemory.m_vecRib = ribs;
    EXPECT_EQ(inMemory.GenIDNext(), 4u);
    inMemory.SetRibVec(std::vector<CVn_Rib>{ribs[0], ribs[1], ribs[2], CVn_Rib()});
    EXPECT_EQ(inMemory.m_vecRib[3].m_typeName.m_nID, 4u);
    EXPECT_EQ(CVNM_SteelTable().GenIDNext(), 1u) << "an empty table starts at 1";
}
