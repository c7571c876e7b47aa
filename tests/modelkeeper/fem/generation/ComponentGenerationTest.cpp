// The component pass of the whole-model generation: sections, nodes and
// elements of girders, cable groups, stay cables, form travellers, web
// members and foundations, their keys, the merged and anchored nodes and
// the reports of elements that cannot stand.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/component/general/CVND_Basket.h"
#include "modelkeeper/component/general/CVND_BellyBar.h"
#include "modelkeeper/component/general/CVND_CableGroup.h"
#include "modelkeeper/component/general/CVND_Derrick.h"
#include "modelkeeper/component/substructure/CVND_Fdn_CapPileFdn.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/fem/generation/CVND_SynModel.h"
#include "modelkeeper/fem/generation/ComponentGeneration.h"
#include "modelkeeper/fem/elements/CVNF_CableElement.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/fem/model/CVNF_Node.h"
#include "modelkeeper/fem/model/CVNF_Section.h"
#include "modelkeeper/fem/elements/CVNF_SpringElement.h"
#include "modelkeeper/fem/model/FemModelIndex.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/model/tables/CVNM_RigidArm.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/vn_global_parameters.h"
#include "support/CapturingSink.h"
#include "support/models/TrussModel.h"

namespace {

// Five nodes every 15 m along x; elements 1 and 2 on section instance 1,
// elements 3 and 4 on instance 2.
CVND_CurveComponent* ComponentGenerationGirder(CVNM_SynModel& model, const char* name = "主梁") {
    auto* girder = truss_model::AddLine<CVND_CurveComponent>(
        model, name, {{0, 0, 0}, {15000, 0, 0}, {30000, 0, 0}, {45000, 0, 0}, {60000, 0, 0}});
    girder->SetSectionInst(1, std::make_unique<CVND_SectionInst>());
    girder->SetSectionInst(2, std::make_unique<CVND_SectionInst>());
    for (const auto& element : girder->m_vecCompElement) {
        const unsigned section = element->GetID() <= 2 ? 1 : 2;
        element->m_LeftSection = element->m_RightSection = section;
        element->m_dLeftPos = (element->GetID() - 1) * 15000.0;
        element->m_dRightPos = element->GetID() * 15000.0;
    }
    return girder;
}

// A member of the kind whose nodes hang on the named component's nodes (0
// for a node of its own), with one section and elements of the type.
template <class Kind>
Kind* ComponentGenerationHanger(CVNM_SynModel& model, const char* name, const char* anchor, std::vector<unsigned> anchors,
                       int elementType) {
    std::vector<truss_model::Point> points;
    for (std::size_t index = 0; index < anchors.size(); ++index) points.push_back({index * 1000.0, 0, 5000});
    auto* member = truss_model::AddLine<Kind>(model, name, points);
    member->SetSectionInst(1, std::make_unique<CVND_SectionInst>());
    for (std::size_t index = 0; index < anchors.size(); ++index) {
        if (anchors[index] == 0) continue;
        member->m_vecCompNode[index]->m_strRefComponent = anchor;
        member->m_vecCompNode[index]->m_nRefCompNode = anchors[index];
    }
    for (const auto& element : member->m_vecCompElement) {
        element->m_nElementType = elementType;
        element->m_LeftSection = element->m_RightSection = 1;
        element->SetCableArea(1500.0);
    }
    return member;
}

struct ComponentGenerationRun {
    CVNM_SynModel model;
    CVND_SynModel generator;
    CVNF_Model whole;
    ComponentGenerationRun() {
        generator.SetModel(&model);
        whole.SetFemModelIndex(FemModelIndex(100, 0, 0));
    }
    int Components() { return generator.Func_GetVNF_Model_Component(whole, VnModelPreprocessingOptions()); }
    unsigned NodeOf(const char* component, unsigned number) const { return whole.GetFemNodeID(component, number); }
    const CVNF_Element* ElementOf(const char* component, unsigned number) const {
        return whole.GetFemElement(whole.GetFemElementID(component, number));
    }
};

}  // namespace

