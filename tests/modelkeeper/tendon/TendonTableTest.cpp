// The tendon entry and the tendon table on the chained fixture girders
// ("主梁" then "边梁", 30,000 each) of a prestressed check type: the
// installation of every entry, the check, the query rows and weights, the
// calculated copy, the stored forms and the adjust-state file.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

#include "modelkeeper/ProjectTestSupport.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/tendon/CVNM_Tendon.h"
#include "modelkeeper/tendon/CVNM_TendonTable.h"
#include "platform/afx/CException.h"
#include "platform/hostlink/application_interface.h"
#include "platform/hostlink/vn_global_parameters.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/ArchiveErrors.h"
#include "support/bytes/ByteBuilder.h"
#include "support/CapturingSink.h"
#include "support/CodeLibraryScope.h"
#include "support/models/ModelMaterials.h"
#include "support/models/SteelGirder.h"
#include "support/TempFolder.h"

namespace {

// Strand "钢绞线" of 140 mm² and unit weight 78.5; "全预应力混凝土构件" is
// of component type 3, which takes tendons and must have them.
const char* const kTableTestCode =
    "[规范]\nName=钢束表规范\nCalType=5\nBendDetectPercent=1\n"
    "[预应力钢筋]\nName,Kind,fpk,Area,Diameter,E,Gamma\n钢绞线,1,1860,140,15.2,195000,78.5\n"
    "[构件验算类型]\nName,CompType,StrengthType\n全预应力混凝土构件,3,\n";

CVnTendonSegment TableTestPoint(const char* across, double x, double y) {
    CVnTendonSegment segment;
    segment.m_strRefLine1 = across;
    segment.m_dOffset1 = x;
    segment.m_strRefLine2 = "底缘线";
    segment.m_dOffset2 = y;
    return segment;
}

class TendonTableOnGirders : public ::testing::Test {
protected:
    void SetUp() override {
        steel_girder::AddChainedGirders(m_model);
        for (int position = 0; position < m_model.m_ComponentTable.size(); ++position) {
            auto* entry = dynamic_cast<CVNM_Component*>(m_model.m_ComponentTable[position]);
            dynamic_cast<CVND_CurveComponent&>(*entry->GetComponent()).m_General.m_strCheckType = "全预应力混凝土构件";
        }
        model_materials::AddMaterial(m_model, "钢绞线", 40, VND_MAT_PRESTRESS, 195000, "钢绞线");
        CVND_TendonMaterial material;
        material.set_id("15-7", 7);
        material.m_MatRef = NameIDStruc("钢绞线", 40);
        material.m_nStrandNum = 7;
        m_model.m_TendonMaterial.m_vecMaterial.push_back(material);
        m_model.m_SynModelGeneral.m_General.m_strCurCode = "钢束表规范";
        m_model.m_SynModelGeneral.m_General.m_bPreStress = 1;
    }

    // The entry of 主梁 with SW1 from (0, 600) down to (15000, 150) and up
    // to (30000, 600), and its item of N1 and N2.
    CVNM_Tendon& AddMainEntry(const char* material = "15-7") {
        auto tendon = std::make_unique<CVnTendon>();
        tendon->SetModel(&m_model);
        tendon->SetComponent("主梁");
        CVnTendonWan bend;
        bend.SetName("SW1");
        bend.SetSegments({TableTestPoint("左端线", 0, 600), TableTestPoint("左端线", 15000, 150),
                          TableTestPoint("右端线", 0, 600)});
        bend.SetTensionEnd(2);
        bend.SetMaterial(NameIDStruc(material, 7));
        tendon->AddWan(bend, 0);
        CVnTendonItem item;
        item.SetSWName("SW1");
        item.SetMatName(material);
        item.SetStretchBatchName("B1");
        item.UpdateCacheData();
        item.AddLay("PCL", -150, "N1", 1);
        item.AddLay("PCL", 150, "N2", 1);
        tendon->AddTendon("SW1", {item});
        auto* entry = new CVNM_Tendon;
        entry->SetName("主梁");
        entry->SetTendon(std::move(tendon));
        m_model.m_TendonTable.push_back(entry);
        return *entry;
    }

