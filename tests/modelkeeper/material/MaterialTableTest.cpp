// The material table: the defaults file, the built-in list, rebuilding,
// lists, copies and the stored forms.
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <json/value.h>

#include "support/bytes/ArchiveBytes.h"
#include "modelkeeper/ProjectTestSupport.h"
#include "modelkeeper/material/CVND_MaterialKinds.h"
#include "modelkeeper/material/CVNM_Material.h"
#include "platform/hostlink/HostLink.h"
#include "codes/rules/CVLGuiFanRule.h"
#include "support/CapturingSink.h"
#include "support/TempFolder.h"
#include "support/bytes/StoredForms.h"

namespace {

constexpr const char* kFallBackWarning = "未配置所选规范默认材料表，改用2018公路规范默认材料表！";

// While it lives the application folder is a fresh one holding only the
// given defaults file (UTF-8, as the repository's sources are). The design
// codes are loaded from the real folder first.
class DefaultsFolder {
public:
    explicit DefaultsFolder(const std::string& text) {
        GetVLGuiFanRule();
        std::filesystem::create_directories(m_folder / "config");
        std::ofstream(m_folder / "config" / "InitMaterial.txt", std::ios::binary) << text;
        if (const char* old = std::getenv("VARNEL_HOME")) m_old = old;
        setenv("VARNEL_HOME", (m_folder.path().string() + "/").c_str(), 1);
    }
    ~DefaultsFolder() {
        if (m_old.empty())
            unsetenv("VARNEL_HOME");
        else
            setenv("VARNEL_HOME", m_old.c_str(), 1);
    }

private:
    TempFolder m_folder;
    std::string m_old;
};

std::unique_ptr<CVNM_SynModel> RoadModel() {
    auto model = std::make_unique<CVNM_SynModel>();
    model->SetName("主桥");
    OnRoadCode(*model);
    return model;
}

// The defaults file is UTF-8; the expected texts are GBK, as the literals are.
std::string Utf8(const char* gbk) { return codepage::GbkToUtf8(gbk); }

TEST(MaterialTable, DefaultsFileCases) {
    struct Case {
        const char* description;
        std::string body;        // between the first line and "END"
        std::string beforeCode;  // lines before the first "规范名称" line
        int count;               // definitions made from the block; 0: the built-in list follows
        VND_MatType type;
        double factor1;
        double factor2;
    };
    const std::string head = Utf8("规范名称, 2018公路规范 \n");
    const Case cases[] = {
        {"one block", Utf8("1,主梁材料,混凝土,C50\n"), "", 1, VND_MAT_CONCRETE, 1.0, 1.0},
        {"six fields", Utf8("1,主梁材料,混凝土,C50,0.5,2\n"), "", 1, VND_MAT_CONCRETE, 0.5, 2.0},
        {"five fields", Utf8("1,主梁材料,混凝土,C50,0.5\n"), "", 1, VND_MAT_CONCRETE, 1.0, 1.0},
        {"three fields", Utf8("1,主梁材料,混凝土\n"), "", 0, VND_MAT_NONE, 0, 0},
        {"full-width commas", Utf8("1，主梁材料，混凝土，C50，0.5，2\n"), "", 1, VND_MAT_CONCRETE, 0.5, 2.0},
        {"a comment after data", Utf8("1,主梁材料,混凝土,C50 // 主梁\n"), "", 0, VND_MAT_NONE, 0, 0},
        {"lines before the code", Utf8("1,主梁材料,混凝土,C50\n"), Utf8("1,旧材料,混凝土,C30\nEND\n"), 1,
         VND_MAT_CONCRETE, 1.0, 1.0},
        {"钢材 is no type text", Utf8("1,钢板,钢材,Q345\n"), "", 1, VND_MAT_NONE, 1.0, 1.0},
        {"钢板 is structural steel", Utf8("1,钢板,钢板,Q345\n"), "", 1, VND_MAT_STEEL, 1.0, 1.0},
    };
    for (const Case& c : cases) {
        DefaultsFolder folder(c.beforeCode + head + c.body + "END\nignored,after,the,end\n");
        const auto model = RoadModel();
        CapturingSink sink;
        model->m_Material.Init();
        const auto& defines = model->m_Material.GetMaterialDefine();
        if (c.count == 0) {
            EXPECT_TRUE(sink.Contains(hostlink::kMessageWarning, kFallBackWarning)) << c.description;
            EXPECT_EQ(defines.size(), 22u) << c.description;
            continue;
        }
        ASSERT_EQ(defines.size(), 1u) << c.description;
        EXPECT_EQ(defines[0].m_MatInfo.m_MatType, c.type) << c.description;
        EXPECT_EQ(defines[0].m_fFactor1, c.factor1) << c.description;
        EXPECT_EQ(defines[0].m_fFactor2, c.factor2) << c.description;
        EXPECT_EQ(defines[0].m_nFactorSwitch, 1);
        EXPECT_EQ(model->m_Material.GetMaterials().size(), c.type == VND_MAT_NONE ? 0u : 1u) << c.description;
        EXPECT_TRUE(sink.Messages().empty()) << c.description;
    }
}

TEST(MaterialTable, ACodeWithoutABlockEndsOnTheRoadCodeWithTheBuiltInList) {
    CVNM_SynModel model;
    model.SetName("主桥");
    model.m_SynModelGeneral.m_General.m_strCurCode = "2018铁路极限状态法规范";
    CapturingSink sink;
    model.m_Material.Init();
    EXPECT_EQ(model.m_SynModelGeneral.m_General.m_strCurCode, CString("2018公路规范"));
    EXPECT_TRUE(sink.Contains(hostlink::kMessageWarning, kFallBackWarning));
    const auto& defines = model.m_Material.GetMaterialDefine();
    ASSERT_EQ(defines.size(), 22u);
    EXPECT_EQ(model.m_Material.GetMaterials().size(), 21u);
    EXPECT_EQ(defines[13].m_MatInfo.m_strName, CString("预应力螺纹钢筋"));
    EXPECT_EQ(defines[13].m_strCodeName, CString("d=25_PSB785"));
    EXPECT_EQ(defines[17].m_MatInfo.m_MatType, VND_MAT_FILLED_TUBE);
    EXPECT_EQ(defines[21].m_fFactor1, 1.0);
    // Q355 has no strengths in the library: the grade is found, its
    // strengths are absent.
    const CVND_Material* q355 = model.m_Material.GetMaterial(VND_MatInfo("Q355", VND_MAT_STEEL), "");
    ASSERT_NE(q355, nullptr);
    EXPECT_EQ(static_cast<const CVND_PlateSteel*>(q355)->m_fSigma, 0.0);
}

TEST(MaterialTable, TheShippedDefaultsOfTheRoadCodeNameOnlyGradesTheLibraryCarries) {
    const auto model = RoadModel();
    CapturingSink sink;
    model->m_Material.Init();
    EXPECT_EQ(model->m_Material.GetMaterialDefine().size(), 21u);
    EXPECT_EQ(model->m_Material.GetMaterials().size(), 21u);
    EXPECT_TRUE(sink.Messages().empty());
}

TEST(MaterialTable, WithoutAModelNothingIsBuilt) {
    CVNM_Material table;
    CapturingSink sink;
    table.Init();
    EXPECT_TRUE(table.GetMaterialDefine().empty());
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, "材料对应的模型不存在。"));
    sink.Clear();
    table.UpdateByGuiFan();
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, "材料对应的模型不存在。"));
}

