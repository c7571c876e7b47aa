#include <gtest/gtest.h>

#include <memory>

#include "modelkeeper/DesignCodeTestSupport.h"
#include "modelkeeper/component/CVND_Component.h"
#include "modelkeeper/component/CVNM_Component.h"
#include "modelkeeper/fem/CVNF_Element.h"
#include "modelkeeper/fem/CVNF_Model.h"
#include "modelkeeper/fem/CVNF_Node.h"
#include "modelkeeper/model/CVNM_SynModel.h"
#include "modelkeeper/stage/CVNM_ConstructStage.h"
#include "resulthub/vnresulthub/CVnResultHub.h"
#include "support/CapturingSink.h"

namespace {

// The component check types of JTG 3362-2018, as the code library gives them.
const char* const kCode =
    "[规范]\nName=开关试验规范\nCalType=5\n"
    "[构件验算类型]\nName,CompType,StrengthType\n"
    "钢筋混凝土构件,2,钢筋混凝土\n全预应力混凝土构件,3,预应力混凝土\n"
    "B类预应力混凝土构件,27,预应力混凝土\n";

// A model with two construction stages whose post-processor is the hub.
struct SwitchModel {
    SwitchModel() : m_code(ParseCode(kCode)), m_scope(m_code.get()) {
        m_model.m_ConsStageTable.push_back(new CVNM_ConstructStage);
        m_model.m_ConsStageTable.push_back(new CVNM_ConstructStage);
        m_hub = new CVnResultHub;  // the model's post-processor, owned by the model
        m_model.SetResultHubBase(m_hub);
        m_hub->ResetGuiFan(m_code.get());
    }

    // The last construction stage holds one main element per component,
    // each component checked as its type.
    void LastStage(std::initializer_list<const char*> checkTypes) {
        auto* stage = new CVNF_Model;
        stage->SetFemModelIndex(FemModelIndex(1, 2, 0));
        CVNF_Node* node = stage->AddFemNode(std::make_unique<CVNF_Node>(1, CDblPoint3()));
        unsigned id = 0;
        for (const char* checkType : checkTypes) {
            CString name;
            name.Format("构件%u", ++id);
            auto* entry = new CVNM_Component;
            entry->SetName(name);
            auto design = std::make_unique<CVND_Component>();
            design->set_check_type(checkType);
            entry->SetComponent(std::move(design));
            m_model.m_ComponentTable.push_back(entry);
            auto element = std::make_unique<CVNF_Element>(id, node, node, 0);
            element->SetComponentName(name);
            element->set_check_type(checkType);
            stage->AddFemElement(std::move(element));
        }
        m_model.AddFemModel(stage);
    }

    std::unique_ptr<CGuiFanP0> m_code;
    DesignCodeScope m_scope;
    CVNM_SynModel m_model;
    CVnResultHub* m_hub = nullptr;
};

TEST(CalcSwitches, StressFamiliesFollowTheComponentTypesOfTheLastConstructionStage) {
    CapturingSink sink;
    const struct {
        std::initializer_list<const char*> checkTypes;
        bool elastic;
        bool cracked;
    } rows[] = {{{"钢筋混凝土构件"}, false, true},
                {{"B类预应力混凝土构件"}, true, true},
                {{"全预应力混凝土构件"}, true, false},
                {{"钢筋混凝土构件", "全预应力混凝土构件"}, true, true},
                {{}, false, false}};
    for (const auto& row : rows) {
        SwitchModel fixture;
        fixture.LastStage(row.checkTypes);
        const CString first = row.checkTypes.size() ? *row.checkTypes.begin() : "";
        EXPECT_EQ(fixture.m_hub->IsCalcElasticStress(), row.elastic) << first.str();
        EXPECT_EQ(fixture.m_hub->IsCalcCrackStress(), row.cracked) << first.str();
        EXPECT_EQ(fixture.m_hub->IsCalcMainTensileStress(), row.cracked) << first.str();
    }
    CVnResultHub bare;
    EXPECT_FALSE(bare.IsCalcElasticStress());
    EXPECT_FALSE(bare.IsCalcCrackStress());
}

}  // namespace
