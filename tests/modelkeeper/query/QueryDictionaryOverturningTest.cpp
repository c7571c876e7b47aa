// Overturning bodies of the construction and operation stages.
#include <gtest/gtest.h>

#include <vector>

#include "modelkeeper/LoadCaseListTestSupport.h"
#include "modelkeeper/query/CQueryDictionaryX.h"

namespace {

using Names = std::vector<CString>;

void QueryOverturningItems(CVND_Overturning& overturning, std::initializer_list<const char*> bodies) {
    for (const char* body : bodies) overturning.m_vecItem.emplace_back().m_strName = body;
}

}  // namespace

// Stage numbers count the defined stages and name the built stage of the
// same place.
TEST(QueryDictionaryOverturning, BodiesOfTheSelectedStagesAreListedOnce) {
    CVNM_SynModel model;
    for (const char* name : {"1期", "2期"}) {
        auto* defined = new CVNM_ConstructStage;
        defined->SetName(name);
        model.m_ConsStageDefineTable.push_back(defined);
    }
    QueryOverturningItems(AddConsStage(model, "1期").m_Overturning, {"B1", "", "B2"});
    QueryOverturningItems(AddConsStage(model, "2期").m_Overturning, {"B2", "B3"});
    QueryOverturningItems(model.m_Operation.GetVNDOperStage().m_Overturning, {"B9"});
    EXPECT_EQ(CQueryDictionaryX::GetValidOverturnObjName(&model, "施工阶段", "2期"), (Names{"B2", "B3"}));
    EXPECT_EQ(CQueryDictionaryX::GetValidOverturnObjName(&model, "施工汇总", ""), (Names{"B1", "B2", "B3"}));
    EXPECT_EQ(CQueryDictionaryX::GetValidOverturnObjName(&model, "运营阶段", ""), Names{"B9"});
    EXPECT_TRUE(CQueryDictionaryX::GetValidOverturnObjName(&model, "地震阶段", "E1").empty());
    EXPECT_TRUE(CQueryDictionaryX::GetValidOverturnObjName(nullptr, "运营阶段", "").empty());
}
