// The local axes of a plastic hinge in a stage model, the spectrum cases of
// an earthquake stage, and the refusal to store the spectrum settings that
// have no stored form yet.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/fem/CVNF_Element.h"
#include "modelkeeper/fem/CVNF_Model.h"
#include "modelkeeper/fem/CVNF_Node.h"
#include "modelkeeper/loads/CVND_PlasticHinge.h"
#include "modelkeeper/model/stages/CVNM_EarthQuakeStage.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/shapes/CVnAxis3D.h"
#include "support/ArchiveBytes.h"
#include "support/CapturingSink.h"

namespace {

// The model's components "墩" (a curve component) and "块" (of no kind),
// and a stage model with element 10 of "墩" and 11 of "块", both from the
// start point to the end point.
class HingeAxes : public testing::Test {
protected:
    void Build(const CDblPoint3& start, const CDblPoint3& end) {
        AddComponent("墩", 7, std::make_unique<CVND_CurveComponent>());
        AddComponent("块", 8, std::make_unique<CVND_Component>());
        m_fem = new CVNF_Model;
        CVNF_Node* first = m_fem->AddFemNode(std::make_unique<CVNF_Node>(1, start));
        CVNF_Node* second = m_fem->AddFemNode(std::make_unique<CVNF_Node>(2, end));
        AddElement(10, "墩", 7, first, second);
        AddElement(11, "块", 8, first, second);
        m_model.AddFemModel(m_fem);
    }

    void AddComponent(const char* name, unsigned id, std::unique_ptr<CVND_Component> component) {
        auto* entry = new CVNM_Component;
        entry->SetName(name);
        entry->set_id(id);
        component->SetName(name);
        component->set_id(id);
        entry->SetComponent(std::move(component));
        m_model.m_ComponentTable.push_back(entry);
    }

    void AddElement(unsigned id, const char* component, unsigned componentId, CVNF_Node* first, CVNF_Node* second) {
        auto element = std::make_unique<CVNF_Element>(id, first, second, 0);
        element->SetComponentName(component);
        element->set_component_id(componentId);
        m_fem->AddFemElement(std::move(element));
    }

    static CVND_PlasticHinge On(unsigned element) {
        CVND_PlasticHinge hinge;
        hinge.m_strName = "H1";
        hinge.m_nFemElement = element;
        return hinge;
    }

    CVNM_SynModel m_model;
    CVNF_Model* m_fem = nullptr;
};

TEST_F(HingeAxes, APierHingeTakesThePiersAxesAboutTheOrigin) {
    Build(CDblPoint3(1000, 2000, 0), CDblPoint3(1000, 2000, 5000));
    CVnAxis3D axes;
    ASSERT_TRUE(On(10).getLocalAxis3D(axes, *m_fem));
    EXPECT_EQ(axes.m_ptAxisX, CVnPoint3D(0, 0, 1));
    EXPECT_EQ(axes.m_ptAxisY, CVnPoint3D(0, 1, 0));
    EXPECT_EQ(axes.m_ptAxisZ, CVnPoint3D(-1, 0, 0));
    EXPECT_EQ(axes.m_ptOrigin, CVnPoint3D(0, 0, 0));
}

TEST_F(HingeAxes, AGirderHingeRunsAlongItsGirder) {
    Build(CDblPoint3(0, 0, 0), CDblPoint3(0, 3000, 0));
    CVnAxis3D axes;
    ASSERT_TRUE(On(10).getLocalAxis3D(axes, *m_fem));
    EXPECT_NEAR(axes.m_ptAxisX.y, 1.0, 1e-12);
    EXPECT_TRUE(axes.IsValid());
    EXPECT_NEAR(axes.m_ptAxisZ.z, 1.0, 1e-12);
}

TEST_F(HingeAxes, AHingeOffACurveComponentOrOffTheModelHasNoAxes) {
    Build(CDblPoint3(0, 0, 0), CDblPoint3(0, 0, 5000));
    CVnAxis3D axes;
    axes.SetOrg(5, 5, 5);
    const CVnAxis3D before = axes;
    for (unsigned element : {11u, 99u, 0u}) {
        EXPECT_FALSE(On(element).getLocalAxis3D(axes, *m_fem)) << element;
        EXPECT_EQ(axes, before) << element;
    }
}

TEST(SpectrumCases, EveryCaseValueIsACaseLoadingTheStagesDirections) {
    struct Row {
        std::vector<CString> directions;
        int x, y, z;
    };
    CVND_ResponseSpectrum spectrum;
    spectrum.m_vecCaseValue = {0.2, 0.35};
    for (const Row& row : {Row{{"0", "2"}, 1, 0, 1}, Row{{"1"}, 0, 1, 0}, Row{{"7", "纵"}, 1, 0, 0}, Row{{}, 0, 0, 0}}) {
        spectrum.m_eEqDir = row.directions;
        std::vector<VND_SpectrumCase> cases(5);
        spectrum.GetSpectrums(cases);
        ASSERT_EQ(cases.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(cases[i].m_nIndex, i + 1);
            EXPECT_EQ(cases[i].m_dValue, spectrum.m_vecCaseValue[i]);
            EXPECT_EQ(cases[i].m_bX, row.x);
            EXPECT_EQ(cases[i].m_bY, row.y);
            EXPECT_EQ(cases[i].m_bZ, row.z);
        }
    }
    spectrum.m_vecCaseValue.clear();
    std::vector<VND_SpectrumCase> cases(1);
    spectrum.GetSpectrums(cases);
    EXPECT_TRUE(cases.empty());
    EXPECT_EQ(spectrum.GetDirectionCombFactor(), 0.3);
}

TEST(SpectrumCases, AStageWithSpectrumCasesOrACombinationMethodIsRefusedOnSaving) {
    CapturingSink sink;
    for (int variant = 0; variant < 2; ++variant) {
        CVNM_EarthQuakeStage earthquake;
        CVND_ResponseSpectrum& spectrum = earthquake.GetEarthquakeStage().m_ResponseSpectrum;
        if (variant == 0) spectrum.m_vecCaseValue = {0.2};
        else spectrum.m_eDirCombMethod = 1;
        EXPECT_EQ(ArchiveErrorCause([&] { StoreBytes([&](CArchive& ar) { earthquake.Serialize(ar); }); }),
                  CArchiveException::genericException)
            << variant;
    }
}

}  // namespace
