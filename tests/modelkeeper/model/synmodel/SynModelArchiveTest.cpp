// The model's part of the project file and of the cache file: bytes,
// versions, refused counts and the shape-found copy; the golden files of
// the model's own fields and export settings, at the newest version and at
// each older one the reader knows, as the code wrote them before their
// fields were tables.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "modelkeeper/ProjectTestSupport.h"
#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/fem/generation/CVND_SynModel.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/vndefine.h"
#include "modelkeeper/stage/table/CVNM_ConstructStage.h"
#include "platform/hostlink/HostLink.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/CapturingSink.h"
#include "support/models/FemParts.h"
#include "support/bytes/DesignForms.h"
#include "support/bytes/GoldenFiles.h"
#include "support/bytes/StoredForms.h"

namespace {

constexpr size_t kObjectHeaderSize = 21;
// The cache header (int 1), then the cache version.
constexpr size_t kCacheVersionAt = 4;
constexpr size_t kCacheFemCountAt = 8;

Bytes WithInt32At(Bytes bytes, size_t offset, int value) {
    bytes.replace(offset, 4, ByteBuilder().Int32(value).bytes());
    return bytes;
}

Bytes ArchiveOf(CVNM_SynModel& model) {
    return StoreBytes([&](CArchive& ar) { model.Serialize(ar); });
}

Bytes CacheOf(CVNM_SynModel& model) {
    return StoreBytes([&](CArchive& ar) { model.SerializeCacheData(ar); });
}

void ReadArchive(const Bytes& bytes, CVNM_SynModel& model) {
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { model.Serialize(ar); }), 0u);
}

void ReadCache(const Bytes& bytes, CVNM_SynModel& model) {
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { model.SerializeCacheData(ar); }), 0u);
}

// A new model without named values: its own fields after the tables are
// all at their defaults.
std::unique_ptr<CVNM_SynModel> PlainModel() {
    std::unique_ptr<CVNM_SynModel> model(NewModel("主桥"));
    model->Init();
    model->m_vecNamedValues.clear();
    return model;
}

// The model's own fields of a plain model, as version 13 stores them.
Bytes DefaultOwnFields() {
    ByteBuilder bytes;
    bytes.Int32(0).Int32(0);                   // component names, named values
    bytes.Int32(2019).U8(1).U8(1).Text("");    // host fields
    bytes.Int32(0).Int32(0);                   // section formulas, selection sets
    bytes.U8(1).U8(1).U8(1).U8(1).U8(0);       // export switches of version 5
    bytes.U8(0).U8(0).Int32(0).U8(0).U8(0).U8(0).U8(0);
    bytes.F64s({0.7, 0.7, 0.7, 0.4, 0.4, 0.9, 0.9, 0.9}).U8(0);
    return bytes;
}

void FillOwnFields(CVNM_SynModel& model) {
    model.m_mapCompNames["project\\m_ComponentTable\\0"] = {"主梁", "主梁1"};
    model.m_mapSelectSets["边跨"] = {"主梁", "桥墩"};
    model.m_vecNamedValues = {{2.5, "系数", 41}};
    model.m_mapSectionFormulas[7] = {"h=2", "b=h/2"};
    model.m_nHostSetting = 2024;
    model.m_bHostSwitch2 = false;
    model.m_strHostText = "宿主";
    model.m_bMidasShearStirrup = false;
    model.m_nMidasCsStiffnessScaleMethod = 2;
    model.m_dPmKx = 0.5;
    model.m_bMidasCableStayedBridgeByVnStiffnessMethod = true;
}

