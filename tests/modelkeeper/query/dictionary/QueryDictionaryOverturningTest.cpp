// Overturning bodies of the construction and operation stages.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "modelkeeper/LoadCaseListTestSupport.h"
#include "modelkeeper/query/dictionary/CQueryDictionaryX.h"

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

namespace {

void QueryOverturningPier(CVND_Overturning& overturning, const char* body, const char* pier,
                          std::initializer_list<const char*> supports) {
    CVND_OverturningItem& item = overturning.m_vecItem.emplace_back();
    item.m_strName = body;
    item.m_strPierName = pier;
    for (const char* support : supports) item.m_vecPoint.emplace_back().m_strName = support;
}

using Piers = std::map<CString, std::vector<CString>>;

}  // namespace

// A row before any named body belongs to none; an unnamed row continues the
// body above it; a pier met again keeps its first supports.
TEST(QueryDictionaryOverturning, PiersOfTheFilteredBodiesKeepTheirFirstSupports) {
    CVNM_SynModel model;
    CVND_Overturning& operation = model.m_Operation.GetVNDOperStage().m_Overturning;
    QueryOverturningPier(operation, "", "P0", {"S0"});
    QueryOverturningPier(operation, "B1", "P1", {"S1", "S2"});
    QueryOverturningPier(operation, "", "P2", {"S3"});
    QueryOverturningPier(operation, "B2", "P1", {"S9"});
    QueryOverturningPier(operation, "B2", "P3", {});
    EXPECT_EQ(CQueryDictionaryX::GetValidFrustasWithSupports(&model, "运营阶段", "", "B1"),
              (Piers{{"P1", {"S1", "S2"}}, {"P2", {"S3"}}}));
    EXPECT_EQ(CQueryDictionaryX::GetValidFrustasWithSupports(&model, "运营阶段", "", "B2,B1"),
              (Piers{{"P1", {"S1", "S2"}}, {"P2", {"S3"}}, {"P3", {}}}));
    EXPECT_TRUE(CQueryDictionaryX::GetValidFrustasWithSupports(&model, "运营阶段", "", "B").empty())
        << "a body name is matched whole";
    EXPECT_TRUE(CQueryDictionaryX::GetValidFrustasWithSupports(&model, "地震阶段", "E1", "B1").empty());
    EXPECT_TRUE(CQueryDictionaryX::GetValidFrustasWithSupports(nullptr, "运营阶段", "", "B1").empty());
}

// Stage number n reads the n-th built stage, whatever the stage it names.
TEST(QueryDictionaryOverturning, PiersOfAConstructionStageComeFromItsBuiltEntry) {
    CVNM_SynModel model;
    for (const char* name : {"1期", "2期"}) {
        auto* defined = new CVNM_ConstructStage;
        defined->SetName(name);
        model.m_ConsStageDefineTable.push_back(defined);
    }
    QueryOverturningPier(AddConsStage(model, "1期").m_Overturning, "B1", "P1", {"S1"});
    QueryOverturningPier(AddConsStage(model, "2期").m_Overturning, "B1", "P1", {"S2"});
    EXPECT_EQ(CQueryDictionaryX::GetValidFrustasWithSupports(&model, "施工阶段", "2期", "B1"),
              (Piers{{"P1", {"S2"}}}));
    EXPECT_EQ(CQueryDictionaryX::GetValidFrustasWithSupports(&model, "施工汇总", "", "B1"),
              (Piers{{"P1", {"S1"}}}));
}

// The method is the stage's own: a construction stage by its name, the
// operation stage's, the first overload stage that has bodies; none at all
// while the overturning check is off.
TEST(QueryDictionaryOverturning, MethodOfEachStageKind) {
    CVNM_SynModel model;
    AddConsStage(model, "1期").m_Overturning.m_nCheckMethod = 1;
    model.m_Operation.GetVNDOperStage().m_Overturning.m_nCheckMethod = 2;
    model.m_OverLoad.m_vecOverLoadStage.resize(3);
    model.m_OverLoad.m_vecOverLoadStage[0].m_Overturning.m_nCheckMethod = 4;
    model.m_OverLoad.m_vecOverLoadStage[1].m_Overturning.m_nCheckMethod = 3;
    QueryOverturningItems(model.m_OverLoad.m_vecOverLoadStage[1].m_Overturning, {"B1"});
    QueryOverturningItems(model.m_OverLoad.m_vecOverLoadStage[2].m_Overturning, {"B2"});
    const struct {
        const char* kind;
        const char* stage;
        int method;
    } rows[] = {{"施工阶段", "1期", 1}, {"施工阶段", "9期", 0}, {"运营阶段", "", 2},
                {"超载阶段", "", 3},    {"撞击阶段", "", -1},  {"地震阶段", "E1", -1}};
    model.m_SynModelGeneral.m_General.m_bOverturn = 1;
    for (const auto& row : rows)
        EXPECT_EQ(CQueryDictionaryX::GetOverTurnMethordId(&model, row.kind, row.stage), row.method)
            << row.kind << row.stage;
    model.m_OverLoad.m_vecOverLoadStage.resize(1);
    EXPECT_EQ(CQueryDictionaryX::GetOverTurnMethordId(&model, "超载阶段", ""), -1) << "no overload stage has bodies";
    model.m_SynModelGeneral.m_General.m_bOverturn = 0;
    for (const auto& row : rows)
        EXPECT_EQ(CQueryDictionaryX::GetOverTurnMethordId(&model, row.kind, row.stage), 0) << row.kind << row.stage;
    EXPECT_EQ(CQueryDictionaryX::GetOverTurnMethordId(nullptr, "运营阶段", ""), 0);
}