// A table of three definitions with ids 1 to 3, built.
std::unique_ptr<CVNM_SynModel> ModelOfThree() {
    auto model = RoadModel();
    auto& defines = model->m_Material.GetMaterialDefine();
    defines.emplace_back("主梁", VND_MAT_CONCRETE, "C50", "");
    defines.emplace_back("钢筋", VND_MAT_BAR, "HRB400", "");
    defines.emplace_back("墩柱", VND_MAT_CONCRETE, "C40", "");
    for (unsigned position = 0; position < defines.size(); ++position) defines[position].set_id(position + 1);
    model->m_Material.SetRelationPointer();
    return model;
}

TEST(MaterialTable, ListsByType) {
    const auto model = ModelOfThree();
    const CVNM_Material& table = model->m_Material;
    std::vector<CString> names;
    table.GetMatNames(names, VND_MAT_CONCRETE);
    EXPECT_EQ(names, (std::vector<CString>{"主梁", "墩柱"}));
    table.GetMatNames(names, VND_MAT_NONE);
    EXPECT_EQ(names.size(), 3u);
    std::vector<unsigned> ids;
    table.GetMatIDs(ids, VND_MAT_BAR);
    EXPECT_EQ(ids, std::vector<unsigned>{2});
    std::map<unsigned, CString> map;
    table.GetMatNameMap(map, VND_MAT_NONE);
    EXPECT_EQ(map.at(3), CString("墩柱"));
    VND_MatInfo info;
    EXPECT_EQ(table.GetMaterialInfo(info, VND_MatInfo("钢筋", VND_MAT_NONE)), 1);
    EXPECT_EQ(info.m_MatType, VND_MAT_BAR);
    EXPECT_EQ(info.id(), 2u);
    EXPECT_EQ(table.GetMaterialInfo(info, VND_MatInfo("未知", VND_MAT_NONE)), 0);
    EXPECT_EQ(info.id(), 2u);
    EXPECT_EQ(table.GetMaterialInfo(info, VND_MatInfo("未知", VND_MAT_CONCRETE)), 1);
    EXPECT_EQ(info.m_strName, CString("未知"));
}

