// Stages of queries: stage kinds to analysis stage kinds, stage names to
// stage numbers, and the labels of the spectrum input angles.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "modelkeeper/model/stages/CVNM_EarthQuakeStage.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/query/dictionary/CQueryDictionaryX.h"
#include "modelkeeper/stage/table/CVNM_ConstructStage.h"

namespace {

using QueryStagesNames = std::map<CString, unsigned>;

// Construction stages defined as "S1", "" , "S1", "S4", and earthquake
// stages "E1" (no input angles) and "E2" with the given angles.
struct QueryStagesModel {
    QueryStagesModel() {
        for (const char* name : {"S1", "", "S1", "S4"}) {
            auto* stage = new CVNM_ConstructStage;
            stage->SetName(name);
            model.m_ConsStageDefineTable.push_back(stage);
        }
        AddEarthquake("E1", {});
        AddEarthquake("E2", {0.0, 22.5, -22.5, -22.0, 30.7});
    }

    void AddEarthquake(const char* name, std::vector<double> angles) {
        auto* stage = new CVNM_EarthQuakeStage;
        stage->SetName(name);
        stage->GetEarthquakeStage().m_ResponseSpectrum.m_vecCaseValue = std::move(angles);
        model.m_EarthQuakeTable.push_back(stage);
    }

    CVNM_SynModel model;
};

QD::QD_STAGETYPE QueryStagesKind(int value) { return static_cast<QD::QD_STAGETYPE>(value); }

}  // namespace

TEST(QueryDictionaryStages, QueryStageKindsBecomeAnalysisStageKindsAndBack) {
    const struct {
        int kind;
        int stage;
    } rows[] = {{1, 100}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 4}, {7, 3}, {8, 5}, {0, 0}, {9, 0}};
    for (const auto& row : rows) EXPECT_EQ(CQueryDictionaryX::TransferStageType(QueryStagesKind(row.kind)), row.stage) << row.kind;
    EXPECT_EQ(CQueryDictionaryX::TransferStageType(CString("影响线面")), Vn::STAGE_OPERATION);
    EXPECT_EQ(CQueryDictionaryX::TransferStageType(CString("施工")), Vn::STAGE_NONE);

    EXPECT_EQ(CQueryDictionaryX::TransferStageType(Vn::STAGE_MODEL), "总体信息");
    EXPECT_EQ(CQueryDictionaryX::TransferStageType(Vn::STAGE_CONSTRUCTION), "施工阶段");
    EXPECT_EQ(CQueryDictionaryX::TransferStageType(Vn::STAGE_OVERLOAD), "超载阶段");
    EXPECT_EQ(CQueryDictionaryX::TransferStageType(Vn::STAGE_NONE), "");
    EXPECT_EQ(CQueryDictionaryX::TransferStageType(static_cast<Vn::STAGE_TYPE>(6)), "");
}

TEST(QueryDictionaryStages, ConstructionStagesAreNumberedAsDefinedTheFirstOfANameKeepingIt) {
    QueryStagesModel stages;
    // A second table as the analysis uses it must not count.
    stages.model.m_ConsStageTable.push_back(new CVNM_ConstructStage);
    const CVNM_SynModel* model = &stages.model;
    EXPECT_EQ(CQueryDictionaryX::GetStageNameIdMap(model, "施工阶段"), (QueryStagesNames{{"2", 2}, {"S1", 1}, {"S4", 4}}));
    EXPECT_EQ(CQueryDictionaryX::GetStageNameIdMap(model, "地震阶段"), (QueryStagesNames{{"E1", 1}, {"E2", 2}}));
    EXPECT_TRUE(CQueryDictionaryX::GetStageNameIdMap(model, "运营阶段").empty());
    EXPECT_TRUE(CQueryDictionaryX::GetStageNameIdMap(nullptr, "施工阶段").empty());

    EXPECT_EQ(CQueryDictionaryX::StageName2ID(model, "施工阶段", "S1"), 1u);
    EXPECT_EQ(CQueryDictionaryX::StageName2ID(model, "施工阶段", "S9"), 0u);
    EXPECT_EQ(CQueryDictionaryX::StageName2ID(model, "施工阶段", "s1"), 0u);
    EXPECT_EQ(CQueryDictionaryX::StageName2ID(nullptr, "施工阶段", "S1"), 0u);
    EXPECT_EQ(CQueryDictionaryX::StageID2Name(model, "施工阶段", 4), "S4");
    EXPECT_EQ(CQueryDictionaryX::StageID2Name(model, "施工阶段", 2), "2");
    EXPECT_EQ(CQueryDictionaryX::StageID2Name(model, "施工阶段", 3), "");
    EXPECT_EQ(CQueryDictionaryX::StageID2Name(model, "地震阶段", 2), "E2");
    EXPECT_EQ(CQueryDictionaryX::StageID2Name(nullptr, "施工阶段", 1), "");
}