TEST(ComponentGeneration, GirderAndCableGroupShareTheGirderNodes) {
    ComponentGenerationRun run;
    ComponentGenerationGirder(run.model);
    ComponentGenerationHanger<CVND_CableGroup>(run.model, "吊杆", "主梁", {2, 4}, 3);
    CapturingSink sink;
    EXPECT_EQ(run.Components(), 1);
    EXPECT_TRUE(sink.Contains(hostlink::kMessageInformation, "    构件生成有限元结束。"));

    ASSERT_EQ(run.whole.getMapSection().size(), 3u);
    EXPECT_EQ(run.whole.GetFemSectionID("主梁", 1), 1u);
    EXPECT_EQ(run.whole.GetFemSectionID("主梁", 2), 2u);
    EXPECT_EQ(run.whole.GetFemSectionID("吊杆", 1), 3u);
    EXPECT_EQ(run.whole.GetFemSection(3)->m_nSectionInstID, 1u);
    EXPECT_EQ(run.whole.GetFemSection(3)->m_strComponentName, "吊杆");

    EXPECT_EQ(run.whole.getMapNode().size(), 5u) << "the cable group adds no node";
    for (unsigned number = 1; number <= 5; ++number) EXPECT_EQ(run.NodeOf("主梁", number), number);
    EXPECT_EQ(run.NodeOf("吊杆", 1), 2u);
    EXPECT_EQ(run.NodeOf("吊杆", 2), 4u);

    const CVNF_Element* beam = run.ElementOf("主梁", 3);
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->GetFemID(), 3u);
    EXPECT_EQ(beam->GetNodeID(1), 3u);
    EXPECT_EQ(beam->GetNodeID(0), 4u);
    EXPECT_EQ(beam->GetSectionID(1), 2u);
    EXPECT_DOUBLE_EQ(beam->GetPosition(0), 45000.0);
    EXPECT_EQ(beam->IsUserDefine(), 1);

    const auto* cable = dynamic_cast<const CVNF_CableElement*>(run.ElementOf("吊杆", 1));
    ASSERT_NE(cable, nullptr);
    EXPECT_EQ(cable->GetFemID(), 5u);
    EXPECT_EQ(cable->GetKind(), 3);
    EXPECT_EQ(cable->GetNodeID(1), 2u);
    EXPECT_EQ(cable->GetNodeID(0), 4u);
    EXPECT_EQ(cable->GetSectionID(1), 3u);
    EXPECT_DOUBLE_EQ(cable->m_dCableArea, 1500.0);

    for (unsigned id : {2u, 4u}) {
        const CVNF_Node* node = run.whole.GetFemNode(id);
        ASSERT_EQ(node->m_vecCompNodeData.size(), 2u);
        EXPECT_EQ(node->m_vecCompNodeData[0].m_strComponentName, "主梁") << "the girder's record is the master";
        EXPECT_EQ(node->m_vecCompNodeData[1].m_strComponentName, "吊杆");
        EXPECT_EQ(node->m_vecElementID.back(), 5u);
    }
    EXPECT_EQ(run.whole.GetFemNode(3)->m_vecCompNodeData.size(), 1u);
    EXPECT_DOUBLE_EQ(run.whole.GetFemNode(5)->GetPoint().x, 60000.0);
}

TEST(ComponentGeneration, ElementsFindTheirSectionsUnderTheEntryName) {
    ComponentGenerationRun run;
    CVND_CurveComponent* girder = ComponentGenerationGirder(run.model);
    girder->SetName("旧名");
    run.Components();
    EXPECT_EQ(run.whole.GetFemSectionID("旧名", 2), 2u);
    EXPECT_EQ(run.ElementOf("主梁", 4)->GetSectionID(0), 2u);
}