// Every own field and export setting of the model a value of its own, the
// values from base, so that a field stored in another's place shows in the
// bytes; the lists and maps hold two entries each.
void FillEveryOwnField(CVNM_SynModel& model, int base) {
    const auto text = [base](const char* stem, int offset) {
        return CString(std::string(stem) + std::to_string(base + offset));
    };
    model.m_mapCompNames = {{text("路径", 1), {text("旧", 2), text("新", 3)}}, {text("路径", 4), {}}};
    model.m_vecNamedValues = {{base + 0.5, text("值", 5), base + 6}, {base + 1.5, text("值", 7), base + 8}};
    model.m_nHostSetting = base + 9;
    model.m_bHostSwitch1 = false;
    model.m_bHostSwitch2 = base % 2 == 0;
    model.m_strHostText = text("宿主", 10);
    model.m_mapSectionFormulas = {{base + 11, {text("h=", 12)}}, {base + 13, {text("b=", 14), "c=1"}}};
    model.m_mapSelectSets = {{text("集", 15), {text("主梁", 16)}}, {text("集", 17), {}}};
    int next = 0;
    for (bool* setting :
         {&model.m_bMidasBentupSteelbar, &model.m_bMidasVerticalTendon, &model.m_bMidasShearStirrup,
          &model.m_bMidasTorsionStirrup, &model.m_bMidasTransformedEffectiveWidth,
          &model.m_bMidasSrcUniformToGradientTemperature, &model.m_bMidasLoadCombination, &model.m_bMidasExtraSwitch,
          &model.m_bMidasConstraintToGeneralLink, &model.m_bMidasArmToRigidLink, &model.m_bMidasPmAuto,
          &model.m_bMidasCableStayedBridgeByVnStiffnessMethod})
        *setting = (base + ++next) % 3 == 0;
    model.m_nMidasCsStiffnessScaleMethod = base + 18;
    double factor = base / 1000.0;
    for (double* value : {&model.m_dPmKPct, &model.m_dPmKyX2, &model.m_dPmKzX2, &model.m_dPmKPcby, &model.m_dPmKPcbz,
                          &model.m_dPmKyt, &model.m_dPmKyc, &model.m_dPmKx})
        *value = (factor += 0.0625);
}

// The model's archive from its own fields on: everything after the tables.
Bytes OwnFieldsOf(CVNM_SynModel& model, std::size_t tablesEnd) { return ArchiveOf(model).substr(tablesEnd); }

}  // namespace

// The older versions are the newest archive with its version lowered and
// the fields later versions added cut from its end: the own fields and the
// export settings came in version order. Each is read into a model filled
// from another base, and what it leaves is kept.
TEST(SynModelArchive, OwnFieldsAndExportSettingsAsWrittenBefore) {
    auto plain = PlainModel();
    const std::size_t tablesEnd = ArchiveOf(*plain).size() - DefaultOwnFields().size();
    auto model = PlainModel();
    FillEveryOwnField(*model, 100);
    const Bytes newest = ArchiveOf(*model);
    golden_files::ExpectGoldenBytes("synmodel/ownfields.archive", newest.substr(tablesEnd));

    const auto textSize = [](const CString& text) { return StoreBytes([&](CArchive& ar) { ar << text; }).size(); };
    const auto textListSize = [&textSize](const std::vector<CString>& texts) {
        std::size_t total = 4;
        for (const CString& text : texts) total += textSize(text);
        return total;
    };
    std::size_t namedSize = 4;
    for (const auto& value : model->m_vecNamedValues) namedSize += 4 + textSize(value.m_strName) + 8;
    std::size_t formulasSize = 4;
    for (const auto& [id, texts] : model->m_mapSectionFormulas) formulasSize += 4 + textListSize(texts);
    const std::size_t hostSize = 4 + 1 + 1 + textSize(model->m_strHostText);
    std::size_t setsSize = 4;
    for (const auto& [key, texts] : model->m_mapSelectSets) setsSize += textSize(key) + textListSize(texts);
    // What versions 2 to 13 added: the named values; the host fields and
    // the section formulas; the selection sets; five export switches; then
    // one switch each, the stiffness method (an int), three switches, the
    // push-over switch with its eight factors, and the last switch.
    const std::vector<std::size_t> added = {namedSize, hostSize + formulasSize, setsSize, 5, 1, 1, 4, 1, 1, 1,
                                            1 + 8 * 8, 1};
    Bytes older;
    Bytes left;
    for (std::size_t version = 1; version <= added.size(); ++version) {
        std::size_t later = 0;
        for (std::size_t i = version - 1; i < added.size(); ++i) later += added[i];
        Bytes bytes = newest.substr(0, newest.size() - later);
        bytes = WithInt32At(bytes, kObjectHeaderSize, static_cast<int>(version));
        older += bytes.substr(tablesEnd);
        auto held = PlainModel();
        FillEveryOwnField(*held, 500);
        ReadArchive(bytes, *held);
        left += OwnFieldsOf(*held, tablesEnd);
    }
    golden_files::ExpectGoldenBytes("synmodel/ownfields-older.archive", older);
    golden_files::ExpectGoldenBytes("synmodel/ownfields-older-read.archive", left);

    // The newest read back into a filled model: every field as stored, the
    // host text emptied.
    auto back = PlainModel();
    FillEveryOwnField(*back, 500);
    ReadArchive(newest, *back);
    golden_files::ExpectGoldenBytes("synmodel/ownfields-read.archive", OwnFieldsOf(*back, tablesEnd));
}

