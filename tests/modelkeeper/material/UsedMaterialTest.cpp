// The materials a model uses: what its tables report by material id, and
// the material table's list of the definitions in use.
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "modelkeeper/ProjectTestSupport.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/component/general/CVND_Derrick.h"
#include "modelkeeper/component/cable/CVND_MainCable.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/material/CVNM_Material.h"
#include "modelkeeper/model/tables/CVNM_Section.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"

namespace {

constexpr unsigned kNoMaterial = 0xFFFFFFFFu;

void AddEntry(CVNM_ComponentTable& table, const CString& name, std::unique_ptr<CVND_Component> design) {
    auto* entry = new CVNM_Component;
    entry->SetName(name);
    entry->SetComponent(std::move(design));
    table.push_back(entry);
}

std::unique_ptr<CVND_Component> StayCables(const VND_MatInfo& material) {
    auto cables = std::make_unique<CVND_Derrick>();
    cables->m_DerrickNumber.m_Materail = material;
    return cables;
}

std::unique_ptr<CVND_Component> MainCable(const VND_MatInfo& material) {
    auto cable = std::make_unique<CVND_MainCable>();
    cable->m_Material = material;
    return cable;
}

// A model of four definitions with ids 1 to 4 whose components use the
// second and the third, from the last component to the first, beside a
// stay cable without material, a girder and an entry without design object.
class UsedMaterialTest : public testing::Test {
protected:
    UsedMaterialTest() {
        OnRoadCode(m_model);
        auto& defines = m_model.m_Material.GetMaterialDefine();
        defines.emplace_back("主梁", VND_MAT_CONCRETE, "C50", "");
        defines.emplace_back("拉索", VND_MAT_PRESTRESS, "钢绞线d=15.2_fpk=1860", "");
        defines.emplace_back("主缆", VND_MAT_PRESTRESS, "钢绞线d=15.2_fpk=1860", "");
        defines.emplace_back("墩柱", VND_MAT_CONCRETE, "C40", "");
        for (unsigned position = 0; position < defines.size(); ++position) defines[position].set_id(position + 1);
        m_model.m_Material.SetRelationPointer();

        CVNM_ComponentTable& components = m_model.m_ComponentTable;
        AddEntry(components, "主缆", MainCable(VND_MatInfo("主缆", VND_MAT_NONE)));
        AddEntry(components, "主梁", std::make_unique<CVND_CurveComponent>());
        AddEntry(components, "空构件", nullptr);
        AddEntry(components, "无材料斜拉索", StayCables(VND_MatInfo()));
        AddEntry(components, "斜拉索", StayCables(VND_MatInfo("拉索", VND_MAT_PRESTRESS)));
    }

    CVNM_SynModel m_model;
};

TEST_F(UsedMaterialTest, ComponentsReportTheIdsOfTheirOwnMaterials) {
    std::map<unsigned, CString> used{{4, "墩柱"}};
    m_model.m_ComponentTable.GetUsedMaterialInfo(used);
    EXPECT_EQ(used, (std::map<unsigned, CString>{{2, "拉索"}, {3, "主缆"}, {kNoMaterial, ""}}));

    // A second reference to the material of id 3, under another name found
    // by its id: the later name replaces the earlier.
    VND_MatInfo byId("旧主缆", VND_MAT_PRESTRESS);
    byId.set_id(3);
    AddEntry(m_model.m_ComponentTable, "副缆", MainCable(byId));
    m_model.m_ComponentTable.GetUsedMaterialInfo(used);
    EXPECT_EQ(used.at(3), CString("旧主缆"));
}

TEST_F(UsedMaterialTest, UsedDefinitionsComeInDefinitionOrder) {
    const std::vector<const CVND_MaterialDefine*> list = m_model.m_Material.GetUsedMaterialList();
    const auto& defines = m_model.m_Material.GetMaterialDefine();
    EXPECT_EQ(list, (std::vector<const CVND_MaterialDefine*>{&defines[1], &defines[2]}));
}

// A section's material counts too: the pier definition joins the list in
// its definition place.
TEST_F(UsedMaterialTest, SectionMaterialsAreUsedToo) {
    auto* entry = new CVNM_Section;
    entry->SetName("墩身");
    m_model.m_SectionTable.push_back(entry);
    CVND_Section& section = *entry->GetSectionData();
    section.m_vecSubSection.push_back(std::make_unique<CVND_SubSection>());
    section.m_vecSubSection[0]->m_MatInfo = VND_MatInfo("墩柱", VND_MAT_CONCRETE);
    const std::vector<const CVND_MaterialDefine*> list = m_model.m_Material.GetUsedMaterialList();
    const auto& defines = m_model.m_Material.GetMaterialDefine();
    EXPECT_EQ(list, (std::vector<const CVND_MaterialDefine*>{&defines[1], &defines[2], &defines[3]}));
}

TEST_F(UsedMaterialTest, ReinforcementAndTendonTablesEmptyTheMapFirst) {
    std::map<unsigned, CString> used{{4, "墩柱"}};
    m_model.m_SteelTable.GetUsedMaterialInfo(used);
    EXPECT_TRUE(used.empty());
    used = {{4, "墩柱"}};
    m_model.m_TendonTable.GetUsedMaterialInfo(used);
    EXPECT_TRUE(used.empty());
}

TEST(UsedMaterial, WithoutAModelNothingIsUsed) {
    CVNM_ComponentTable components;
    AddEntry(components, "主缆", MainCable(VND_MatInfo("主缆", VND_MAT_NONE)));
    std::map<unsigned, CString> used{{4, "墩柱"}};
    components.GetUsedMaterialInfo(used);
    EXPECT_TRUE(used.empty());

    CVNM_Material table;
    table.GetMaterialDefine().emplace_back("主缆", VND_MAT_PRESTRESS, "钢绞线d=15.2_fpk=1860", "");
    table.GetMaterialDefine()[0].set_id(1);
    EXPECT_TRUE(table.GetUsedMaterialList().empty());
}

}  // namespace
