// The construction-stage tables: their stored forms, copies and look-ups,
// the update of an edited defined stage, and the working table in the
// project's cache file.
#include <filesystem>

#include <gtest/gtest.h>

#include "modelkeeper/ProjectTestSupport.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/stage/table/CVNM_ConstructStage.h"
#include "modelkeeper/stage/table/CVNM_ConstructStageTable.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/CapturingSink.h"
#include "support/bytes/FileBytes.h"
#include "support/TempFolder.h"
#include "support/bytes/StoredForms.h"

namespace {

CVNM_ConstructStage* StageTableAddEntry(CVNM_ConstructStageTable& table, const char* name) {
    auto* stage = new CVNM_ConstructStage;
    stage->SetName(name);
    table.push_back(stage);
    return stage;
}

// A table of two stages with a cable force for stage index 1 and a cycle
// dialog of one tab.
void StageTableFill(CVNM_ConstructStageTable& table) {
    StageTableAddEntry(table, "一期")->GetVNDConstructStage().m_General.m_nDurationDay = 7;
    StageTableAddEntry(table, "二期");
    CVND_CableForceItem item;
    item.m_strGroup = "索";
    item.m_dForce = 1200;
    table.m_CableForce.m_mapCableForce[1].AddItem(item);
    table.m_CycleDlg.m_strText1 = "循环";
    table.m_CycleDlg.m_nValue = 3;
    table.m_CycleDlg.m_vecTab.emplace_back().m_strText2 = "节段";
    table.m_CycleDlg.m_vecTab.back().m_nValue = 4;
}

Bytes StageTableBytes(CVNM_ConstructStageTable& table) {
    return StoreBytes([&](CArchive& ar) { table.Serialize(ar); });
}

CVND_Support StageTableSupport(unsigned number, const char* name) {
    CVND_Support support;
    support.set_id(number);
    support.m_strName = name;
    return support;
}

CVND_ForcedDisplace StageTableDisplaceOn(unsigned number, const char* support) {
    CVND_ForcedDisplace displace;
    displace.m_strName = "沉降";
    displace.set_support_id(number);
    displace.m_strSupportName = support;
    return displace;
}

}  // namespace