TEST(SynModelArchive, TheBytesUpToTheNameArePinned) {
    CapturingSink sink;
    CVNM_SynModel bare;
    bare.SetName("主桥");
    const Bytes expected = ByteBuilder().ObjectHeader().Int32(13).Int32(0).ObjectHeader().Int32(1).Text("主桥");
    EXPECT_EQ(ArchiveOf(bare).substr(0, expected.size()), expected);
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, "项目的模型数据为空，请使用最新的VarnelV4.0软件重试。"));

    auto model = PlainModel();
    const Bytes withDesign = ByteBuilder().ObjectHeader().Int32(13).Int32(1).NewClass("CVND_SynModel");
    const Bytes bytes = ArchiveOf(*model);
    EXPECT_EQ(bytes.substr(0, withDesign.size()), withDesign);
    const Bytes tail = DefaultOwnFields();
    EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);
}

TEST(SynModelArchive, AModelKeepsItsTablesAndFieldsAndReadsBackModified) {
    CapturingSink sink;
    auto model = PlainModel();
    FillOwnFields(*model);
    model->m_ConsStageTable.push_back(new CVNM_ConstructStage);
    model->SetModifiedFlag(0);
    const Bytes bytes = ArchiveOf(*model);

    CVNM_SynModel back;
    back.m_mapSelectSets["旧"] = {"x"};
    ReadArchive(bytes, back);
    EXPECT_EQ(back.GetName(), "主桥");
    EXPECT_NE(back.GetDesignModel(), nullptr);
    EXPECT_EQ(back.m_mapCompNames, model->m_mapCompNames);
    EXPECT_EQ(back.m_mapSelectSets, model->m_mapSelectSets);
    ASSERT_EQ(back.m_vecNamedValues.size(), 1u);
    EXPECT_EQ(back.m_vecNamedValues[0].m_nId, 41);
    EXPECT_EQ(back.m_vecNamedValues[0].m_strName, "系数");
    EXPECT_EQ(back.m_vecNamedValues[0].m_dValue, 2.5);
    EXPECT_EQ(back.m_mapSectionFormulas, model->m_mapSectionFormulas);
    EXPECT_EQ(back.m_nHostSetting, 2024);
    EXPECT_FALSE(back.m_bHostSwitch2);
    EXPECT_TRUE(back.m_strHostText.IsEmpty());
    EXPECT_FALSE(back.m_bMidasShearStirrup);
    EXPECT_EQ(back.m_nMidasCsStiffnessScaleMethod, 2);
    EXPECT_EQ(back.m_dPmKx, 0.5);
    EXPECT_TRUE(back.m_bMidasCableStayedBridgeByVnStiffnessMethod);
    EXPECT_EQ(back.m_Material.GetMaterialDefine().size(), model->m_Material.GetMaterialDefine().size());
    // The analysis stages live in the cache only; a read model is modified.
    EXPECT_TRUE(back.m_ConsStageTable.empty());
    EXPECT_EQ(back.GetModifiedFlag(), 1);
    // What it wrote is what it read, table by table, after the model's own
    // header, whose flags reading sets.
    back.m_strHostText = "宿主";
    EXPECT_EQ(ArchiveOf(back).substr(kObjectHeaderSize), bytes.substr(kObjectHeaderSize));
}