    CapturingSink m_sink;
    CodeLibraryScope m_codes{{kTableTestCode}};
    CVNM_SynModel m_model;
};

TEST_F(TendonTableOnGirders, InstallingEveryEntryEndsWithItsMessageUnlessStopped) {
    CVNM_Tendon& entry = AddMainEntry();
    m_model.m_TendonTable.InstallAllTendons(1);
    std::vector<unsigned> ids;
    entry.GetTendon()->GetTendonIDList(ids);
    EXPECT_EQ(ids, (std::vector<unsigned>{1, 2})) << "numbered afresh for the model";
    EXPECT_EQ(entry.GetTendon()->GetCurComponentInfo().m_vecInstallID, ids);
    ASSERT_FALSE(m_sink.Texts(3).empty());
    EXPECT_EQ(m_sink.Texts(3).back(), CString("    钢束预处理结束。"));

    m_sink.Clear();
    vn_global_parameters::request_stop_calculate();
    m_model.m_TendonTable.InstallAllTendons(1);
    vn_global_parameters::clear_stop_calculate();
    EXPECT_FALSE(m_sink.Contains(3, "    钢束预处理结束。"));
}

TEST_F(TendonTableOnGirders, AnEntryWhoseComponentIsGoneLosesItsResultsAndIsLeftOutOfTheQueries) {
    CVNM_Tendon& entry = AddMainEntry();
    m_model.m_TendonTable.InstallAllTendons(1);
    m_model.m_ComponentTable.erase(0);
    m_model.m_TendonTable.InstallAllTendons(1);
    EXPECT_EQ(entry.m_bInvalid, 1);
    EXPECT_EQ(entry.GetName(), CString("主梁[失效]"));
    std::vector<unsigned> ids;
    entry.GetTendon()->GetTendonIDList(ids);
    EXPECT_EQ(ids, (std::vector<unsigned>{CVnTendon::kAllInstances, CVnTendon::kAllInstances}));
    EXPECT_TRUE(entry.GetTendon()->m_mapInstance.empty());
    EXPECT_TRUE(entry.GetTendon()->m_mapPatch.empty());
    std::vector<OneTendonQueryInfo> rows;
    m_model.m_TendonTable.GetTendonQueryInfo(rows, "");
    EXPECT_TRUE(rows.empty());
    std::vector<CVnTendon*> tendons;
    m_model.m_TendonTable.GetAllVnTendon(tendons);
    EXPECT_TRUE(tendons.empty());
}

TEST_F(TendonTableOnGirders, TheCheckNamesPrestressedComponentsWithoutTendons) {
    AddMainEntry();
    m_model.m_TendonTable.push_back(new CVNM_Tendon);  // empty: fills nothing
    EXPECT_EQ(m_model.m_TendonTable.Check(), std::vector<CString>{"边梁"});
    EXPECT_EQ(m_sink.Texts(2), std::vector<CString>{"构件[边梁]没有输入钢束数据"});

    m_sink.Clear();
    m_model.m_SynModelGeneral.m_General.m_bPreStress = 0;
    EXPECT_EQ(m_model.m_TendonTable.Check(), std::vector<CString>{"边梁"});
    EXPECT_TRUE(m_sink.Texts(2).empty()) << "reported only for a prestressed model";
}

TEST_F(TendonTableOnGirders, AComponentWhoseTendonsWereAllDeletedHasNone) {
    CVNM_Tendon& entry = AddMainEntry();
    CVnTendon& tendon = *entry.GetTendon();
    tendon.DeleteTendon("SW1", "N1");
    ASSERT_EQ(tendon.m_mapItemTable.size(), 1u) << "N2 is left";
    EXPECT_EQ(m_model.m_TendonTable.Check(), std::vector<CString>{"边梁"});
    tendon.DeleteTendon("SW1", "N2");
    EXPECT_TRUE(tendon.m_mapItemTable.empty()) << "the item without layouts and its group are gone";
    EXPECT_EQ(entry.IsEmpty(), 1) << "its bend alone is no tendon";
    m_sink.Clear();
    EXPECT_EQ(m_model.m_TendonTable.Check(), (std::vector<CString>{"主梁", "边梁"}));
    EXPECT_TRUE(m_sink.Contains(2, "构件[主梁]没有输入钢束数据"));
}

TEST_F(TendonTableOnGirders, QueryRowsCarryLengthAndWeightOfEveryInstance) {
    AddMainEntry();
    m_model.m_TendonTable.InstallAllTendons(1);
    std::vector<OneTendonQueryInfo> rows;
    EXPECT_EQ(m_model.m_TendonTable.GetTendonQueryInfo(rows, ""), 1);
    ASSERT_EQ(rows.size(), 2u);
    // 30,000 at a slope of 450 / 15,000; 7 strands × 0.030013 km ×
    // 140 mm² × 78.5 kN/m³ × 1000 / 9.8.
    const double length = 30 * std::sqrt(1 + 0.03 * 0.03);
    const double weight = 7 * length * 140 * 78.5 * 1e-3 / 9.8;
    for (const OneTendonQueryInfo& row : rows) {
        EXPECT_EQ(row.m_strComponent, CString("主梁"));
        EXPECT_EQ(row.m_strSWName, CString("SW1"));
        EXPECT_EQ(row.m_strMatName, CString("15-7"));
        EXPECT_EQ(row.m_strRefMatName, CString("钢绞线"));
        EXPECT_EQ(row.m_nStrandCount, 7);
        EXPECT_EQ(row.m_nTendonCount, 1);
        EXPECT_NEAR(row.m_dLength, 30.013497, 1e-6);
        EXPECT_NEAR(row.m_dWeight, 235.606, 1e-3);
        EXPECT_NEAR(row.m_dWeight, weight, 1e-9);
    }
    EXPECT_EQ(rows[0].m_strName, CString("N1"));
    EXPECT_NEAR(m_model.m_TendonTable.GetTendonWeight("15-7", ""), 2 * weight, 1e-9);
    EXPECT_EQ(m_model.m_TendonTable.GetTendonWeight("无此材料", ""), 0.0);
    rows.clear();
    m_model.m_TendonTable.GetTendonQueryInfo(rows, "边梁");
    EXPECT_TRUE(rows.empty());
}

TEST_F(TendonTableOnGirders, TendonsOfASteelTheCodeLacksWeighNothingWithAWarning) {
    CVND_TendonMaterial unknown;
    unknown.set_id("无规范", 8);
    unknown.m_MatRef = NameIDStruc("无此钢材", 41);
    unknown.m_nStrandNum = 5;
    m_model.m_TendonMaterial.m_vecMaterial.push_back(unknown);
    AddMainEntry("无规范");
    m_model.m_TendonTable.InstallAllTendons(1);
    std::vector<OneTendonQueryInfo> rows;
    m_model.m_TendonTable.GetTendonQueryInfo(rows, "");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].m_nStrandCount, 5);
    EXPECT_EQ(rows[0].m_dWeight, 0.0);
    EXPECT_EQ(m_model.m_TendonTable.GetTendonWeight("无规范", ""), 0.0);
    EXPECT_TRUE(m_sink.Contains(1, "钢束材料[无规范]没有规范预应力钢材数据，其重量按0计"));
}