TEST(MaterialTable, AReferenceOfATypeSkipsASameNamedMaterialOfAnother) {
    const auto model = RoadModel();
    auto& defines = model->m_Material.GetMaterialDefine();
    defines.emplace_back("X", VND_MAT_BAR, "HRB400", "");
    defines.emplace_back("X", VND_MAT_CONCRETE, "C50", "");
    defines[0].set_id(1);
    defines[1].set_id(2);
    model->m_Material.SetRelationPointer();
    const CVNM_Material& table = model->m_Material;
    EXPECT_EQ(table.GetMaterialID(VND_MatInfo("X", VND_MAT_BAR), ""), 1u);
    EXPECT_EQ(table.GetMaterialID(VND_MatInfo("X", VND_MAT_CONCRETE), ""), 2u);
    EXPECT_EQ(table.GetMaterialID(VND_MatInfo("X", VND_MAT_NONE), ""), 2u);  // the later one
    EXPECT_EQ(table.GetMaterialID(VND_MatInfo("X", VND_MAT_STEEL), ""), 1u);  // none of the type: the first
}

TEST(MaterialTable, CopyHoldsExactlyTheOthersDefinitionsAndClones) {
    const auto source = ModelOfThree();
    const auto target = RoadModel();
    target->m_Material.GetMaterialDefine().emplace_back("旧", VND_MAT_CONCRETE, "C30", "");
    target->m_Material.SetRelationPointer();
    target->m_Material.Copy(source->m_Material);
    stored_forms::ExpectSameStoredForms(source->m_Material, target->m_Material);
    ASSERT_EQ(target->m_Material.GetMaterials().size(), 3u);
    EXPECT_NE(target->m_Material.GetMaterials()[0], source->m_Material.GetMaterials()[0]);
    EXPECT_TRUE(target->m_Material.GetMaterials()[1]->IsKindOf(RUNTIME_CLASS(CVND_BarSteel)));
    std::unique_ptr<CVNM_Material> clone(source->m_Material.Clone());
    stored_forms::ExpectSameStoredForms(source->m_Material, *clone);
    target->m_Material.GetMaterialDefine()[0].m_strRemarks = "改";
    EXPECT_FALSE(target->m_Material.IsDataSame(&source->m_Material));
}

TEST(MaterialTable, ArchiveReadsBackDefinitionsAndKinds) {
    const auto source = ModelOfThree();
    const Bytes bytes = StoreBytes([&](CArchive& ar) { source->m_Material.Serialize(ar); });
    const auto target = RoadModel();
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { target->m_Material.Serialize(ar); }), 0u);
    stored_forms::ExpectSameStoredForms(source->m_Material, target->m_Material);
    const auto& materials = target->m_Material.GetMaterials();
    ASSERT_EQ(materials.size(), 3u);
    EXPECT_TRUE(materials[0]->IsKindOf(RUNTIME_CLASS(CVND_Concrete)));
    EXPECT_DOUBLE_EQ(static_cast<const CVND_Concrete*>(materials[0])->m_fFck, 32.4);
    // Bound to the model that reads them, before any design-code update.
    for (const CVND_Material* material : materials) EXPECT_EQ(material->GetModel(), target.get());
    EXPECT_NE(materials[0]->GetGuiFan(), nullptr);
    EXPECT_EQ(target->m_Material.GetMaterialID(VND_MatInfo("墩柱", VND_MAT_CONCRETE), ""), 3u);
}

