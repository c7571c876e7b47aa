// The loads the stages generate: the additional gravity of the nodes each
// stage brings in and the clamp weight where its new hangers attach.
#include <gtest/gtest.h>

#include "modelkeeper/component/cable/CVND_MainCable.h"
#include "modelkeeper/component/general/CVND_Derrick.h"
#include "modelkeeper/stage/StageWorksGirder.h"
#include "support/models/TrussModel.h"

namespace {

struct StagePointLoadsRow {
    const char* name;
    const char* position;
    double force;
    const char* type;
};

void StagePointLoadsExpect(const std::vector<CVND_Concload>& loads, const std::vector<StagePointLoadsRow>& expected) {
    ASSERT_EQ(loads.size(), expected.size());
    for (size_t index = 0; index < expected.size(); ++index) {
        EXPECT_EQ(loads[index].m_strName, expected[index].name) << index;
        EXPECT_EQ(loads[index].m_Position.m_strExpression, expected[index].position) << index;
        EXPECT_EQ(loads[index].m_Fz, expected[index].force) << index;
        EXPECT_EQ(loads[index].m_Fx, 0) << index;
        EXPECT_EQ(loads[index].m_strLoadType, expected[index].type) << index;
    }
}

const std::vector<CVND_Concload>& StagePointLoadsOf(const CVNM_SynModel& model, int number) {
    return model.m_ConsStageTable.GetConstructStageAt(number - 1)->GetVNDConstructStage().m_vecConcload_Inr;
}

}  // namespace

TEST(StagePointLoads, ANodeLoadsTheStageThatBringsItInPointByPoint) {
    StageWorksGirder bridge(2000, 1000);
    bridge.model.m_SynModelGeneral.m_General.m_strCurCode = "2018公路规范";
    bridge.girder->GetCompNode(2u)->m_data.m_ptAddGravity = CDblPoint(300, -7);
    VnCompNodeData& third = bridge.girder->GetCompNode(3u)->m_data;
    third.m_vecAddGravity = {CDblPoint(1200, -5), CDblPoint(0, 0)};
    third.m_ptAddGravity = CDblPoint(500, -20);
    StageWorksGirder::Install(bridge.AddStage("S1"), "1");
    StageWorksGirder::Install(bridge.AddStage("S2"), "2");
    CVNM_ConstructStageTable& table = bridge.model.m_ConsStageTable;
    for (int run = 0; run < 2; ++run) {
        table.RecalcPointLoad_Inr();
        StagePointLoadsExpect(StagePointLoadsOf(bridge.model, 1), {{"附加重力", "主梁@@2|0@0.300000@@", -7, "结构重力"}});
        // Node 2 came with S1; the point of no force gives nothing.
        StagePointLoadsExpect(StagePointLoadsOf(bridge.model, 2), {{"附加重力", "主梁@@3|0@1.200000@@", -5, "结构重力"},
                                                                 {"附加重力", "主梁@@3|0@0.500000@@", -20, "结构重力"}});
    }
    // Without a design code the name is the type.
    bridge.model.m_SynModelGeneral.m_General.m_strCurCode = "";
    table.UpdatePointLoad_Inr(1);
    StagePointLoadsExpect(StagePointLoadsOf(bridge.model, 1), {{"附加重力", "主梁@@2|0@0.300000@@", -7, "附加重力"}});
}

TEST(StagePointLoads, AClampIsHungWithTheFirstHangerAtItsCableNode) {
    CVNM_SynModel model;
    model.m_SynModelGeneral.m_General.m_strCurCode = "";
    auto* cable = truss_model::AddLine<CVND_MainCable>(model, "主缆", {{0}, {1000}, {2000}});
    cable->SetName("主缆");
    cable->GetCompNode(2u)->m_data.m_dClampWeight = -30;
    // Two hangers from cable node 2, hanging by their upper (right) ends.
    for (const char* name : {"吊杆1", "吊杆2"}) {
        auto* hanger = truss_model::AddLine<CVND_Derrick>(model, name, {{1000, 0, -500}, {1000, 0, 0}});
        hanger->SetName(name);
        hanger->GetCompNode(2u)->m_strRefComponent = "主缆";
        hanger->GetCompNode(2u)->m_nRefCompNode = 2;
    }
    StageWorksGirder::Install(AddConstructStage(model, "S1"), "", "主缆");
    CVND_ConstructStage& second = AddConstructStage(model, "S2");
    StageWorksGirder::Install(second, "", "吊杆1");
    StageWorksGirder::Install(second, "", "吊杆2");
    StageWorksGirder::Install(AddConstructStage(model, "S3"), "", "吊杆2");
    model.m_ConsStageTable.RecalcPointLoad_Inr();
    // The cable stood since S1: its clamp comes with the hangers, once.
    EXPECT_TRUE(StagePointLoadsOf(model, 1).empty());
    StagePointLoadsExpect(StagePointLoadsOf(model, 2), {{"索夹重力", "主缆@@2|0@@@", -30, "索夹重力"}});
    EXPECT_TRUE(StagePointLoadsOf(model, 3).empty());
}