TEST(ComponentGeneration, AnchorsThatWereNeverGeneratedGiveNoElement) {
    ComponentGenerationRun run;
    ComponentGenerationGirder(run.model);
    ComponentGenerationHanger<CVND_CableGroup>(run.model, "吊杆", "桥塔", {2, 4}, 3);
    CapturingSink sink;
    run.Components();
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, "构件\"吊杆\"查不到相应梁上的节点"));
    EXPECT_EQ(run.NodeOf("吊杆", 1), 0u);
    EXPECT_EQ(run.whole.getMapElement().size(), 4u);
    EXPECT_EQ(run.whole.GetFemElementID("吊杆", 1), 0u);
    EXPECT_FALSE(sink.Texts(hostlink::kMessageDataError).empty()) << "the dropped element is reported";
}

TEST(ComponentGeneration, StayCablesMakeTheirFreeNodesAndExportRigidArms) {
    ComponentGenerationRun run;
    ComponentGenerationGirder(run.model);
    ComponentGenerationHanger<CVND_Derrick>(run.model, "斜拉索", "主梁", {5, 0}, 4);
    ComponentGenerationHanger<CVND_Derrick>(run.model, "背索", "主梁", {1, 0}, 4);
    CVNM_SynModel::set_export_midas_model(true);
    run.Components();
    CVNM_SynModel::set_export_midas_model(false);

    EXPECT_EQ(run.NodeOf("斜拉索", 1), 5u);
    EXPECT_EQ(run.NodeOf("斜拉索", 2), 6u) << "the free end gets a node of its own";
    EXPECT_EQ(run.NodeOf("背索", 2), 7u);
    const CVNF_Element* cable = run.ElementOf("斜拉索", 1);
    ASSERT_NE(cable, nullptr);
    EXPECT_EQ(cable->GetNodeID(1), 5u);
    EXPECT_EQ(cable->GetNodeID(0), 6u);

    const auto& arms = run.whole.autogen_rigid_arms();
    ASSERT_EQ(arms.size(), 2u);
    EXPECT_EQ(arms[0]->GetName(), "主梁_斜拉索_1");
    EXPECT_EQ(arms[1]->GetName(), "主梁_背索_2");
    ASSERT_EQ(arms[0]->m_vecNodeSet.size(), 2u);

    ComponentGenerationRun plain;
    ComponentGenerationGirder(plain.model);
    ComponentGenerationHanger<CVND_Derrick>(plain.model, "斜拉索", "主梁", {5, 0}, 4);
    plain.Components();
    EXPECT_TRUE(plain.whole.autogen_rigid_arms().empty()) << "only the export mode ties anchors by rigid arms";
}

TEST(ComponentGeneration, FormTravellersKeepOnlyTheirTravellerElements) {
    ComponentGenerationRun run;
    auto* basket = truss_model::AddLine<CVND_Basket>(run.model, "挂篮", {{0, 0, 0}, {3000, 0, 0}, {6000, 0, 0}});
    basket->m_vecCompElement[0]->m_nElementType = 10;
    basket->m_vecCompElement[1]->m_nElementType = 0;
    run.Components();
    EXPECT_EQ(run.whole.getMapNode().size(), 3u);
    ASSERT_EQ(run.whole.getMapElement().size(), 1u);
    EXPECT_EQ(run.ElementOf("挂篮", 1)->GetKind(), 10);
    EXPECT_EQ(run.whole.GetFemElementID("挂篮", 2), 0u);
}

TEST(ComponentGeneration, BeamElementsOfOtherTypesAreSkipped) {
    ComponentGenerationRun run;
    CVND_CurveComponent* girder = ComponentGenerationGirder(run.model);
    girder->m_vecCompElement[1]->m_nElementType = 3;
    run.Components();
    EXPECT_EQ(run.whole.getMapElement().size(), 3u);
    EXPECT_EQ(run.whole.GetFemElementID("主梁", 2), 0u);
    EXPECT_EQ(run.ElementOf("主梁", 3)->GetFemID(), 2u) << "ids run on without gaps";
}

