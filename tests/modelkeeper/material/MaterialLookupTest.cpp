#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "modelkeeper/material/CVND_Material.h"
#include "modelkeeper/material/CVNM_Material.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Circle.h"
#include "platform/hostlink/HostLink.h"
#include "support/CapturingSink.h"

namespace {

constexpr unsigned kMaterialLookupTestNoId = 0xFFFFFFFFu;

struct MaterialRow {
    const char* name;
    VND_MatType type;
    unsigned id;
    const char* codeName;
};

CVND_Material* AddMaterial(CVNM_SynModel& model, const MaterialRow& row) {
    auto* material = new CVND_Material;
    material->m_MatInfo = VND_MatInfo(row.name, row.type);
    material->m_MatInfo.set_id(row.id);
    material->set_id(row.id);
    material->SetGuifanName(row.codeName);
    model.m_Material.AddMaterial(material);
    return material;
}

std::unique_ptr<CVNM_SynModel> ModelWith(std::initializer_list<MaterialRow> rows) {
    auto model = std::make_unique<CVNM_SynModel>();
    for (const MaterialRow& row : rows) AddMaterial(*model, row);
    return model;
}

VND_MatInfo Reference(const char* name, VND_MatType type, unsigned id) {
    VND_MatInfo info(name, type);
    info.set_id(id);
    return info;
}

// The id of the material found, kMaterialLookupTestNoId for none.
unsigned FoundId(const CVNM_SynModel& model, const VND_MatInfo& info) {
    const CVND_Material* material = model.m_Material.GetMaterial(info, "调用者");
    return material ? material->id() : kMaterialLookupTestNoId;
}

TEST(CVNM_Material, FindsByNameThenById) {
    CapturingSink sink;
    const auto model = ModelWith({{"C50", VND_MAT_CONCRETE, 11, "C50"},
                                  {"HRB400", VND_MAT_BAR, 12, "HRB400"},
                                  {"钢板（高）", VND_MAT_STEEL, 13, "Q345"},
                                  {"C50", VND_MAT_CONCRETE, 14, "C40"}});
    struct Case {
        const char* name;
        VND_MatType type;
        unsigned id;
        unsigned expected;
    };
    const Case cases[] = {
        {"HRB400", VND_MAT_BAR, 0, 12},
        {"HRB400", VND_MAT_NONE, 0, 12},        // type 0 is any type
        {"HRB400", VND_MAT_CONCRETE, 0, 12},    // no concrete of the name: the name alone
        {"C50", VND_MAT_CONCRETE, 0, 14},       // of two of a name the later one
        {"C50", VND_MAT_NONE, 12, 14},          // a name found wins over the id
        {"钢板（高）", VND_MAT_STEEL, 0, 13},
        {"未知", VND_MAT_NONE, 13, 13},         // unknown name: the id
        {"未知", VND_MAT_CONCRETE, 12, 12},
        {"未知", VND_MAT_NONE, 99, kMaterialLookupTestNoId},
        {"未知", VND_MAT_NONE, 0, kMaterialLookupTestNoId},       // 0 and all ones are no id
        {"未知", VND_MAT_NONE, kMaterialLookupTestNoId, kMaterialLookupTestNoId},
        {"", VND_MAT_NONE, 0, kMaterialLookupTestNoId},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FoundId(*model, Reference(c.name, c.type, c.id)), c.expected) << c.name << " " << c.id;
    }
    EXPECT_EQ(model->m_Material.GetMaterial(13u)->GetGuifanName(), CString("Q345"));
    EXPECT_EQ(model->m_Material.GetMaterial(99u), nullptr);
    EXPECT_TRUE(sink.Messages().empty());
}

TEST(CVNM_Material, MaterialsAddedAfterALookupAreFound) {
    const auto model = ModelWith({{"C50", VND_MAT_CONCRETE, 11, "C50"}});
    EXPECT_EQ(FoundId(*model, Reference("C50", VND_MAT_NONE, 0)), 11u);  // builds the index
    AddMaterial(*model, {"C50", VND_MAT_CONCRETE, 21, "C55"});
    AddMaterial(*model, {"Q355", VND_MAT_STEEL, 22, "Q355"});
    EXPECT_EQ(FoundId(*model, Reference("C50", VND_MAT_NONE, 0)), 21u);
    EXPECT_EQ(FoundId(*model, Reference("Q355", VND_MAT_STEEL, 0)), 22u);
    EXPECT_FALSE(model->m_Material.AddMaterial(nullptr));
}

TEST(CVNM_Material, IsTheModelsChildAndBindsItsMaterials) {
    CVNM_SynModel model;
    EXPECT_EQ(model.GetChlid("m_Material"), &model.m_Material);
    EXPECT_EQ(model.m_Material.GetModel(), &model);
    const CVND_Material* material = AddMaterial(model, {"C50", VND_MAT_CONCRETE, 1, "C50"});
    EXPECT_EQ(material->GetModel(), &model);
    EXPECT_EQ(material->GetEMatType(), VND_MAT_CONCRETE);
}

