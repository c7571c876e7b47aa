// What is installed at the end of a stage and in the stage itself, the
// stages' days, the install states of parts and the check types.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "modelkeeper/stage/StagedGirder.h"

namespace {

// The girder in S1, the cross beam "横梁" (finite element 301) in S2, and S2
// installing the girder a second time; S3 only loads. 10, 20 and 30 days.
struct StageInstallQueriesBridge : StagedGirder {
    StageInstallQueriesBridge() {
        beam = truss_model::AddChord(model, "横梁", {{0}, {1}});
        whole.AddCompElementFemID(CVNF_Model::ComponentObjectKey("横梁", 1), 301);
        CVND_ConstructStage& first = AddStage("S1", 10);
        CVND_ConstructStage& second = AddStage("S2", 20);
        AddStage("S3", 30);
        InstallGirder(first);
        InstallGirder(second);
        second.m_vecInstalledComp.emplace_back().SetExpression("横梁", "", "", 1);
    }

    std::vector<unsigned> Numbers(const std::vector<CVND_CompElement*>& elements) const {
        std::vector<unsigned> numbers;
        for (const CVND_CompElement* element : elements)
            numbers.push_back(element->GetComponent() == beam ? 100 + element->GetID() : element->GetID());
        return numbers;
    }

    CVND_UserDefinedComponent* beam = nullptr;
};

}  // namespace

TEST(StageInstallQueries, ARepeatedInstallationIsNoNewOneAndTheIdsFollow) {
    StageInstallQueriesBridge bridge;
    const CVNM_ConstructStageTable& table = bridge.model.m_ConsStageTable;
    std::vector<CVND_CompElement*> elements;
    table.GetInstallElements_ConsSelf(elements, 2);
    EXPECT_EQ(bridge.Numbers(elements), (std::vector<unsigned>{101}));
    table.GetInstallElements(elements, 9);
    EXPECT_EQ(bridge.Numbers(elements), (std::vector<unsigned>{101, 1, 2, 3, 4, 5, 6}));
    table.GetInstallElements(elements, 0);
    EXPECT_TRUE(elements.empty());

    std::vector<unsigned> ids;
    table.GetInstallElementIds_ConsSelf(ids, 1, bridge.whole);
    EXPECT_EQ(ids, (std::vector<unsigned>{101, 102, 103, 104, 105, 106}));
    table.GetInstallElementIds_ConsSelf(ids, 2, bridge.whole);
    EXPECT_EQ(ids, (std::vector<unsigned>{301}));
    std::vector<int> installed;
    std::vector<int> removed;
    table.GetStageElementNumber(installed, removed);
    EXPECT_EQ(installed, (std::vector<int>{6, 7, 0}));
    EXPECT_EQ(removed, (std::vector<int>{0, 0, 0}));
}

TEST(StageInstallQueries, RemovalAndReinstallationOfAnElement) {
    StagedGirder girder;
    girder.AddStage("S1", 1);
    girder.AddStage("S2", 1).m_vecInstalledComp.emplace_back().SetExpression("主梁", "", "1", 0);
    girder.AddStage("S3", 1);
    girder.AddStage("S4", 1).m_vecUnInstalledComp.emplace_back().SetExpression("主梁", "", "1", 0);
    girder.AddStage("S5", 1);
    girder.AddStage("S6", 1).m_vecInstalledComp.emplace_back().SetExpression("主梁", "", "1", 0);
    const CVNM_ConstructStageTable& table = girder.model.m_ConsStageTable;
    struct Row {
        int stage;
        size_t atEnd;
        size_t itself;
    };
    for (const Row& row : {Row{2, 1, 1}, Row{3, 1, 0}, Row{4, 0, 0}, Row{6, 1, 1}}) {
        std::vector<CVND_CompElement*> elements;
        table.GetInstallElements(elements, row.stage);
        EXPECT_EQ(elements.size(), row.atEnd) << row.stage;
        table.GetInstallElements_ConsSelf(elements, row.stage);
        EXPECT_EQ(elements.size(), row.itself) << row.stage;
    }
    std::vector<CVND_CompElement*> removed;
    table.GetUnInstallElements_ConsSelf(removed, 4);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed.front(), girder.girder->GetCompElement(1));
}

TEST(StageInstallQueries, DaysRunOnFromStageToStage) {
    StageInstallQueriesBridge bridge;
    const CVNM_ConstructStageTable& table = bridge.model.m_ConsStageTable;
    // Asked first: the day map must not wait for GetInstalledDay.
    EXPECT_DOUBLE_EQ(table.GetInstallPreDay(301, bridge.whole), 10.0);
    const std::vector<std::pair<int, int>> days{{-1, 0}, {0, 0}, {1, 10}, {2, 30}, {3, 60}, {9, 60}};
    for (const auto& [stage, day] : days) EXPECT_EQ(table.GetStageDay(stage), day) << stage;
    EXPECT_DOUBLE_EQ(table.GetInstalledDay(101, 3, bridge.whole), 60.0);
    EXPECT_DOUBLE_EQ(table.GetInstalledDay(301, 1, bridge.whole), -1.0);
    EXPECT_DOUBLE_EQ(table.GetInstalledDay(301, 3, bridge.whole), 50.0);
    // An element no stage installs counts from day 0.
    EXPECT_DOUBLE_EQ(table.GetInstalledDay(999, 2, bridge.whole), 30.0);
    EXPECT_DOUBLE_EQ(table.GetInstallPreDay(999, bridge.whole), 0.0);
}

