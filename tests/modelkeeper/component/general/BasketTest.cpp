#include <gtest/gtest.h>

#include <memory>

#include <json/value.h>

#include "modelkeeper/component/general/BasketPlacement.h"
#include "modelkeeper/component/general/CVND_Basket.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/general/CVND_UserDefinedComponent.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/hostlink/HostLink.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/CapturingSink.h"
#include "support/models/FemParts.h"
#include "support/bytes/StoredForms.h"

namespace {

void ExpectPoint(const CDblPoint3& actual, const CDblPoint3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

class BasketTest : public ::testing::Test {
protected:
    BasketTest() {
        auto girder = std::make_unique<CVND_CurveComponent>();
        girder->m_CenterLine.m_strCurveType = "points";
        girder->m_CenterLine.SetPoint({CVND_KeyPoint(0, 0, 0), CVND_KeyPoint(100, 0, 0)});
        Add("主梁", 1, std::move(girder));
        Add("墩", 2, std::make_unique<CVND_Component>());
        auto basket = std::make_unique<CVND_Basket>();
        m_basket = basket.get();
        Add("挂篮", 3, std::move(basket));
        m_basket->m_strWorkComponent = "主梁";
        m_basket->m_vecPosition = {10, 3, -3};
    }

    void Add(const CString& name, unsigned id, std::unique_ptr<CVND_Component> design) {
        auto* entry = new CVNM_Component;
        entry->SetName(name);
        entry->set_id(id);
        m_model.m_ComponentTable.push_back(entry);
        entry->SetComponent(std::move(design));
    }

    CVNM_SynModel m_model;
    CVND_Basket* m_basket = nullptr;
    CapturingSink m_sink;
};

TEST_F(BasketTest, StepsMoveByTheLengthsInTheDirectionOfTravel) {
    struct Case {
        int direction;
        std::vector<double> stations;
    } const cases[] = {{1, {10, 7, 4}}, {0, {10, 13, 16}}};
    for (const Case& row : cases) {
        m_basket->m_nDirection = row.direction;
        m_basket->m_dVerticalOffset = 2;
        for (int step = 0; step < 3; ++step) {
            CDblPoint3 point;
            double station = -1;
            ASSERT_EQ(m_basket->GetInsPoint(point, station, step), 1) << row.direction << " " << step;
            EXPECT_DOUBLE_EQ(station, row.stations[static_cast<std::size_t>(step)]);
            ExpectPoint(point, CDblPoint3(station, 0, 2));
        }
    }
    EXPECT_TRUE(m_sink.Messages().empty());
}

TEST_F(BasketTest, StepChecksReportAndFindNothing) {
    struct Case {
        const char* work;
        int step;
        const char* message;
    } const cases[] = {
        {"主梁", 3, "挂蓝\"挂篮\"位置输入错误，无法平移3次。"},
        {"主梁", -1, "挂蓝\"挂篮\"位置输入错误，无法平移-1次。"},
        {"", 0, "挂蓝\"挂篮\"工作的构件名称为空。"},
        {"无此梁", 0, "挂蓝\"挂篮\"工作的构件\"无此梁\"不存在。"},
        {"墩", 0, "挂蓝\"挂篮\"工作的构件\"墩\"不是梁构件。"},
    };
    for (const Case& row : cases) {
        m_sink.Clear();
        m_basket->m_strWorkComponent = row.work;
        CDblPoint3 point;
        double station = -1;
        EXPECT_EQ(m_basket->GetInsPoint(point, station, row.step), 0) << row.message;
        EXPECT_EQ(station, 0.0);
        EXPECT_TRUE(m_sink.Contains(hostlink::kMessageError, row.message)) << row.message;
    }
}

TEST_F(BasketTest, ElementScalesNeedTheWorkingComponentsSegments) {
    // A girder without segments: installed, it would lay nodes and a
    // segment from its mesh settings.
    m_model.m_ComponentTable.GetComponent("主梁", 0)->GetComponent()->ResetMCompMoFlag();
    CVND_BasketScaleCoeff group;
    group.m_vecRows = {{0.5}};
    group.m_strComponent = "主梁";
    m_basket->m_vecScaleCoeff = {group};
    std::vector<unsigned> ids{9};
    std::vector<double> scales{9};
    CVNF_Model fem;
    EXPECT_EQ(m_basket->GetElementScale(ids, scales, &fem, 3), 0);
    EXPECT_TRUE(m_sink.Contains(hostlink::kMessageError, "挂蓝\"挂篮\"位置输入错误，无法平移3次。"));
    EXPECT_TRUE(ids.empty() && scales.empty());
    EXPECT_EQ(m_basket->GetElementScale(ids, scales, &fem, 0), 0);
    EXPECT_TRUE(m_sink.Contains(hostlink::kMessageError, "挂蓝\"挂篮\"工作的构件\"主梁\"未定义施工缝或未结构划分。"));
    std::vector<ComponentFemEleScale> groups(2);
    EXPECT_EQ(m_basket->GetElementScale(groups, &fem, 0), 0);
    EXPECT_TRUE(groups.empty());
}

TEST(BasketScaleCoeff, RowsAreFittedToThePositions) {
    CVND_BasketScaleCoeff group;
    group.m_vecRows = {{1, 2}, {3}};
    EXPECT_EQ(group.FittedRows(4), (std::vector<std::vector<double>>{{1, 2}, {3}, {3}, {3}}));
    EXPECT_EQ(group.FittedRows(1), (std::vector<std::vector<double>>{{1, 2}}));
    EXPECT_EQ(CVND_BasketScaleCoeff().FittedRows(2), (std::vector<std::vector<double>>{{0}, {0}}));
}

TEST(BasketSegments, OrderedByStartTheLaterWinsAndChosenAlongTheTravel) {
    const std::vector<BasketSegment> ordered = CVND_Basket::OrderSegments({
        {20, 30, {3}}, {0, 10, {1}}, {10, 20, {2}}, {10, 20, {22}}, {40, 50, {}},
    });
    ASSERT_EQ(ordered.size(), 3u);
    EXPECT_EQ(ordered[1].m_vecElement, std::vector<unsigned>{22});
    struct Case {
        double station;
        bool towardsSmaller;
        unsigned element;  // 0: none
    } const cases[] = {
        {25, true, 22}, {20, true, 22}, {5, true, 0}, {30, true, 3},
        {5, false, 22}, {10, false, 22}, {25, false, 0}, {-1, false, 1},
    };
    for (const Case& row : cases) {
        const BasketSegment* chosen = CVND_Basket::ChooseSegment(ordered, row.station, row.towardsSmaller);
        EXPECT_EQ(chosen ? chosen->m_vecElement.front() : 0u, row.element) << row.station << row.towardsSmaller;
    }
}

TEST(BasketPlacement, MovedOntoTheFirstPointAndTurnedRoundByAMirror) {
    // The template: rear support at x = 0, front support at x = 5.
    const CDblPoint3 rear(0, 0, 0), front(5, 0, 0), top(2, 0, 3);
    struct Case {
        const char* name;
        CDblPoint3 first, second;
        bool same;
        CDblPoint3 rearPlaced, topPlaced;
    } const cases[] = {
        {"along +x", {10, 0, 0}, {13, 0, 0}, true, {5, 0, 0}, {7, 0, 3}},
        {"against +x", {10, 0, 0}, {7, 0, 0}, false, {15, 0, 0}, {13, 0, 3}},
        // A working component running along -x: stations grow towards -x,
        // and the traveller turned round keeps its size.
        {"component along -x", {-10, 0, 0}, {-13, 0, 0}, false, {-5, 0, 0}, {-7, 0, 3}},
        {"undefined travel", {10, 0, 0}, {10, 0, 0}, true, {5, 0, 0}, {7, 0, 3}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const BasketPlacement placement = BasketPlacement::Make(front, rear, row.first, row.second);
        EXPECT_EQ(placement.m_bSameDirection, row.same);
        ExpectPoint(placement.Place(front), row.first);
        ExpectPoint(placement.Place(rear), row.rearPlaced);
        ExpectPoint(placement.Place(top), row.topPlaced);
    }
}

TEST(BasketPlacement, ASkewTemplateKeepsEveryDistance) {
    const CDblPoint3 rear(0, 0, 0), front(3, 4, 0), top(1, 1, 2);
    const CDblPoint3 first(50, 20, 1), second(47, 16, 1);
    const BasketPlacement placement = BasketPlacement::Make(front, rear, first, second);
    ASSERT_FALSE(placement.m_bSameDirection);
    const CDblPoint3 placedRear = placement.Place(rear), placedTop = placement.Place(top);
    EXPECT_NEAR((placedRear - first).Length(), 5.0, 1e-9);
    EXPECT_NEAR((placedTop - placedRear).Length(), (top - rear).Length(), 1e-9);
    EXPECT_NEAR((placedTop - first).Length(), (top - front).Length(), 1e-9);
    // The rear support now lies ahead of the first point along the travel.
    EXPECT_GT((placedRear - first).Dot(first - second), 0.0);
}

TEST_F(BasketTest, FiniteElementAnswersGoThroughTheComponentKeys) {
    // The traveller's component elements 1 and 2 became elements 31 and 32
    // of the model, which finds the traveller in its synthesis model.
    CVNF_Model fem;
    fem.SetModel(&m_model);
    m_basket->ResetMCompMoFlag();
    for (unsigned id : {1u, 2u}) {
        m_basket->AddCompElement(std::make_unique<CVND_CompElement>(id, id, id + 1));
        auto element = FemPartsElement(30 + id, 0, 0);
        element->SetComponentName("挂篮");
        FemPartsAddElement(fem, std::move(element));
        fem.AddCompElementFemID(CVNF_Model::ComponentObjectKey("挂篮", id), 30 + id);
    }
    auto other = FemPartsElement(40, 0, 0);
    other->SetComponentName("主梁");
    FemPartsAddElement(fem, std::move(other));
    std::vector<unsigned> ids;
    EXPECT_EQ(m_basket->GetBasketFemElement(ids, &fem), 1);
    EXPECT_EQ(ids, (std::vector<unsigned>{31, 32}));

    // Nodes as an installation left them: node lists install a component
    // still marked modified, which would rebuild these from its beam.
    m_basket->ResetMCompMoFlag();
    m_basket->AddCompNode(std::make_unique<CVND_CompNode>())->m_nID = 1;
    m_basket->AddCompNode(std::make_unique<CVND_CompNode>())->m_nID = 2;
    fem.AddCompNodeFemID(CVNF_Model::ComponentObjectKey("挂篮", 1), 101);
    fem.AddCompNodeFemID(CVNF_Model::ComponentObjectKey("挂篮", 2), 102);
    m_basket->m_FrontSupport.SetExpression("挂篮", "", "2", 0, 0);
    m_basket->m_RearSupport.SetExpression("挂篮", "", "1", 0, 0);
    m_basket->m_ThrustPoint.SetExpression("挂篮", "", "1", 0, 0);
    unsigned front = 0, rear = 0, thrust = 0;
    EXPECT_EQ(m_basket->GetBasketFemNodes(front, rear, &fem), 1);
    EXPECT_EQ(front, 102u);
    EXPECT_EQ(rear, 101u);
    EXPECT_EQ(m_basket->GetThrustFemNode(thrust, &fem), 1);
    EXPECT_EQ(thrust, 101u);
    m_basket->m_ThrustPoint.m_strExpression.Empty();
    EXPECT_EQ(m_basket->GetThrustFemNode(thrust, &fem), 0);
    EXPECT_EQ(thrust, 0u);
    EXPECT_EQ(fem.GetFemNodeID("", 1), 0u);
}

TEST_F(BasketTest, CopyAndComparisonCoverTheDesignFields) {
    m_basket->m_strBeamComponent = "模板梁";
    m_basket->m_dValueM = 2.5;
    m_basket->m_vecTextL = {"甲"};
    m_basket->m_vecPoint = {CDblPoint3(1, 2, 3)};
    CVND_Basket copy;
    copy.Copy(*m_basket);
    stored_forms::ExpectSameStoredForms(*m_basket, copy);
    EXPECT_TRUE(copy.IsBasketDataSame(*m_basket));
    copy.m_vecPoint.clear();  // kept but not compared
    copy.m_dValueM += 1e-7;
    EXPECT_TRUE(copy.IsBasketDataSame(*m_basket));
    copy.m_vecTextL = {"乙"};
    EXPECT_FALSE(copy.IsBasketDataSame(*m_basket));
    // A traveller whose construction set or first node set changed was
    // taken as current: the stages it works in kept their old results.
    copy.Copy(*m_basket);
    copy.m_ConstructSet.SetExpression("主梁", "", "1-2", 0);
    EXPECT_FALSE(copy.IsBasketDataSame(*m_basket));
    copy.Copy(*m_basket);
    copy.m_NodeSetA.SetExpression("主梁", "", "3", 0, 0);
    EXPECT_FALSE(copy.IsBasketDataSame(*m_basket));
    EXPECT_EQ(m_basket->GetComponentType(), COMPONENT_BASKET);
    EXPECT_EQ(m_basket->GetWorkingComponent()->GetName(), "主梁");
    EXPECT_EQ(m_basket->GetBeamComponent(), nullptr);
}

// A template beam "模板": rear support node 1 at the origin, front support
// node 2 at x = 5, a top node 3 at (2, 0, 3); elements 1-2 and 2-3 on
// section instance 7.
class BasketInstallTest : public BasketTest {
protected:
    BasketInstallTest() {
        auto beam = std::make_unique<CVND_UserDefinedComponent>();
        const CDblPoint3 points[] = {{0, 0, 0}, {5, 0, 0}, {2, 0, 3}};
        for (unsigned id = 1; id <= 3; ++id) {
            CVND_CompNode* node = beam->AddCompNode(std::make_unique<CVND_CompNode>());
            node->m_nID = id;
            node->m_x = points[id - 1].x;
            node->m_y = points[id - 1].y;
            node->m_z = points[id - 1].z;
        }
        for (unsigned id = 1; id <= 2; ++id) {
            auto element = std::make_unique<CVND_CompElement>(id, id, id + 1);
            element->m_LeftSection = element->m_RightSection = 7;
            beam->AddCompElement(std::move(element));
        }
        beam->SetSectionInst(7, std::make_unique<CVND_SectionInst>());
        Add("模板", 4, std::move(beam));
        m_basket->m_strBeamComponent = "模板";
        m_basket->m_strTemplateName = "挂篮模板";
        m_basket->m_FrontSupport.SetExpression("模板", "", "2", 0, 0);
        m_basket->m_RearSupport.SetExpression("模板", "", "1", 0, 0);
        m_basket->m_bThrust = 1;
    }

    std::vector<CDblPoint3> NodePoints() const {
        std::vector<CDblPoint3> points;
        for (const auto& node : m_basket->m_vecCompNode) points.push_back(node->GetPoint());
        return points;
    }

    CVNM_Component& Entry() { return *m_model.m_ComponentTable.GetComponent("挂篮", 0); }
};

TEST_F(BasketInstallTest, CopiesTheTemplateOntoTheFirstPositionAndTurnsItAgainstTheTravel) {
    struct Case {
        int direction;  // stations 10, 13 (0) or 10, 7 (1)
        bool same;
        CDblPoint3 rear, front, top;
    } const cases[] = {{0, true, {5, 0, 0}, {10, 0, 0}, {7, 0, 3}}, {1, false, {15, 0, 0}, {10, 0, 0}, {13, 0, 3}}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.direction);
        m_basket->m_nDirection = row.direction;
        Entry().SetModifiedFlag(1);
        m_basket->Install(VnModelPreprocessingOptions());
        EXPECT_EQ(m_basket->IsSameDirectionWithTemplate(), row.same);
        const std::vector<CDblPoint3> points = NodePoints();
        ASSERT_EQ(points.size(), 3u);
        ExpectPoint(points[0], row.rear);
        ExpectPoint(points[1], row.front);
        ExpectPoint(points[2], row.top);
        ASSERT_EQ(m_basket->m_vecCompElement.size(), 2u);
        for (const auto& element : m_basket->m_vecCompElement) {
            EXPECT_EQ(element->m_nElementType, 10);
            EXPECT_EQ(element->GetComponent(), m_basket);
        }
        ASSERT_EQ(m_basket->m_mapCompSection.count(7), 1u);
        EXPECT_EQ(m_basket->m_mapCompSection.at(7)->GetComponent(), m_basket);
        EXPECT_EQ(m_basket->m_vecCompNode.front()->GetComponent(), m_basket);
        EXPECT_EQ(Entry().GetModifiedFlag(), 0);
    }
    EXPECT_TRUE(m_sink.Messages().empty());
}

TEST_F(BasketInstallTest, AnUnchangedTravellerStaysAndAMissingBeamKeepsTheMark) {
    Entry().SetModifiedFlag(1);
    m_basket->Install(VnModelPreprocessingOptions());
    m_basket->m_vecCompNode.front()->m_x = 99;
    m_basket->Install(VnModelPreprocessingOptions());
    EXPECT_EQ(m_basket->m_vecCompNode.front()->m_x, 99);

    m_basket->m_strBeamComponent = "无此梁";
    VnModelPreprocessingOptions forced;
    forced.m_bReinstallAll = true;
    Entry().SetModifiedFlag(1);
    m_basket->Install(forced);
    EXPECT_TRUE(m_sink.Contains(hostlink::kMessageError, "挂蓝\"挂篮\"的组成梁\"无此梁\"不存在。"));
    EXPECT_TRUE(m_basket->m_vecCompNode.empty() && m_basket->m_vecCompElement.empty());
    EXPECT_EQ(Entry().GetModifiedFlag(), 1);
}

TEST_F(BasketInstallTest, CoincidingSupportsAreReportedAndAnEmptyThrustSetTakesTheFront) {
    m_basket->m_RearSupport.SetExpression("模板", "", "2", 0, 0);
    m_basket->m_bThrust = 0;
    VnModelPreprocessingOptions forced;
    forced.m_bReinstallAll = true;
    m_basket->Install(forced);
    EXPECT_TRUE(m_sink.Contains(hostlink::kMessageError, "挂蓝模板\"挂篮模板\"的前支点和后支点重合。"));
    EXPECT_EQ(m_basket->m_ThrustPoint.m_strExpression, m_basket->m_FrontSupport.m_strExpression);
    EXPECT_EQ(m_basket->m_vecCompNode.size(), 3u);
}

TEST_F(BasketTest, ElementScalesTakeTheSegmentThatCarriesTheStep) {
    CVND_Component& girder = *m_model.m_ComponentTable.GetComponent("主梁", 0)->GetComponent();
    // The girder's elements are laid by hand: installed, it would rebuild
    // them from its (empty) rows.
    girder.ResetMCompMoFlag();
    CVNF_Model fem;
    for (unsigned id = 1; id <= 3; ++id) {
        auto element = std::make_unique<CVND_CompElement>(id, id, id + 1);
        element->m_dLeftPos = 5.0 * (id - 1);
        element->m_dRightPos = 5.0 * id;
        girder.AddCompElement(std::move(element));
        fem.AddCompElementFemID(CVNF_Model::ComponentObjectKey("主梁", id), 100 + id);
    }
    girder.m_vecConsElements.resize(2);
    girder.m_vecConsElements[0].m_vecElementID = {1, 2};
    girder.m_vecConsElements[1].m_vecElementID = {3};
    CVND_BasketScaleCoeff group;
    group.m_vecRows = {{0.5}, {0.6}, {0.7}};
    group.m_strComponent = "主梁";
    m_basket->m_vecScaleCoeff = {group};
    m_basket->m_nDirection = 1;  // stations 10, 7, 4
    std::vector<unsigned> ids;
    std::vector<double> scales;
    EXPECT_EQ(m_basket->GetElementScale(ids, scales, &fem, 0), 1);
    EXPECT_EQ(ids, (std::vector<unsigned>{101, 102}));
    EXPECT_EQ(scales, std::vector<double>{0.5});
    // At station 7 no segment ends at or before the traveller.
    EXPECT_EQ(m_basket->GetElementScale(ids, scales, &fem, 1), 0);
    std::vector<ComponentFemEleScale> groups;
    EXPECT_EQ(m_basket->GetElementScale(groups, &fem, 0), 1);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].m_vecFemElement, (std::vector<unsigned>{101, 102}));
}

