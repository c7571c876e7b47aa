#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/general/CVND_BellyBar.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/component/general/CVND_Derrick.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Rect.h"
#include "modelkeeper/component/general/CVND_UserDefinedComponent.h"
#include "platform/shapes/CVnPolygon2D.h"
#include "support/models/ModelMaterials.h"

namespace {

std::unique_ptr<CVND_SubSection_Rect> Rectangle(double width, double height, bool main) {
    auto rect = std::make_unique<CVND_SubSection_Rect>();
    rect->m_l = SectionCoorValue(width);
    rect->m_h = SectionCoorValue(height);
    rect->m_bMainSection = main ? 1 : 0;
    rect->m_fArea = width * height;  // as its properties give it once built
    model_materials::UseMaterial(*rect, "C50", 1, VND_MAT_CONCRETE);
    return rect;
}

// A section of width × height rectangles, the first the main one.
std::unique_ptr<CVND_SectionInst> Section(std::initializer_list<std::pair<double, double>> parts) {
    auto section = std::make_unique<CVND_SectionInst>();
    bool main = true;
    for (const auto& [width, height] : parts) {
        section->AddSubSection(Rectangle(width, height, main));
        main = false;
    }
    return section;
}

// Two nodes 10 m apart along x with element 1 between them; the start
// section under id 1, the end section under id 2.
void FillElement(CVND_Component& component, std::unique_ptr<CVND_SectionInst> start,
                 std::unique_ptr<CVND_SectionInst> end, double secondStation = 10000) {
    component.ClearCompNodes();
    component.ClearCompElements();
    component.ClearCompSections();
    for (unsigned id = 1; id <= 2; ++id) {
        auto node = std::make_unique<CVND_CompNode>();
        node->m_nID = id;
        node->m_x = 10000.0 * (id - 1);
        node->m_xStart = id == 1 ? 0.0 : secondStation;
        node->m_vecCompElement = {1};
        node->m_vecCompSection = {id};
        component.AddCompNode(std::move(node));
    }
    auto element = std::make_unique<CVND_CompElement>(1, 1, 2);
    element->m_LeftSection = 1;
    element->m_RightSection = 2;
    component.AddCompElement(std::move(element));
    component.SetSectionInst(1, std::move(start));
    component.SetSectionInst(2, std::move(end));
    component.SetComponentPointer();
}

// A model whose concrete "C50" weighs 26 kN/m³.
class QuantityTest : public ::testing::Test {
protected:
    QuantityTest() {
        model_materials::AddMaterial(m_model, "C50", 1, VND_MAT_CONCRETE, 34500);
        CVND_Material* concrete = m_model.GetMaterial().GetMaterial(VND_MatInfo("C50", VND_MAT_CONCRETE), "");
        if (concrete) concrete->m_fGama = 26;
        m_component.SetModel(&m_model);
    }

    CVND_CompElement& Element() { return *m_component.m_vecCompElement[0]; }