TEST(CVNM_Material, GetMaterialIDReportsOnlyAMaterialWithoutId) {
    const auto model = ModelWith({{"C50", VND_MAT_CONCRETE, 11, "C50"},
                                  {"旧材料", VND_MAT_CONCRETE, 0, "C30"},
                                  {"", VND_MAT_NONE, 0, ""}});
    struct Case {
        const char* name;
        unsigned expected;
        const char* message;  // null for none
    };
    const Case cases[] = {
        {"C50", 11, nullptr},
        {"未知", kMaterialLookupTestNoId, nullptr},
        {"旧材料", 0, "截面\"T梁\"：名称为\"旧材料\"的材料在总体信息-材料表中不存在。"},
        {"", 0, "截面\"T梁\"：材料名称为空，请检查。"},
    };
    for (const Case& c : cases) {
        CapturingSink sink;
        EXPECT_EQ(model->m_Material.GetMaterialID(Reference(c.name, VND_MAT_NONE, 0), "截面\"T梁\""), c.expected)
            << c.name;
        std::vector<hostlink::RecordedMessage> expected;
        if (c.message) expected.push_back({hostlink::kMessageError, c.message});
        EXPECT_EQ(sink.Messages(), expected) << c.name;
    }
}

TEST(CVNM_Material, ParallelLookupsOnAFreshTableAgree) {
    const auto model = ModelWith({{"C50", VND_MAT_CONCRETE, 11, "C50"}, {"HRB400", VND_MAT_BAR, 12, "HRB400"}});
    std::vector<unsigned> found(8 * 200);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                const char* name = (t + i) % 2 ? "C50" : "HRB400";
                found[t * 200 + i] = FoundId(*model, Reference(name, VND_MAT_NONE, 0)) - ((t + i) % 2 ? 11 : 12);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(found, std::vector<unsigned>(found.size(), 0u));
}

CVND_SubSection SubSection(const char* name, const char* material) {
    CVND_SubSection subSection;
    subSection.m_strName = name;
    subSection.m_MatInfo = VND_MatInfo(material, VND_MAT_CONCRETE);
    return subSection;
}

TEST(CVND_SubSection, GetMaterialFindsTheGradeOrReportsEachTime) {
    const auto model = ModelWith({{"主梁材料", VND_MAT_CONCRETE, 11, "C50"}});
    const CVND_SubSection found = SubSection("腹板", "主梁材料");
    const CVND_SubSection missing = SubSection("顶板", "C60");
    CapturingSink sink;
    const CVND_Material* material = found.GetMaterial(model.get());
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->GetGuifanName(), CString("C50"));
    EXPECT_TRUE(sink.Messages().empty());

    const hostlink::RecordedMessage noModel{hostlink::kMessageError,
                                            "截面[]中子截面[腹板]的材料[主梁材料]在材料定义表中不存在。"};
    const hostlink::RecordedMessage notDefined{hostlink::kMessageError,
                                               "截面[]中子截面[顶板]的材料[C60]在材料定义表中不存在。"};
    EXPECT_EQ(found.GetMaterial(nullptr), nullptr);
    EXPECT_EQ(missing.GetMaterial(model.get()), nullptr);
    EXPECT_EQ(missing.GetMaterial(model.get()), nullptr);
    EXPECT_EQ(sink.Messages(), (std::vector{noModel, notDefined, notDefined}));

    // Nothing was kept of the failed look-ups: once defined, it is found.
    const CVND_Material* defined = AddMaterial(*model, {"C60", VND_MAT_CONCRETE, 12, "C60"});
    EXPECT_EQ(missing.GetMaterial(model.get()), defined);
}

TEST(CVND_SubSection, GetMaterialNeverHandsOutAMaterialOfAnotherListOrModel) {
    const auto first = ModelWith({{"主梁材料", VND_MAT_CONCRETE, 11, "C50"}});
    const auto second = ModelWith({{"主梁材料", VND_MAT_CONCRETE, 11, "C40"}});
    const CVND_SubSection subSection = SubSection("", "主梁材料");
    EXPECT_EQ(subSection.GetMaterial(first.get())->GetGuifanName(), CString("C50"));
    EXPECT_EQ(subSection.GetMaterial(second.get())->GetGuifanName(), CString("C40"));
    // A later material of the name replaces the one found before.
    AddMaterial(*first, {"主梁材料", VND_MAT_CONCRETE, 12, "C55"});
    EXPECT_EQ(subSection.GetMaterial(first.get())->GetGuifanName(), CString("C55"));
}

TEST(CVND_SubSection, CircleIsToldApartByItsRunTimeType) {
    const std::unique_ptr<CVND_SubSection> circle = std::make_unique<CVND_SubSection_Circle>();
    const std::unique_ptr<CVND_SubSection> plain = std::make_unique<CVND_SubSection>();
    EXPECT_NE(dynamic_cast<const CVND_SubSection_Circle*>(circle.get()), nullptr);
    EXPECT_EQ(dynamic_cast<const CVND_SubSection_Circle*>(plain.get()), nullptr);
}

}  // namespace