// The host's current object as a tendon view would report itself.
class TableTestView : public host_current_object, public application_interface {
public:
    CString get_name() const override { return m_name; }
    void do_command_text(const CString& command) override { m_commands.push_back(command); }
    host_current_object* get_current_object() override { return this; }

    CString m_name = "钢束";
    std::vector<CString> m_commands;
};

TEST_F(TendonTableOnGirders, TheCalculatedCopyAnswersTheIdQueriesAndRedrawsTheTendonView) {
    CVNM_Tendon& entry = AddMainEntry();
    m_model.m_TendonTable.InstallAllTendons(1);
    CVND_TendonMaterial material;
    CVnLayoutItem layout;
    EXPECT_FALSE(m_model.m_TendonTable.FindTendonProp(1, material, layout)) << "not calculated yet";
    std::vector<unsigned> ids;
    EXPECT_FALSE(entry.GetTendonIDList(ids));

    TableTestView view;
    set_application_instance(&view);
    entry.PostCalc();
    set_application_instance(nullptr);
    EXPECT_EQ(view.m_commands, std::vector<CString>{"tendon.ReFreshGraph"});
    ASSERT_TRUE(m_model.m_TendonTable.FindTendonProp(2, material, layout));
    EXPECT_EQ(layout.m_strName, CString("N2"));
    EXPECT_EQ(material.m_nStrandNum, 7);
    EXPECT_NE(entry.GetCalcTendon(), entry.GetTendon());
    EXPECT_TRUE(m_model.m_TendonTable.GetTendonIDList(ids, 0));
    EXPECT_EQ(ids, (std::vector<unsigned>{1, 2}));

    view.m_name = "钢筋";
    set_application_instance(&view);
    entry.PostCalc();
    set_application_instance(nullptr);
    EXPECT_EQ(view.m_commands.size(), 1u) << "another view is left alone";
}

