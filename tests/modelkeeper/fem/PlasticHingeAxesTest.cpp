// The local axes of a plastic hinge in a stage model: a column keeps its z
// axis horizontal, a beam its y axis; a direction its convention cannot
// take, or a hinge off any element, has no axes.
#include <gtest/gtest.h>

#include "modelkeeper/loads/CVND_PlasticHinge.h"
#include "platform/shapes/CVnAxis3D.h"
#include "support/SeismicGirder.h"

namespace {

// The pier "墩" from (1000, 2000, 0) to (1000, 2000, 5000), of the force
// type given, and a hinge at its foot.
class HingeAxes : public testing::Test {
protected:
    void Build(const char* forceType) {
        CVND_CurveComponent* pier = m_girder.AddComponent("墩", 2, {0, 5000});
        pier->m_General.m_strForceType = forceType;
        pier->m_General.m_nBetaType = 0;
        for (const auto& node : pier->m_vecCompNode) {
            node->m_z = node->m_x;
            node->m_x = 1000;
            node->m_y = 2000;
        }
        m_hinge.m_name = "H1";
        m_hinge.m_Node.SetExpression("墩", "", "1", 0, 0);
    }

    SeismicGirder m_girder{"梁", {0, 3000}};
    CVND_PlasticHinge m_hinge;
};

TEST_F(HingeAxes, AColumnHingeTakesTheColumnsAxesAboutTheOrigin) {
    Build("柱构件");
    CVnAxis3D axes;
    ASSERT_TRUE(m_hinge.getLocalAxis3D(axes, *m_girder.m_pStage));
    EXPECT_EQ(axes.m_ptAxisX, CVnPoint3D(0, 0, 1));
    EXPECT_EQ(axes.m_ptAxisY, CVnPoint3D(0, 1, 0));
    EXPECT_EQ(axes.m_ptAxisZ, CVnPoint3D(-1, 0, 0));
    EXPECT_EQ(axes.m_ptOrigin, CVnPoint3D(0, 0, 0));
}

TEST_F(HingeAxes, AVerticalBeamHasNoAxesAndLeavesTheOutputAsItWas) {
    Build("梁构件");
    CVnAxis3D axes;
    axes.SetOrg(5, 5, 5);
    const CVnAxis3D before = axes;
    EXPECT_FALSE(m_hinge.getLocalAxis3D(axes, *m_girder.m_pStage));
    EXPECT_EQ(axes, before);
    CVNF_Model alone;
    EXPECT_FALSE(m_hinge.getLocalAxis3D(axes, alone));
    EXPECT_EQ(axes, before);
}

}  // namespace