    CVNM_SynModel m_model;
    CVND_Component m_component;
};

TEST_F(QuantityTest, VolumeAndWeightOfAPrismLessTheNodesDeductions) {
    FillElement(m_component, Section({{1000, 2000}}), Section({{1000, 2000}}));
    EXPECT_DOUBLE_EQ(Element().GetVolume(), 2e10);
    EXPECT_DOUBLE_EQ(Element().GetSubVolume(0), 2e10);
    EXPECT_EQ(Element().GetSubVolume(1), 0.0);
    EXPECT_NEAR(Element().GetWeight(), 520, 1e-9);

    const struct {
        double leftSide, leftDeduct, rightSide, rightDeduct, weight;
    } rows[] = {
        {1, 10, 0, 8, 506},   // the start node gives it all, the end node half
        {-1, 10, 1, 8, 520},  // both give theirs to the neighbours
        {0, 10, -1, 8, 507},
    };
    for (const auto& row : rows) {
        VnCompNodeData& left = m_component.m_vecCompNode[0]->m_data;
        VnCompNodeData& right = m_component.m_vecCompNode[1]->m_data;
        left.m_dWeightSide = row.leftSide;
        left.m_dWeightDeduct = row.leftDeduct;
        right.m_dWeightSide = row.rightSide;
        right.m_dWeightDeduct = row.rightDeduct;
        EXPECT_NEAR(Element().GetWeight(), row.weight, 1e-9) << row.leftSide << " " << row.rightSide;
    }
}

TEST_F(QuantityTest, UnequalSectionsCountTheStartPartsAndTheDeductionOnce) {
    FillElement(m_component, Section({{1000, 2000}, {1000, 1000}}), Section({{1000, 2000}}));
    m_component.m_vecCompNode[0]->m_data.m_dWeightSide = 1;
    m_component.m_vecCompNode[0]->m_data.m_dWeightDeduct = 10;
    m_component.m_vecCompNode[1]->m_data.m_dWeightDeduct = 8;
    // 3 m² over 10 m at 26, less 10 and half of 8.
    EXPECT_NEAR(Element().GetWeight(), 780 - 14, 1e-9);
    EXPECT_DOUBLE_EQ(Element().GetSubVolume(1), 0.0) << "the end section has no second part";

    CVND_Component unbound;
    FillElement(unbound, Section({{1000, 2000}}), Section({{1000, 2000}}));
    EXPECT_EQ(unbound.m_vecCompElement[0]->GetWeight(), 0.0) << "no model";
    EXPECT_DOUBLE_EQ(unbound.m_vecCompElement[0]->GetVolume(), 2e10);
}

TEST_F(QuantityTest, ACurveComponentScalesTheWeightByItsFactorButNotTheDeduction) {
    CVND_CurveComponent girder;
    girder.SetModel(&m_model);
    girder.m_General.m_dWeightFactor = 1.5;
    FillElement(girder, Section({{1000, 2000}}), Section({{1000, 2000}}));
    girder.m_vecCompNode[0]->m_data.m_dWeightSide = 1;
    girder.m_vecCompNode[0]->m_data.m_dWeightDeduct = 10;
    EXPECT_NEAR(girder.m_vecCompElement[0]->GetWeight(), 520 * 1.5 - 10, 1e-9);
}

// Rebuilds its element with narrower sections at its first refresh: the
// element asked before is deleted by it.
class RebuildingComponent : public CVND_Component {
public:
    void Install(const VnModelPreprocessingOptions& options) override {
        (void)options;
        if (m_nRefreshes++ == 0) FillElement(*this, Section({{500, 2000}}), Section({{500, 2000}}));
    }
    int m_nRefreshes = 0;
};

TEST(CompElementQuantity, VolumesAnswerFromTheElementOfTheSameIdAfterTheRefresh) {
    for (const bool whole : {true, false}) {
        RebuildingComponent component;
        FillElement(component, Section({{1000, 2000}}), Section({{1000, 2000}}));
        const CVND_CompElement* before = component.m_vecCompElement[0].get();
        const double volume = whole ? before->GetVolume() : before->GetSubVolume(0);
        EXPECT_DOUBLE_EQ(volume, 1e10) << whole;
        EXPECT_EQ(component.m_nRefreshes, 1);
    }
    RebuildingComponent emptied;
    emptied.m_nRefreshes = 1;
    FillElement(emptied, Section({{1000, 2000}}), Section({{1000, 2000}}));
    emptied.m_vecCompElement[0]->m_nID = 5;
    EXPECT_DOUBLE_EQ(emptied.m_vecCompElement[0]->GetVolume(), 2e10) << "an unchanged owner keeps its element";
}

// One group: a solid given clockwise and a hole given clockwise.
class ClockwiseOutline : public CVND_SubSection {
public:
    void GetValidPolygon2DList(std::vector<std::vector<CVnPolygon2D>>& groups) const override {
        groups = {{CVnPolygon2D({{0, 0}, {0, 1}, {1, 1}, {1, 0}}, true),
                   CVnPolygon2D({{0.2, 0.2}, {0.2, 0.8}, {0.8, 0.8}}, false)}};
    }
};

TEST(CompElementQuantity, ValidOutlinesRunSolidsCounterClockwise) {
    CVND_CurveComponent curve;
    auto start = std::make_unique<CVND_SectionInst>();
    start->AddSubSection(std::make_unique<ClockwiseOutline>());
    FillElement(curve, std::move(start), std::make_unique<CVND_SectionInst>());
    std::vector<VND_Section3D> outlines;
    curve.m_vecCompElement[0]->GetSection_3DPolygon_Valid(outlines, true);
    ASSERT_EQ(outlines.size(), 1u);
    // Across the element along x: a local (x, y) lies at (0, -x, y).
    EXPECT_EQ(outlines[0].m_vecOuter, (std::vector<CVnPoint3D>{{0, -1, 0}, {0, -1, 1}, {0, 0, 1}, {0, 0, 0}}));
    ASSERT_EQ(outlines[0].m_vecInner.size(), 1u);
    EXPECT_EQ(outlines[0].m_vecInner[0][0], CVnPoint3D(0, -0.2, 0.2)) << "a clockwise hole keeps its order";

    curve.m_vecCompElement[0]->GetSection_3DPolygon_Valid(outlines, false);
    EXPECT_TRUE(outlines.empty()) << "the end section has no parts";
    CVND_Component base;
    FillElement(base, Section({{1, 1}}), Section({{1, 1}}));
    base.m_vecCompElement[0]->GetSection_3DPolygon_Valid(outlines, true);
    EXPECT_TRUE(outlines.empty()) << "a base owner places no outlines";
}

TEST(CompElementQuantity, PointsOfCableEndsAndAtOneStation) {
    CVND_Derrick cable;
    FillElement(cable, nullptr, nullptr);
    const CVND_CompElement& element = *cable.m_vecCompElement[0];
    EXPECT_EQ(element.GetGlobalPoint(CDblPoint(3, 4), 0), CDblPoint3(10000, 3, 4));
    EXPECT_EQ(element.GetPointToStart(0, 1e-7, 0, 0, nullptr), CDblPoint3(0, 0, 0));
    EXPECT_EQ(element.GetElementVector(), CVnPoint3D(1, 0, 0));
    EXPECT_EQ(CVND_CompElement().GetElementVector(), CVnPoint3D());

    // Two nodes at one station with install directions kept: no division by
    // the zero distance between them.
    CVNM_Component entry;
    auto curve = std::make_unique<CVND_CurveComponent>();
    FillElement(*curve, Section({{1, 1}}), Section({{1, 1}}), 0.0);
    CVND_CurveComponent* held = curve.get();
    entry.SetComponent(std::move(curve));
    entry.m_mapPointPairs[0] = {CDblPoint3(1, 0, 0), CDblPoint3(0, 1, 0)};
    const CDblPoint3 point =
        held->m_vecCompElement[0]->GetGlobalPoint(CDblPoint(3, 4), 0.0, COMP_LENGTH_CONTROL_LINE);
    EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z));
    EXPECT_EQ(point, CDblPoint3(-3, 4, 0)) << "the start node's stored directions";
}

}  // namespace

