#include <map>
#include <memory>

#include <gtest/gtest.h>
#include <json/value.h>

#include "modelkeeper/material/CVND_Material.h"
#include "modelkeeper/model/tables/CVNM_Section.h"
#include "modelkeeper/model/tables/CVNM_SectionTable.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/CapturingSink.h"
#include "support/bytes/StoredForms.h"

namespace {

CVNM_Section* AddSection(CVNM_SectionTable& table, const char* name) {
    auto* entry = new CVNM_Section;
    entry->SetName(name);
    table.push_back(entry);
    return entry;
}

std::vector<CString> SectionNames(const CVNM_SectionTable& table) {
    std::vector<CString> names;
    table.GetAllSectionName(names);
    return names;
}

TEST(SectionTable, FindsListsAndRenamesSections) {
    CVNM_SectionTable table;
    CVNM_Section* first = AddSection(table, "S1");
    AddSection(table, "S1");
    AddSection(table, "");
    EXPECT_EQ(table.GetSection("S1"), first);
    EXPECT_EQ(table.GetSection("s1"), nullptr);
    EXPECT_EQ(SectionNames(table), (std::vector<CString>{"S1", "S1", ""}));
    EXPECT_EQ(first->GetSectionData()->m_Basic.GetName(), "S1");
    EXPECT_EQ(first->GetSectionData()->GetSection(), first);

    first->set_id(17);
    CString name = "old";
    table.UpdateSectionName(0, name);
    EXPECT_EQ(name, "old");
    table.UpdateSectionName(99, name);
    EXPECT_EQ(name, "old");
    table.UpdateSectionName(17, name);
    EXPECT_EQ(name, "S1");
}

TEST(SectionTable, OrderSectionKeepsEverySectionExactlyOnce) {
    struct Case {
        std::vector<CString> given;
        std::vector<CString> order;
    };
    const Case cases[] = {
        {{"C", "B", "A"}, {"C", "B", "A"}},
        {{"X", "B", "Y"}, {"B", "A", "C"}},
        {{"C"}, {"C", "A", "B"}},
        {{"B", "B", "A", "B"}, {"B", "A", "C"}},
        {{}, {"A", "B", "C"}},
    };
    for (const Case& row : cases) {
        CVNM_SectionTable table;
        for (const char* name : {"A", "B", "C"}) AddSection(table, name);
        table.orderSection(row.given);
        EXPECT_EQ(SectionNames(table), row.order);
        EXPECT_EQ(table.size(), 3);
    }
    // Two sections of one name: a name given twice takes both.
    CVNM_SectionTable twins;
    CVNM_Section* first = AddSection(twins, "T");
    AddSection(twins, "U");
    CVNM_Section* second = AddSection(twins, "T");
    twins.orderSection({"U", "T", "T"});
    EXPECT_EQ(twins[1], first);
    EXPECT_EQ(twins[2], second);
}

TEST(SectionTable, EntryWithoutTemplateStaysWithoutOne) {
    CVNM_Section entry;
    entry.SetName("空");
    entry.SetSectionData(nullptr);
    CVNM_Section back;
    EXPECT_EQ(LoadBytes(StoreBytes([&](CArchive& ar) { entry.Serialize(ar); }),
                        [&](CArchive& ar) { back.Serialize(ar); }),
              0u);
    EXPECT_EQ(back.GetSectionData(), nullptr);
    EXPECT_EQ(back.GetName(), "空");
    EXPECT_FALSE(back.IsDataSame(&entry));

    Json::Value value;
    entry.ToJsonValue(value);
    EXPECT_TRUE(value["m_pSection"]["nullptr"].asBool());
    EXPECT_FALSE(value["m_pSection"].isMember("classname"));
    CVNM_Section fromJson;
    fromJson.FromJsonValue(value);
    EXPECT_EQ(fromJson.GetSectionData(), nullptr);

    CVNM_Section target;
    target.Copy(entry);
    EXPECT_EQ(target.GetSectionData(), nullptr);
}

TEST(SectionTable, EntryStoresAndComparesItsTemplate) {
    CVNM_Section entry;
    entry.SetName("箱梁");
    entry.GetSectionData()->m_nSectionKind = -999;
    entry.GetSectionData()->m_vecSubSection.push_back(std::make_unique<CVND_SubSection>());
    CVNM_Section back;
    LoadBytes(StoreBytes([&](CArchive& ar) { entry.Serialize(ar); }), [&](CArchive& ar) { back.Serialize(ar); });
    ASSERT_NE(back.GetSectionData(), nullptr);
    stored_forms::ExpectSameStoredForms(entry, back);
    EXPECT_EQ(back.GetSectionData()->m_vecSubSection.size(), 1u);

    Json::Value value;
    entry.ToJsonValue(value);
    EXPECT_EQ(value["m_pSection"]["classname"].asString(), "CVND_Section");
    EXPECT_FALSE(value["m_pSection"]["nullptr"].asBool());
    CVNM_Section fromJson;
    fromJson.FromJsonValue(value);
    ASSERT_NE(fromJson.GetSectionData(), nullptr);
    EXPECT_EQ(fromJson.GetSectionData()->m_vecSubSection.size(), 1u);
    EXPECT_EQ(fromJson.GetSectionData()->GetSection(), &fromJson);

    CVNM_Section copy;
    copy.Copy(entry);
    ASSERT_NE(copy.GetSectionData(), nullptr);
    EXPECT_NE(copy.GetSectionData(), entry.GetSectionData());
    stored_forms::ExpectSameStoredForms(entry, copy);
}

TEST(SectionTable, UsedMaterialsOfTheSubSectionsAndScripts) {
    CVNM_SectionTable loose;
    AddSection(loose, "S")->GetSectionData()->m_vecSubSection.push_back(std::make_unique<CVND_SubSection>());
    std::map<unsigned, CString> used = {{1, "old"}};
    loose.GetUsedMaterialInfo(used);
    EXPECT_TRUE(used.empty());

    CVNM_SynModel model;
    for (const auto& [name, id] : {std::pair<const char*, unsigned>{"C50", 11}, {"Q345", 12}}) {
        auto* material = new CVND_Material;
        material->m_MatInfo = VND_MatInfo(name, VND_MAT_NONE);
        material->m_MatInfo.set_id(id);
        material->set_id(id);
        model.m_Material.AddMaterial(material);
    }
    CVND_Section& section = *AddSection(model.m_SectionTable, "S")->GetSectionData();
    section.m_vecSubSection.push_back(std::make_unique<CVND_SubSection>());
    section.m_vecSubSection[0]->m_MatInfo = VND_MatInfo("C50", VND_MAT_CONCRETE);
    section.m_Script.m_mapText = {{"钢板", "Q345"}};
    CapturingSink sink;
    model.m_SectionTable.GetUsedMaterialInfo(used);
    const std::map<unsigned, CString> expected = {{11, "C50"}, {12, "Q345"}};
    EXPECT_EQ(used, expected);
}

}  // namespace