TEST(QueryDictionaryStages, TransferStageTypeAndStageIdAppendsTheStageNumbers) {
    QueryStagesModel stages;
    const CVNM_SynModel* model = &stages.model;
    const struct {
        const CVNM_SynModel* model;
        const char* kind;
        const char* stage;
        Vn::STAGE_TYPE type;
        std::vector<unsigned> appended;
    } rows[] = {
        {model, "施工汇总", "", Vn::STAGE_CONSTRUCTION, {1, 2, 3, 4}},
        {nullptr, "施工汇总", "", Vn::STAGE_CONSTRUCTION, {}},
        {model, "施工阶段", "S4", Vn::STAGE_CONSTRUCTION, {4}},
        {model, "施工阶段", "S9", Vn::STAGE_CONSTRUCTION, {0}},
        {model, "地震阶段", "E2", Vn::STAGE_EARTHQUAKE, {2}},
        {model, "运营阶段", "S1", Vn::STAGE_OPERATION, {0}},
        {model, "总体信息", "", Vn::STAGE_MODEL, {0}},
        {model, "其他阶段", "S1", Vn::STAGE_NONE, {0}},
    };
    for (const auto& row : rows) {
        Vn::STAGE_TYPE type = Vn::STAGE_OVERLOAD;
        std::vector<unsigned> ids{7};
        CQueryDictionaryX::TransferStageTypeAndStageId(row.model, row.kind, row.stage, type, ids);
        EXPECT_EQ(type, row.type) << row.kind;
        std::vector<unsigned> expected{7};
        expected.insert(expected.end(), row.appended.begin(), row.appended.end());
        EXPECT_EQ(ids, expected) << row.kind << " " << row.stage;
    }
}

TEST(QueryDictionaryStages, SpectrumAnglesAreLabelledWithTheirDecimals) {
    QueryStagesModel stages;
    const CVNM_SynModel* model = &stages.model;
    EXPECT_EQ(CQueryDictionaryX::GetSpectrumAngIDMap(model, 1), (QueryStagesNames{{"系统方向", 1}}));
    // A negative angle keeps its decimals, so -22.5 and -22 stay apart; 30.7
    // is no exact double and shows three decimals.
    EXPECT_EQ(CQueryDictionaryX::GetSpectrumAngIDMap(model, 2),
              (QueryStagesNames{{"0°", 1}, {"22.5°", 2}, {"-22.5°", 3}, {"-22°", 4}, {"30.700°", 5}}));
    for (const int stage : {0, 3, -1}) EXPECT_TRUE(CQueryDictionaryX::GetSpectrumAngIDMap(model, stage).empty()) << stage;
    EXPECT_TRUE(CQueryDictionaryX::GetSpectrumAngIDMap(nullptr, 1).empty());

    stages.AddEarthquake("E3", {45.25, 1.0 / 3.0, 90.0, 90.0});
    // The later of two equal labels wins.
    EXPECT_EQ(CQueryDictionaryX::GetSpectrumAngIDMap(model, 3), (QueryStagesNames{{"45.25°", 1}, {"0.333°", 2}, {"90°", 4}}));
}

TEST(QueryDictionaryStages, EntriesOfAnotherKindCountInTheNumberingButAreNoStages) {
    QueryStagesModel stages;
    auto* foreign = new CVNM_ConstructStage;
    foreign->SetName("E0");
    stages.model.m_EarthQuakeTable.insert(0, foreign);
    const CVNM_SynModel* model = &stages.model;
    EXPECT_EQ(CQueryDictionaryX::GetStageNameIdMap(model, "地震阶段"), (QueryStagesNames{{"E1", 2}, {"E2", 3}}));
    EXPECT_TRUE(CQueryDictionaryX::GetSpectrumAngIDMap(model, 1).empty());
    EXPECT_EQ(CQueryDictionaryX::GetSpectrumAngIDMap(model, 2), (QueryStagesNames{{"系统方向", 1}}));
}
