// The overturning check of a stage: which stages define bodies and ask
// for it.
#include <gtest/gtest.h>

#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/stage/CVNM_ConstructStage.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

namespace {

CVND_OverturningItem OverTurnBodyRow(const char* name) {
    CVND_OverturningItem row;
    row.m_strName = name;
    return row;
}

// The operation stage asks only for its own bodies; the construction
// stages for a body in any of them.
TEST(OverTurnStageCheck, AStageAsksForTheCheckWhenItDefinesABody) {
    CVnResultHub none;
    EXPECT_FALSE(none.IsCalcOverturn(true));
    EXPECT_FALSE(none.IsCalcOverturn(false));

    CVNM_SynModel model;
    for (int stage = 0; stage < 3; ++stage) model.m_ConsStageTable.push_back(new CVNM_ConstructStage);
    CVnResultHub hub;
    hub.SetModel(&model);
    EXPECT_FALSE(hub.IsCalcOverturn(true));
    EXPECT_FALSE(hub.IsCalcOverturn(false));
    auto* third = static_cast<CVNM_ConstructStage*>(model.m_ConsStageTable[2]);
    third->GetVNDConstructStage().m_Overturning.m_vecItem.push_back(OverTurnBodyRow("B1"));
    EXPECT_FALSE(hub.IsCalcOverturn(true));
    EXPECT_TRUE(hub.IsCalcOverturn(false));
    model.m_Operation.GetVNDOperStage().m_Overturning.m_vecItem.push_back(OverTurnBodyRow("B2"));
    EXPECT_TRUE(hub.IsCalcOverturn(true));
    hub.SetModel(nullptr);
}

}  // namespace
