// The calculation plan of a stage type: the code's check settings of the
// model's check types and the combinations each asks to be computed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "modelkeeper/DesignCodeTestSupport.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "resulthub/calcitems/VnCalcStageItem.h"
#include "resulthub/calcitems/VnCombItem.h"
#include "resulthub/vnresulthub/CVnResultHub.h"
#include "support/CapturingSink.h"
#include "support/models/ConstructStageEntry.h"
#include "support/models/TrussModel.h"

namespace {

// "梁" is checked in operation for crack resistance (5) under "频遇组合"
// and "准永久组合", for the cable strength (29) under "标准组合" and for
// shear (2) under "基本组合"; "辅助组合" is an assist combination of the
// kinds 0 (group 11) and 2 (group 14), "位移辅助" of kind 1 (group 12).
const char* const kCombPlanCode =
    "[规范]\nName=计算计划试验规范\nCalType=1\n"
    "[构件验算类型]\nName,CompType,StrengthType\n梁,2,钢筋混凝土\n"
    "[验算项目]\nCheckType,Component,Condition,SubItem,Comb1,Comb2,SubKind,Value1,Value2,Value3\n"
    "5,梁,2,,频遇组合,准永久组合,,,,\n29,梁,2,,标准组合,,,,,\n2,梁,2,,基本组合,,,,,\n"
    "20,梁,2,,辅助组合,,11,,,\n20,梁,2,,辅助组合,,14,,,\n20,梁,2,,位移辅助,,12,,,\n"
    "[静载类型]\nLoadType,Prop,Category,Group,Condition,StageCreep,StageAcc\n结构重力,结构重力,永久作用,,0,1,1\n"
    "[组合]\nComb,LoadType,GammaUnfavourable,GammaFavourable,Psi\n"
    "频遇组合,结构重力,1,1,1\n准永久组合,结构重力,1,1,1\n标准组合,结构重力,1,1,1\n"
    "基本组合,结构重力,1.2,1.0,1\n辅助组合,结构重力,1,1,1\n位移辅助,结构重力,1,1,1\n";

// Each item as "name[flags]": D displacement, F force, P support, S stress,
// L longitudinal shear.
std::string CombPlanDescribe(const std::vector<Vn::VnCombItem>& items) {
    std::string text;
    for (const Vn::VnCombItem& item : items) {
        if (!text.empty()) text += "; ";
        text += item.m_strName.str() + "[";
        const std::pair<int, char> flags[] = {{item.m_nDisplace, 'D'}, {item.m_nForce, 'F'},
                                              {item.m_nSupport, 'P'},  {item.m_nStress, 'S'},
                                              {item.m_nLengthShear, 'L'}};
        for (const auto& [value, letter] : flags) {
            if (value) text += letter;
        }
        text += "]";
    }
    return text;
}

class CombPlan : public ::testing::Test {
protected:
    CombPlan() : m_code(ParseCode(kCombPlanCode)), m_scope(m_code.get()) {
        auto design = std::make_unique<CVND_CurveComponent>();
        design->m_General.m_strCheckType = "梁";
        auto* entry = new CVNM_Component;
        entry->SetName("主梁");
        entry->SetComponent(std::move(design));
        m_model.m_ComponentTable.push_back(entry);
        m_hub = new CVnResultHub;
        m_model.SetResultHubBase(m_hub);  // the model owns it
        m_hub->ResetGuiFan(m_code.get());
    }

    CapturingSink m_sink;
    std::unique_ptr<CGuiFanP0> m_code;
    DesignCodeScope m_scope;
    CVNM_SynModel m_model;
    CVnResultHub* m_hub = nullptr;
};

TEST_F(CombPlan, StressAndCableChecksNameTheirFirstCombinationAndAssistKindsMerge) {
    VnData::VnCalcStageItem plan;
    plan.m_eStageType = Vn::STAGE_OPERATION;
    m_hub->FillCombCalcItems(plan);
    EXPECT_EQ(CombPlanDescribe(plan.m_vecCombItem), "频遇组合[F]; 标准组合[F]; 辅助组合[FPL]; 位移辅助[D]");
    // Every setting of the check type is an item of the plan.
    ASSERT_EQ(plan.m_mapCompItem.count("梁"), 1u);

    VnData::VnCalcStageItem construction;
    construction.m_eStageType = Vn::STAGE_CONSTRUCTION;
    m_hub->FillCombCalcItems(construction);
    EXPECT_TRUE(construction.m_vecCombItem.empty());
}

// The plan's items of the check type, each as "kind:name:Comb1".
std::string CombPlanItems(const VnData::VnCalcStageItem& plan, const CString& checkType) {
    std::string text;
    const auto found = plan.m_mapCompItem.find(checkType);
    if (found == plan.m_mapCompItem.end()) return text;
    for (const VnData::VnCalcItem& item : found->second.m_vecItem) {
        if (!text.empty()) text += "; ";
        text += std::to_string(static_cast<int>(item.m_eCheckType)) + ":" + item.m_strName.str() + ":" +
                item.m_strComb1.str();
    }
    return text;
}

// A construction stage installs a member whose elements carry the
// component's check type "梁" and a type of their own: "梁" stands among
// the model's types and among those the stages install, and the code's
// settings of it are items of the plan once, in the code's order of kinds.
// The three assist rows share the empty sub-item, which finds the first of
// them: one item.
TEST_F(CombPlan, ACheckTypeThatTheStagesAlsoInstallGivesItsItemsOnce) {
    CVND_ConstructStage& stage = AddConstructStage(m_model, "施工1");
    CVND_Component* member = truss_model::AddChord(m_model, "梁段", {{0}, {1}, {2}});
    member->GetCompElement(1)->set_check_type("梁");
    member->GetCompElement(2)->set_check_type("板");
    stage.m_vecInstalledComp.emplace_back().SetExpression("梁段", "", "", 1);

    VnData::VnCalcStageItem plan;
    plan.m_eStageType = Vn::STAGE_OPERATION;
    m_hub->FillCombCalcItems(plan);
    EXPECT_EQ(CombPlanItems(plan, "梁"), "2::基本组合; 5::频遇组合; 20::辅助组合; 29::标准组合");
}

TEST_F(CombPlan, AModelWithoutCheckTypesLeavesThePlanAsItWas) {
    m_model.m_ComponentTable.clear();
    VnData::VnCalcStageItem plan;
    plan.m_eStageType = Vn::STAGE_OPERATION;
    Vn::VnCombItem kept(0);
    kept.m_strName = "旧组合";
    kept.m_nSupport = 1;
    plan.AddItem(kept);
    m_hub->FillCombCalcItems(plan);
    EXPECT_EQ(CombPlanDescribe(plan.m_vecCombItem), "旧组合[P]");
}

}  // namespace
