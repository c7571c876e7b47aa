// Where a concentrated load acts in a stage's finite-element model, and the
// component axes it may be given in.
#include <gtest/gtest.h>

#include "modelkeeper/component/general/CVND_Derrick.h"
#include "modelkeeper/loads/stageloads/CVND_StageLoads.h"
#include "platform/hostlink/HostLink.h"
#include "platform/shapes/CVnAxis3D.h"
#include "support/CapturingSink.h"
#include "support/models/StageLoadGirder.h"

namespace {

CVND_Concload ConcloadAt(const char* component, const char* node, const char* x) {
    CVND_Concload load;
    load.m_strName = "P1";
    load.m_Position.SetExpression(component, "", node, 0, x, "", "");
    return load;
}

struct ConcloadPlace {
    bool resolved = false;
    bool atNode = false;
    unsigned node = 99, element = 99;
    double fraction = -1;
};

ConcloadPlace ConcloadPlaceOf(const CVND_Concload& load, const CVNF_Model& fem) {
    ConcloadPlace place;
    place.resolved = load.GetLoadInfo(fem, place.atNode, place.node, place.element, place.fraction, "阶段1");
    return place;
}

// A component of another kind than a curve component: two nodes 10 m apart
// and one element, with no clamping of distances past its last node.
void ConcloadAddPlainBeam(StageLoadGirder& girder) {
    auto* entry = new CVNM_Component;
    entry->SetName("横梁");
    auto design = std::make_unique<CVND_Component>();
    for (unsigned id = 1; id <= 2; ++id) {
        CVND_CompNode& node = *design->AddCompNode(std::make_unique<CVND_CompNode>());
        node.m_nID = id;
        node.m_xStart = 10000.0 * (id - 1);
    }
    design->AddCompElement(std::make_unique<CVND_CompElement>(1, 1, 2));
    entry->SetComponent(std::move(design));
    girder.m_model.m_ComponentTable.push_back(entry);
}

}  // namespace

TEST(Concload, ActsAtANodeOrInsideAnElementAtItsFraction) {
    StageLoadGirder girder;
    struct Case {
        const char* node;
        const char* x;
        bool atNode;
        unsigned femNode, femElement;
        double fraction;
    };
    const Case cases[] = {
        // A middle node: the element ending there is found first.
        {"2", "", true, 12, 101, 1.0},
        {"1", "", true, 11, 101, 0.0},
        {"4", "", true, 14, 103, 1.0},
        {"1", "5", false, 0, 101, 0.5},
        // A text with L is in metres like a plain one: on the 30 m girder
        // "L-2" is 30 - 2 = 28 m from node 1, 8 m into element 103 (0.8);
        // "L/2" is 15 m, half of element 102; "0.5+0*L" is 0.5 m like
        // "0.5", 0.05 of element 101.
        {"1", "L/2", false, 0, 102, 0.5},
        {"1", "L-2", false, 0, 103, 0.8},
        {"1", "0.5+0*L", false, 0, 101, 0.05},
        {"1", "0.5", false, 0, 101, 0.05},
        {"1", "50%", false, 0, 101, 0.5},
        {"3", "2.5", false, 0, 103, 0.25},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.node) + " " + test.x);
        const ConcloadPlace place = ConcloadPlaceOf(ConcloadAt("主梁", test.node, test.x), girder.Fem());
        EXPECT_TRUE(place.resolved);
        EXPECT_EQ(place.atNode, test.atNode);
        EXPECT_EQ(place.node, test.femNode);
        EXPECT_EQ(place.element, test.femElement);
        EXPECT_NEAR(place.fraction, test.fraction, 1e-12);
    }
}

TEST(Concload, APositionThatFindsNoPlaceIsReported) {
    StageLoadGirder girder;
    ConcloadAddPlainBeam(girder);
    struct Case {
        CVND_Concload load;
        const char* message;
    };
    const Case cases[] = {
        {ConcloadAt("桥墩", "1", ""), "阶段1：集中荷载\"P1\"荷载位置\"桥墩@@1|0@@@\"输入错误"},
        {ConcloadAt("主梁", "9", ""), "阶段1：集中荷载\"P1\"荷载位置\"主梁@@9|0@@@\"输入错误"},
        // Past the last node of a component that keeps no distance inside.
        {ConcloadAt("横梁", "2", "3"), "阶段1的位置\"横梁@@2|0@3@@\"输入错误"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.message);
        CapturingSink sink;
        const ConcloadPlace place = ConcloadPlaceOf(test.load, girder.Fem());
        EXPECT_FALSE(place.resolved);
        EXPECT_TRUE(place.atNode);
        EXPECT_EQ(place.node, 0u);
        EXPECT_EQ(place.element, 0u);
        EXPECT_TRUE(sink.Contains(hostlink::kMessageError, test.message));
    }
    // A finite-element model that belongs to no synthesis model.
    CVNF_Model orphan;
    EXPECT_FALSE(ConcloadPlaceOf(ConcloadAt("主梁", "1", ""), orphan).resolved);
}

TEST(Concload, AStayCableHasNoComponentAxes) {
    StageLoadGirder girder;
    auto* entry = new CVNM_Component;
    entry->SetName("拉索");
    auto cable = std::make_unique<CVND_Derrick>();
    CVND_CompNode& node = *cable->AddCompNode(std::make_unique<CVND_CompNode>());
    node.m_nID = 1;
    entry->SetComponent(std::move(cable));
    girder.m_model.m_ComponentTable.push_back(entry);

    CapturingSink sink;
    CVnAxis3D axis;
    axis.SetXDir(0, 1, 0);
    axis.SetOrg(5, 5, 5);
    EXPECT_FALSE(ConcloadAt("拉索", "1", "").GetComponentLocalAxis(girder.Fem(), "索力", axis));
    EXPECT_EQ(axis, CVnAxis3D());
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, "索力的坐标系错误,拉索和腹杆不存在构件局部坐标系"));

    axis.SetXDir(0, 1, 0);
    EXPECT_FALSE(ConcloadAt("桥墩", "1", "").GetComponentLocalAxis(girder.Fem(), "索力", axis));
    EXPECT_EQ(axis, CVnAxis3D());
}