// The checks ask about every stage model from every thread: each model
// keeps its own answer, whichever model was asked last and whichever thread
// asks. Stage 2's model numbers the girder 201-206 and the cross beam 401;
// in it 301 is nobody, so it counts from day 0 like any element no stage
// installs. A cache of the last model asked answered for the wrong model
// (and rebuilt its map under the other threads' reads) when they alternated.
TEST(StageInstallQueries, EveryModelKeepsItsOwnInstallDaysOnEveryThread) {
    StageInstallQueriesBridge bridge;
    CVNF_Model second;
    for (unsigned element = 1; element <= 6; ++element)
        second.AddCompElementFemID(CVNF_Model::ComponentObjectKey("主梁", element), 200 + element);
    second.AddCompElementFemID(CVNF_Model::ComponentObjectKey("横梁", 1), 401);
    second.SetModel(&bridge.model);
    second.SetFemModelIndex(FemModelIndex(Vn::STAGE_CONSTRUCTION, 2, 0));
    const CVNM_ConstructStageTable& table = bridge.model.m_ConsStageTable;
    // Days 10, 30, 60 at the ends of S1-S3: 401 installed in S2 has 60 - 10
    // = 50 days at S3's end; 301 in stage 2's model counts all 60.
    struct Question {
        const CVNF_Model* model;
        unsigned element;
        double days;
    };
    const std::vector<Question> questions{{&bridge.whole, 301, 50.0}, {&second, 401, 50.0},
                                          {&second, 301, 60.0},         {&bridge.whole, 401, 60.0},
                                          {&second, 203, 60.0},         {&bridge.whole, 103, 60.0}};
    std::atomic<int> wrong{0};
    std::vector<std::thread> askers;
    for (int thread = 0; thread < 4; ++thread) {
        askers.emplace_back([&, thread] {
            for (int round = 0; round < 2000; ++round) {
                const Question& asked = questions[(round + thread) % questions.size()];
                if (table.GetInstalledDay(asked.element, 3, *asked.model) != asked.days) ++wrong;
            }
        });
    }
    for (std::thread& asker : askers) asker.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_DOUBLE_EQ(table.GetInstallPreDay(401, second), 10.0);
    EXPECT_DOUBLE_EQ(table.GetInstallPreDay(401, bridge.whole), 0.0);
}

TEST(StageInstallQueries, APartInstalledInStageThreeIsNewThereOnly) {
    StagedGirder girder;
    girder.AddStage("S1", 1);
    girder.AddStage("S2", 1);
    StagedGirder::InstallGirder(girder.AddStage("S3", 1));
    girder.AddStage("S4", 1);
    StagedGirder::RemoveGirder(girder.AddStage("S5", 1));
    const CVNM_ConstructStageTable& table = girder.model.m_ConsStageTable;
    const std::vector<std::pair<int, int>> states{{3, 2}, {5, 1}, {2, 0}};
    for (const auto& [count, state] : states) {
        EXPECT_EQ(table.GetStageInstallState(count, "主梁", ""), state) << count;
    }
    EXPECT_EQ(table.GetStageUnInstallState(5, "主梁", ""), 2);
    EXPECT_EQ(table.GetStageUnInstallStateById(5, "主梁", "", 77, 88), 2);
    EXPECT_EQ(table.GetStageUnInstallState(4, "主梁", ""), 0);

    InsCompSectInfo info;
    EXPECT_EQ(table.GetStageInstallState_sect(info, 3, "主梁", ""), 2);
    EXPECT_EQ(info.m_nInstallCount, 1);
    EXPECT_EQ(info.m_nInstallStage, 3);
    EXPECT_EQ(table.GetStageInstallState_sect(info, 5, "主梁", ""), 0);
    EXPECT_EQ(info.m_nRemoveStage, 5);
}

TEST(StageInstallQueries, CheckTypesAreThoseOfTheInstalledElementsEachOnceInOrder) {
    StageInstallQueriesBridge bridge;
    for (unsigned element = 1; element <= 6; ++element)
        bridge.girder->GetCompElement(element)->set_check_type(element % 2 ? "钢梁" : "");
    bridge.beam->GetCompElement(1)->set_check_type("横梁");
    std::vector<CString> types{"旧"};
    bridge.model.m_ConsStageTable.GetInstalledCheckType(1, types);
    EXPECT_EQ(types, std::vector<CString>{"钢梁"});
    bridge.model.m_ConsStageTable.GetInstalledCheckType(3, types);
    // In GBK byte order 钢 (B8D6) < 横 (BAE1).
    EXPECT_EQ(types, (std::vector<CString>{"钢梁", "横梁"}));
    bridge.model.m_ConsStageTable.GetInstalledCheckType(0, types);
    EXPECT_TRUE(types.empty());
}