TEST(SynModelArchive, ReadingReportsEachTableAtTheDetailLevel) {
    auto model = PlainModel();
    const Bytes bytes = ArchiveOf(*model);
    CapturingSink sink;
    CVNM_SynModel back;
    ReadArchive(bytes, back);
    std::vector<CString> expected;
    for (CVNMObject* table : model->Tables()) {
        if (table != &model->m_ConsStageTable) expected.push_back("加载 主桥:" + table->GetMgrName() + "完成");
    }
    std::vector<CString> loaded;
    for (const CString& text : sink.Texts(hostlink::kMessageDetail)) {
        if (text.Find("加载 ") == 0) loaded.push_back(text);
    }
    EXPECT_EQ(loaded, expected);
    EXPECT_EQ(loaded.size(), 24u);
}

TEST(SynModelArchive, AVersionTwoArchiveLeavesTheLaterFieldsAsTheyWere) {
    auto model = PlainModel();
    Bytes bytes = ArchiveOf(*model);
    bytes.resize(bytes.size() - DefaultOwnFields().size());
    bytes = WithInt32At(bytes, kObjectHeaderSize, 2);
    bytes += ByteBuilder().Int32(1).Text("路径").Int32(1).Text("旧名");
    bytes += ByteBuilder().Int32(1).Int32(5).Text("值").F64(1.5);

    CVNM_SynModel back;
    back.m_mapSelectSets["旧"] = {"x"};
    back.m_dPmKx = 0.25;
    ReadArchive(bytes, back);
    EXPECT_EQ(back.m_mapCompNames["路径"], std::vector<CString>{"旧名"});
    ASSERT_EQ(back.m_vecNamedValues.size(), 1u);
    EXPECT_EQ(back.m_vecNamedValues[0].m_nId, 5);
    EXPECT_EQ(back.m_nHostSetting, 2019);
    EXPECT_TRUE(back.m_bHostSwitch1 && back.m_bHostSwitch2);
    EXPECT_TRUE(back.m_bMidasBentupSteelbar);
    EXPECT_EQ(back.m_dPmKx, 0.25) << "a setting the version lacks keeps its value";
    EXPECT_TRUE(back.m_mapSelectSets.empty()) << "selection sets are emptied whatever the version";
}

TEST(SynModelArchive, AVersionBelowOneOrADamagedCountRaisesTheArchiveError) {
    auto model = PlainModel();
    model->m_mapSectionFormulas[7] = {"h=2"};
    const Bytes bytes = ArchiveOf(*model);
    // From the end: the export settings, the selection sets, the one formula
    // text and its count; before them the formula key and count, the host
    // fields, the named values and the component names.
    const size_t formulaTexts = bytes.size() - 80 - 4 - 4 - 4;
    const size_t ownFields = formulaTexts - 4 - 4 - (4 + 1 + 1 + 1) - 4 - 4;
    const struct {
        const char* what;
        Bytes bytes;
        bool versionMessage;
    } cases[] = {
        {"version 0", WithInt32At(bytes, kObjectHeaderSize, 0), true},
        {"version -3", WithInt32At(bytes, kObjectHeaderSize, -3), true},
        {"component names 1000001", WithInt32At(bytes, ownFields, 1000001), false},
        {"component names -1", WithInt32At(bytes, ownFields, -1), false},
        {"formula texts 1000001", WithInt32At(bytes, formulaTexts, 1000001), false},
        {"cut in the tables", bytes.substr(0, bytes.size() / 2), false},
    };
    for (const auto& c : cases) {
        CapturingSink sink;
        CVNM_SynModel back;
        EXPECT_TRUE(RaisesArchiveError(c.bytes, [&](CArchive& ar) { back.Serialize(ar); })) << c.what;
        EXPECT_EQ(sink.Contains(hostlink::kMessageError, "项目的模型数据的版本号错误，请使用最新的VarnelV4.0软件重试。"),
                  c.versionMessage)
            << c.what;
    }
}

TEST(SynModelArchive, AMissingDesignModelIsReportedAndMadeAnew) {
    CVNM_SynModel bare;
    CapturingSink quiet;
    const Bytes bytes = ArchiveOf(bare);
    CapturingSink sink;
    CVNM_SynModel back;
    ReadArchive(bytes, back);
    EXPECT_NE(back.GetDesignModel(), nullptr);
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, "项目的模型数据竟然为空，已自动补充综合分析模型数据"));
}