TEST(ComponentGeneration, BeamElementsWithoutAnEndNodeAreDroppedAndTheIdsRunOn) {
    ComponentGenerationRun run;
    CVND_CurveComponent* girder = ComponentGenerationGirder(run.model);
    girder->m_vecCompElement[1]->m_RightNode = 99;
    CapturingSink sink;
    run.Components();
    EXPECT_TRUE(sink.Contains(hostlink::kMessageDataError, "构件[主梁]单元[2]的端点没有生成有限元节点, 不生成该单元"));
    EXPECT_EQ(run.whole.getMapElement().size(), 3u);
    EXPECT_EQ(run.whole.GetFemElementID("主梁", 2), 0u);
    EXPECT_EQ(run.ElementOf("主梁", 3)->GetFemID(), 2u);
    EXPECT_EQ(run.ElementOf("主梁", 4)->GetFemID(), 3u);
    // Node 2 keeps only element 1; node 3 lists element 3 (id 2).
    EXPECT_EQ(run.whole.GetFemNode(run.NodeOf("主梁", 2))->m_vecElementID, std::vector<unsigned>({1}));
    EXPECT_EQ(run.whole.GetFemNode(run.NodeOf("主梁", 3))->m_vecElementID, std::vector<unsigned>({2}));
}

// The element keys of a component whose elements are left out or repeat a
// number: a number answers the last element generated under it, and a
// number only dropped elements bear has no key. The kept elements take ids
// 1, 2, 3 in element order.
TEST(ComponentGeneration, ElementKeysAnswerTheLastGeneratedElementOfTheirNumber) {
    struct Case {
        const char* label;
        // By element position (0 the first): the number it bears instead
        // of its own, or 0; whether its end node is made missing.
        unsigned renumbered[4];
        bool dropped[4];
        std::map<std::string, unsigned> keys;
    };
    const Case cases[] = {
        {"the second dropped", {0, 0, 0, 0}, {false, true, false, false}, {{"主梁@1", 1}, {"主梁@3", 2}, {"主梁@4", 3}}},
        {"the second dropped, the fourth bears its number",
         {0, 0, 0, 2},
         {false, true, false, false},
         {{"主梁@1", 1}, {"主梁@2", 3}, {"主梁@3", 2}}},
        {"the fourth bears the second's number and is dropped",
         {0, 0, 0, 2},
         {false, false, false, true},
         {{"主梁@1", 1}, {"主梁@2", 2}, {"主梁@3", 3}}},
    };
    for (const Case& test : cases) {
        ComponentGenerationRun run;
        CVND_CurveComponent* girder = ComponentGenerationGirder(run.model);
        for (std::size_t k = 0; k < 4; ++k) {
            if (test.renumbered[k] != 0) girder->m_vecCompElement[k]->m_nID = test.renumbered[k];
            if (test.dropped[k]) girder->m_vecCompElement[k]->m_RightNode = 99;
        }
        CapturingSink sink;
        run.Components();
        std::map<std::string, unsigned> actual;
        for (const auto& [key, id] : run.whole.getMapCompElementFemID()) actual[key.str()] = id;
        EXPECT_EQ(actual, test.keys) << test.label;
    }
}

// An end naming a section number the component has no instance of takes
// no section; the other end and the node lists keep theirs.
TEST(ComponentGeneration, EndsOnSectionsTheComponentLacksTakeNoSection) {
    ComponentGenerationRun run;
    CVND_CurveComponent* girder = ComponentGenerationGirder(run.model);
    girder->m_vecCompElement[2]->m_LeftSection = 7;
    CapturingSink sink;
    run.Components();
    const CVNF_Element* element = run.ElementOf("主梁", 3);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetSectionID(1), 0u);
    EXPECT_EQ(element->GetSectionID(0), 2u);
    // Node 3 ends element 2 (instance 1, section 1) and starts element 3.
    EXPECT_EQ(run.whole.GetFemNode(3)->m_vecSectionID, std::vector<unsigned>({1, 0}));
    EXPECT_EQ(run.whole.GetFemNode(4)->m_vecSectionID, std::vector<unsigned>({2, 2}));
    EXPECT_EQ(run.whole.getMapElement().size(), 4u);
}