TEST_F(TendonTableOnGirders, SameNamedEntriesAreDroppedOnlyWhenTheyRepeatTheData) {
    // A repeat is a copy of the same tendons, ids and all.
    const CVNM_Tendon& first = AddMainEntry();
    auto* repeat = new CVNM_Tendon;
    repeat->Copy(first);
    m_model.m_TendonTable.push_back(repeat);
    CVNM_Tendon& different = AddMainEntry();
    different.GetTendon()->DeleteWan("SW1", 0);
    m_model.m_TendonTable.RepairData(CString(), CString());
    ASSERT_EQ(m_model.m_TendonTable.size(), 2);
    EXPECT_EQ(m_model.m_TendonTable[1], &different);
    EXPECT_TRUE(m_sink.Contains(1, "钢束数据[主梁]重复，已删除重复项"));
    EXPECT_TRUE(m_sink.Contains(1, "钢束数据[主梁]同名但内容不同，均保留"));
}

TEST_F(TendonTableOnGirders, TheAdjustStateFileIsWrittenWholeAndABrokenOneChangesNothing) {
    CVNM_Tendon& entry = AddMainEntry();
    TempFolder folder;
    const CString path = (folder.path() / "adjust.bin").string().c_str();
    ASSERT_TRUE(entry.CacheAdjustState(path));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "no temporary left";

    entry.GetTendon()->DeleteWan("SW1", 0);
    m_model.m_TendonMaterial.m_vecMaterial[0].m_nStrandNum = 9;
    ASSERT_TRUE(entry.LoadCacheAdjustState(path));
    EXPECT_NE(entry.GetTendon()->FindWan("SW1", 0), nullptr);
    EXPECT_EQ(entry.GetTendon()->GetModel(), &m_model);
    EXPECT_EQ(m_model.m_TendonMaterial.m_vecMaterial[0].m_nStrandNum, 7);

    const auto size = std::filesystem::file_size(folder.path() / "adjust.bin");
    std::filesystem::resize_file(folder.path() / "adjust.bin", size / 2);
    entry.GetTendon()->DeleteWan("SW1", 0);
    m_model.m_TendonMaterial.m_vecMaterial[0].m_nStrandNum = 9;
    EXPECT_FALSE(entry.LoadCacheAdjustState(path));
    EXPECT_EQ(entry.GetTendon()->FindWan("SW1", 0), nullptr) << "the entry as it was";
    EXPECT_EQ(m_model.m_TendonMaterial.m_vecMaterial[0].m_nStrandNum, 9) << "the materials as they were";
}