TEST(MaterialTable, AVersionOneTableGivesNewIdsAndCountsAreChecked) {
    CVNDataBase db;
    ASSERT_EQ(db.NewFile("D:\\桥\\材料.vnr", "", ""), 1);
    CVND_MaterialDefine define("主梁", VND_MAT_CONCRETE, "C50", "");
    CVND_Material material;
    material.m_MatInfo = VND_MatInfo("主梁", VND_MAT_CONCRETE);
    const Bytes header = ByteBuilder().ObjectHeader();
    const Bytes defineBytes = StoreBytes([&](CArchive& ar) { define.Serialize(ar); });
    const Bytes materialBytes = StoreBytes([&](CArchive& ar) { ar.WriteObject(&material); });
    const Bytes versionOne = ByteBuilder().Append(header).Int32(1).Int32(1).Append(defineBytes).Int32(2).Int32(0)
                                 .Int32(1).Append(materialBytes);
    CVNM_Material table;
    EXPECT_EQ(LoadBytes(versionOne, [&](CArchive& ar) { table.Serialize(ar); }), 0u);
    ASSERT_EQ(table.GetMaterialDefine().size(), 1u);
    ASSERT_EQ(table.GetMaterials().size(), 1u);  // the null entry is not kept
    EXPECT_NE(table.GetMaterialDefine()[0].id(), 0u);
    EXPECT_NE(table.GetMaterials()[0]->id(), 0u);
    EXPECT_NE(table.GetMaterials()[0]->id(), table.GetMaterialDefine()[0].id());

    const Bytes tooMany = ByteBuilder().Append(header).Int32(2).Int32(1000001);
    EXPECT_TRUE(RaisesArchiveError(tooMany, [&](CArchive& ar) { table.Serialize(ar); }));
    const Bytes negativeMaterials = ByteBuilder().Append(header).Int32(2).Int32(0).Int32(-1);
    EXPECT_TRUE(RaisesArchiveError(negativeMaterials, [&](CArchive& ar) { table.Serialize(ar); }));
}

TEST(MaterialTable, JsonBringsBackTheKindsTheirModelAndTheDefinitions) {
    const auto source = ModelOfThree();
    source->m_Material.GetMaterialDefine()[1].m_fFactor1 = 0.8;
    source->m_Material.SetRelationPointer();
    Json::Value value;
    source->m_Material.ToJsonValue(value);
    ASSERT_EQ(value["m_vecMaterial"].size(), 3u);
    EXPECT_EQ(value["m_vecMaterial"][0]["m_fFck"].asDouble(), 32.4);

    const auto target = RoadModel();
    CVNM_Material& table = target->m_Material;
    table.FromJsonValue(value);
    stored_forms::ExpectSameJsonForm(source->m_Material, table);
    const std::vector<CVND_Material*>& materials = table.GetMaterials();
    ASSERT_EQ(materials.size(), 3u);
    EXPECT_EQ(materials[0]->GetRuntimeClass(), RUNTIME_CLASS(CVND_Concrete));
    EXPECT_EQ(materials[1]->GetRuntimeClass(), RUNTIME_CLASS(CVND_BarSteel));
    for (const CVND_Material* material : materials) EXPECT_EQ(material->GetModel(), target.get());
    EXPECT_EQ(materials[2]->m_MatInfo.m_strName, CString("墩柱"));
    EXPECT_EQ(materials[2]->id(), 3u);
    EXPECT_EQ(materials[1]->m_fFactor1, 0.8);
    EXPECT_NE(materials[0]->GetGuiFan(), nullptr);
    ASSERT_EQ(table.GetMaterialDefine().size(), 3u);
    EXPECT_EQ(table.GetMaterialDefine()[1].m_fFactor1, 0.8);
    EXPECT_EQ(table.GetMaterialDefine()[2].id(), 3u);

    // JSON written before the definitions had a key keeps those held.
    value.removeMember("m_vecMaterialDefine");
    table.FromJsonValue(value);
    EXPECT_EQ(table.GetMaterialDefine().size(), 3u);
}

}  // namespace