namespace {

TEST(CompElementQuantity, ABellyBarAlongZTakesTheGlobalYAcross) {
    CVND_BellyBar bar;
    FillElement(bar, Section({{1, 1}}), Section({{1, 1}}));
    bar.m_vecCompNode[1]->m_x = 0;
    bar.m_vecCompNode[1]->m_z = 1000;
    const CVND_CompElement& element = *bar.m_vecCompElement[0];
    // Y = (0, 1, 0), Z = X × Y = (-1, 0, 0): a local (x, y) lies at -x Y + y Z.
    EXPECT_EQ(element.GetGlobalPoint(CDblPoint(2, 3), 1), CDblPoint3(-3, -2, 0));
    EXPECT_EQ(element.GetGlobalPoint(CDblPoint(2, 3), 0), CDblPoint3(-3, -2, 1000));
}

}  // namespace

namespace {

// A cable anchored on a girder or on a user-defined chord takes the anchor's
// section point from that member's own geometry, also where the member has
// no section instance at that end. The element runs along x from (0, 0, 0)
// to (10000, 0, 0): across it, a local (x, y) = (3, 4) lies at
// (node x, -3, 4).
TEST(CompElementQuantity, AnchorPointsOnGirdersAndUserMembersLieOnTheMember) {
    CVND_CurveComponent girder;
    FillElement(girder, nullptr, nullptr);
    CVND_UserDefinedComponent chord;
    FillElement(chord, nullptr, nullptr);
    const struct {
        const char* what;
        const CVND_Component* owner;
        int side;
        CDblPoint3 expected;
    } rows[] = {
        {"girder, left end", &girder, 1, CDblPoint3(0, -3, 4)},
        {"girder, right end", &girder, 0, CDblPoint3(10000, -3, 4)},
        {"user-defined chord, left end", &chord, 1, CDblPoint3(0, -3, 4)},
        {"user-defined chord, right end", &chord, 0, CDblPoint3(10000, -3, 4)},
    };
    for (const auto& row : rows) {
        const CDblPoint3 point = row.owner->m_vecCompElement[0]->GetGlobalPoint(CDblPoint(3, 4), row.side);
        EXPECT_NEAR(point.x, row.expected.x, 1e-9) << row.what;
        EXPECT_NEAR(point.y, row.expected.y, 1e-9) << row.what;
        EXPECT_NEAR(point.z, row.expected.z, 1e-9) << row.what;
    }
}

}  // namespace
