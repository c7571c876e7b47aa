// Tendon materials: the record's rows, lookups of its steel in the road code
// of 2018, its comparisons and stored forms, and the model's table with its
// defaults file, relaxation factors, checks and stored form.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/tendon/CVNM_TendonMaterial.h"
#include "platform/afx/CException.h"
#include "platform/hostlink/HostLink.h"
#include "codes/rules/CGuiFanMat.h"
#include "codes/rules/CVLGuiFanRule.h"
#include "support/AppFolder.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/ArchiveErrors.h"
#include "support/bytes/ByteBuilder.h"
#include "support/CapturingSink.h"
#include "support/models/ModelMaterials.h"
#include "support/bytes/StoredForms.h"

namespace {

using hostlink::RecordedMessage;

// A model on the road code of 2018 with concrete and four prestressing
// steels: a 15.2 mm strand (id 4), a 25 mm threaded bar (14), a 5 mm wire
// (15) and one whose grade the code lacks (16).
class TendonMaterials : public testing::Test {
protected:
    TendonMaterials() {
        m_model.m_SynModelGeneral.m_General.m_strCurCode = "2018公路规范";
        model_materials::AddMaterial(m_model, "C50", 1, VND_MAT_CONCRETE, 34500, "C50");
        model_materials::AddMaterial(m_model, "钢绞线", 4, VND_MAT_PRESTRESS, 195000, "钢绞线d=15.2_fpk=1860");
        model_materials::AddMaterial(m_model, "精轧螺纹", 14, VND_MAT_PRESTRESS, 200000, "d=25_PSB785");
        model_materials::AddMaterial(m_model, "钢丝", 15, VND_MAT_PRESTRESS, 205000, "钢丝d=5_fpk=1570");
        model_materials::AddMaterial(m_model, "无牌号", 16, VND_MAT_PRESTRESS, 195000, "无此牌号");
    }

    // A sound post-tensioned material of the model: 7 strands in a duct of
    // 4185 mm2, 6 mm draw-in.
    CVND_TendonMaterial Record(const char* name, const char* steel, unsigned steelId = 4) {
        CVND_TendonMaterial material;
        material.SetModel(&m_model);
        material.set_id(name, 1);
        material.m_MatRef = NameIDStruc(steel, steelId);
        material.m_nStrandNum = 7;
        material.m_dHoleArea = 4185;
        material.m_dShrink = 0.006;
        return material;
    }