CVnVerticalTendonItem TableTestVertical(double start, double spacing, int count, const char* material, int id) {
    CVnVerticalTendonItem item;
    item.m_dStartPos = start;
    item.m_dSpacing = spacing;
    item.m_nCount = count;
    item.m_Material = NameIDStruc(material, id);
    return item;
}

TEST_F(TendonTableOnGirders, VerticalTendonsAreSlicedPerComponentNormalisedAndSorted) {
    auto tendon = std::make_unique<CVnTendon>();
    tendon->SetModel(&m_model);
    tendon->SetComponentList({"主梁", "边梁"});
    tendon->UpdateFrameRefLines();
    CVnTendonWan bend;
    bend.SetName("SW1");
    bend.SetMaterial(NameIDStruc("15-7", 7));
    tendon->AddWan(bend, 0);
    auto* entry = new CVNM_Tendon;
    entry->SetName("主梁");
    entry->SetTendon(std::move(tendon));
    CVnVerticalTendon vertical;
    // On 主梁: 5000 and 5100; 1000, 800 and 600 as entered backwards. On
    // 边梁: 40000 to 41000.
    vertical.m_vecItem = {TableTestVertical(5000, 100, 2, "15-7", 7), TableTestVertical(1000, -200, 3, "15-7", 7),
                          TableTestVertical(40000, 500, 3, "无此材料", 99)};
    entry->AddVerTendon(vertical);
    m_model.m_TendonTable.push_back(entry);

    std::vector<CVnVerticalTendon> found;
    ASSERT_EQ(m_model.m_TendonTable.FindVerTendon("主梁", found), 1);
    ASSERT_EQ(found.size(), 1u);
    ASSERT_EQ(found[0].m_vecItem.size(), 2u);
    EXPECT_EQ(found[0].m_vecItem[0].m_dStartPos, 600);
    EXPECT_EQ(found[0].m_vecItem[0].m_dSpacing, 200);
    EXPECT_EQ(found[0].m_vecItem[1].m_dStartPos, 5000);
    ASSERT_EQ(m_model.m_TendonTable.FindVerTendon("边梁", found), 1);
    ASSERT_EQ(found[0].m_vecItem.size(), 1u);
    EXPECT_EQ(found[0].m_vecItem[0].m_dStartPos, 10000) << "from the start of 边梁";
    EXPECT_EQ(found[0].m_vecItem[0].m_nCount, 3);
    EXPECT_EQ(m_model.m_TendonTable.FindVerTendon("无此构件", found), 0);

    std::map<unsigned, CString> used{{1, "旧"}};
    m_model.m_TendonTable.GetUsedMaterialInfo(used);
    EXPECT_EQ(used, (std::map<unsigned, CString>{{40, "钢绞线"}})) << "the unknown tendon material adds nothing";

    m_model.m_TendonTable.Check();
    EXPECT_TRUE(m_sink.Contains(0, "构件<主梁>的竖向预应力<>的材料信息<无此材料>有误"));

    // An entry applied to one component hands out the whole of its vertical
    // tendons whatever the component asked for.
    CVNM_Tendon single;
    auto one = std::make_unique<CVnTendon>();
    one->SetComponent("主梁");
    single.SetTendon(std::move(one));
    single.AddVerTendon(vertical);
    CVnVerticalTendon whole;
    EXPECT_EQ(single.FindVerTendon("边梁", whole), 1);
    EXPECT_EQ(whole.m_vecItem.size(), 3u);
}

