// What defined construction stages install and remove, one by one and
// together.
#include <map>

#include <gtest/gtest.h>

#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/stage/construction/CVND_ConstructStage.h"
#include "modelkeeper/stage/table/CVNM_ConstructStage.h"
#include "modelkeeper/component/substructure/CVND_Fdn_CapPileFdn.h"
#include "support/models/TrussModel.h"

namespace {

using ElementMap = std::map<CString, std::vector<unsigned>>;

// Girder "G" of elements 1 to 8 and two defined stages: the first installs
// the whole girder, the second removes elements 3 and 4.
struct TwoStageGirder {
    TwoStageGirder() {
        truss_model::AddChord(model, "G", {{0}, {1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}});
        first = &AddStage("S1");
        second = &AddStage("S2");
        first->m_vecInstalledComp.emplace_back().SetExpression("G", "", "", 1);
        second->m_vecUnInstalledComp.emplace_back().SetExpression("G", "", "3-4", 0);
    }

    CVND_ConstructStage& AddStage(const char* name) {
        auto* entry = new CVNM_ConstructStage;
        entry->SetName(name);
        model.m_ConsStageDefineTable.push_back(entry);
        CVND_ConstructStage& stage = entry->GetVNDConstructStage();
        stage.SetModel(&model);
        stage.SetMConstructStage(entry);
        return stage;
    }

    CVNM_SynModel model;
    CVND_ConstructStage* first = nullptr;
    CVND_ConstructStage* second = nullptr;
};

}  // namespace