    CVNM_SynModel m_model;
    CVNM_TendonMaterial& m_table = m_model.m_TendonMaterial;
};

TEST_F(TendonMaterials, ARowSetsItsColumnsAndZeroForTheMissingOnes) {
    CVND_TendonMaterial full;
    full.SetModel(&m_model);
    full.FromStringVec({"M2", "精轧螺纹", "1", "1200", "706.5", "5", "0.3", "0.002", "0.001", "1", "2.5", "80",
                        "0.02", "1", "1000", "备注"});
    EXPECT_EQ(full.m_NameID.m_strName, "M2");
    EXPECT_EQ(full.m_MatRef, NameIDStruc("精轧螺纹", 14));
    EXPECT_EQ(full.m_nStrandNum, 1);
    EXPECT_EQ(full.m_dHoleArea, 1200);
    EXPECT_EQ(full.m_dControlStress, 706.5);
    EXPECT_EQ(full.m_dOverTension, 5);
    EXPECT_EQ(full.m_dFrictionCoff, 0.3);
    EXPECT_EQ(full.m_dLocalCoff, 0.002);
    EXPECT_EQ(full.m_dShrink, 0.001);
    EXPECT_EQ(full.m_bPreTension, 1);
    EXPECT_EQ(full.m_dExtValue, 2.5);
    EXPECT_EQ(full.m_dBedLength, 80);
    EXPECT_EQ(full.m_dRelaxation, 0.02);
    EXPECT_EQ(full.m_bExternal, 1);
    EXPECT_EQ(full.m_dExternalUltStress, 1000);
    EXPECT_EQ(full.m_strRemark, "备注");

    // Five cells: every later column reads as 0 or empty, whatever was there;
    // a steel the model lacks leaves the reference as it was.
    CVND_TendonMaterial shortRow = full;
    shortRow.FromStringVec({"M1", "无此材料", "7", "4185", "1395"});
    EXPECT_EQ(shortRow.m_NameID.m_strName, "M1");
    EXPECT_EQ(shortRow.m_MatRef, NameIDStruc("精轧螺纹", 14));
    EXPECT_EQ(shortRow.m_nStrandNum, 7);
    EXPECT_EQ(shortRow.m_dHoleArea, 4185);
    EXPECT_EQ(shortRow.m_dControlStress, 1395);
    for (double later : {shortRow.m_dOverTension, shortRow.m_dFrictionCoff, shortRow.m_dLocalCoff, shortRow.m_dShrink,
                         shortRow.m_dExtValue, shortRow.m_dBedLength, shortRow.m_dRelaxation,
                         shortRow.m_dExternalUltStress})
        EXPECT_EQ(later, 0);
    EXPECT_EQ(shortRow.m_bPreTension, 0);
    EXPECT_EQ(shortRow.m_bExternal, 0);
    EXPECT_TRUE(shortRow.m_strRemark.IsEmpty());
    EXPECT_EQ(shortRow.m_dSFactor, 0.3) << "no column of its own";
}

TEST_F(TendonMaterials, InitTakesTheDefaultsFileWithTheFirstSteelAsFallback) {
    GetVLGuiFanRule();  // the code library stays the build's
    AppFolder folder;
    std::filesystem::create_directories(folder.path() / "Strandpad");
    std::ofstream(folder.path() / "Strandpad" / "TendonMaterial.csv")
        << "名称,材料,根数\n"
           "M1,无此材料,7,4185,1395\n"
           "\n"
           "M2,精轧螺纹,1,1200,706.5\n";
    m_table.Init();
    const std::vector<CVND_TendonMaterial>& rows = m_table.GetTendonMaterial();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].m_NameID.m_strName, "M1");
    EXPECT_EQ(rows[0].m_MatRef, NameIDStruc("钢绞线", 4)) << "the model's first prestressing steel";
    EXPECT_EQ(rows[0].m_dOverTension, 0);
    EXPECT_EQ(rows[1].m_MatRef, NameIDStruc("精轧螺纹", 14));
    EXPECT_NE(rows[0].id(), NameIDStruc::kNoID);
    EXPECT_EQ(rows[1].id(), rows[0].id() + 1) << "new ids from the counter";
    EXPECT_EQ(rows[1].GetModel(), &m_model);

    // A table that holds records reads no file.
    std::ofstream(folder.path() / "Strandpad" / "TendonMaterial.csv") << "名称\nM3,钢丝\n";
    m_table.Init();
    EXPECT_EQ(m_table.GetTendonMaterial().size(), 2u);
    // A model without prestressing steel takes nothing.
    CVNM_SynModel bare;
    model_materials::AddMaterial(bare, "C50", 1, VND_MAT_CONCRETE, 34500, "C50");
    bare.m_TendonMaterial.Init();
    EXPECT_TRUE(bare.m_TendonMaterial.GetTendonMaterial().empty());
    // Nor does a missing file.
    std::filesystem::remove(folder.path() / "Strandpad" / "TendonMaterial.csv");
    m_table.SetTendonMaterial({});
    m_table.Init();
    EXPECT_TRUE(m_table.GetTendonMaterial().empty());
}