TEST_F(TendonTableOnGirders, TheTableKeepsItsManagerAndNamesInvalidEntriesWhenRead) {
    CVNM_Tendon& entry = AddMainEntry();
    entry.m_bInvalid = 1;
    m_model.m_TendonTable.m_TendonRefManager.m_strTextA = "源";
    const Bytes bytes = StoreBytes([&](CArchive& ar) { m_model.m_TendonTable.Serialize(ar); });
    CVNM_TendonTable back;
    ASSERT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back[0]->GetName(), CString("主梁[失效]"));
    EXPECT_EQ(back.m_TendonRefManager.m_strTextA, CString("源"));
    EXPECT_EQ(RefComponentManager::GetTendonRefComponentManager(&m_model), &m_model.m_TendonTable.m_TendonRefManager);
}

TEST(TendonEntryArchive, OldVersionsAreReadAndAnUnknownOneIsRefused) {
    const Bytes header = StoreBytes([](CArchive& ar) { CVNMObject().Serialize(ar); });
    CVNM_Basic basic;
    basic.SetName("主梁");
    const Bytes name = StoreBytes([&](CArchive& ar) { basic.Serialize(ar); });
    CVnVerticalTendon vertical;
    vertical.m_vecItem.resize(2);
    const Bytes verticalBytes = StoreBytes([&](CArchive& ar) { vertical.Serialize(ar); });
    const auto start = [&](int version) {
        return header + ByteBuilder().Int32(version).Text("附").Int32(1).bytes() + name +
               ByteBuilder().Int32(0).Int32(0).bytes();
    };

    // Version 3: the vertical tendons, then both id maps.
    const Bytes v3 = start(3) + ByteBuilder().Int32(1).bytes() + verticalBytes +
                     ByteBuilder().Int32(1).Int32(5).Double(0.5).Int32(1).Int32(6).Double(1.5).bytes();
    CVNM_Tendon entry;
    ASSERT_EQ(LoadBytes(v3, [&](CArchive& ar) { entry.Serialize(ar); }), 0u);
    EXPECT_EQ(entry.GetName(), CString("主梁"));
    EXPECT_EQ(entry.m_strAttachText, CString("附"));
    EXPECT_EQ(entry.m_bInvalid, 1);
    ASSERT_NE(entry.FindVerTendon(), nullptr);
    EXPECT_EQ(entry.FindVerTendon()->m_vecItem.size(), 2u);
    EXPECT_EQ(entry.m_mapIdValueA, (std::map<int, double>{{5, 0.5}}));
    EXPECT_EQ(entry.m_mapIdValueB, (std::map<int, double>{{6, 1.5}}));
    // Saved as version 4 with the second map only.
    const Bytes v4 = StoreBytes([&](CArchive& ar) { entry.Serialize(ar); });
    EXPECT_EQ(v4, start(4) + ByteBuilder().Int32(1).bytes() + verticalBytes +
                      ByteBuilder().Int32(1).Int32(6).Double(1.5).bytes());

    // Version 1: named vertical tendons, the earliest name standing for
    // the entry's whatever the order they were stored in.
    CVnVerticalTendon other;
    other.m_vecItem.resize(3);
    const Bytes otherBytes = StoreBytes([&](CArchive& ar) { other.Serialize(ar); });
    const Bytes v1 = start(1) + ByteBuilder().Int32(2).Text("乙").Int32(1).bytes() + otherBytes +
                     ByteBuilder().Text("甲").Int32(1).bytes() + verticalBytes;
    CVNM_Tendon first;
    ASSERT_EQ(LoadBytes(v1, [&](CArchive& ar) { first.Serialize(ar); }), 0u);
    ASSERT_NE(first.FindVerTendon(), nullptr);
    EXPECT_EQ(first.FindVerTendon()->m_vecItem.size(), 2u) << "甲 sorts before 乙";

    for (const int version : {0, 5})
        EXPECT_EQ(ArchiveErrorCause([&] { LoadBytes(start(version), [](CArchive& ar) { CVNM_Tendon().Serialize(ar); }); }),
                  CArchiveException::badSchema)
            << version;
}