TEST(ConstructStageTable, ATableRoundTripsWithItsChildrenAndCycleDialog) {
    CVNM_ConstructStageTable table;
    StageTableFill(table);
    CVNM_ConstructStageTable back;
    EXPECT_EQ(LoadBytes(StageTableBytes(table), [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back.GetConstructStage("一期")->GetVNDConstructStage().m_General.m_nDurationDay, 7);
    EXPECT_EQ(back.m_CableForce.m_mapCableForce.at(1).GetForce("索", ""), 1200);
    EXPECT_EQ(back.m_CycleDlg.m_strText1, CString("循环"));
    EXPECT_EQ(back.m_CycleDlg.m_nValue, 3);
    ASSERT_EQ(back.m_CycleDlg.m_vecTab.size(), 1u);
    EXPECT_EQ(back.m_CycleDlg.m_vecTab[0].m_strText2, CString("节段"));
    EXPECT_EQ(back.m_CycleDlg.m_vecTab[0].m_nValue, 4);
    EXPECT_EQ(back.m_Setting.GetParent(), &back);
    EXPECT_EQ(back.GetChlid("m_CableForce"), &back.m_CableForce);
}

TEST(ConstructStageTable, AVersionOneTableKeepsTheCycleDialogAndUnknownVersionsFail) {
    CVNM_ConstructStageTable table;
    const Bytes empty = StageTableBytes(table);
    // The table's version follows the base table's part; the default cycle
    // dialog ends the archive with its version, four empty texts, its number
    // and its tab count.
    constexpr size_t CycleDialogBytes = 4 + 4 * 1 + 4 + 4;
    const Bytes header = StoreBytes([&](CArchive& ar) { table.CVNMTableObject::Serialize(ar); });
    ASSERT_EQ(empty.substr(header.size(), 4), ByteBuilder().Int32(2).bytes());
    Bytes versionOne = empty.substr(0, empty.size() - CycleDialogBytes);
    versionOne.replace(header.size(), 4, ByteBuilder().Int32(1).bytes());

    CVNM_ConstructStageTable back;
    back.m_CycleDlg.m_strText1 = "保留";
    back.m_CycleDlg.m_vecTab.resize(2);
    EXPECT_EQ(LoadBytes(versionOne, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_EQ(back.m_CycleDlg.m_strText1, CString("保留"));
    EXPECT_EQ(back.m_CycleDlg.m_vecTab.size(), 2u);

    for (int version : {0, 3}) {
        Bytes unknown = empty;
        unknown.replace(header.size(), 4, ByteBuilder().Int32(version).bytes());
        EXPECT_TRUE(RaisesArchiveError(unknown, [](CArchive& ar) { CVNM_ConstructStageTable().Serialize(ar); }))
            << version;
    }
}

TEST(ConstructStageTable, CycleRecordsReadTheirVersionsAndRefuseOthers) {
    const Bytes tabOne = ByteBuilder().Int32(1).Text("a").Text("b").Text("").Text("").Text("").Text("").bytes();
    CVND_ConsStageCycleTab tab;
    EXPECT_EQ(LoadBytes(tabOne, [&](CArchive& ar) { tab.Serialize(ar); }), 0u);
    EXPECT_EQ(tab.m_nValue, 1);
    EXPECT_EQ(tab.m_strText2, CString("b"));
    const Bytes tabThree = ByteBuilder().Int32(3).bytes();
    EXPECT_TRUE(RaisesArchiveError(tabThree, [](CArchive& ar) { CVND_ConsStageCycleTab().Serialize(ar); }));
    const Bytes dialogTwo = ByteBuilder().Int32(2).bytes();
    EXPECT_TRUE(RaisesArchiveError(dialogTwo, [](CArchive& ar) { CVND_ConsStageCycleDlg().Serialize(ar); }));
    // The tab count was not limited: a damaged one now fails the load.
    const Bytes hugeCount =
        ByteBuilder().Int32(1).Text("").Text("").Text("").Text("").Int32(0).Int32(2000000).bytes();
    EXPECT_TRUE(RaisesArchiveError(hugeCount, [](CArchive& ar) { CVND_ConsStageCycleDlg().Serialize(ar); }));

    CVND_ConsStageCycleTab blank;
    blank.m_strText1 = "  ";
    blank.m_strText6 = "\t";
    blank.m_nValue = 9;
    EXPECT_TRUE(blank.IsEmpty());
    blank.m_strText4 = " x ";
    EXPECT_FALSE(blank.IsEmpty());
}

TEST(ConstructStageTable, CopyTakesStagesAndChildrenButNotTheCycleDialog) {
    CVNM_ConstructStageTable table;
    StageTableFill(table);
    CVNM_ConstructStageTable copy;
    copy.Copy(table);
    ASSERT_EQ(copy.size(), 2);
    EXPECT_EQ(copy.GetConstructStageAt(1)->GetName(), CString("二期"));
    EXPECT_EQ(copy.m_CableForce.m_mapCableForce.size(), 1u);
    EXPECT_TRUE(copy.m_CycleDlg.m_strText1.IsEmpty());
    EXPECT_TRUE(copy.m_CycleDlg.m_vecTab.empty());
}

TEST(ConstructStageTable, StagesAreFoundByExactName) {
    CVNM_ConstructStageTable table;
    StageTableFill(table);
    EXPECT_EQ(table.GetConstructStage("二期"), table.GetConstructStageAt(1));
    EXPECT_EQ(table.GetConstructStage("三期"), nullptr);
    EXPECT_EQ(table.GetConstructStage(""), nullptr);
    StageTableAddEntry(table, "");
    EXPECT_EQ(table.GetConstructStage(""), table.GetConstructStageAt(2));
    EXPECT_EQ(table.GetConstructStageAt(3), nullptr);
    EXPECT_EQ(table.GetConstructStageAt(-1), nullptr);
}

TEST(ConstructStageTable, AnUnknownEntryVersionFailsTheLoad) {
    CVNM_ConstructStage stage;
    Bytes bytes = StoreBytes([&](CArchive& ar) { stage.Serialize(ar); });
    const Bytes header = StoreBytes([&](CArchive& ar) { stage.CVNMObject::Serialize(ar); });
    bytes.replace(header.size(), 4, ByteBuilder().Int32(2).bytes());
    EXPECT_TRUE(RaisesArchiveError(bytes, [](CArchive& ar) { CVNM_ConstructStage().Serialize(ar); }));
}

class ConstructStageProjectTest : public ::testing::Test {
protected:
    ConstructStageProjectTest() { Db().Clear(); }
    ~ConstructStageProjectTest() override { Db().Clear(); }
    static CVNDataBase& Db() { return *GetWorkingDataBase(); }
    static CVNM_SynModel* Model() { return Db().DirectGetProject()->GetModelByName("主桥"); }
    CString Path(const char* name) const { return InFolder(m_folder.path(), name); }

    // A project of one model with defined stage S1 (support 5 "A" with a
    // forced displacement on it) and its working copy, saved.
    void SaveProject() {
        ASSERT_EQ(Db().NewFile(Path("工程.vnr"), CString(), CString()), 1);
        CVNM_SynModel* model = NewInitModel("主桥");
        CVND_ConstructStage& defined = StageTableAddEntry(model->m_ConsStageDefineTable, "S1")->GetVNDConstructStage();
        defined.m_vecSupportConstrian = {StageTableSupport(5, "A"), StageTableSupport(6, "C")};
        defined.m_vecForcedDisplace = {StageTableDisplaceOn(5, "A"), StageTableDisplaceOn(6, "C")};
        StageTableAddEntry(model->m_ConsStageTable, "S1");
        Db().BeginTransanction("添加模型");
        Db().TransAddObject(model, kModelTablePath, -1, 0, nullptr);
        Db().Commit();
        Model()->UpdateConsStageData(0);
        ASSERT_EQ(Db().SaveFile(Path("工程.vnr"), false, false), 1);
    }

    CapturingSink m_sink;
    TempFolder m_folder;
};

TEST_F(ConstructStageProjectTest, ARenamedSupportTakesItsDisplacementsIntoTheWorkingStage) {
    SaveProject();
    CVNM_ConstructStage* defined = Model()->m_ConsStageDefineTable.GetConstructStage("S1");
    ASSERT_NE(defined, nullptr);
    auto* edited = new CVNM_ConstructStage;
    edited->Copy(*defined);
    edited->GetVNDConstructStage().m_vecSupportConstrian[0].m_strName = "B";
    ASSERT_TRUE(Db().BeginTransanction("修改施工阶段"));
    ASSERT_TRUE(Db().TransUpdateObject(edited, defined->GetPath(), 0, nullptr));
    Db().Commit();

    const CVND_ConstructStage& stage = defined->GetVNDConstructStage();
    EXPECT_EQ(stage.m_vecForcedDisplace[0].getSupportName(), CString("B"));
    EXPECT_EQ(stage.m_vecForcedDisplace[1].getSupportName(), CString("C"));
    const CVNM_ConstructStage* working = Model()->m_ConsStageTable.GetConstructStageAt(0);
    ASSERT_NE(working, nullptr);
    EXPECT_EQ(working->m_strDefinePath, defined->GetPath());
    EXPECT_EQ(working->GetVNDConstructStage().m_vecForcedDisplace[0].getSupportName(), CString("B"));
    stored_forms::ExpectSameStoredForms(stage, working->GetVNDConstructStage());
    EXPECT_EQ(working->GetConsStageDefine(), defined);
}

TEST_F(ConstructStageProjectTest, TheWorkingTableComesBackWithTheCacheOnly) {
    SaveProject();
    const CString definePath = Model()->m_ConsStageTable.GetConstructStageAt(0)->m_strDefinePath;
    ASSERT_FALSE(definePath.IsEmpty());
    Db().Clear();
    ASSERT_EQ(Db().OpenFile(Path("工程.vnr")), 1);
    ASSERT_EQ(Model()->m_ConsStageTable.size(), 1);
    const CVNM_ConstructStage* working = Model()->m_ConsStageTable.GetConstructStageAt(0);
    EXPECT_EQ(working->m_strDefinePath, definePath);
    EXPECT_EQ(working->GetVNDConstructStage().m_vecSupportConstrian.size(), 2u);
    const CVNM_ConstructStage* defined = Model()->m_ConsStageDefineTable.GetConstructStage("S1");
    ASSERT_NE(defined, nullptr);
    EXPECT_EQ(defined->GetVNDConstructStage().m_vecSupportConstrian.at(0).m_strName, CString("A"));

    Db().Clear();
    std::filesystem::remove(codepage::ToFsPath(Path("工程.cache")));
    ASSERT_EQ(Db().OpenFile(Path("工程.vnr")), 1);
    EXPECT_TRUE(Model()->m_ConsStageTable.empty());
    EXPECT_EQ(Model()->m_ConsStageDefineTable.size(), 1);
}

TEST_F(ConstructStageProjectTest, AStageTableOfAnUnknownLayoutFailsTheOpenAndKeepsTheOpenProject) {
    SaveProject();
    Model()->m_ConsStageDefineTable.m_CycleDlg.m_strText1 = "循环标记";
    ASSERT_EQ(Db().SaveFile(Path("坏.vnr"), false, false), 1);
    std::string bytes = ReadBytes(codepage::ToFsPath(Path("坏.vnr")));
    const Bytes marked = ByteBuilder().Int32(1).Text("循环标记").bytes();
    const size_t at = bytes.find(marked);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, 4, ByteBuilder().Int32(2).bytes());
    WriteBytes(codepage::ToFsPath(Path("坏.vnr")), bytes);
    std::filesystem::remove(codepage::ToFsPath(Path("坏.cache")));

    ASSERT_EQ(Db().OpenFile(Path("工程.vnr")), 1);
    EXPECT_EQ(Db().OpenFile(Path("坏.vnr")), 0);
    EXPECT_EQ(Db().GetFullPath(), Path("工程.vnr"));
    ASSERT_NE(Model(), nullptr);
    EXPECT_EQ(Model()->m_ConsStageDefineTable.size(), 1);
}
