// What the post-processor asks a tendon object: the ids and names of its
// instances, and the length of an instance whose shape is worked out.
#include <gtest/gtest.h>

#include <map>

#include "modelkeeper/tendon/CVNM_Tendon.h"
#include "modelkeeper/tendon/CVNM_TendonTable.h"
#include "modelkeeper/tendon/CVnTendon.h"

namespace {

TEST(TendonObject, TheIdMapIsAddedToAndKeepsTheNamesItHeld) {
    CVnTendon tendons;
    tendons.AddInstance(4, "N4");
    tendons.AddInstance(2, "N2");
    tendons.AddInstance(4, "N4b");  // a later instance of an id keeps the first name
    std::map<unsigned, CString> names{{2, "earlier"}, {9, "N9"}};
    tendons.GetTendonIDMap(names);
    EXPECT_EQ(names, (std::map<unsigned, CString>{{2, "earlier"}, {4, "N4"}, {9, "N9"}}));
}

TEST(TendonObject, OnlyAWorkedOutShapeGivesALength) {
    CVnTendon tendons;
    tendons.AddInstance(1, "N1");
    tendons.AddInstance(2, "N2");
    tendons.SetShapeLength(1, 25400.0);
    double length = -1.0;
    ASSERT_TRUE(tendons.FindTendonLength(1, length));
    EXPECT_DOUBLE_EQ(length, 25400.0);
    length = -1.0;
    EXPECT_FALSE(tendons.FindTendonLength(2, length));  // no shape yet
    EXPECT_FALSE(tendons.FindTendonLength(3, length));  // unknown id
    EXPECT_DOUBLE_EQ(length, -1.0);
}

TEST(TendonObject, TheTableFindsAnInstancesMaterialInTheEntryThatKnowsIt) {
    CVNM_TendonTable table;
    table.push_back(new CVNM_Tendon);  // no tendon object
    auto tendons = std::make_unique<CVnTendon>();
    tendons->AddInstance(3, "N3");
    tendons->AddInstance(5, "N5");
    CVND_TendonMaterial material;
    material.m_MatRef = NameIDStruc("15-7", 3);
    CVnLayoutItem layout;
    layout.m_nCatenation = 2;
    tendons->SetInstanceProp(5, material, layout);
    auto* entry = new CVNM_Tendon;
    entry->SetTendon(std::move(tendons));
    table.push_back(entry);

    CVND_TendonMaterial found;
    CVnLayoutItem foundLayout;
    ASSERT_TRUE(table.FindTendonProp(5, found, foundLayout));
    EXPECT_EQ(found.GetMaterialName(), "15-7");
    EXPECT_EQ(foundLayout.m_nCatenation, 2);
    // An instance without a material, and an unknown one, are not found.
    EXPECT_FALSE(table.FindTendonProp(3, found, foundLayout));
    EXPECT_FALSE(table.FindTendonProp(9, found, foundLayout));
}

}  // namespace