TEST_F(BasketTest, ArchiveKeepsEveryFieldAndOlderVersionsTheirDefaults) {
    m_basket->m_bThrust = 1;
    m_basket->m_ConstructSet.m_strExpression = "主梁@@1-2|0";
    m_basket->m_ConstructSet.m_nComponentID = 1;
    m_basket->m_FrontSupport.SetExpression("主梁", "", "2", 0, 0);
    m_basket->m_vecPoint = {CDblPoint3(1, 2, 3)};
    m_basket->m_strBeamComponent = "模板";
    m_basket->m_vecTextL = {"甲", "乙"};
    CVND_BasketScaleCoeff group;
    group.m_vecRows = {{0.5, 0.25}};
    group.m_strComponent = "主梁";
    m_basket->m_vecScaleCoeff = {group};
    m_basket->m_ThrustPoint.SetExpression("主梁", "", "1", 0, 0);
    m_basket->m_dValueM = 2.5;
    m_basket->m_bSameDirection = false;
    const Bytes bytes = StoreBytes([&](CArchive& ar) { m_basket->Serialize(ar); });
    CVND_Basket back;
    ASSERT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    stored_forms::ExpectSameStoredForms(*m_basket, back);
    EXPECT_EQ(back.m_vecPoint, m_basket->m_vecPoint);
    EXPECT_EQ(back.m_ConstructSet.m_strExpression, "主梁@@1-2|0");
    EXPECT_EQ(back.m_ConstructSet.m_nComponentID, 1u);

    // The version sits right after the base's form.
    const size_t versionAt = StoreBytes([&](CArchive& ar) { m_basket->CVND_Component::Serialize(ar); }).size();
    const size_t thrustSize = StoreBytes([&](CArchive& ar) { m_basket->m_ThrustPoint.Serialize(ar); }).size();
    Bytes version2(bytes.begin(), bytes.end() - 1);
    version2[versionAt] = 2;
    CVND_Basket older;
    older.m_bSameDirection = false;
    ASSERT_EQ(LoadBytes(version2, [&](CArchive& ar) { older.Serialize(ar); }), 0u);
    EXPECT_TRUE(older.IsSameDirectionWithTemplate());
    EXPECT_EQ(older.m_dValueM, 2.5);
    Bytes version1(version2.begin(), version2.end() - static_cast<std::ptrdiff_t>(thrustSize + sizeof(double)));
    version1[versionAt] = 1;
    CVND_Basket oldest;
    oldest.m_dValueM = 7;
    ASSERT_EQ(LoadBytes(version1, [&](CArchive& ar) { oldest.Serialize(ar); }), 0u);
    EXPECT_EQ(oldest.m_dValueM, 0.0);
    EXPECT_TRUE(oldest.m_ThrustPoint.m_strExpression.IsEmpty());
    EXPECT_EQ(oldest.m_vecTextL, m_basket->m_vecTextL);
}