// The factor 0.07 of the code of 1985 is told apart by the steel: wires and
// strands 0.07, over-tensioned 0.045; threaded bars 0.05 and 0.035; a steel
// the design code lacks keeps 0.07. Any other factor holds for all.
TEST_F(TendonMaterials, TheRelaxationFactorGoesByTheSteel) {
    const struct {
        const char* steel;
        unsigned steelId;
        double overTension;
        double factor;
    } rows[] = {
        {"钢绞线", 4, 5, 0.045}, {"钢绞线", 4, 0, 0.07}, {"精轧螺纹", 14, 5, 0.035}, {"精轧螺纹", 14, 0, 0.05},
        {"钢丝", 15, 5, 0.045},  {"无牌号", 16, 5, 0.07}, {"无此材料", 99, 5, 0.07},
    };
    std::vector<CVND_TendonMaterial> materials;
    for (const auto& row : rows) {
        CVND_TendonMaterial& material = materials.emplace_back(Record("M", row.steel, row.steelId));
        material.m_dOverTension = row.overTension;
    }
    m_table.SetTendonMaterial(materials);
    m_table.SetSFactor(0.07);
    for (size_t i = 0; i < std::size(rows); ++i)
        EXPECT_EQ(m_table.GetTendonMaterial()[i].m_dSFactor, rows[i].factor) << rows[i].steel << rows[i].overTension;
    m_table.SetSFactor(0.3);
    for (const CVND_TendonMaterial& material : m_table.GetTendonMaterial()) EXPECT_EQ(material.m_dSFactor, 0.3);

    // The code's data kinds 1 strand, 2 threaded bar, 3 wire as kinds and sub-kinds.
    const struct {
        const char* steel;
        int kind;
        int subKind;
    } kinds[] = {{"钢绞线", 0, 1}, {"精轧螺纹", 1, 9}, {"钢丝", 0, 3}};
    for (const auto& row : kinds) {
        const CCGuiFanMatPreSteel* steel = Record("M", row.steel).GetGuiFanMatPreSteel();
        ASSERT_NE(steel, nullptr) << row.steel;
        EXPECT_EQ(steel->GetSteelKind(), row.kind) << row.steel;
        EXPECT_EQ(steel->GetSteelSubKind(), row.subKind) << row.steel;
    }
}

TEST_F(TendonMaterials, CheckReportsEachImplausibleValueAtItsLevel) {
    CapturingSink sink;
    const auto sound = [this] { return Record("M1", "钢绞线"); };
    struct Case {
        const char* what;
        CVND_TendonMaterial material;
        std::vector<RecordedMessage> expected;
    };
    std::vector<Case> cases;
    cases.push_back({"sound", sound(), {}});
    cases.push_back({"no steel", sound(), {{0, "[M1]钢束材料引用的预应力材料[无此材料]在总体设置-材料定义中没有找到"}}});
    cases.back().material.m_MatRef = NameIDStruc("无此材料", 4);
    cases.push_back({"control stress", sound(), {{2, "[M1]钢束材料的张拉控制应力(0 MPa)不合理"}}});
    cases.back().material.m_dControlStress = 0;
    cases.push_back({"strands", sound(), {{2, "[M1]钢束材料的编束根数(0)不合理"}}});
    cases.back().material.m_nStrandNum = 0;
    cases.push_back({"draw-in", sound(), {{1, "[M1]钢束材料的一端锚具回缩(0m)不合理"}}});
    cases.back().material.m_dShrink = 0;
    cases.push_back({"external", sound(), {{2, "[M1]钢束材料的体外束极限应力(0)不合理"}}});
    cases.back().material.m_bExternal = 1;
    cases.push_back({"bed", sound(), {{2, "[M1]钢束材料的先张台座总长(0m)不合理"}}});
    cases.back().material.m_bPreTension = 1;
    cases.push_back({"duct", sound(), {{1, "[M1]钢束材料的成孔面积(0 mm*2)不合理"}}});
    cases.back().material.m_dHoleArea = 0;
    cases.push_back({"pre-tensioned without duct", sound(), {}});
    cases.back().material.m_bPreTension = 1;
    cases.back().material.m_dBedLength = 60;
    cases.back().material.m_dHoleArea = 0;
    for (const Case& test : cases) {
        m_table.SetTendonMaterial({test.material});
        sink.Clear();
        m_table.Check();
        EXPECT_EQ(sink.Messages(), test.expected) << test.what;
    }
}