TEST(ConstructStageQueries, PartialRemovalIsNoWholeRemovalButLeavesTheInstalledElements) {
    TwoStageGirder girder;
    EXPECT_EQ(girder.second->GetCurStageIndex(), 1);

    ElementMap removed;
    girder.second->GetUnInstalledComp(removed);
    EXPECT_FALSE(removed.contains("G"));

    ElementMap installed;
    girder.second->GetInstalledCompEleIDCurStage(installed);
    EXPECT_EQ(installed["G"], (std::vector<unsigned>{1, 2, 5, 6, 7, 8}));
    girder.first->GetInstalledCompEleIDCurStage(installed);
    EXPECT_EQ(installed["G"], (std::vector<unsigned>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(ConstructStageQueries, ASetInstalledTwiceListsItsElementsTwiceOnlyForTheStageItself) {
    TwoStageGirder girder;
    girder.first->m_vecInstalledComp.emplace_back().SetExpression("G", "", "1-2", 0);
    ElementMap installed;
    girder.first->GetInstalledComp(installed);
    EXPECT_EQ(installed["G"], (std::vector<unsigned>{1, 2, 3, 4, 5, 6, 7, 8, 1, 2}));
    girder.first->GetInstalledCompEleIDCurStage(installed);
    EXPECT_EQ(installed["G"], (std::vector<unsigned>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(ConstructStageQueries, WithoutModelOrOwnerThereIsNoStageIndex) {
    TwoStageGirder girder;
    CVND_ConstructStage alone;
    EXPECT_EQ(alone.GetCurStageIndex(), -1);
    alone.SetModel(&girder.model);
    EXPECT_EQ(alone.GetCurStageIndex(), -1);
    CVNM_ConstructStage stranger;
    stranger.SetName("S9");
    alone.SetMConstructStage(&stranger);
    EXPECT_EQ(alone.GetCurStageIndex(), -1);
    ElementMap installed{{"old", {1}}};
    alone.GetInstalledCompEleIDCurStage(installed);
    EXPECT_TRUE(installed.empty());
}

TEST(ConstructStageQueries, IsInstalledFallsBackToTheSetsWhenTheIndexMisses) {
    CVND_ConstructStage stage;
    stage.m_vecInstalledComp.emplace_back().SetExpression("G", "S1", "E1", 1);
    stage.m_vecInstalledComp.emplace_back().SetExpression("H", "", "", 1);
    for (bool indexed : {false, true}) {
        if (indexed) stage.RebuildSegmentInstallInfo();
        EXPECT_EQ(stage.IsInstalled("G", "E1"), 1) << indexed;
        EXPECT_EQ(stage.IsInstalled("H", "E5"), 1) << indexed;
        EXPECT_EQ(stage.IsInstalled("G", "E2"), 0) << indexed;
        EXPECT_EQ(stage.IsUnInstalled("H", "E5"), 0) << indexed;
    }
}

TEST(ConstructStageQueries, TendonEntriesMatchAllInEitherTextInAnyCase) {
    CVND_ConstructStage stage;
    stage.m_vecTensiledTendon.resize(2);
    stage.m_vecTensiledTendon[0].m_strTendon = "ALL";
    stage.m_vecTensiledTendon[0].m_strTendonGroup = "B1";
    stage.m_vecTensiledTendon[1].m_strTendon = "T1";
    stage.m_vecTensiledTendon[1].m_strTendonGroup = "all";
    struct Case {
        const char* tendon;
        const char* batch;
        int expected;
    };
    for (const Case& item : {Case{"T7", "B1", 1}, Case{"T1", "B9", 1}, Case{"T2", "B2", 0}, Case{"t1", "B9", 0}}) {
        EXPECT_EQ(stage.IsTensiledTendon(item.tendon, item.batch), item.expected) << item.tendon << item.batch;
    }
    EXPECT_EQ(stage.IsGroutedTendon("T1", "B1"), 0);
}

TEST(ConstructStageQueries, AComponentRemovedWholeLeavesTheInstalledNames) {
    TwoStageGirder girder;
    truss_model::AddChord(girder.model, "H", {{0}, {1}, {2}});
    girder.first->m_vecInstalledComp.emplace_back().SetExpression("H", "", "", 1);
    CVND_ConstructStage& third = girder.AddStage("S3");
    third.m_vecUnInstalledComp.emplace_back().SetExpression("H", "", "1-2", 0);
    std::vector<CString> names;
    girder.second->GetInstalledCompNamesUntilCurStage(names);
    EXPECT_EQ(names, (std::vector<CString>{"G", "H"}));
    third.GetInstalledCompNamesUntilCurStage(names);
    EXPECT_EQ(names, (std::vector<CString>{"G"}));
    ElementMap installed;
    third.GetInstalledCompEleIDCurStage(installed);
    EXPECT_TRUE(installed["H"].empty());
}

TEST(ConstructStageQueries, ByIdTheSegmentIsNotComparedAndBothIdsAreNeeded) {
    CVND_ConstructStage stage;
    CVND_ConstructSet& set = stage.m_vecInstalledComp.emplace_back();
    set.SetExpression("G", "S1", "E1", 1);
    set.set_component_id(4);
    set.set_segment_id(9);
    EXPECT_EQ(stage.IsInstalledById("G", "E1", 0, 0), 1);
    EXPECT_EQ(stage.IsInstalledById("改名", "E1", 4, 9), 1);
    EXPECT_EQ(stage.IsInstalledById("改名", "E1", 4, 0), 0);
    EXPECT_EQ(stage.IsUnInstalledById("G", "E1", 4, 9), 0);
}

TEST(ConstructStageQueries, BoundaryConditionsComeFromTheStageOrCapPileFoundations) {
    CVND_ConstructStage stage;
    EXPECT_EQ(stage.IsSupportEmpty(), 1);
    stage.m_vecNodeConnection.emplace_back();
    EXPECT_EQ(stage.IsSupportEmpty(), 1);
    stage.m_vecNodeConnection[0].m_bGround = 1;
    EXPECT_EQ(stage.IsSupportEmpty(), 0);
    stage.m_vecNodeConnection.clear();
    stage.m_vecSupportConstrian.emplace_back();
    EXPECT_EQ(stage.IsSupportEmpty(), 0);

    CVNM_SynModel model;
    stage.m_vecSupportConstrian.clear();
    stage.SetModel(&model);
    EXPECT_EQ(stage.IsSupportEmpty(), 1);
    truss_model::AddComponent<CVND_Fdn_CapPileFdn>(model, "承台");
    EXPECT_EQ(stage.IsSupportEmpty(), 0);
}
