// The objects a result query can address in a stage: components, elements
// and their ends, stage names and select sets.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "modelkeeper/query/dictionary/CQueryDictionaryX.h"
#include "modelkeeper/query/QueryBridgeFixture.h"

namespace {

using Names = std::vector<CString>;

}  // namespace

// Stage S2 installs B after S1 installed A and the foundation F; its stage
// model holds elements 7 and 5 of A and a spring of F.
TEST(QueryDictionaryObjects, TheStageOffersItsComponentsAndTheEndsOfTheirElements) {
    QueryBridgeFixture bridge;
    EXPECT_EQ(CQueryDictionaryX::GetValidNoFoundationObjName(&bridge.model, "施工阶段", "S2"), (Names{"A", "B"}));
    EXPECT_EQ(CQueryDictionaryX::GetValidElesLR(&bridge.model, "施工阶段", "S2", "A"),
              (Names{"5|L", "5|R", "7|L", "7|R"}));
    EXPECT_EQ(CQueryDictionaryX::GetAllValidEleId(&bridge.model, "施工阶段", "S2"), (std::vector<unsigned>{5, 7}));
    EXPECT_TRUE(CQueryDictionaryX::GetValidElesLR(&bridge.model, "施工阶段", "S9", "A").empty());
    EXPECT_TRUE(CQueryDictionaryX::GetValidElesLR(nullptr, "施工阶段", "S2", "A").empty());
    EXPECT_EQ(CQueryDictionaryX::GetValidObjNamebycompType(&bridge.model, "施工阶段", "S2", COMPONENT_BASE),
              (Names{"A", "B"}));
    EXPECT_TRUE(CQueryDictionaryX::GetValidCable(&bridge.model, "施工阶段", "S2").empty());
}

TEST(QueryDictionaryObjects, StagesAreNamedInStageOrderAnUnnamedOneByItsNumber) {
    QueryBridgeFixture bridge;
    EXPECT_EQ(CQueryDictionaryX::GetValidStageName(&bridge.model, "施工阶段"), (Names{"S1", "S2", "S3"}));
    CVNM_SynModel model;
    for (const char* name : {"A", "", "A"}) {
        auto* stage = new CVNM_ConstructStage;
        stage->SetName(name);
        model.m_ConsStageDefineTable.push_back(stage);
    }
    EXPECT_EQ(CQueryDictionaryX::GetValidStageName(&model, "施工阶段"), (Names{"A", "2"}));
    EXPECT_TRUE(CQueryDictionaryX::GetValidStageName(&model, "运营阶段").empty());
}

TEST(QueryDictionaryObjects, SelectSetsAreGivenOnlyWhenNamesAreAskedFor) {
    CVNM_SynModel model;
    std::map<CString, std::vector<CString>> sets{{"左幅", {"A", "B"}}};
    EXPECT_TRUE(CQueryDictionaryX::GetValidSelectSets(&model, {"左幅"}, "运营阶段", "").empty());
    std::map<CString, std::vector<CString>> out{{"旧", {}}};
    EXPECT_FALSE(CQueryDictionaryX::HaveSelectSets(&model, out));
    EXPECT_TRUE(out.empty());
    model.m_mapSelectSets = sets;
    EXPECT_TRUE(CQueryDictionaryX::GetValidSelectSets(&model, {}, "运营阶段", "").empty());
    EXPECT_EQ(CQueryDictionaryX::GetValidSelectSets(&model, {"其他"}, "运营阶段", ""), sets);
    EXPECT_TRUE(CQueryDictionaryX::HaveSelectSets(&model, out));
    EXPECT_EQ(out, sets);
    EXPECT_FALSE(CQueryDictionaryX::HaveSelectSets(nullptr, out));
}