TEST(SynModelCache, TheShapeFoundCopyAndTheModeComeBack) {
    CapturingSink sink;
    auto model = PlainModel();
    model->m_ConsStageTable.push_back(new CVNM_ConstructStage);
    model->ResetMainCableShapeFindingModel(true);
    ASSERT_NE(model->main_cable_shape_finding_model(), nullptr);
    // As a copy read back stands: calculated, to be synchronised.
    model->main_cable_shape_finding_model()->SetModifiedFlag(0);
    model->main_cable_shape_finding_model()->SetNeedSynchronizeFlag(1);
    model->set_main_cable_shape_finding_status(1);
    model->SetCalcMode(1);
    const Bytes cache = CacheOf(*model);

    CVNM_SynModel back;
    ReadArchive(ArchiveOf(*model), back);
    ReadCache(cache, back);
    EXPECT_TRUE(back.IsMainCableShapeFindingSucceeded());
    EXPECT_EQ(back.main_cable_shape_finding_model()->GetName(), "主桥");
    EXPECT_EQ(back.main_cable_shape_finding_model()->GetModifiedFlag(), 0);
    EXPECT_EQ(back.main_cable_shape_finding_model()->m_ConsStageTable.size(), 1);
    EXPECT_EQ(back.m_ConsStageTable.size(), 1);
    EXPECT_EQ(back.GetCalcMode(), 1);
    EXPECT_EQ(CacheOf(back), cache);
}

// The block, then the mode, whether the stage models are complete, and the
// design they were made from (none here: a flag 0 and a digest 0).
TEST(SynModelCache, WithoutACopyTheBlockIsItsVersionAndAZeroByte) {
    auto model = PlainModel();
    model->SetCalcMode(1);
    const Bytes cache = CacheOf(*model);
    const Bytes tail = ByteBuilder().Int32(-1).Int32(2).U8(0).Int32(1).U8(0).U8(0).U64(0);
    EXPECT_EQ(cache.substr(cache.size() - tail.size()), tail);
}

