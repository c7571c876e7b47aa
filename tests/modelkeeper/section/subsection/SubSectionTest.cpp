#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <json/value.h>

#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/section/subsection/CVND_SubSectionSteel.h"
#include "modelkeeper/section/subsection/CVND_SubSectionTendon.h"
#include "platform/hostlink/HostLink.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/ByteBuilder.h"
#include "support/CapturingSink.h"
#include "support/bytes/StoredForms.h"

namespace {

// The sub-section's triangle count as its kinds read it.
class CountingSubSection : public CVND_SubSection {
public:
    int TriangleNum() const { return GetTriangleNum(); }
};

CVND_SectionStressPoint StressPoint(const char* name, const char* x, const char* y) {
    CVND_SectionStressPoint point;
    point.m_strName = name;
    point.m_X.SetValue(CString(x));
    point.m_Y.SetValue(CString(y));
    return point;
}

// A sub-section holding something in every stored member.
CVND_SubSection Filled() {
    CVND_SubSection part;
    part.m_strName = "顶板";
    part.m_MatInfo = VND_MatInfo("C50", VND_MAT_CONCRETE);
    part.m_dPerimeterLen = 12.5;
    part.m_bAntitorque = 1;
    part.m_nAutoStressPoint = 4;
    part.m_StressPointList = {StressPoint("P1", "scx", "100")};
    part.m_vecConsPoint.resize(1);
    part.m_vecConsPoint[0].m_strName = "J1";
    part.m_vecConsPoint[0].m_Pos.SetValue(250.0);
    part.m_bMainSection = 1;
    part.m_nTriangleNum = 300;
    part.m_nCorrugatedWebId = 3;
    part.m_ThroughtSteels.resize(2);
    part.m_ThroughtTendons2.resize(1);
    part.m_fArea = 1.5;
    part.m_fAreaM = 1.6;
    part.m_fIy = 2.5;
    part.m_fxs = 1.5;
    part.m_fIww = 9;
    part.m_Mesh.m_vecNode = {{1, 0, 0}, {2, 1, 0}, {3, 0, 1}};
    part.m_Mesh.m_vecTriangle = {{1, 1, 2, 3, 1.0, 0}};
    part.m_fValidArea = 1.2;
    part.m_fValidAreaM = 1.3;
    part.m_dLoadAge = 28.9;
    part.m_dLoadAge2 = 90;
    part.m_dAlfaERatio = 6.5;
    part.m_Rect = CVnRect2D(-1, -2, 3, 4);
    part.m_vecTorsionShearFactor = {{0.5, 0.25}};
    part.m_vecExtData = {SectionExtData{1, 2, 3, 4, 5}};
    part.m_mapProperty = {{"面积A", "12.5"}, {"形心Ox", "B/2"}};
    part.m_vecStrengthenRange = {{"0", "10.5"}};
    part.m_nStrengthenType = 2;
    part.m_nShapeType = -999;
    part.m_SubBasic.m_nValidWidthSide = 2;
    part.m_bNumerical = true;
    part.m_bBattenPlate = 1;
    part.m_vecValidItem.push_back(std::make_unique<CVND_SubSection_CoordItem>());
    part.m_vecValidItem[0]->m_strName = "有效截面1";
    part.m_vecValidItem[0]->m_CoorList = {CVND_SectionCoor("1", 0.0, 0.0, 0)};
    part.m_vecValidItem[0]->m_EdgeList.push_back(std::make_unique<CVND_SectionPolygon>());
    part.m_vecValidItem[0]->m_ValidWidthResult.m_dTopLeft = 800;
    part.m_vecValidItem[0]->m_ValidWidthResult.m_nWebSide = 1;
    part.set_spc_mothed(1);
    part.set_install_index(2);
    part.set_pouring_index(1);
    part.m_fyCOrg = 0.7;
    part.m_fIyOrg = 3.5;
    part.m_fValidyCOrg = 0.6;
    part.m_fValidIyOrg = 3.1;
    return part;
}

Bytes Stored(CVND_SubSection& part) {
    return StoreBytes([&](CArchive& ar) { part.Serialize(ar); });
}

// The stored bytes as an older version wrote them: the version changed and
// the fields that version lacks cut off the end.
Bytes AsVersion(Bytes bytes, int version, size_t tailBytes) {
    bytes.resize(bytes.size() - tailBytes);
    const Bytes head = ByteBuilder().Int32(version);
    bytes.replace(0, head.size(), head);
    return bytes;
}

// Versions 5 to 12 add 64 bytes; version 4 adds 9, version 3 adds 8.
constexpr size_t kAfterVersion4 = 64;
constexpr size_t kAfterVersion1 = 64 + 9 + 8;

TEST(SubSection, DefaultArchiveBeginsWithVersionNameMaterialAndZeros) {
    CVND_SubSection part;
    ByteBuilder expected;
    expected.Int32(12).Text("").Int32(2).Text("").Int32(0).Int32(0);
    expected.F64(0).Int32(0).Int32(0);               // perimeter, torsion switch, automatic points
    expected.Int32(0).Int32(0).Int32(0);             // stress points, joints, main flag
    expected.Int32(0).Int32(0).Int32(0).Int32(0);    // bars and tendons at both ends
    for (int i = 0; i < 18; ++i) expected.F64(0);    // stored properties
    const Bytes bytes = Stored(part);
    ASSERT_GT(bytes.size(), expected.bytes().size());
    EXPECT_EQ(bytes.substr(0, expected.bytes().size()), expected.bytes());
}

TEST(SubSection, ArchiveRoundTripKeepsEveryStoredMember) {
    CVND_SubSection part = Filled();
    CVND_SubSection back;
    EXPECT_EQ(LoadBytes(Stored(part), [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    stored_forms::ExpectSameStoredForms(part, back);
    EXPECT_EQ(back.m_ThroughtSteels.size(), 2u);
    EXPECT_EQ(back.m_ThroughtTendons2.size(), 1u);
    EXPECT_DOUBLE_EQ(back.GetXs(), -1.5);
    EXPECT_EQ(back.m_Mesh.m_vecTriangle.size(), 1u);
    EXPECT_EQ(back.m_Rect, part.m_Rect);
    EXPECT_EQ(back.m_vecTorsionShearFactor, part.m_vecTorsionShearFactor);
    EXPECT_EQ(back.m_vecExtData, part.m_vecExtData);
    ASSERT_EQ(back.m_vecValidItem.size(), 1u);
    EXPECT_EQ(back.m_vecValidItem[0]->m_strName, "有效截面1");
    EXPECT_EQ(back.m_vecValidItem[0]->m_EdgeList.size(), 1u);
    EXPECT_DOUBLE_EQ(back.m_vecValidItem[0]->m_ValidWidthResult.m_dTopLeft, 800);
    EXPECT_EQ(back.m_vecValidItem[0]->m_ValidWidthResult.m_nWebSide, 1);
    EXPECT_EQ(back.spc_mothed(), 1);
    EXPECT_EQ(back.install_index(), 2);
    EXPECT_EQ(back.pouring_index(), 1);
    EXPECT_DOUBLE_EQ(back.m_fIyOrg, 3.5);
    EXPECT_DOUBLE_EQ(back.m_dLoadAge2, 90);
    EXPECT_DOUBLE_EQ(back.GetArea_M_K(false), 1.3);
}

// The bar and tendon lists of both element ends, long enough to be stored
// in blocks side by side, are stored as the list always was: its count and
// then its records one after another, each record's bytes those of its own
// archive; they read back in order.
TEST(SubSection, LongBarAndTendonListsStoreTheirRecordsInOrder) {
    CVND_SubSection part;
    const auto bars = [](int first, int count) {
        std::vector<CVND_SubSectionSteel> list(count);
        for (int k = 0; k < count; ++k) {
            list[k].m_nInstance = first + k;
            list[k].m_Point = CDblPoint(k, 2.5 * k);
            list[k].m_strBarName = CString(("N" + std::to_string(first + k)).c_str());
            list[k].m_BarSteel.m_fFSk = 400 + k;
        }
        return list;
    };
    const auto tendons = [](int first, int count) {
        std::vector<CVND_SubSectionTendon> list(count);
        for (int k = 0; k < count; ++k) {
            list[k].m_nInstance = first + k;
            list[k].m_dTendonPos = 1500.0 + k;
            list[k].m_strTendonName = CString(("T" + std::to_string(first + k)).c_str());
        }
        return list;
    };
    part.m_ThroughtSteels = bars(0, 40);
    part.m_ThroughtSteels2 = bars(100, 17);
    part.m_ThroughtTendons = tendons(200, 33);
    part.m_ThroughtTendons2 = tendons(300, 5);
    const Bytes bytes = Stored(part);
    const auto expectListIn = [&bytes](auto& records) {
        ByteBuilder list;
        list.Int32(static_cast<int>(records.size()));
        for (auto& record : records) list.Append(StoreBytes([&](CArchive& ar) { record.Serialize(ar); }));
        EXPECT_NE(bytes.find(list.bytes()), Bytes::npos) << records.size() << " records";
    };
    expectListIn(part.m_ThroughtSteels);
    expectListIn(part.m_ThroughtSteels2);
    expectListIn(part.m_ThroughtTendons);
    expectListIn(part.m_ThroughtTendons2);
    CVND_SubSection back;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    ASSERT_EQ(back.m_ThroughtSteels.size(), 40u);
    ASSERT_EQ(back.m_ThroughtTendons.size(), 33u);
    for (int k = 0; k < 40; ++k) {
        EXPECT_EQ(back.m_ThroughtSteels[k].m_nInstance, k);
        EXPECT_EQ(back.m_ThroughtSteels[k].m_strBarName, part.m_ThroughtSteels[k].m_strBarName);
        EXPECT_DOUBLE_EQ(back.m_ThroughtSteels[k].m_BarSteel.m_fFSk, 400 + k);
    }
    for (int k = 0; k < 33; ++k) EXPECT_EQ(back.m_ThroughtTendons[k].m_strTendonName, part.m_ThroughtTendons[k].m_strTendonName);
    EXPECT_EQ(back.m_ThroughtSteels2.size(), 17u);
    EXPECT_EQ(back.m_ThroughtTendons2.size(), 5u);
}

TEST(SubSection, VersionFourReadsTheDefaultsOfLaterFields) {
    CVND_SubSection part = Filled();
    part.m_vecStrengthenRange.clear();
    const Bytes version4 = AsVersion(Stored(part), 4, kAfterVersion4);
    CVND_SubSection back;
    back.m_vecStrengthenRange = {{"1", "2"}};
    EXPECT_EQ(LoadBytes(version4, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_TRUE(back.m_vecStrengthenRange.empty());
    EXPECT_EQ(back.m_nCorrugatedWebId, 0);
    EXPECT_EQ(back.spc_mothed(), 0);
    EXPECT_EQ(back.install_index(), -1);
    EXPECT_EQ(back.pouring_index(), -1);
    EXPECT_EQ(back.m_fyCOrg, 0);
    EXPECT_EQ(back.m_fValidIyOrg, 0);
    EXPECT_EQ(back.m_dLoadAge2, 0);
    EXPECT_TRUE(back.m_bNumerical);
    EXPECT_DOUBLE_EQ(back.m_fAreaM, 1.6);
}

TEST(SubSection, VersionOneTurnsStoredPropertyNumbersIntoTexts) {
    CVND_SubSection part;
    const Bytes plain = AsVersion(Stored(part), 1, kAfterVersion1);
    // The property map's count sits before the item count and the five ints
    // of the strengthening and shape settings.
    const size_t mapAt = plain.size() - 4 - 20 - 4;
    Bytes version1 = plain.substr(0, mapAt);
    version1 += ByteBuilder().Int32(1).Text("面积A").F64(12.5).bytes();
    version1 += plain.substr(mapAt + 4);
    CVND_SubSection back;
    back.m_mapProperty = {{"惯性矩Ix", "7"}, {"面积A", "1"}};
    EXPECT_EQ(LoadBytes(version1, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_EQ(back.m_mapProperty.at("面积A"), "12.5");
    EXPECT_EQ(back.m_mapProperty.at("惯性矩Ix"), "7");
}

TEST(SubSection, LaterVersionsAndDamagedCountsRaiseTheArchiveError) {
    CVND_SubSection part = Filled();
    CVND_SubSection back;
    Bytes later = Stored(part);
    later.replace(0, 4, ByteBuilder().Int32(13).bytes());
    EXPECT_TRUE(RaisesArchiveError(later, [&](CArchive& ar) { back.Serialize(ar); }));

    CVND_SubSection empty;
    Bytes damaged = Stored(empty);
    // The stress-point count follows version, name, material and three fields.
    const size_t countAt = 4 + 1 + 4 + 1 + 4 + 4 + 8 + 4 + 4;
    damaged.replace(countAt, 4, ByteBuilder().Int32(2000000).bytes());
    EXPECT_TRUE(RaisesArchiveError(damaged, [&](CArchive& ar) { back.Serialize(ar); }));
}

TEST(SubSection, JsonKeepsTheEnteredDataAndOlderJsonReadsAsBefore) {
    const CVND_SubSection part = Filled();
    Json::Value value;
    part.ToJsonValue(value);
    EXPECT_EQ(value["m_ThroughtSteels"].size(), 2u);
    EXPECT_TRUE(value["m_ThroughtSteels"][0].isNull());
    EXPECT_TRUE(value.isMember("m_fyC"));
    EXPECT_FALSE(value.isMember("m_fxs"));

    CVND_SubSection back;
    back.FromJsonValue(value);
    EXPECT_EQ(back.m_strName, "顶板");
    EXPECT_EQ(back.m_StressPointList.size(), 1u);
    EXPECT_EQ(back.m_vecConsPoint.size(), 1u);
    EXPECT_EQ(back.m_nAutoStressPoint, 4);
    EXPECT_EQ(back.m_mapProperty, part.m_mapProperty);
    EXPECT_EQ(back.m_nTriangleNum, 300);
    EXPECT_EQ(back.m_nShapeType, -999);
    EXPECT_TRUE(back.m_bNumerical);
    EXPECT_EQ(back.m_nStrengthenType, 2);
    EXPECT_EQ(back.m_vecStrengthenRange, part.m_vecStrengthenRange);
    EXPECT_EQ(back.m_ThroughtSteels.size(), 2u);
    EXPECT_EQ(back.m_ThroughtTendons.size(), 0u);
    EXPECT_DOUBLE_EQ(back.m_fArea, 1.5);

    // JSON of the Part's keys only: members outside them keep their values.
    Json::Value older;
    older["m_strName"] = "腹板";
    CVND_SubSection kept = Filled();
    kept.FromJsonValue(older);
    EXPECT_EQ(kept.m_strName, "腹板");
    EXPECT_EQ(kept.m_nTriangleNum, 300);
    EXPECT_EQ(kept.m_vecConsPoint.size(), 1u);
    EXPECT_EQ(kept.m_mapProperty.size(), 2u);
    EXPECT_EQ(kept.m_nCorrugatedWebId, 3);
    EXPECT_TRUE(kept.m_StressPointList.empty());
}

TEST(SubSection, StoredValueGettersAndKindTests) {
    CountingSubSection part;
    const std::pair<int, int> triangles[] = {{0, 250}, {-5, 250}, {20000, 10000}, {37, 37}};
    for (const auto& [stored, read] : triangles) {
        part.m_nTriangleNum = stored;
        EXPECT_EQ(part.TriangleNum(), read) << stored;
    }
    part.m_dLoadAge = 28.9;
    EXPECT_EQ(part.GetLoadAge(true), 28);
    part.SetLoadAge(60, 2);
    EXPECT_EQ(part.GetLoadAge(true), 60);
    EXPECT_EQ(part.GetLoadAge(false), 60);
    part.SetLoadAge(7, 1);
    EXPECT_EQ(part.GetLoadAge(true), 60);
    EXPECT_EQ(part.GetLoadAge(false), 7);
    const std::pair<int, bool> webs[] = {{0, false}, {-1, false}, {2, true}, {-3, true}};
    for (const auto& [id, web] : webs) {
        part.m_nCorrugatedWebId = id;
        EXPECT_EQ(part.IsCorrugatedSteelWeb(), web) << id;
    }
    part.m_nShapeType = -999;
    EXPECT_TRUE(part.IsNumericalCrossSection());
    EXPECT_FALSE(part.IsPastedSection());
    part.m_fArea = 2;
    part.m_fIy = 8;
    part.m_fyC = 3;
    part.m_fIz = 18;
    part.m_fxC = 1;
    EXPECT_DOUBLE_EQ(part.GetIx(false, true), 8 + 9 * 2);
    EXPECT_DOUBLE_EQ(part.GetIy(false), 18 + 2);
    EXPECT_DOUBLE_EQ(part.GetXTurningRadius(), 2);
    EXPECT_DOUBLE_EQ(part.GetYTurningRadius(), 3);
    EXPECT_EQ(part.GetShrinkAge(), 3);
    part.m_fArea = 0;
    EXPECT_EQ(part.GetXTurningRadius(), 0);
    EXPECT_FALSE(part.IsCalcStressPointProperties());
}

TEST(SubSection, CopyAndComparisonLeaveOutWhatTheyShould) {
    CVND_SubSection part = Filled();
    part.Copy(part);
    EXPECT_EQ(part.m_vecValidItem.size(), 1u);

    // The solid-area mode goes with the copy: a copy whose properties are
    // not worked out again (a copied instance) still tells its solid parts
    // apart, and stores what the part stores.
    CVND_SubSection copy;
    copy.set_spc_mothed(0);
    copy.Copy(part);
    EXPECT_EQ(copy.spc_mothed(), 1);
    stored_forms::ExpectSameStoredForms(part, copy);
    ASSERT_EQ(copy.m_vecValidItem.size(), 1u);
    EXPECT_NE(copy.m_vecValidItem[0].get(), part.m_vecValidItem[0].get());

    copy.m_ThroughtSteels.clear();
    copy.m_fArea = 99;
    copy.m_dLoadAge = 1;
    copy.set_install_index(7);
    EXPECT_TRUE(copy.IsDataSame(part));
    copy.m_vecStrengthenRange[0].second = "11";
    EXPECT_FALSE(copy.IsDataSame(part));

    std::unique_ptr<CVND_SubSection> clone(part.Clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->spc_mothed(), 1);
    stored_forms::ExpectSameStoredForms(part, *clone);
}

TEST(SubSection, BarsAndTendonsAreReplacedByInstanceNumber) {
    CapturingSink sink;
    CVND_SubSection part;
    part.m_strName = "A";
    CVND_SubSectionSteel bar;
    bar.m_nInstance = 5;
    bar.m_BarSteel.m_MatInfo.m_strName = "HRB400";
    bar.m_dBarPos = 1;
    part.AddSteelInstance(bar, 1);
    bar.m_dBarPos = 2;
    part.AddSteelInstance(bar, 1);
    part.AddSteelInstance(bar, 0);
    ASSERT_EQ(part.m_ThroughtSteels.size(), 1u);
    EXPECT_DOUBLE_EQ(part.m_ThroughtSteels[0].m_dBarPos, 2);
    EXPECT_EQ(part.m_ThroughtSteels2.size(), 1u);
    EXPECT_TRUE(sink.Messages().empty());

    CVND_SubSectionSteel unnamed;
    unnamed.m_nInstance = 1;
    part.AddSteelInstance(unnamed, 1);
    // A data error, gathered with its count: the bars' own check is the error.
    EXPECT_TRUE(sink.Contains(hostlink::kMessageDataError, "穿过-截面\"\"-子截面\"A\"，纵筋材料为空，请检查钢筋编辑器中的材料。"));
    part.SortSectionSteel();
    EXPECT_EQ(part.m_ThroughtSteels[0].m_nInstance, 1);

    CVND_SubSectionTendon tendon;
    tendon.m_nInstance = 2;
    part.AddTendonInstance(tendon, 0);
    part.AddTendonInstance(tendon, 0);
    EXPECT_EQ(part.m_ThroughtTendons2.size(), 1u);
    EXPECT_TRUE(part.m_ThroughtTendons.empty());
}

TEST(SubSection, ExtraDataByNameAndIndex) {
    CapturingSink sink;
    CVND_SubSection part;
    part.m_strName = "B";
    part.m_StressPointList = {StressPoint("P1", "0", "0"), StressPoint("P2", "0", "0")};
    part.m_vecExtData = {SectionExtData{1, 2, 3, 4, 5}};
    SectionExtData data;
    EXPECT_TRUE(part.GetExtData("P1", data));
    EXPECT_DOUBLE_EQ(data.m_dShear4, 5);
    EXPECT_FALSE(part.GetExtData("P2", data));
    EXPECT_TRUE(sink.Messages().empty());
    EXPECT_FALSE(part.GetExtData("P9", data));
    EXPECT_TRUE(sink.Contains(0, "-截面\"\"-子截面\"B\"，应力点名称\"P9\"不存在，请在结构建模-截面视图中检查。"));
    EXPECT_TRUE(part.GetExtData(0, data));
    EXPECT_FALSE(part.GetExtData(1, data));
    EXPECT_FALSE(part.GetExtData(-1, data));
}

TEST(SubSection, PrefixNamesTheComponentSectionAndSubSection) {
    CVND_SectionInst instance;
    instance.m_Basic.SetName("T梁");
    auto part = std::make_unique<CVND_SubSection>();
    part->m_strName = "腹板";
    CVND_SubSection* held = part.get();
    instance.AddSubSection(std::move(part));
    EXPECT_EQ(held->GetSectionInst(), &instance);
    EXPECT_EQ(held->GetPrefix(), "-截面\"T梁\"-子截面\"腹板\"");

    CVNM_SynModel model;
    instance.SetModel(&model);
    EXPECT_TRUE(held->IsCalcStressPointProperties());
    model.m_SynModelGeneral.m_General.m_bCheck = 0;
    EXPECT_FALSE(held->IsCalcStressPointProperties());

    CVND_CurveComponent girder;
    girder.SetName("主梁");
    girder.m_General.m_dShrinkAge = 7.8;
    instance.SetComponent(&girder);
    EXPECT_EQ(held->GetComponent(), &girder);
    EXPECT_EQ(held->GetShrinkAge(), 7);
    EXPECT_EQ(held->GetPrefix(), "构件[主梁]-截面\"T梁\"-子截面\"腹板\"");
    // The template's name follows the component's.
    CVND_Section templateSection;
    templateSection.m_Basic.SetName("T梁模板");
    instance.SetSection(&templateSection);
    EXPECT_EQ(held->GetPrefix(), "构件[主梁]上截面[T梁模板]-截面\"T梁\"-子截面\"腹板\"");
}

TEST(SubSection, StirrupRegionsMarkTrianglesByIncentreAndSkipBrokenOnes) {
    CVND_SubSection part;
    part.m_Mesh.m_vecNode = {{1, 0, 0}, {2, 10, 0}, {3, 0, 10}, {4, 100, 100}, {5, 110, 100}, {6, 100, 110}};
    part.m_Mesh.m_vecTriangle = {{1, 1, 2, 3, 1.0, 0}, {2, 4, 5, 6, 1.0, 1}, {3, 1, 2, 99, 1.0, 7}};
    const std::vector<CVnPolygon2D> regions = {
        CVnPolygon2D({{-1, -1}, {20, -1}, {20, 20}, {-1, 20}}, true)};
    part.SetStirrupRegionMesh(regions);
    EXPECT_EQ(part.m_Mesh.m_vecTriangle[0].tag, 1);
    EXPECT_EQ(part.m_Mesh.m_vecTriangle[1].tag, 0);
    EXPECT_EQ(part.m_Mesh.m_vecTriangle[2].tag, 7);
    part.SetStirrupRegionMesh({});
    EXPECT_EQ(part.m_Mesh.m_vecTriangle[0].tag, 1);
}

TEST(SubSection, InstancingEvaluatesFormulasButKeepsTheCentroidWords) {
    CVND_Section section;
    section.m_VarList.resize(1);
    section.m_VarList[0].m_strName = "B";
    section.m_VarList[0].m_strDefault = 400;
    section.InitVarList();
    CVND_SubSection part;
    part.m_StressPointList = {StressPoint("P1", "scx", "B/4"), StressPoint("P2", "B", "scy")};
    part.m_vecConsPoint.resize(1);
    part.m_vecConsPoint[0].m_Pos.SetValue(CString("B+1"));
    part.m_mapProperty = {{"面积A", "B*2"}, {"惯性矩Ix", ""}};
    part.Instance_basic(&section);
    EXPECT_EQ(part.m_StressPointList[0].m_X.m_strValue, "scx");
    EXPECT_DOUBLE_EQ(part.m_StressPointList[0].m_Y.m_dValue, 100);
    EXPECT_DOUBLE_EQ(part.m_StressPointList[1].m_X.m_dValue, 400);
    EXPECT_EQ(part.m_StressPointList[1].m_Y.m_strValue, "scy");
    EXPECT_DOUBLE_EQ(part.m_vecConsPoint[0].GetPos(), 401);

    VnModelPreprocessingOptions options;
    part.Instance(options, &section);
    EXPECT_EQ(part.m_mapProperty.at("面积A"), "B*2");
    part.m_bNumerical = true;
    part.Instance(options, &section);
    EXPECT_EQ(part.m_mapProperty.at("面积A"), "800");
    EXPECT_EQ(part.m_mapProperty.at("惯性矩Ix"), "");
}

}  // namespace

namespace {

TEST(SubSection, MoveAndMirrorCarryTheStressPointsAndJoints) {
    CVND_SubSection part;
    part.m_StressPointList = {StressPoint("P1", "scx", "scy"), StressPoint("P2", "0", "0")};
    part.m_StressPointList[1].m_X.SetValue(1.5);
    part.m_StressPointList[1].m_Y.SetValue(2.0);
    part.m_vecConsPoint.resize(1);
    part.m_vecConsPoint[0].m_Pos.SetValue(2.0);
    part.m_mapProperty = {{"形心Ox", "10"}, {"形心Oy", ""}};
    part.Move(3, 4);
    EXPECT_EQ(part.m_StressPointList[0].m_X.m_dValue, 0);
    EXPECT_DOUBLE_EQ(part.m_StressPointList[1].m_X.m_dValue, 4.5);
    EXPECT_DOUBLE_EQ(part.m_StressPointList[1].m_Y.m_dValue, 6);
    EXPECT_DOUBLE_EQ(part.m_vecConsPoint[0].GetPos(), 5);
    EXPECT_EQ(part.m_mapProperty.at("形心Ox"), "10");
    part.m_bNumerical = true;
    part.Move(1, 1);
    EXPECT_EQ(part.m_mapProperty.at("形心Ox"), "11");
    EXPECT_EQ(part.m_mapProperty.at("形心Oy"), "");
    part.MirrirX(0);
    EXPECT_DOUBLE_EQ(part.m_vecConsPoint[0].GetPos(), -6);
    EXPECT_DOUBLE_EQ(part.m_StressPointList[1].m_X.m_dValue, -5.5);
    part.MirrirY(1);
    EXPECT_DOUBLE_EQ(part.m_StressPointList[1].m_Y.m_dValue, -5);
}

}  // namespace