TEST_F(TendonMaterials, TheSteelIsFoundByNameElseByIdInTheDesignCode) {
    CapturingSink sink;
    CVND_TendonMaterial strand = Record("M1", "钢绞线");
    EXPECT_EQ(strand.IsExistMat(), 1);
    EXPECT_EQ(strand.GetGuiFanMatName(), "钢绞线d=15.2_fpk=1860");
    EXPECT_EQ(strand.GetE(), 195000);
    EXPECT_EQ(strand.GetArea(), 140);
    EXPECT_EQ(strand.GetD(), 15.2);

    CVND_TendonMaterial byId = Record("M1", "改了名", 14);
    EXPECT_EQ(byId.IsExistMat(), 0);
    EXPECT_EQ(byId.GetGuiFanMatName(), "d=25_PSB785");
    EXPECT_EQ(byId.GetArea(), 490.9);
    EXPECT_EQ(byId.SetMaterialName("钢丝"), 1);
    EXPECT_EQ(byId.m_MatRef, NameIDStruc("钢丝", 15));
    EXPECT_EQ(byId.SetMaterialName("C50"), 0) << "not a prestressing steel";
    EXPECT_EQ(byId.m_MatRef, NameIDStruc("钢丝", 15));
    EXPECT_TRUE(sink.Messages().empty());

    CVND_TendonMaterial missing = Record("M1", "无此材料", 99);
    EXPECT_EQ(missing.GetGuiFanMatPreSteel(), nullptr);
    EXPECT_EQ(missing.GetE(), 0);
    EXPECT_TRUE(missing.GetGuiFanMatName().IsEmpty());
    EXPECT_EQ(sink.Messages(), (std::vector<RecordedMessage>{{0, "没有找到材料[无此材料]"}}));
    CVND_TendonMaterial unbound;
    EXPECT_TRUE(unbound.GetGuiFanMatName().IsEmpty());
    EXPECT_EQ(unbound.GetGuiFanMatPreSteel(), nullptr);
}

// Road code of 2018, table 6.2.6: the relaxation loss 2, 10, 20, 30 and 40
// days after tensioning as a fraction of its final value.
TEST_F(TendonMaterials, TheRelaxationCurveKeepsItsFractions) {
    CVND_TendonMaterial strand = Record("M1", "钢绞线");
    std::map<int, double> curve{{1, 1.0}};
    strand.GetRelaxCurve(curve);
    EXPECT_EQ(curve, (std::map<int, double>{{2, 0.5}, {10, 0.61}, {20, 0.74}, {30, 0.87}, {40, 1.0}}));
    strand.PrepareCacheData();
    const TendonMatCacheData& cache = strand.GetCacheData();
    EXPECT_EQ(cache.m_mapRelaxCurve, curve);
    EXPECT_TRUE(cache.m_bHasSteel);
    EXPECT_EQ(cache.m_strGradeName, "钢绞线d=15.2_fpk=1860");
    EXPECT_EQ(cache.m_dE, 195000);
    EXPECT_EQ(cache.m_dArea, 140);
    EXPECT_EQ(cache.m_dFpk, 1860);

    CVND_TendonMaterial missing = Record("M1", "无牌号", 16);
    missing.GetRelaxCurve(curve);
    EXPECT_TRUE(curve.empty());
    missing.PrepareCacheData();
    EXPECT_FALSE(missing.GetCacheData().m_bHasSteel);
}

TEST(TendonMaterial, DrawInOverTensionAndComparisons) {
    const struct {
        int side;
        double start, end;
    } sides[] = {{0, 0.006, 0}, {1, 0, 0.006}, {2, 0.006, 0.006}};
    for (const auto& row : sides) {
        CVND_TendonMaterial material;
        material.m_dShrink = 0.006;
        material.m_nTensionSide = row.side;
        double start = -1, end = -1;
        EXPECT_EQ(material.GetShrink(start, end), 1);
        EXPECT_EQ(start, row.start) << row.side;
        EXPECT_EQ(end, row.end) << row.side;
    }

    CVND_TendonMaterial material;
    material.m_dOverTension = 1e-9;
    EXPECT_EQ(material.IsChaoZhangLa(), 0) << "within the tolerance";
    material.m_dOverTension = 5;
    EXPECT_EQ(material.IsChaoZhangLa(), 1);

    CVND_TendonMaterial first;
    first.set_id("M1", 3);
    first.m_MatRef = NameIDStruc("钢绞线", 4);
    CVND_TendonMaterial renamed = first;
    renamed.set_id("M2", 3);
    EXPECT_FALSE(renamed == first);
    EXPECT_TRUE(renamed.IsSameWithOutName(first));
    CVND_TendonMaterial remarked = first;
    remarked.m_strRemark = "另一说明";
    remarked.m_nLoadFlag = 1;
    EXPECT_TRUE(remarked == first);
    CVND_TendonMaterial nearly = first;
    nearly.m_dControlStress += 1e-9;
    EXPECT_TRUE(nearly == first);
    const struct {
        const char* what;
        void (*change)(CVND_TendonMaterial&);
    } changes[] = {
        {"steel id", [](CVND_TendonMaterial& m) { m.m_MatRef.m_nID = 5; }},
        {"strands", [](CVND_TendonMaterial& m) { m.m_nStrandNum = 9; }},
        {"reserved", [](CVND_TendonMaterial& m) { m.m_dReserved[3] = 1; }},
        {"external stress", [](CVND_TendonMaterial& m) { m.m_dExternalUltStress = 1; }},
        {"side", [](CVND_TendonMaterial& m) { m.m_nTensionSide = 2; }},
    };
    for (const auto& change : changes) {
        CVND_TendonMaterial other = first;
        change.change(other);
        EXPECT_FALSE(other.IsSameWithOutName(first)) << change.what;
    }
}

