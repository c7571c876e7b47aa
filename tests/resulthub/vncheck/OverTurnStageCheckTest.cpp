// The overturning check of a stage: which stages define bodies and ask for
// it, the combinations of the code's overturning rows, and the stages the
// check runs through.
#include <gtest/gtest.h>

#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/stage/CVNM_ConstructStage.h"
#include "platform/hostlink/vn_global_parameters.h"
#include "resulthub/records/overturning/VnOverTurnCheckRes.h"
#include "resulthub/records/overturning/VnOverTurnStageRst.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/results/file/CVnFileVersion.h"
#include "resulthub/results/file/CVnResultFile.h"
#include "resulthub/vnresulthub/CVnResultHub.h"
#include "support/CodeLibraryScope.h"
#include "support/TempFolder.h"

namespace {

// The 2018 highway rows of the overturning check name one combination.
const char* const kOverTurnCode =
    "[规范]\n"
    "Name=测试倾覆规范\n"
    "CalType=5\n"
    "\n"
    "[构件验算类型]\n"
    "Name,CompType,StrengthType,Materials\n"
    "钢筋混凝土构件,2,钢筋混凝土,混凝土;钢筋\n"
    "\n"
    "[验算项目]\n"
    "CheckType,Component,Condition,SubItem,Comb1,Comb2,Comb3,SubKind,Value1,Value2,Value3,LimitName1,LimitName2,"
    "MatKind\n"
    "15,钢筋混凝土构件,2,,基本组合,,,0,,,,,,\n"
    "15,钢筋混凝土构件,2,,标准组合,,,0,,,,,,\n";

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

// The first row of the stage's working condition gives both names, the
// first serving for an empty second; a stage type without a row leaves
// the texts as they were.
TEST(OverTurnStageCheck, TheCombinationsAreTheFirstRowOfTheStage) {
    CodeLibraryScope codes{kOverTurnCode};
    CVNM_SynModel model;
    model.m_SynModelGeneral.m_General.m_strCurCode = "测试倾覆规范";
    ASSERT_NE(model.GetGuiFan(), nullptr);
    CString first = "甲";
    CString second = "乙";
    EXPECT_TRUE(VnData::GetOverturnCombNames(&model, Vn::STAGE_OPERATION, first, second));
    EXPECT_EQ(first, CString("基本组合"));
    EXPECT_EQ(second, CString("基本组合"));
    first = "甲";
    second = "乙";
    EXPECT_FALSE(VnData::GetOverturnCombNames(&model, Vn::STAGE_CONSTRUCTION, first, second));
    EXPECT_EQ(first, CString("甲"));
    EXPECT_EQ(second, CString("乙"));
    EXPECT_FALSE(VnData::GetOverturnCombNames(nullptr, Vn::STAGE_OPERATION, first, second));
}

// Three construction stages, a body defined in the second and none in the
// operation stage, and no stage models: the operation stage, a stage past
// the last, a stage without a stage model and any stage after a stop write
// nothing.
TEST(OverTurnStageCheck, OnlyTheAskedStageOfTheRunIsCheckedAndNothingAfterAStop) {
    TempFolder folder;
    CVNM_SynModel model;
    for (int stage = 0; stage < 3; ++stage) model.m_ConsStageTable.push_back(new CVNM_ConstructStage);
    static_cast<CVNM_ConstructStage*>(model.m_ConsStageTable[1])
        ->GetVNDConstructStage()
        .m_Overturning.m_vecItem.push_back(OverTurnBodyRow("B1"));
    CVnResultHub hub;
    hub.SetModel(&model);
    ASSERT_EQ(hub.GetResultFile()->OpenEx(CString((folder / "o.vn").string()), CVnDataFile::modeCalculate,
                                          CVnFileVersion::nVersion, CVnDataFile::flagCreate),
              1);
    const auto written = [&](Vn::STAGE_TYPE type, unsigned stage) {
        CVnDataIndex path;
        path.SetOverTurnPath(type, stage);
        return hub.GetResultFile()->ReadResult(path, -1) != nullptr;
    };
    for (const int stage : {0, 2, 4}) VnData::VnOverTurnStageRst::CalcOverTurn(&hub, stage);
    vn_global_parameters::request_stop_calculate();
    VnData::VnOverTurnStageRst::CalcOverTurn(&hub, 2);
    vn_global_parameters::clear_stop_calculate();
    EXPECT_FALSE(written(Vn::STAGE_OPERATION, 0));
    for (const unsigned stage : {1u, 2u, 3u, 4u}) EXPECT_FALSE(written(Vn::STAGE_CONSTRUCTION, stage)) << stage;
    VnData::VnOverTurnStageRst::CalcOverTurn(nullptr, 2);
    hub.SetModel(nullptr);
}

}  // namespace
