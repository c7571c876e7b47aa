// The tendon object: editing its groups and bends, its copies and stored
// forms, the records it hands out, and its queries on the fixture girder
// (ten elements of 3,000) with the item on SW1 of two tendons N1 and N2.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/cases/records/VnSteelRecords.h"
#include "modelkeeper/steel/base/CurveLineTools.h"
#include "modelkeeper/tendon/CVNM_Tendon.h"
#include "modelkeeper/tendon/CVNM_TendonTable.h"
#include "modelkeeper/tendon/CVnTendon.h"
#include "platform/afx/CException.h"
#include "platform/hostlink/HostLink.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"
#include "support/CapturingSink.h"
#include "support/CodeLibraryScope.h"
#include "support/models/ModelMaterials.h"
#include "support/models/SteelGirder.h"

namespace {

CVnTendonItem ObjectTestItem(const char* bend, const char* batch, std::vector<std::pair<unsigned, const char*>> layouts) {
    CVnTendonItem item;
    item.SetSWName(bend);
    item.SetStretchBatchName(batch);
    item.UpdateCacheData();
    for (const auto& [id, name] : layouts) {
        CVnLayoutItem layout;
        layout.m_nInstanceID = id;
        layout.m_strName = name;
        layout.m_strRefLineName = "PCL";
        item.AddLay(layout);
    }
    return item;
}

std::vector<CString> ObjectTestLayoutNames(const CVnTendonItemTable& table) {
    std::vector<CString> names;
    for (const CVnTendonItem& item : table.m_vecItems)
        for (const CVnLayoutItem& layout : item.GetLayout()) names.push_back(layout.m_strName);
    return names;
}

std::vector<CString> ObjectTestShapeNames(const std::vector<OneTendonShape>& shapes) {
    std::vector<CString> names;
    for (const OneTendonShape& shape : shapes) names.push_back(shape.m_strName);
    return names;
}

TEST(TendonObjectEditing, AddingCreatesOrAppendsAndMarksOnlyTheAddedItems) {
    CVNM_SynModel model;
    CVnTendon tendon;
    tendon.SetModel(&model);
    tendon.AddTendon("SW1", {ObjectTestItem("SW1", "B1", {{1, "N1"}}), ObjectTestItem("SW1", "B1", {{2, "N2"}})});
    ASSERT_EQ(tendon.m_mapItemTable.size(), 1u);
    CVnTendonItemTable& table = *tendon.m_mapItemTable.at("SW1");
    EXPECT_EQ(table.m_strGroupName, CString("SW1"));
    EXPECT_EQ(ObjectTestLayoutNames(table), (std::vector<CString>{"N1", "N2"}));
    EXPECT_EQ(tendon.IsDirty(), 1);

    for (CVnTendonItem& item : table.m_vecItems) item.SetModifyFlag(0);
    tendon.AddTendon("SW1", {ObjectTestItem("SW1", "B1", {{3, "N3"}})});
    ASSERT_EQ(table.m_vecItems.size(), 3u);
    EXPECT_EQ(table.m_vecItems[0].GetModifyFlag(), 0u);
    EXPECT_EQ(table.m_vecItems[1].GetModifyFlag(), 0u);
    EXPECT_EQ(table.m_vecItems[2].GetModifyFlag(), 3u);
    EXPECT_EQ(table.m_vecItems[2].GetModel(), &model);
}

TEST(TendonObjectEditing, AGroupWithoutTableStillCountsAndAnUnknownGroupIsLeftAlone) {
    CVnTendon tendon;
    EXPECT_EQ(tendon.IsEmpty(), 1);
    tendon.m_mapItemTable["SW9"] = nullptr;
    EXPECT_EQ(tendon.IsEmpty(), 0);

    CVnTendon other;
    other.AddTendon("SW1", {ObjectTestItem("SW1", "B1", {{1, "N1"}, {2, "N2"}})});
    other.SetDirty(0);
    other.DeleteTendon("SW2", "");
    other.DeleteTendon("SW2", "N1");
    EXPECT_EQ(other.IsDirty(), 0) << "an unknown group";
    other.DeleteTendon("SW1", "N7");
    EXPECT_EQ(other.IsDirty(), 1) << "a name no layout has still marks the object";
    EXPECT_EQ(ObjectTestLayoutNames(*other.m_mapItemTable.at("SW1")), (std::vector<CString>{"N1", "N2"}));
    other.DeleteTendon("SW1", "N1");
    EXPECT_EQ(ObjectTestLayoutNames(*other.m_mapItemTable.at("SW1")), (std::vector<CString>{"N2"}));
    other.DeleteTendon("SW1", "");
    EXPECT_TRUE(other.m_mapItemTable.empty());
    EXPECT_TRUE(other.m_mapInstance.empty());
}

TEST(TendonObjectEditing, ReplacingAGroupGivesEachOldIdToOneLayoutOfItsName) {
    CVnTendon tendon;
    // N1 under two ids: the smaller one is kept.
    tendon.AddTendon("SW1", {ObjectTestItem("SW1", "B1", {{12, "N1"}, {10, "N1"}, {11, "N2"}})});
    tendon.ModifyTendon("SW1", "SW2",
                        {ObjectTestItem("SW2", "B1", {{50, "N1"}, {51, "N1"}}), ObjectTestItem("SW2", "B1", {{52, "N3"}})});
    ASSERT_EQ(tendon.m_mapItemTable.count("SW1"), 0u);
    std::map<unsigned, CString> ids;
    tendon.GetTendonIDMap("SW2", ids);
    EXPECT_EQ(ids, (std::map<unsigned, CString>{{10, "N1"}, {51, "N1"}, {52, "N3"}}));
}

TEST(TendonObjectEditing, ABendIsOverwrittenAndMarkedOnlyWhenItDiffers) {
    CVnTendon tendon;
    CVnTendonWan bend;
    bend.SetName("SW1");
    bend.SetTensionEnd(0);
    tendon.AddWan(bend, 0);
    ASSERT_NE(tendon.FindWan("SW1", 0), nullptr);
    EXPECT_EQ(tendon.FindWan("SW1", 0)->GetModifyFlag(), 3u);
    EXPECT_EQ(tendon.FindWan("SW1", 1), nullptr);

    tendon.FindWan("SW1", 0)->SetModifyFlag(0);
    tendon.SetDirty(0);
    tendon.ModifyWan("SW1", *tendon.FindWan("SW1", 0), 0);
    EXPECT_EQ(tendon.FindWan("SW1", 0)->GetModifyFlag(), 0u);
    EXPECT_EQ(tendon.IsDirty(), 0);

    CVnTendonWan renamed = bend;
    renamed.SetName("SW2");
    tendon.ModifyWan("SW1", renamed, 0);
    ASSERT_NE(tendon.FindWan("SW2", 0), nullptr);
    EXPECT_NE(tendon.FindWan("SW2", 0)->GetModifyFlag(), 0u);
    EXPECT_EQ(tendon.IsDirty(), 1);
    tendon.DeleteWan("SW2", 0);
    EXPECT_EQ(tendon.IsEmpty(), 1);
}

TEST(TendonObjectCopy, ACopyOwnsItsTablesAndBendsAndIndexesItsOwnItems) {
    CVnTendon source;
    source.AddTendon("SW1", {ObjectTestItem("SW1", "B1", {{1, "N1"}})});
    CVnTendonWan bend;
    bend.SetName("SW1");
    source.AddWan(bend, 0);
    source.m_mapItemTable["SW9"] = nullptr;

    CVnTendon copy = source;
    ASSERT_EQ(copy.m_mapItemTable.size(), 2u);
    EXPECT_EQ(copy.m_mapItemTable.at("SW9"), nullptr);
    CVnTendonItemTable* table = copy.m_mapItemTable.at("SW1").get();
    EXPECT_NE(table, source.m_mapItemTable.at("SW1").get());
    EXPECT_NE(copy.FindWan("SW1", 0), source.FindWan("SW1", 0));
    ASSERT_EQ(copy.m_mapInstance.count(1u), 1u);
    EXPECT_EQ(copy.m_mapInstance.at(1u), &table->m_vecItems[0]);

    table->m_vecItems[0].Layout()[0].m_strName = "N9";
    EXPECT_EQ(ObjectTestLayoutNames(*source.m_mapItemTable.at("SW1")), (std::vector<CString>{"N1"}));
    std::unique_ptr<CVnSteel> clone(source.Clone());
    EXPECT_NE(dynamic_cast<CVnTendon*>(clone.get()), nullptr);
}

TEST(TendonObjectArchive, TheProjectFormKeepsGroupsBendsAndParameters) {
    CVnTendon tendon;
    tendon.AddTendon("SW1", {ObjectTestItem("SW1", "B1", {{4, "N1"}})});
    tendon.m_mapItemTable["SW9"] = nullptr;
    CVnTendonWan bend;
    bend.SetName("PW1");
    tendon.AddWan(bend, 1);
    tendon.m_UserParam.m_strOption1 = "挂篮";
    tendon.m_UserParam.m_mapOption17 = {{"N1", 2.5}};

    CVnTendon back = ArchiveRoundTrip<CVnTendon>(tendon, [](CVnTendon& t, CArchive& ar) { t.Serialize(ar); });
    ASSERT_EQ(back.m_mapItemTable.size(), 2u);
    EXPECT_EQ(back.m_mapItemTable.at("SW9"), nullptr);
    EXPECT_EQ(ObjectTestLayoutNames(*back.m_mapItemTable.at("SW1")), (std::vector<CString>{"N1"}));
    EXPECT_NE(back.FindWan("PW1", 1), nullptr);
    EXPECT_EQ(back.m_UserParam.m_strOption1, CString("挂篮"));
    EXPECT_EQ(back.m_UserParam.m_mapOption17, (std::map<CString, double>{{"N1", 2.5}}));
    EXPECT_EQ(back.m_mapInstance.count(4u), 1u) << "the index is rebuilt on loading";
    stored_forms::ExpectStoredFormsKept(tendon);

    // Version 1 stored no user parameters: the steel part, the version,
    // then no group and no bends.
    CVnSteel steel;
    const Bytes old = StoreBytes([&](CArchive& ar) {
        steel.Serialize(ar);
        ar << 1 << 0 << 0 << 0;
    });
    CVnTendon read;
    read.m_UserParam.m_strOption1 = "changed";
    EXPECT_EQ(LoadBytes(old, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    EXPECT_EQ(read.m_UserParam.m_strOption1, CString("changed")) << "version 1 leaves the parameters as they are";
    CVnTendon fresh;
    LoadBytes(old, [&](CArchive& ar) { fresh.Serialize(ar); });
    EXPECT_EQ(fresh.m_UserParam.m_strOption1, CString("满堂支架"));
    EXPECT_TRUE(fresh.m_UserParam.m_bOption25);
}

TEST(TendonObjectArchive, UserParametersOfAnOldVersionReadTheirFieldsInOrder) {
    // Version 3: fields 1, 2, 3, 4, 6, 7, 8, 9, 10, 28, 12, 13, 15, 14, 16,
    // 20, 22, 23.
    const Bytes v3 = StoreBytes([](CArchive& ar) {
        ar << 3 << CString("a1") << CString("a2") << CString("a3") << CString("a4") << CString("a6") << CString("a7")
           << CString("a8") << CString("a9") << CString("a10") << true << 12.0 << 13.0 << 15.0 << 14.0 << 16 << 20
           << true << true;
    });
    UserSelectedTendonParam param;
    EXPECT_EQ(LoadBytes(v3, [&](CArchive& ar) { param.Serialize(ar); }), 0u);
    EXPECT_EQ(param.m_strOption1, CString("a1"));
    EXPECT_EQ(param.m_strOption4, CString("a4"));
    EXPECT_EQ(param.m_strOption9, CString("a9"));
    EXPECT_EQ(param.m_strOption10, CString("a10"));
    EXPECT_TRUE(param.m_bOption28);
    EXPECT_EQ(param.m_dOption12, 12.0);
    EXPECT_EQ(param.m_dOption13, 13.0);
    EXPECT_EQ(param.m_dOption14, 14.0);
    EXPECT_EQ(param.m_dOption15, 15.0);
    EXPECT_EQ(param.m_nOption16, 16);
    EXPECT_EQ(param.m_nOption20, 20);
    EXPECT_TRUE(param.m_bOption22);
    EXPECT_TRUE(param.m_bOption23);
    EXPECT_EQ(param.m_strOption18, CString("自动计算")) << "not in version 3";

    // Written back as version 9: 1, 2, 3, 6, 7, 8, 11, 28, 12, 13, 15, 14,
    // 18, 19, 21, 22, 23, 24, 25, 27, 17.
    param.m_mapOption17 = {{"k", 1.5}};
    const Bytes v9 = StoreBytes([&](CArchive& ar) { param.Serialize(ar); });
    const Bytes expected = StoreBytes([](CArchive& ar) {
        ar << 9 << CString("a1") << CString("a2") << CString("a3") << CString("a6") << CString("a7") << CString("a8")
           << CString("20,30") << true << 12.0 << 13.0 << 15.0 << 14.0 << CString("自动计算") << CString("自动计算")
           << CString("0") << true << true << false << true << 0.0 << 1 << CString("k") << 1.5;
    });
    EXPECT_EQ(v9, expected);

    for (const int version : {0, 10}) {
        const Bytes bad = StoreBytes([&](CArchive& ar) { ar << version << CString("x"); });
        UserSelectedTendonParam target;
        EXPECT_EQ(ArchiveErrorCause([&] { LoadBytes(bad, [&](CArchive& ar) { target.Serialize(ar); }); }),
                  CArchiveException::badSchema)
            << version;
    }
}

TEST(TendonObjectArchive, RecordsOfTheCacheKeepWhatTheirVersionLacks) {
    const Bytes v1 = StoreBytes([](CArchive& ar) {
        ar << 1 << 7 << 140.0 << 7 << 2 << CString("主梁") << 100.0 << CString("主梁") << 29900.0 << 1 << CString("N1");
    });
    VnWayTendonItem way;
    EXPECT_EQ(LoadBytes(v1, [&](CArchive& ar) { way.Serialize(ar); }), 0u);
    EXPECT_EQ(way.m_nTendonID, 7);
    EXPECT_EQ(way.m_nTendonCount, 2);
    EXPECT_EQ(way.m_dEndDist, 29900.0);
    EXPECT_EQ(way.m_nPieceIndex, 1);
    EXPECT_EQ(way.m_strName, CString("N1"));
    EXPECT_EQ(way.m_dStartAngle, 0.0);
    EXPECT_TRUE(way.m_strStartSubSection.IsEmpty());
    EXPECT_EQ(way.m_nEndSectionInst, 0);
    EXPECT_EQ(way.m_nStartElement, 0);

    PatchNameStruc patch;
    patch.m_strBatchName = "B1";
    patch.m_vecNames = {"N1", "N2"};
    patch.m_vecIDs = {1, 2};
    patch.m_vecWayItems = {way};
    patch.m_vecTensile = {0.5, 1.0};
    patch.m_strSWName = "SW1";
    patch.m_mapTensionType = {{"N1", 0}, {"N2", 2}};
    patch.m_nPieceCount = 3;
    const PatchNameStruc back =
        ArchiveRoundTrip<PatchNameStruc>(patch, [](PatchNameStruc& p, CArchive& ar) { p.Serialize(ar); });
    EXPECT_EQ(back.m_vecNames, patch.m_vecNames);
    EXPECT_EQ(back.m_vecIDs, patch.m_vecIDs);
    EXPECT_TRUE(back.m_vecWayItems.empty()) << "the paths are not stored";
    EXPECT_EQ(back.m_vecTensile, patch.m_vecTensile);
    EXPECT_EQ(back.m_mapTensionType, patch.m_mapTensionType);
    EXPECT_EQ(back.m_nPieceCount, 3);
}

TEST(TendonObjectArchive, ACacheOfOtherBendsIsReadThroughAndTheBatchesAreKept) {
    CVnTendon stored;
    CVnTendonWan bend;
    bend.SetName("SW1");
    stored.AddWan(bend, 0);
    stored.AddWan(bend, 0);
    stored.AddTendon("SW1", {ObjectTestItem("SW1", "B1", {{1, "N1"}})});
    stored.m_mapPatch["B1"].m_vecNames = {"N1"};
    const Bytes cache = StoreBytes([&](CArchive& ar) { stored.SerializeCacheData(ar); });

    CVnTendon loaded;
    loaded.AddWan(bend, 0);
    std::unique_ptr<CQVCurve> curve(NewLineCurve(CDblPoint(0, 600), CDblPoint(30000, 600), "SW1"));
    loaded.FindWan("SW1", 0)->SetCurve(*curve);
    EXPECT_EQ(LoadBytes(cache, [&](CArchive& ar) { loaded.SerializeCacheData(ar); }), 0u);
    EXPECT_FALSE(loaded.FindWan("SW1", 0)->GetCurve().IsEmpty()) << "two stored bends for one: the curve stays";
    ASSERT_EQ(loaded.m_mapPatch.count("B1"), 1u);
    EXPECT_EQ(loaded.m_mapPatch.at("B1").m_vecNames, (std::vector<CString>{"N1"}));
}

TEST(TendonShapeRecord, BatchPairsAndUniqueNames) {
    OneTendonShape shape;
    EXPECT_EQ(shape.GetPatchCount(), 1);
    shape.SetPatchName("B1", {3, 1, 2});
    ASSERT_EQ(shape.GetPatchCount(), 3);
    EXPECT_EQ(shape.m_vecPatch[0].second, 1);
    EXPECT_EQ(shape.m_vecPatch[1].second, 2);
    EXPECT_EQ(shape.m_vecPatch[2].second, 3);
    EXPECT_EQ(shape.m_vecPatch[2].first, CString("B1"));

    std::vector<OneTendonShape> list(2);
    list[0].m_strName = "T";
    list[1].m_strName = "T@^1";
    shape.m_strName = "T";
    shape.AppendWithUniqueName(list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[2].m_strName, CString("T@^2"));
    shape.m_strName = "U";
    shape.AppendWithUniqueName(list);
    EXPECT_EQ(list[3].m_strName, CString("U"));

    // 3-4-5 in the plane: 5,000 mm at 1.2 per metre.
    shape.m_vecPoints = {CDblPoint3(0, 0, 0), CDblPoint3(3000, 4000, 0)};
    shape.m_strMatName = "15-7";
    EXPECT_NEAR(shape.GetSteelWeight(1.2), 6.0, 1e-12);
    EXPECT_NEAR(OneTendonShape::GetTypeSteelTotalWeight({shape, shape, list[0]}, "15-7", 1.2), 12.0, 1e-12);
}

TEST(TendonGroupShapes, ShapesAreNamedAndCarryTheirBatches) {
    CVnTendon tendon;
    CVnTendonWan bend;
    bend.SetName("SW1");
    tendon.AddWan(bend, 0);
    tendon.AddTendon("SW1", {ObjectTestItem("SW1", "B1", {{1, "N1"}}), ObjectTestItem("SW1", "B1", {{2, "N1"}}),
                             ObjectTestItem("SW1", "B2,1.0,0.5", {{17, ""}})});
    std::map<CString, std::vector<OneTendonShape>> shapes;
    tendon.GetAllTendonGroupShape(shapes, 1);
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(ObjectTestShapeNames(shapes.at("B1")), (std::vector<CString>{"N1", "N1@^1"}));
    EXPECT_TRUE(shapes.at("B1")[0].m_vecPatch.empty()) << "a single value gives no pairs";
    const OneTendonShape& unnamed = shapes.at("B2").at(0);
    EXPECT_EQ(unnamed.m_strName, CString("SW1_17"));
    ASSERT_EQ(unnamed.m_vecPatch.size(), 2u);
    EXPECT_EQ(unnamed.m_vecPatch[0], (std::pair<CString, double>("B2", 0.5)));
    EXPECT_EQ(unnamed.m_vecPatch[1], (std::pair<CString, double>("B2", 1.0)));

    std::vector<OneTendonShape> batch;
    tendon.GetTendonGroupShape("B2", batch, 1);
    EXPECT_EQ(ObjectTestShapeNames(batch), (std::vector<CString>{"SW1_17"}));
    tendon.GetTendonGroupShapeByType("", batch, 1);
    EXPECT_EQ(ObjectTestShapeNames(batch), (std::vector<CString>{"N1", "N1", "SW1_17"})) << "no renaming by material";
}

// A piece of a coupled tendon as the coupler splitting leaves it.
CVnTendonItem ObjectTestPiece(const char* startCoupler, int index, std::vector<std::pair<unsigned, const char*>> layouts) {
    CVnTendonItem piece = ObjectTestItem("SW1", "B1", std::move(layouts));
    piece.m_strLJQTag = "SW1";
    piece.m_strStartLJQ = startCoupler;
    piece.m_nPieceIndex = index;
    return piece;
}

std::vector<std::pair<int, int>> ObjectTestSegments(const OneTendonShape& shape) {
    std::vector<std::pair<int, int>> out;
    for (const SegTendonShape& segment : shape.m_vecSegments) out.emplace_back(segment.m_nInstanceID, segment.m_nSegIndex);
    return out;
}

TEST(TendonGroupShapes, EachCoupledTendonOfABatchKeepsItsOwnPieces) {
    CVnTendon tendon;
    CVnTendonWan bend;
    bend.SetName("SW1");
    LJQInfo coupler;
    coupler.m_strName = "LJQ1";
    bend.SetLJQInfo({coupler});
    tendon.AddWan(bend, 0);
    // Item A of two layouts cut in three pieces, item B of one in two.
    tendon.AddTendon("SW1", {ObjectTestPiece("", 0, {{11, "N1"}, {21, "N2"}}),
                             ObjectTestPiece("LJQ1", 1, {{12, "N1@^1"}, {22, "N2@^1"}}),
                             ObjectTestPiece("LJQ1", 2, {{13, "N1@^2"}, {23, "N2@^2"}}),
                             ObjectTestPiece("", 0, {{31, "N3"}}), ObjectTestPiece("LJQ1", 1, {{32, "N3@^1"}})});
    std::map<CString, std::vector<OneTendonShape>> shapes;
    tendon.GetAllTendonGroupShape(shapes, 0);
    ASSERT_EQ(shapes.size(), 1u);
    const std::vector<OneTendonShape>& list = shapes.at("B1");
    ASSERT_EQ(ObjectTestShapeNames(list), (std::vector<CString>{"N1", "N2", "N3"}));
    EXPECT_EQ(ObjectTestSegments(list[0]), (std::vector<std::pair<int, int>>{{11, 0}, {12, 1}, {13, 2}}));
    EXPECT_EQ(ObjectTestSegments(list[1]), (std::vector<std::pair<int, int>>{{21, 0}, {22, 1}, {23, 2}}));
    EXPECT_EQ(ObjectTestSegments(list[2]), (std::vector<std::pair<int, int>>{{31, 0}, {32, 1}}));
    EXPECT_TRUE(list[0].m_vecPoints.empty()) << "list B of a joined tendon";
    EXPECT_EQ(list[2].GetSegIndex(1).size(), 1u);
}

TEST(TendonObjectQueries, ItemsAreFoundByPlanBendAndBatchOrByLayout) {
    CVnTendon tendon;
    CVnTendonItem planned = ObjectTestItem("SW1", "B2", {{5, "N5"}, {6, "N6"}});
    planned.SetPWName("PW1");
    tendon.AddTendon("SW1", {ObjectTestItem("SW1", "B1", {{1, "N1"}}), planned});
    CVnTendonItem out;
    EXPECT_EQ(tendon.FindTendon("PW1", "SW1", "B1", out), 0) << "another batch";
    EXPECT_EQ(tendon.FindTendon("PW1", "SW9", "B2", out), 0) << "no such group";
    ASSERT_EQ(tendon.FindTendon("PW1", "SW1", "B2", out), 1);
    EXPECT_EQ(out.GetLayout().size(), 2u);
    ASSERT_EQ(tendon.FindTendon("N6", out), 1);
    ASSERT_EQ(out.GetLayout().size(), 1u);
    EXPECT_EQ(out.GetLayout()[0].m_nInstanceID, 6u);
    EXPECT_EQ(out.GetPWName(), CString("PW1"));
    EXPECT_EQ(tendon.FindTendon("N9", out), 0);

    // One layout replaced by two: the first keeps the id.
    CVnTendonItem replacement = ObjectTestItem("SW1", "B2", {{70, "N5a"}, {71, "N5b"}});
    tendon.ModifyTendon("SW1", "N5", replacement);
    std::map<unsigned, CString> ids;
    tendon.GetTendonIDMap("SW1", ids);
    EXPECT_EQ(ids, (std::map<unsigned, CString>{{1, "N1"}, {5, "N5a"}, {6, "N6"}, {71, "N5b"}}));
}

TEST(TendonObjectQueries, WayItemsOfAPieceAndOfEveryBatch) {
    CVnTendon tendon;
    VnWayTendonItem first, second, none;
    first.m_nTendonID = 1;
    second.m_nTendonID = 2;
    second.m_nPieceIndex = 2;
    none.m_nTendonID = 3;
    none.m_nTendonCount = 0;
    tendon.m_mapPatch["B1"].m_vecWayItems = {first, second, none};
    std::vector<VnWayTendonItem> ways;
    EXPECT_TRUE(tendon.FindTendonIDList("B1", ways, 2));
    ASSERT_EQ(ways.size(), 1u);
    EXPECT_EQ(ways[0].m_nTendonID, 2);
    EXPECT_TRUE(tendon.FindTendonIDList("All", ways, -1));
    EXPECT_EQ(ways.size(), 2u) << "no way item of no tendons";
    std::vector<unsigned> ids;
    EXPECT_TRUE(tendon.FindTendonIDList("B1", ids, -1));
    EXPECT_EQ(ids, (std::vector<unsigned>{1, 2}));

    CVnTendon empty;
    EXPECT_TRUE(empty.FindTendonIDList("ALL", ways, -1)) << "every batch of an empty cache";
    EXPECT_TRUE(ways.empty());
    EXPECT_FALSE(empty.FindTendonIDList("B1", ways, -1)) << "no left end line to work from";
}

TEST(TendonObjectQueries, IdsNamesAndTensionValuesOfABatch) {
    CVnTendon tendon;
    CVnTendonWan bend;
    bend.SetName("SW1");
    bend.SetTensionEnd(1);
    tendon.AddWan(bend, 0);
    CVnTendonItem zero = ObjectTestItem("SW1", "B1", {{3, "N3"}});
    zero.Layout()[0].m_nCatenation = 0;
    tendon.AddTendon("SW1", {ObjectTestItem("SW1", "B1", {{1, "N1"}, {2, "N2"}}), zero,
                             ObjectTestItem("SW1", "B2", {{4, "N4"}})});
    std::vector<unsigned> ids;
    EXPECT_TRUE(tendon.FindTendonIDList("B1", ids, -1));
    EXPECT_EQ(ids, (std::vector<unsigned>{1, 2})) << "no id for a layout of no tendons";
    EXPECT_TRUE(tendon.FindTendonIDList("aLL", ids, -1));
    EXPECT_EQ(ids, (std::vector<unsigned>{1, 2, 4}));
    EXPECT_FALSE(tendon.FindTendonIDList("B1", ids, 2));

    std::vector<CString> names;
    EXPECT_FALSE(tendon.FindTendonNameList("B1", names, -1));
    EXPECT_EQ(names, (std::vector<CString>{"N1", "N2", "N3"}));
    std::map<CString, int> types;
    EXPECT_TRUE(tendon.FindTendonTensileTypeList("B2", types, -1));
    EXPECT_EQ(types, (std::map<CString, int>{{"N4", 1}}));

    std::vector<double> values;
    EXPECT_EQ(tendon.FindTendonTensileList("B1", values), 0) << "the cache alone answers";
    tendon.m_mapPatch["B1"].m_nPieceCount = 3;
    EXPECT_EQ(tendon.FindTendonTensileList("B1", values), 3);
    EXPECT_EQ(values, (std::vector<double>{1.0, 1.0, 1.0}));
    tendon.m_mapPatch["B2"].m_vecTensile = {0.5, 1.0};
    EXPECT_EQ(tendon.FindTendonTensileList("B2", values), 2);
    EXPECT_EQ(values, (std::vector<double>{0.5, 1.0}));

    std::map<unsigned, CString> all{{1, "earlier"}};
    tendon.GetTendonIDMap(all);
    EXPECT_EQ(all.at(1), CString("earlier"));
    EXPECT_EQ(all.size(), 4u);
}

// The girder with SW1 from (0, 600) down to (15000, 150) and up to
// (30000, 600), and the tendon material "15-7": 7 strands of "钢绞线" of
// 140 mm² each.
const char* const kObjectTestCode =
    "[规范]\nName=钢束对象规范\nCalType=5\nBendDetectPercent=1\n"
    "[预应力钢筋]\nName,Kind,fpk,Area,Diameter,E\n钢绞线,1,1860,140,15.2,195000\n";

CVnTendonSegment ObjectTestPoint(const char* across, double x, double y) {
    CVnTendonSegment segment;
    segment.m_strRefLine1 = across;
    segment.m_dOffset1 = x;
    segment.m_strRefLine2 = "底缘线";
    segment.m_dOffset2 = y;
    return segment;
}

// The code as the shipped highway code data give it: no bend-detection
// percentage.
const char* const kObjectTestAngleCode =
    "[规范]\nName=钢束角度规范\nCalType=5\n"
    "[预应力钢筋]\nName,Kind,fpk,Area,Diameter,E\n钢绞线,1,1860,140,15.2,195000\n";

// A code of kind 32 whose check type "组合梁" is of component type 4: its
// tendons must be anchored on nodes.
const char* const kObjectTestAnchorCode =
    "[规范]\nName=锚固检查规范\nCalType=5\nCodeKind=32\n"
    "[构件验算类型]\nName,CompType,StrengthType\n组合梁,4,\n";

class TendonOnGirder : public ::testing::Test {
protected:
    void SetUp() override {
        steel_girder::AddMainGirder(m_model);
        model_materials::AddMaterial(m_model, "钢绞线", 40, VND_MAT_PRESTRESS, 195000, "钢绞线");
        CVND_TendonMaterial material;
        material.set_id("15-7", 7);
        material.m_MatRef = NameIDStruc("钢绞线", 40);
        material.m_nStrandNum = 7;
        m_model.m_TendonMaterial.m_vecMaterial.push_back(material);
        m_model.m_SynModelGeneral.m_General.m_strCurCode = "钢束对象规范";
        m_tendon.SetModel(&m_model);
        m_tendon.SetComponent("主梁");
        m_tendon.UpdateFrameRefLines();
        CVnTendonWan bend;
        bend.SetName("SW1");
        bend.SetSegments({ObjectTestPoint("左端线", 0, 600), ObjectTestPoint("左端线", 15000, 150),
                          ObjectTestPoint("右端线", 0, 600)});
        bend.SetTensionEnd(0);
        m_tendon.AddWan(bend, 0);
        m_tendon.FindWan("SW1", 0)->CalcTendonWanShapeSW(&m_tendon);
        CVnTendonItem item;
        item.SetSWName("SW1");
        item.SetMatName("15-7");
        item.SetStretchBatchName("B1,0.5");
        item.UpdateCacheData();
        item.AddLay("PCL", -150, "N1", 1);
        item.AddLay("PCL", 150, "N2", 1);
        m_tendon.AddTendon("SW1", {item});
        Item().Install(&m_tendon, m_tendon.GetCurComponentInfo(), true);
    }

    CVnTendonItem& Item() { return m_tendon.m_mapItemTable.at("SW1")->m_vecItems.at(0); }
    unsigned Id(int k) { return Item().GetLayout().at(static_cast<std::size_t>(k)).m_nInstanceID; }

    // The object as a reopened project gives it back: read from the
    // project's and the cache's bytes the fixture's object stores, with no
    // reference lines until something builds them.
    void Reopen(CVnTendon& reopened) {
        const Bytes project = StoreBytes([&](CArchive& ar) { m_tendon.Serialize(ar); });
        const Bytes cache = StoreBytes([&](CArchive& ar) { m_tendon.SerializeCacheData(ar); });
        LoadBytes(project, [&](CArchive& ar) { reopened.Serialize(ar); });
        reopened.SetModel(&m_model);
        LoadBytes(cache, [&](CArchive& ar) { reopened.SerializeCacheData(ar); });
        ASSERT_EQ(reopened.IsFrameRefLinesIsEmpty(), 1);
    }

    CapturingSink m_sink;
    CodeLibraryScope m_codes{{kObjectTestCode, kObjectTestAnchorCode, kObjectTestAngleCode}};
    CVNM_SynModel m_model;
    CVnTendon m_tendon;
};

TEST_F(TendonOnGirder, IdsAndLengthsAreFoundInWhicheverItemHoldsThem) {
    std::vector<unsigned> ids;
    EXPECT_TRUE(m_tendon.FindTendonIDList("ALL", ids, -1));
    EXPECT_EQ(ids, (std::vector<unsigned>{Id(0), Id(1)}));

    // An item of another group comes first and holds no shape.
    m_tendon.AddTendon("A", {ObjectTestItem("SW1", "B1", {{9001, "X"}})});
    m_tendon.m_mapInstance.clear();
    double length = 0;
    ASSERT_TRUE(m_tendon.FindTendonLength(Id(1), length));
    EXPECT_NEAR(length, 30000 * std::sqrt(1 + 0.03 * 0.03), 1e-3);  // 30013.497
    EXPECT_FALSE(m_tendon.FindTendonLength(9002, length));

    CVND_TendonMaterial material;
    CVnLayoutItem layout;
    ASSERT_TRUE(m_tendon.FindTendonProp(Id(0), material, layout));
    EXPECT_EQ(layout.m_strName, CString("N1"));
    EXPECT_EQ(material.id(), 7u);
}

TEST_F(TendonOnGirder, TheCheckReportsUnknownMaterialsAndAnchoragesOffTheNodes) {
    const CString material = "构件<主梁>的钢束<SW1>的材料信息<无此材料>有误";
    const CString offNodes = "构件<主梁>的钢束<SW2>锚固点不在节点上,按子截面轴力差法计算的结合面剪力有误";
    CVnTendonWan bend;
    bend.SetName("SW2");
    bend.SetSegments({ObjectTestPoint("左端线", 1000, 600), ObjectTestPoint("左端线", 29000, 600)});
    m_tendon.AddWan(bend, 0);
    m_tendon.FindWan("SW2", 0)->CalcTendonWanShapeSW(&m_tendon);
    auto* girder = dynamic_cast<CVND_CurveComponent*>(m_model.m_ComponentTable.GetComponent("主梁", 0)->GetComponent());
    ASSERT_NE(girder, nullptr);
    girder->m_General.m_strCheckType = "组合梁";
    m_tendon.DataCheck();
    EXPECT_FALSE(m_sink.Contains(0, material));
    EXPECT_FALSE(m_sink.Contains(1, offNodes)) << "a code of another kind";

    Item().SetMatName("无此材料");
    m_model.m_SynModelGeneral.m_General.m_strCurCode = "锚固检查规范";
    m_tendon.DataCheck();
    EXPECT_TRUE(m_sink.Contains(0, material));
    EXPECT_TRUE(m_sink.Contains(1, offNodes)) << "from 1000 to 29000, between the nodes every 3000";
    for (const CString& text : m_sink.Texts(1)) EXPECT_EQ(text.Find("<SW1>"), -1) << "SW1 runs from node to node";
    EXPECT_EQ(Item().GetMatName(), CString("无此材料")) << "the check changes nothing";
}

TEST_F(TendonOnGirder, RemovingATendonTakesItsRecordsOutOfTheSections) {
    std::vector<CVND_CompElement*> elements;
    m_tendon.GetCurComponentInfo().GetElementList(&m_model, elements);
    ASSERT_FALSE(elements.empty());
    const auto records = [&] {
        std::vector<int> ids;
        for (const auto& record : elements[2]->GetSectionInst(1)->GetMainSubSection()->m_ThroughtTendons)
            ids.push_back(record.m_nInstance);
        return ids;
    };
    ASSERT_EQ(records(), (std::vector<int>{static_cast<int>(Id(0)), static_cast<int>(Id(1))}));
    // The installed ids, as the object's installation records them.
    m_tendon.UpdateInstalledSteel({Id(0), Id(1)});
    const int kept = static_cast<int>(Id(1));
    m_tendon.DeleteTendon("SW1", "N1");
    EXPECT_EQ(records(), (std::vector<int>{kept}));
    m_tendon.DeleteTendon("SW1", "");
    EXPECT_TRUE(records().empty());
    EXPECT_TRUE(m_tendon.m_mapInstance.empty());
}

TEST_F(TendonOnGirder, AVerticalCutFindsBothTendonsWithTheirPlaceAndSlope) {
    std::vector<Vn::VnSteelTendonInfo> crossed;
    std::unique_ptr<CQVCurve> reference(NewLineCurve(CDblPoint(0, 0), CDblPoint(30000, 0), "ref"));
    m_tendon.GetCrossTendons(crossed, CLine2(6000, -10000, 6000, 10000), 6000, *reference, true);
    ASSERT_EQ(crossed.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        const Vn::VnSteelTendonInfo& record = crossed[k];
        EXPECT_EQ(record.m_nKind, static_cast<int>(Id(static_cast<int>(k))));
        EXPECT_EQ(record.m_nType, 0);
        EXPECT_NEAR(record.m_Pos.x, k == 0 ? -150 : 150, 1e-6);
        EXPECT_NEAR(record.m_Pos.y, 420, 1e-6);  // 600 - 450 * 6000 / 15000
        EXPECT_NEAR(record.m_dDistance, 6000, 1e-6);
        EXPECT_NEAR(record.m_dShapePos, 6002.699, 1e-3);  // 6000 * sqrt(1 + 0.03^2)
        EXPECT_NEAR(record.m_dArea, 7 * 140.0, 1e-9);
        EXPECT_EQ(record.m_nRef1, 1);
        EXPECT_EQ(record.m_nIndex, 7);
        // Element 2 (3,000 to 6,000) falls from 510 to 420: 3 % against 1 %.
        EXPECT_EQ(record.m_bBent, 1);
        EXPECT_NEAR(record.m_dAngle, std::atan(0.03), 1e-6);  // 0.029991
    }

    // A layout of no tendons is not crossed.
    Item().Layout()[0].m_nCatenation = 0;
    crossed.clear();
    m_tendon.GetCrossTendons(crossed, CLine2(6000, -10000, 6000, 10000), 6000, *reference, true);
    ASSERT_EQ(crossed.size(), 1u);
    EXPECT_EQ(crossed[0].m_nKind, static_cast<int>(Id(1)));

    // A cut beyond the tendons crosses nothing.
    crossed.clear();
    m_tendon.GetCrossTendons(crossed, CLine2(40000, -10000, 40000, 10000), 40000, *reference, true);
    EXPECT_TRUE(crossed.empty());
}

// Without the code's percentage each tendon counts by its own angle θp
// (JTG 3362-2018 5.2.9: the tangent's angle to the horizontal, read at the
// normal section of the crack's compressed end). The legs of SW1 slope
// 450/15000 either side of mid-span, |θp| = atan(0.03) = 0.029991 rad. A
// tendon resists the shear only when inclined against the crack (falling
// where the crack rises, as a bent-up bar is); one inclined with the crack
// adds nothing and stays unbent, as does one along its reference
// (sin θp = 0) and one straight in plan. The cuts run from their bottom
// point to their top point, 1000 mm across over 20000 mm up.
TEST_F(TendonOnGirder, WithoutTheCodesPercentageEachTendonResistsByItsAngleAgainstTheCrack) {
    m_model.m_SynModelGeneral.m_General.m_strCurCode = "钢束角度规范";
    ASSERT_FALSE(m_model.GetGuiFan()->m_dBendDetectPercent.has_value());
    std::unique_ptr<CQVCurve> level(NewLineCurve(CDblPoint(0, 0), CDblPoint(30000, 0), "ref"));
    std::unique_ptr<CQVCurve> alongLeg(NewLineCurve(CDblPoint(0, 600), CDblPoint(15000, 150), "leg"));
    const double resisting = std::atan(0.03);
    const struct {
        const char* what;
        CLine2 cut;
        double sectionX;
        const CQVCurve* reference;
        bool elevation;
        int bent;
        double angle;
    } cases[] = {
        {"falling leg, crack rising to the right", CLine2(5500, -10000, 6500, 10000), 6500, level.get(), true, 1,
         resisting},
        {"falling leg, crack rising to the left", CLine2(6500, -10000, 5500, 10000), 5500, level.get(), true, 0, 0.0},
        {"rising leg, crack rising to the right", CLine2(19500, -10000, 20500, 10000), 20500, level.get(), true, 0,
         0.0},
        {"rising leg, crack rising to the left", CLine2(20500, -10000, 19500, 10000), 19500, level.get(), true, 1,
         resisting},
        // Cut on the falling leg, its section beyond mid-span on the rising
        // one: the section's angle decides.
        {"the angle of the section, not of the crossing", CLine2(14000, -10000, 14010, 10000), 16000, level.get(),
         true, 0, 0.0},
        {"the section beyond the tendon: the crossing's angle", CLine2(5500, -10000, 6500, 10000), 40000, level.get(),
         true, 1, resisting},
        {"a cut square to the reference: the angle's size", CLine2(20000, -10000, 20000, 10000), 20000, level.get(),
         true, 1, resisting},
        {"along the reference", CLine2(6000, -10000, 6000, 10000), 6000, alongLeg.get(), true, 0, 0.0},
        {"straight in plan (XOY)", CLine2(5500, -10000, 6500, 10000), 6500, level.get(), false, 0, 0.0},
    };
    for (const auto& row : cases) {
        std::vector<Vn::VnSteelTendonInfo> crossed;
        m_tendon.GetCrossTendons(crossed, row.cut, row.sectionX, *row.reference, row.elevation);
        ASSERT_EQ(crossed.size(), 2u) << row.what;
        for (const Vn::VnSteelTendonInfo& record : crossed) {
            EXPECT_EQ(record.m_bBent, row.bent) << row.what;
            EXPECT_NEAR(record.m_dAngle, row.angle, 1e-6) << row.what;
        }
    }
}

// A tendon whose angle cannot be read (here the reference stops at 1000 mm,
// short of both the crossing near 6000 and the section at 6500) keeps the
// safe side: unbent, no Vpb, where the falling leg would give
// sin(atan 0.03) = 0.02999. The user is told once a tendon; the message is
// the same at every crack, so that the log groups it with its count.
TEST_F(TendonOnGirder, ATendonWhoseAngleCannotBeReadIsToldAndStaysUnbent) {
    m_model.m_SynModelGeneral.m_General.m_strCurCode = "钢束角度规范";
    std::unique_ptr<CQVCurve> shortReference(NewLineCurve(CDblPoint(0, 0), CDblPoint(1000, 0), "ref"));
    for (int crack = 0; crack < 2; ++crack) {
        std::vector<Vn::VnSteelTendonInfo> crossed;
        m_tendon.GetCrossTendons(crossed, CLine2(5500, -10000, 6500, 10000), 6500, *shortReference, true);
        ASSERT_EQ(crossed.size(), 2u);
        for (const Vn::VnSteelTendonInfo& record : crossed) {
            EXPECT_EQ(record.m_bBent, 0);
            EXPECT_EQ(record.m_dAngle, 0.0);
        }
    }
    const std::vector<CString> warnings = m_sink.Texts(hostlink::kMessageWarning);
    for (const char* name : {"N1", "N2"}) {
        CString text;
        text.Format("构件<主梁>的钢束<SW1 %s>在斜截面处的角度无法读取,不计入弯起钢束的抗剪承载力Vpb", name);
        EXPECT_EQ(std::count(warnings.begin(), warnings.end(), text), 2) << name;
    }
    EXPECT_EQ(warnings.size(), 4u);
}

// An object reopened from the project and its cache has no reference
// lines until they are built: its crack still finds both tendons in their
// element, bent by their own angle, as the object it was stored from does.
TEST_F(TendonOnGirder, AReopenedObjectFindsTheCrossingsOfTheObjectItWasStoredFrom) {
    m_model.m_SynModelGeneral.m_General.m_strCurCode = "钢束角度规范";
    CVnTendon reopened;
    ASSERT_NO_FATAL_FAILURE(Reopen(reopened));
    std::unique_ptr<CQVCurve> level(NewLineCurve(CDblPoint(0, 0), CDblPoint(30000, 0), "ref"));
    const CLine2 crack(5500, -10000, 6500, 10000);
    std::vector<Vn::VnSteelTendonInfo> stored, read;
    m_tendon.GetCrossTendons(stored, crack, 6500, *level, true);
    reopened.GetCrossTendons(read, crack, 6500, *level, true);
    ASSERT_EQ(stored.size(), 2u);
    ASSERT_EQ(read.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(read[k].m_bBent, 1);
        EXPECT_NEAR(read[k].m_dAngle, std::atan(0.03), 1e-6);
        EXPECT_EQ(read[k].m_bBent, stored[k].m_bBent);
        EXPECT_DOUBLE_EQ(read[k].m_dAngle, stored[k].m_dAngle);
        EXPECT_DOUBLE_EQ(read[k].m_dDistance, stored[k].m_dDistance);
        EXPECT_DOUBLE_EQ(read[k].m_dShapePos, stored[k].m_dShapePos);
    }
}

TEST_F(TendonOnGirder, AReopenedObjectWorksOutThePathsOfACachedBatch) {
    // The patch cache as the cache file gives it back: no paths.
    PatchNameStruc patch;
    patch.m_strBatchName = "B1";
    patch.m_vecNames = {"N1", "N2"};
    patch.m_vecIDs = {Id(0), Id(1)};
    m_tendon.m_mapPatch["B1"] = patch;
    CVnTendon reopened;
    ASSERT_NO_FATAL_FAILURE(Reopen(reopened));

    std::vector<VnWayTendonItem> ways;
    EXPECT_FALSE(reopened.FindTendonIDList("B1", ways, -1)) << "worked out from the items";
    ASSERT_EQ(ways.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(ways[k].m_nTendonID, static_cast<int>(Id(static_cast<int>(k))));
        EXPECT_EQ(ways[k].m_strName, CString(k == 0 ? "N1" : "N2"));
        EXPECT_EQ(ways[k].m_dArea, 140.0);
        EXPECT_EQ(ways[k].m_nStrandCount, 7);
        EXPECT_EQ(ways[k].m_strStartComp, CString("主梁"));
        EXPECT_EQ(ways[k].m_strEndComp, CString("主梁"));
        EXPECT_NEAR(ways[k].m_dStartDist, 0, 1e-6);
        EXPECT_NEAR(ways[k].m_dEndDist, 30000, 1e-6);
    }
    std::vector<unsigned> ids;
    EXPECT_TRUE(reopened.FindTendonIDList("B1", ids, -1));
    EXPECT_EQ(ids, (std::vector<unsigned>{Id(0), Id(1)}));

    // The names and tensioning ends of a piece come from the items too.
    std::vector<CString> names;
    EXPECT_FALSE(reopened.FindTendonNameList("B1", names, 0));
    EXPECT_EQ(names, (std::vector<CString>{"N1", "N2"}));
    std::map<CString, int> types;
    EXPECT_TRUE(reopened.FindTendonTensileTypeList("B1", types, 0));
    EXPECT_EQ(types, (std::map<CString, int>{{"N1", 0}, {"N2", 0}}));

    // A batch the cache answers with paths keeps them.
    reopened.m_mapPatch["B1"].m_vecWayItems = {ways[1]};
    EXPECT_TRUE(reopened.FindTendonIDList("B1", ways, -1));
    EXPECT_EQ(ways.size(), 1u);
}

TEST(TendonTableLookups, TheTableFindsAnInstancesMaterialInTheEntryThatKnowsIt) {
    CVNM_SynModel model;
    CVND_TendonMaterial material;
    material.set_id("15-7", 3);
    model.m_TendonMaterial.m_vecMaterial.push_back(material);
    CVNM_TendonTable table;
    table.push_back(new CVNM_Tendon);  // no tendon object
    auto tendons = std::make_unique<CVnTendon>();
    tendons->SetModel(&model);
    CVnTendonItem item = ObjectTestItem("SW1", "B1", {{3, "N3"}, {5, "N5"}});
    item.Layout()[1].m_nCatenation = 2;
    item.SetMatName("15-7");
    tendons->AddTendon("SW1", {item, ObjectTestItem("SW1", "B1", {{4, "N4"}})});
    auto* entry = new CVNM_Tendon;
    entry->SetTendon(std::move(tendons));
    table.push_back(entry);

    CVND_TendonMaterial found;
    CVnLayoutItem foundLayout;
    EXPECT_FALSE(table.FindTendonProp(5, found, foundLayout)) << "no calculated copy before the first calculation";
    entry->PostCalc();
    ASSERT_TRUE(table.FindTendonProp(5, found, foundLayout));
    EXPECT_EQ(found.id(), 3u);
    EXPECT_EQ(foundLayout.m_nCatenation, 2);
    // An instance without a material, and an unknown one, are not found.
    EXPECT_FALSE(table.FindTendonProp(4, found, foundLayout));
    EXPECT_FALSE(table.FindTendonProp(9, found, foundLayout));
}

}  // namespace