// Stage models count as complete only when the recalculation that made them
// said so and the model has not changed since; a cache older than the
// flag gives incomplete ones, for the run that wrote it may have failed.
TEST(SynModelCache, StageModelsAreCompleteOnlyAsTheirRecalculationLeftThem) {
    const struct {
        const char* what;
        bool complete;
        int modified;
        int version;  // 0: as written
        bool readBack;
    } rows[] = {
        {"completed, unchanged", true, 0, 0, true},
        {"completed, changed since", true, 1, 0, false},
        {"not completed", false, 0, 0, false},
        {"a cache from before the flag", true, 0, 3, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        auto model = PlainModel();
        model->SetStageModelsComplete(row.complete);
        model->SetModifiedFlag(row.modified);
        Bytes cache = CacheOf(*model);
        // The flag, then the source's flag and digest.
        constexpr size_t kSourceBytes = 9;
        EXPECT_EQ(cache[cache.size() - 1 - kSourceBytes], row.complete && row.modified == 0 ? 1 : 0);
        if (row.version != 0) {
            cache.resize(cache.size() - 1 - kSourceBytes);
            cache = WithInt32At(cache, kCacheVersionAt, row.version);
        }
        CVNM_SynModel back;
        ReadArchive(ArchiveOf(*model), back);
        back.SetStageModelsComplete(!row.readBack);
        ReadCache(cache, back);
        EXPECT_EQ(back.AreStageModelsComplete(), row.readBack);
    }
}

TEST(SynModelCache, AVersionOneCacheLeavesTheStatusAndTheMode) {
    auto model = PlainModel();
    Bytes cache = CacheOf(*model);
    // Cut back to what a version-one cache holds: the later fields, the
    // source's 9 bytes among them, go.
    cache.resize(cache.size() - 23);
    cache = WithInt32At(cache, kCacheVersionAt, 1);
    CVNM_SynModel back;
    ReadArchive(ArchiveOf(*model), back);
    back.set_main_cable_shape_finding_status(5);
    back.SetCalcMode(1);
    ReadCache(cache, back);
    EXPECT_EQ(back.main_cable_shape_finding_status(), 5);
    EXPECT_EQ(back.GetCalcMode(), 1);
}

TEST(SynModelCache, GeneratedModelsComeBackSoTheReadModelCountsAsCalculated) {
    auto model = PlainModel();
    auto* whole = new CVNF_Model;
    whole->SetFemModelIndex(FemModelIndex(Vn::STAGE_MODEL, 0, 0));
    FemPartsAddNode(*whole, FemPartsNode(1, CDblPoint3(0, 0, 0), "主梁", 1));
    FemPartsAddNode(*whole, FemPartsNode(2, CDblPoint3(5000, 0, 0), "主梁", 2));
    FemPartsAddElement(*whole, FemPartsElement(1, 1, 2));
    whole->AddCompElementFemID("主梁@1", 1);
    model->AddFemModel(whole);
    auto* stage = new CVNF_Model;
    stage->SetFemModelIndex(FemModelIndex(Vn::STAGE_CONSTRUCTION, 1, 0));
    stage->AddStageElement(1, {"主梁"});
    model->AddFemModel(stage);
    model->m_ConsStageTable.push_back(new CVNM_ConstructStage);
    const Bytes cache = CacheOf(*model);
    EXPECT_EQ(cache.substr(kCacheFemCountAt, 4), ByteBuilder().Int32(2).bytes());

    CVNM_SynModel back;
    ReadArchive(ArchiveOf(*model), back);
    ReadCache(cache, back);
    EXPECT_EQ(back.GetModifiedFlag(), 0);
    std::vector<CVNF_Model*> femModels;
    back.GetFModel(femModels);
    ASSERT_EQ(femModels.size(), 2u);
    EXPECT_EQ(femModels[1]->GetModel(), &back);
    // The stage model answers through the whole model read with it.
    const CVNF_Element* element = femModels[1]->GetFemElement(1);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetPoint(0).x, 5000);
    EXPECT_TRUE(femModels[1]->IsSectionInstalled(1, "主梁"));
    EXPECT_EQ(CacheOf(back), cache);

    // A damaged list leaves the models held as they were.
    Bytes damaged = cache;
    damaged.resize(kCacheFemCountAt + 40);
    EXPECT_TRUE(RaisesArchiveError(damaged, [&](CArchive& ar) { back.SerializeCacheData(ar); }));
    back.GetFModel(femModels);
    EXPECT_EQ(femModels.size(), 2u);
}

TEST(SynModelArchive, ComponentTableKeepsEntriesWithAndWithoutDesignObject) {
    CVNM_ComponentTable table;
    auto* named = new CVNM_Component;
    named->SetName("桥墩");
    table.push_back(named);
    auto* designed = new CVNM_Component;
    designed->SetName("主梁");
    designed->SetComponent(std::make_unique<CVND_Component>());
    designed->GetComponent()->m_strCheckType = "钢筋混凝土梁";
    table.push_back(designed);
    CVNM_ComponentTable back;
    EXPECT_EQ(LoadBytes(StoreBytes([&](CArchive& ar) { table.Serialize(ar); }),
                        [&](CArchive& ar) { back.Serialize(ar); }),
              0u);
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[0]->GetName(), "桥墩");
    EXPECT_EQ(static_cast<CVNM_Component*>(back[0])->GetComponent(), nullptr);
    // Read back, the entry says it was read: its design is what was stored.
    stored_forms::ExpectSameDesignForms<CVNMObject>(*designed, *back[1]);

    // A cache whose first entry holds a design object the reading table's
    // first entry lacks is refused whole instead of read from the wrong place.
    const Bytes cache = StoreBytes([&](CArchive& ar) { back.SerializeCacheData(ar); });
    EXPECT_EQ(LoadBytes(cache, [&](CArchive& ar) { table.SerializeCacheData(ar); }), 0u);
    CVNM_ComponentTable swapped;
    swapped.push_back(new CVNM_Component);
    swapped.push_back(new CVNM_Component);
    static_cast<CVNM_Component*>(swapped[0])->SetComponent(std::make_unique<CVND_Component>());
    const Bytes swappedCache = StoreBytes([&](CArchive& ar) { swapped.SerializeCacheData(ar); });
    EXPECT_TRUE(RaisesArchiveError(swappedCache, [&](CArchive& ar) { back.SerializeCacheData(ar); }));
}