TEST_F(BasketTest, ATravellerEntryRoundTripsThroughTheProjectArchive) {
    m_basket->m_strBeamComponent = "模板";
    CVNM_Component& entry = *m_model.m_ComponentTable.GetComponent("挂篮", 0);
    const Bytes bytes = StoreBytes([&](CArchive& ar) { entry.Serialize(ar); });
    CVNM_Component back;
    ASSERT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    const auto* basket = dynamic_cast<const CVND_Basket*>(back.GetComponent());
    ASSERT_NE(basket, nullptr);
    EXPECT_EQ(basket->m_strBeamComponent, "模板");
    stored_forms::ExpectSameStoredForms(*m_basket, *basket);
}

// The project's JSON document keeps a traveller whole: every field its
// archive holds reads back from the document. Its sets are given by their
// expressions, which is all their JSON form holds.
TEST_F(BasketTest, ATravellerEntryRoundTripsThroughTheProjectDocument) {
    m_basket->m_bThrust = 1;
    m_basket->m_ConstructSet.m_strExpression = "主梁@@1-2|0";
    m_basket->m_dVerticalOffset = 350;
    m_basket->m_nDirection = 0;
    m_basket->m_FrontSupport.m_strExpression = "主梁@@2|0";
    m_basket->m_RearSupport.m_strExpression = "主梁@@3|0";
    m_basket->m_dValueB = 1.5;
    m_basket->m_nValueD = 2;
    m_basket->m_strTemplateName = "模板甲";
    m_basket->m_vecPoint = {CDblPoint3(1, 2, 3)};
    m_basket->m_strBeamComponent = "模板";
    m_basket->m_vecTextL = {"甲", "乙"};
    CVND_BasketScaleCoeff group;
    group.m_vecRows = {{0.5, 0.25}, {}};
    group.m_strComponent = "主梁";
    m_basket->m_vecScaleCoeff = {group};
    m_basket->m_ThrustPoint.m_strExpression = "主梁@@1|0";
    m_basket->m_dValueM = 2.5;
    m_basket->m_bSameDirection = false;
    CVNM_Component& entry = *m_model.m_ComponentTable.GetComponent("挂篮", 0);
    Json::Value document;
    entry.ToJsonValue(document);
    CVNM_Component back;
    back.FromJsonValue(document);
    auto* basket = dynamic_cast<CVND_Basket*>(back.GetComponent());
    ASSERT_NE(basket, nullptr);
    const Bytes written = StoreBytes([&](CArchive& ar) { m_basket->Serialize(ar); });
    const Bytes read = StoreBytes([&](CArchive& ar) { basket->Serialize(ar); });
    EXPECT_TRUE(written == read) << stored_forms::DescribeBytes(written, read);
    EXPECT_EQ(basket->m_strBeamComponent, "模板");
    EXPECT_EQ(basket->m_vecScaleCoeff.size(), 1u);
}

}  // namespace