// The stored record of version 2, field by field.
Bytes TendonMaterialBytes(int version) {
    ByteBuilder bytes;
    bytes.Int32(version);
    if (version == 1) bytes.Text("M1").Text("钢绞线");
    bytes.Int32(7).F64(4185).Int32(2).Int32(4).F64(0.17).F64(0.0015).F64(2.5).Int32(0).Text("说明").Int32(0);
    bytes.F64s({1, 2, 3, 4}).F64(0.006).F64(1395).F64(0.3).F64(0.02).Int32(0).F64(0).F64(5).F64(0);
    if (version == 2) bytes.Int32(1).Text("钢绞线").Int32(4).Int32(1).Text("M1").Int32(3);
    return bytes.bytes();
}

CVND_TendonMaterial TendonMaterialStoredRecord() {
    CVND_TendonMaterial material;
    material.set_id("M1", 3);
    material.m_MatRef = NameIDStruc("钢绞线", 4);
    material.m_nStrandNum = 7;
    material.m_dHoleArea = 4185;
    material.m_nTensionSide = 2;
    material.m_dFrictionCoff = 0.17;
    material.m_dLocalCoff = 0.0015;
    material.m_dExtValue = 2.5;
    material.m_strRemark = "说明";
    for (int i = 0; i < 4; ++i) material.m_dReserved[i] = i + 1;
    material.m_dShrink = 0.006;
    material.m_dRelaxation = 0.02;
    material.m_dOverTension = 5;
    return material;
}

TEST(TendonMaterial, StoredFormsOfVersionsTwoAndOne) {
    CVND_TendonMaterial written = TendonMaterialStoredRecord();
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { written.Serialize(ar); }), TendonMaterialBytes(2));
    CVND_TendonMaterial back;
    EXPECT_EQ(LoadBytes(TendonMaterialBytes(2), [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    stored_forms::ExpectSameStoredForms(written, back);
    EXPECT_EQ(back.m_strRemark, "说明");
    EXPECT_EQ(back.m_nLoadFlag, 0) << "the stored flag";

    // Version 1 names the record and its steel by two texts; the ids stay.
    CVND_TendonMaterial old;
    old.set_id("旧", 8);
    old.m_MatRef = NameIDStruc("旧钢", 9);
    EXPECT_EQ(LoadBytes(TendonMaterialBytes(1), [&](CArchive& ar) { old.Serialize(ar); }), 0u);
    EXPECT_EQ(old.m_NameID, NameIDStruc("M1", 8));
    EXPECT_EQ(old.m_MatRef, NameIDStruc("钢绞线", 9));
    EXPECT_EQ(old.m_nStrandNum, 7);
    EXPECT_EQ(old.m_dOverTension, 5);

    // Any other version cannot be read on.
    for (int version : {0, 3}) {
        Bytes bytes = TendonMaterialBytes(2);
        bytes.replace(0, 4, ByteBuilder().Int32(version).bytes());
        CVND_TendonMaterial record;
        EXPECT_EQ(ArchiveErrorCause([&] { LoadBytes(bytes, [&](CArchive& ar) { record.Serialize(ar); }); }),
                  CArchiveException::badSchema)
            << version;
    }
    TdnMat_RelaxCurve point;
    point.m_nKey = 10;
    point.m_dValue = 0.61;
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { point.Serialize(ar); }), ByteBuilder().Int32(1).Int32(10).F64(0.61).bytes());
}