TEST(TendonEntryArchive, ACopyOwnsItsObjectsAndTheCacheKeepsTheEditorMaps) {
    CVNM_Tendon entry;
    entry.SetName("主梁");
    entry.SetTendon(std::make_unique<CVnTendon>());
    entry.AddVerTendon(CVnVerticalTendon());
    entry.m_mapTreeNodePath = {{"G1", "组\\钢束"}};
    entry.m_mapScriptObjectKey = {{"CVnTendon:N1", "G1"}};
    entry.m_mapIdValueB = {{1, 2.0}};
    entry.PostCalc();
    CVNM_Tendon copy;
    copy.Copy(entry);
    EXPECT_EQ(copy.GetName(), CString("主梁"));
    EXPECT_NE(copy.GetTendon(), entry.GetTendon());
    ASSERT_NE(copy.GetCalcTendon(), nullptr);
    ASSERT_NE(copy.FindVerTendon(), nullptr);
    EXPECT_EQ(copy.m_mapTreeNodePath, entry.m_mapTreeNodePath);
    EXPECT_EQ(copy.m_mapIdValueB, entry.m_mapIdValueB) << "the id maps go with the copy";

    const Bytes cache = StoreBytes([&](CArchive& ar) { entry.SerializeCacheData(ar); });
    CVNM_Tendon bare;
    EXPECT_EQ(LoadBytes(cache, [&](CArchive& ar) { bare.SerializeCacheData(ar); }), 0u);
    EXPECT_EQ(bare.m_mapTreeNodePath, entry.m_mapTreeNodePath);
    EXPECT_EQ(bare.m_mapScriptObjectKey, entry.m_mapScriptObjectKey);
}

TEST(TendonEntry, ADeletedComponentInvalidatesOnlyTheEntriesThatHoldIt) {
    CapturingSink sink;
    CVNDataBase& db = *GetWorkingDataBase();
    ASSERT_EQ(db.NewFile("D:\\桥\\钢束删除.vnr", "", ""), 1);
    AddModels(db, {"桥"});
    auto* model = static_cast<CVNM_SynModel*>(db.DirectGetProject()->GetModelTable()[0]);
    std::vector<CVNM_Tendon*> entries;
    for (const char* name : {"A", "B"}) {
        auto* entry = new CVNM_Tendon;
        entry->SetName(name);
        auto tendon = std::make_unique<CVnTendon>();
        tendon->SetComponentList({name});
        entry->SetTendon(std::move(tendon));
        model->m_TendonTable.push_back(entry);
        entries.push_back(entry);
    }
    CVNM_Component deleted;
    deleted.SetName("A");
    deleted.SetModifiedFlag(3);
    for (CVNM_Tendon* entry : entries) EXPECT_EQ(entry->IsRelationObject(&deleted), 0);
    EXPECT_EQ(entries[0]->m_bInvalid, 1);
    EXPECT_EQ(entries[1]->m_bInvalid, 0) << "B does not hold A";

    // Added again, A makes its entry valid and marks its reference data
    // for renewal; B's entry is not related.
    CVNM_Component added;
    added.SetName("A");
    added.SetModifiedFlag(2);
    for (CVNM_Tendon* entry : entries) entry->GetTendon()->SetRefDataDirty(0);
    EXPECT_EQ(entries[0]->IsRelationObject(&added), 1);
    EXPECT_EQ(entries[0]->m_bInvalid, 0);
    EXPECT_EQ(entries[0]->GetTendon()->IsRefDataDirty(), 1);
    EXPECT_EQ(entries[1]->IsRelationObject(&added), 0);
    EXPECT_EQ(entries[1]->GetTendon()->IsRefDataDirty(), 0);
}

}  // namespace