// Instance numbers with gaps: the sections still follow the numbers, and
// the elements find theirs.
TEST(ComponentGeneration, SectionsFollowInstanceNumbersWithGaps) {
    ComponentGenerationRun run;
    CVND_CurveComponent* girder = ComponentGenerationGirder(run.model);
    girder->m_mapCompSection.clear();
    girder->SetSectionInst(9, std::make_unique<CVND_SectionInst>());
    girder->SetSectionInst(5, std::make_unique<CVND_SectionInst>());
    for (const auto& element : girder->m_vecCompElement)
        element->m_LeftSection = element->m_RightSection = element->GetID() <= 2 ? 5 : 9;
    run.Components();
    EXPECT_EQ(run.whole.GetFemSection(1)->m_nSectionInstID, 5u);
    EXPECT_EQ(run.whole.GetFemSection(2)->m_nSectionInstID, 9u);
    EXPECT_EQ(run.ElementOf("主梁", 2)->GetSectionID(0), 1u);
    EXPECT_EQ(run.ElementOf("主梁", 3)->GetSectionID(1), 2u);
}

// Many instances, numbered 1, 4, 7, ... with one left empty, come in
// number order without the empty one.
TEST(ComponentGeneration, SectionInstancesComeInNumberOrderWithoutTheEmptyOnes) {
    CVND_CurveComponent girder;
    constexpr unsigned kInstances = 1000;
    constexpr unsigned kEmpty = 3 * 600 + 1;
    for (unsigned k = 0; k < kInstances; ++k)
        girder.SetSectionInst(3 * k + 1, 3 * k + 1 == kEmpty ? nullptr : std::make_unique<CVND_SectionInst>());
    const auto sections = fem_generation::SectionInstances(girder);
    ASSERT_EQ(sections.size(), kInstances - 1);
    std::size_t position = 0;
    for (unsigned k = 0; k < kInstances; ++k) {
        const unsigned number = 3 * k + 1;
        if (number == kEmpty) continue;
        ASSERT_EQ(sections[position].first, number);
        EXPECT_EQ(sections[position].second, girder.m_mapCompSection.at(number).get());
        ++position;
    }
}

TEST(ComponentGeneration, ExcludedGirdersAreLeftOut) {
    ComponentGenerationRun run;
    ComponentGenerationGirder(run.model)->m_General.m_nExclude = 1;
    run.Components();
    EXPECT_TRUE(run.whole.getMapNode().empty());
    EXPECT_TRUE(run.whole.getMapSection().empty());
}

TEST(ComponentGeneration, WebMembersJoinGeneratedChordsAndRecordUngeneratedOnes) {
    ComponentGenerationRun run;
    ComponentGenerationGirder(run.model);
    // A user-defined chord is not generated by any pass.
    truss_model::AddChord(run.model, "下弦", {{0, 0, -3000}, {15000, 0, -3000}});
    auto* web = ComponentGenerationHanger<CVND_BellyBar>(run.model, "腹杆", "主梁", {2, 0, 3}, 0);
    web->m_vecCompNode[1]->m_strRefComponent = "下弦";
    web->m_vecCompNode[1]->m_nRefCompNode = 2;
    web->m_vecCompNode[2]->m_nRefCompNode = 2;
    CapturingSink sink;
    run.Components();

    EXPECT_EQ(run.NodeOf("腹杆", 1), 2u);
    EXPECT_EQ(run.whole.GetFemNode(2)->m_vecCompNodeData.size(), 3u);
    const unsigned made = run.NodeOf("腹杆", 2);
    EXPECT_EQ(made, 6u);
    const CVNF_Node* node = run.whole.GetFemNode(made);
    ASSERT_EQ(node->m_vecCompNodeData.size(), 2u);
    EXPECT_EQ(node->m_vecCompNodeData[0].m_strComponentName, "腹杆");
    EXPECT_EQ(node->m_vecCompNodeData[1].m_strComponentName, "下弦");
    EXPECT_EQ(node->m_vecCompNodeData[1].m_nCompNodeID, 2u);
    EXPECT_DOUBLE_EQ(node->m_vecCompNodeData[1].m_Point.x, 15000.0);

    const CVNF_Element* bar = run.ElementOf("腹杆", 2);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetNodeID(1), made);
    EXPECT_EQ(bar->GetNodeID(0), 2u);
    EXPECT_TRUE(sink.Texts(hostlink::kMessageDataError).empty());
}