TEST_F(TendonMaterials, TheTableStoresItsRecordsAndTheCounterFollowsThem) {
    CVND_TendonMaterial second = Record("M2", "精轧螺纹", 14);
    second.set_id("M2", 40);
    m_table.SetTendonMaterial({Record("M1", "钢绞线"), second});
    const Bytes bytes = StoreBytes([&](CArchive& ar) { m_table.Serialize(ar); });

    CVNM_SynModel other;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { other.m_TendonMaterial.Serialize(ar); }), 0u);
    const std::vector<CVND_TendonMaterial>& rows = other.m_TendonMaterial.GetTendonMaterial();
    stored_forms::ExpectSameStoredLists(m_table.GetTendonMaterial(), rows);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].GetModel(), &other);
    EXPECT_EQ(CVNM_TendonMaterial::GenIDNext(), 41u) << "after the largest id loaded";

    // A record without an id takes the next one when the caches are prepared.
    CVND_TendonMaterial fresh = Record("M3", "钢丝", 15);
    fresh.set_id("M3", NameIDStruc::kNoID);
    other.m_TendonMaterial.AddTendonMaterial({fresh, Record("M1", "钢丝", 15)});
    ASSERT_EQ(rows.size(), 3u) << "a name the table holds is not added";
    EXPECT_EQ(rows[0].m_MatRef, NameIDStruc("钢绞线", 4));
    other.m_TendonMaterial.PrepareCacheData();
    EXPECT_EQ(rows[2].id(), 42u);

    // A count no table reaches, or a version the table does not know, raises
    // the archive's error; the table stays as it was.
    size_t recordBytes = 0;
    for (CVND_TendonMaterial record : m_table.GetTendonMaterial())
        recordBytes += StoreBytes([&](CArchive& ar) { record.Serialize(ar); }).size();
    const size_t countAt = bytes.size() - recordBytes - 4;
    Bytes corrupted = bytes;
    corrupted.replace(countAt, 4, ByteBuilder().Int32(2000000).bytes());
    EXPECT_EQ(ArchiveErrorCause([&] { LoadBytes(corrupted, [&](CArchive& ar) { other.m_TendonMaterial.Serialize(ar); }); }),
              CArchiveException::badIndex);
    Bytes later = bytes;
    later.replace(countAt - 4, 4, ByteBuilder().Int32(2).bytes());
    EXPECT_EQ(ArchiveErrorCause([&] { LoadBytes(later, [&](CArchive& ar) { other.m_TendonMaterial.Serialize(ar); }); }),
              CArchiveException::badSchema);
    EXPECT_EQ(rows.size(), 3u);

    CVNM_SynModel copy;
    copy.m_TendonMaterial.Copy(m_table);
    EXPECT_EQ(copy.m_TendonMaterial.GetTendonMaterial().size(), 2u);
}

TEST_F(TendonMaterials, LookupsByNameAndIdAndTheSteelsIdAndName) {
    CVND_TendonMaterial renamedSteel = Record("M2", "改了名", 14);
    renamedSteel.set_id("M2", 6);
    CVND_TendonMaterial movedSteel = Record("M1", "钢丝", 99);
    movedSteel.set_id("M1", 5);
    m_table.SetTendonMaterial({movedSteel, renamedSteel});
    CVND_TendonMaterial found;
    EXPECT_EQ(m_table.FindTendonMaterial("M2", found), 1);
    EXPECT_EQ(found.id(), 6u);
    EXPECT_EQ(m_table.FindTendonMaterial(5u, found), 1);
    EXPECT_EQ(found.m_NameID.m_strName, "M1");
    found.set_id("不动", 1);
    EXPECT_EQ(m_table.FindTendonMaterial("M9", found), 0);
    EXPECT_EQ(m_table.FindTendonMaterial(9u, found), 0);
    EXPECT_EQ(found.m_NameID, NameIDStruc("不动", 1)) << "left as it was";

    m_table.UpdateMatIDName();
    EXPECT_EQ(m_table.GetTendonMaterial()[0].m_MatRef, NameIDStruc("钢丝", 15)) << "the id follows the name";
    EXPECT_EQ(m_table.GetTendonMaterial()[1].m_MatRef, NameIDStruc("精轧螺纹", 14)) << "the name follows the id";
}

}  // namespace