TEST(ComponentGeneration, ElementsOnOneNodeAreReportedWithTheRigidArmsThatMergedThem) {
    ComponentGenerationRun run;
    ComponentGenerationGirder(run.model);
    auto* arm = new CVNM_RigidArm;
    arm->SetName("R1");
    arm->m_vecNodeSet.push_back(truss_model::Nodes("主梁", "1"));
    arm->m_vecNodeSet.push_back(truss_model::Nodes("主梁", "2"));
    run.model.m_RigidArmTable.push_back(arm);
    auto* web = ComponentGenerationHanger<CVND_BellyBar>(run.model, "腹杆", "主梁", {3, 3}, 0);
    web->m_vecCompElement[0]->m_strCableNumber = "B1";
    CapturingSink sink;
    run.Components();

    EXPECT_EQ(run.NodeOf("主梁", 2), 1u) << "rigidly connected nodes share one node";
    EXPECT_EQ(run.whole.GetFemNode(1)->m_vecCompNodeData.size(), 2u);
    EXPECT_EQ(run.NodeOf("主梁", 3), 2u);
    EXPECT_TRUE(sink.Contains(hostlink::kMessageDataError,
                              "构件[主梁]单元[1]对应的有限单元[1]左右节点同号, 请在建模窗口中检查刚臂数据[R1]"));
    EXPECT_TRUE(sink.Contains(hostlink::kMessageDataError, "构件[腹杆]杆号[B1]对应的有限单元[5]左右节点同号"));
    EXPECT_NE(run.ElementOf("主梁", 1), nullptr) << "the element is still made";
}

TEST(ComponentGeneration, FoundationSpringsCarryTheirFoundationSettings) {
    ComponentGenerationRun run;
    auto* foundation = truss_model::AddLine<CVND_Fdn_CapPileFdn>(run.model, "基础", {{0, 0, 0}, {0, 0, 0}});
    foundation->m_nFdnType = 2;
    foundation->m_nCalcFlag = 0;
    auto& source = *foundation->m_vecCompElement[0];
    source.m_nElementType = 9;
    source.m_RightNode = 1;
    source.m_strOriginName = "桩基弹簧";
    CapturingSink sink;
    run.Components();
    const auto* spring = dynamic_cast<const CVNF_SpringElement*>(run.ElementOf("基础", 1));
    ASSERT_NE(spring, nullptr);
    EXPECT_EQ(spring->m_nMode1, 1);
    EXPECT_EQ(spring->m_strName, "桩基弹簧");
    EXPECT_EQ(spring->m_nExFdn, 1);
    EXPECT_EQ(spring->m_nFdnCalc, 0);
    EXPECT_EQ(spring->origin_type(), 0);
    EXPECT_EQ(spring->origin_name(), "桩基弹簧");
    EXPECT_EQ(spring->m_Support.GetName(), "桩基弹簧");
    EXPECT_TRUE(sink.Texts(hostlink::kMessageDataError).empty()) << "a spring on one node is no fault";
}

TEST(ComponentGeneration, StoppingEndsThePassAfterTheCurrentKind) {
    ComponentGenerationRun run;
    ComponentGenerationGirder(run.model);
    ComponentGenerationHanger<CVND_CableGroup>(run.model, "吊杆", "主梁", {2, 4}, 3);
    vn_global_parameters::request_stop_calculate();
    const int result = run.Components();
    vn_global_parameters::clear_stop_calculate();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(run.whole.getMapElement().size(), 4u) << "no cable element after the stop";

    CVND_SynModel detached;
    CVNF_Model empty;
    EXPECT_EQ(detached.Func_GetVNF_Model_Component(empty, VnModelPreprocessingOptions()), 0);
}
