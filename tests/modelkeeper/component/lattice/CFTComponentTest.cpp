// A lattice of four concrete-filled steel tubes along a straight member:
// its installation (chord nodes and elements, branch pipes, cable nodes,
// construction segment), its lattice data at checking sections, and its
// stored form, copy and comparison.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <thread>
#include <vector>

#include <json/value.h>

#include "modelkeeper/component/lattice/CVND_CFTComponent.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/cases/records/VnLattice.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Circle.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Ring.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"
#include "support/CapturingSink.h"
#include "support/models/LatticeModel.h"
#include "support/models/TrussModel.h"

namespace {

using namespace lattice_model;

double PipeArea(double radius) {
    const double inner = radius - kPipeWall;
    return std::numbers::pi * (radius * radius - inner * inner);
}

// The four-tube lattice, installed by the tests.
struct LatticeModel {
    LatticeModel() {
        m_section = AddLatticeSection(m_model);
        m_lattice = AddLattice(m_model, "拱肋");
    }

    void SetLength(double length) { SetStraightLine(*m_lattice, length); }

    void Install() {
        VnModelPreprocessingOptions options;
        options.m_bReinstallAll = true;
        m_lattice->Install(options);
    }

    std::vector<CString> FeatureNames() const {
        std::vector<CString> names;
        for (const auto& node : m_lattice->m_vecCompNode) names.push_back(node->m_data.m_sFeatureName);
        return names;
    }

    // The element's end node ids, "left-right".
    std::vector<CString> ElementEnds() const {
        std::vector<CString> ends;
        for (const auto& element : m_lattice->m_vecCompElement) {
            CString text;
            text.Format("%u-%u", element->m_LeftNode, element->m_RightNode);
            ends.push_back(text);
        }
        return ends;
    }

    CVND_CompNode* Node(const char* feature) const { return m_lattice->GetCompNodeByFeature(feature); }

    CapturingSink m_sink;
    CVNM_SynModel m_model;
    CVND_Section* m_section = nullptr;
    CVND_CFTComponent* m_lattice = nullptr;
};

class CFTLattice : public ::testing::Test, public LatticeModel {};

TEST_F(CFTLattice, ChordNodesAndElementsFollowThePanelPointsOfEveryTube) {
    Install();
    std::vector<double> cached;
    for (const auto& [position, instance] : m_lattice->m_vecCacheSectionInst) {
        cached.push_back(position);
        EXPECT_NE(instance, nullptr);
    }
    EXPECT_EQ(cached, (std::vector<double>{0, 2500, 5000, 7500, 10000}));

    EXPECT_EQ(FeatureNames(), (std::vector<CString>{"T1.1", "T1.2", "T1.3", "T2.1", "T2.2", "T2.3", "B1.1", "B1.2",
                                                    "B2.1", "B2.2"}));
    for (std::size_t index = 0; index < m_lattice->m_vecCompNode.size(); ++index)
        EXPECT_EQ(m_lattice->m_vecCompNode[index]->GetID(), index + 1);
    const double stations[] = {0, 5000, 10000, 0, 5000, 10000, 2500, 7500, 2500, 7500};
    for (std::size_t index = 0; index < 10; ++index)
        EXPECT_DOUBLE_EQ(m_lattice->m_vecCompNode[index]->m_xStart, stations[index]) << index;
    EXPECT_EQ(Node("T2.3")->m_strTubeName, "T2");

    // Elements by tube key in text order: 1_1, 1_2, 2_1, 2_2.
    EXPECT_EQ(ElementEnds(), (std::vector<CString>{"1-2", "2-3", "4-5", "5-6", "7-8", "9-10"}));
    for (const auto& element : m_lattice->m_vecCompElement) {
        EXPECT_EQ(element->m_bBranchPipe, 0);
        EXPECT_EQ(element->m_LeftSection, element->m_LeftNode);
        EXPECT_EQ(element->m_RightSection, element->m_RightNode);
        EXPECT_EQ(element->m_strTubeName, m_lattice->GetCompNode(element->m_LeftNode)->m_strTubeName);
    }

    ASSERT_EQ(m_lattice->m_mapCompSection.size(), 10u);
    for (const auto& node : m_lattice->m_vecCompNode) {
        ASSERT_EQ(node->m_vecCompSection, std::vector<unsigned>{node->GetID()});
        const CVND_SectionInst* instance = m_lattice->GetSectionInst(node->GetID());
        ASSERT_NE(instance, nullptr);
        ASSERT_EQ(instance->GetSubSectionCount(), 2);
        const auto* ring = dynamic_cast<const CVND_SubSection_Ring*>(instance->GetSubSection(0));
        const auto* core = dynamic_cast<const CVND_SubSection_Circle*>(instance->GetSubSection(1));
        ASSERT_NE(ring, nullptr);
        ASSERT_NE(core, nullptr);
        EXPECT_EQ(ring->m_strName, node->m_strTubeName);
        EXPECT_EQ(ring->m_bMainSection, 1);
        EXPECT_EQ(core->m_bMainSection, 0);
        EXPECT_EQ(ring->m_Center.GetX(), 0);
        EXPECT_EQ(ring->m_Center.GetY(), 0);
        EXPECT_EQ(core->m_Center.GetX(), 0);
        EXPECT_EQ(core->m_Center.GetY(), 0);
    }
}

TEST_F(CFTLattice, ChordNodesStandAtTheirTubeCentres) {
    Install();
    // Upper tubes 1 m above the axis, lower ones 1 m below; the two tubes
    // of a pair 2 m apart across it.
    const CVND_CompNode* upper = Node("T1.2");
    const CVND_CompNode* lower = Node("B1.1");
    const CVND_CompNode* across = Node("T2.2");
    EXPECT_NEAR(upper->m_x, 5000, 1e-6);
    EXPECT_NEAR(upper->m_z, 1000, 1e-6);
    EXPECT_NEAR(lower->m_x, 2500, 1e-6);
    EXPECT_NEAR(lower->m_z, -1000, 1e-6);
    EXPECT_NEAR(std::fabs(across->m_y - upper->m_y), 2000, 1e-6);
    EXPECT_NEAR(std::fabs(upper->m_y), 1000, 1e-6);
    EXPECT_NEAR(Node("T1.3")->m_x, 10000, 1e-6);
}

TEST_F(CFTLattice, PositionListsThinMergeAndOrderTubeKeys) {
    struct Case {
        const char* what;
        std::function<void(LatticeModel&)> change;
        std::vector<CString> names;
        std::vector<CString> ends;
    };
    const std::vector<Case> cases = {
        {"0.6 lies within 1 of 0",
         [](LatticeModel& test) { test.m_lattice->m_vecLayoutItem1 = {Layout({0, 0.6, 5000}), Layout({10000}, 0)}; },
         {"T1.1", "T1.2", "T1.3", "T2.1", "T2.2", "T2.3", "B1.1", "B1.2", "B2.1", "B2.2"},
         {"1-2", "2-3", "4-5", "5-6", "7-8", "9-10"}},
        {"a row at 20000 is merged",
         [](LatticeModel& test) {
             test.SetLength(20000);
             test.m_lattice->m_vecCompNodeDataDefine.push_back(truss_model::Row("20000", "格构", "格构"));
         },
         {"T1.1", "T1.2", "T1.3", "T1.4", "T2.1", "T2.2", "T2.3", "T2.4", "B1.1", "B1.2", "B1.3", "B2.1", "B2.2",
          "B2.3"},
         {"1-2", "2-3", "3-4", "5-6", "6-7", "7-8", "9-10", "10-11", "12-13", "13-14"}},
        {"a row at 3000 is not",
         [](LatticeModel& test) {
             test.m_lattice->m_vecCompNodeDataDefine.push_back(truss_model::Row("3000", "格构", "格构"));
         },
         {"T1.1", "T1.2", "T1.3", "T2.1", "T2.2", "T2.3", "B1.1", "B1.2", "B2.1", "B2.2"},
         {"1-2", "2-3", "4-5", "5-6", "7-8", "9-10"}},
        {"key 10_1 comes before 1_1",
         [](LatticeModel& test) { AddTube(*test.m_section, {"X1", 10, 1, 0, -2000}); },
         {"T1.1", "T1.2", "T1.3", "T2.1", "T2.2", "T2.3", "B1.1", "B1.2", "B2.1", "B2.2", "X1.1", "X1.2"},
         {"11-12", "1-2", "2-3", "4-5", "5-6", "7-8", "9-10"}},
        {"a tube without core has no nodes",
         [](LatticeModel& test) { AddTube(*test.m_section, {"X1", 3, 1, 0, -2000}, false); },
         {"T1.1", "T1.2", "T1.3", "T2.1", "T2.2", "T2.3", "B1.1", "B1.2", "B2.1", "B2.2"},
         {"1-2", "2-3", "4-5", "5-6", "7-8", "9-10"}},
    };
    for (const Case& row : cases) {
        LatticeModel test;
        row.change(test);
        test.Install();
        EXPECT_EQ(test.FeatureNames(), row.names) << row.what;
        EXPECT_EQ(test.ElementEnds(), row.ends) << row.what;
    }
}

TEST_F(CFTLattice, OnASlopeOffsetTubesTakeTheirSectionAtTheCorrectedPosition) {
    // Rising 3 in 5: a tube 1 m above the axis crosses the section plane
    // 750 mm further along.
    m_lattice->m_CtrlLine.m_Curve.SetPoint({CVND_KeyPoint(0, 0, 0), CVND_KeyPoint(8000, 0, 6000)});
    m_lattice->m_vecLayoutItem1 = {Layout({0, 5000, 10000}, 0)};
    m_lattice->m_vecLayoutItem2 = {Layout({2500, 7500}, 0)};
    Install();
    std::vector<double> cached;
    for (const auto& [position, instance] : m_lattice->m_vecCacheSectionInst) cached.push_back(position);
    const std::vector<double> expected = {0, 2500, 5000, 7500, 10000, 750, 5750, 10750, 1750, 6750};
    ASSERT_EQ(cached.size(), expected.size());
    for (std::size_t index = 0; index < cached.size(); ++index) EXPECT_NEAR(cached[index], expected[index], 1e-6);
    EXPECT_EQ(m_lattice->m_vecCompNode.size(), 10u);
    EXPECT_EQ(Node("T1.2")->m_xStart, 5000);
    EXPECT_NEAR(Node("T1.2")->m_x, 4000 - 600, 1e-6);
    EXPECT_NEAR(Node("T1.2")->m_z, 3000 + 800, 1e-6);
}

TEST_F(CFTLattice, ASecondRingOfTheSameTubeNumbersIsReportedAndGetsNoNodes) {
    AddTube(*m_section, {"T3", 1, 2, 0, 1000});
    Install();
    EXPECT_EQ(FeatureNames(), (std::vector<CString>{"T1.1", "T1.2", "T1.3", "T2.1", "T2.2", "T2.3", "B1.1", "B1.2",
                                                    "B2.1", "B2.2"}));
    EXPECT_EQ(ElementEnds(), (std::vector<CString>{"1-2", "2-3", "4-5", "5-6", "7-8", "9-10"}));
    const std::vector<CString> errors = m_sink.Texts(0);
    const auto named = std::count_if(errors.begin(), errors.end(), [](const CString& text) {
        return text.Find("钢管\"T3\"") != -1 && text.Find("钢管\"T2\"") != -1;
    });
    EXPECT_EQ(named, 1);
}

TEST_F(CFTLattice, BranchPipesJoinChordNodesWithTheirOwnRing) {
    m_lattice->m_vecBranchPipe = {Pipe("斜腹杆", "T1.1,2", "B1.1,2", 100, 1)};
    Install();
    ASSERT_EQ(m_lattice->m_vecCompElement.size(), 8u);
    EXPECT_EQ(ElementEnds()[6], "1-7");
    EXPECT_EQ(ElementEnds()[7], "2-8");
    for (unsigned id : {7u, 8u}) {
        const CVND_CompElement* pipe = m_lattice->GetCompElement(id);
        EXPECT_EQ(pipe->m_bBranchPipe, 1);
        EXPECT_EQ(pipe->m_nBranchType, 1);
        EXPECT_EQ(pipe->m_strTubeName, "斜腹杆");
        EXPECT_EQ(pipe->m_LeftSection, id + 4);
        EXPECT_EQ(pipe->m_RightSection, id + 4);
        const CVND_SectionInst* instance = m_lattice->GetSectionInst(id + 4);
        ASSERT_NE(instance, nullptr);
        ASSERT_EQ(instance->GetSubSectionCount(), 1);
        const auto* ring = dynamic_cast<const CVND_SubSection_Ring*>(instance->GetSubSection(0));
        ASSERT_NE(ring, nullptr);
        EXPECT_EQ(ring->m_strName, "主截面");
        EXPECT_EQ(ring->m_r.GetValue(), 100);
        EXPECT_EQ(ring->m_t.GetValue(), 8);
        EXPECT_EQ(ring->m_bMainSection, 1);
        EXPECT_EQ(ring->m_MatInfo.m_strName, "Q345");
        EXPECT_EQ(instance->GetSection(), nullptr);
    }
    EXPECT_EQ(Node("T1.1")->m_vecCompSection, (std::vector<unsigned>{1, 11}));
    EXPECT_EQ(Node("B1.2")->m_vecCompSection, (std::vector<unsigned>{8, 12}));
}

TEST_F(CFTLattice, ACableNodeSplitsItsPairAtTheRatio) {
    m_lattice->m_vecBranchPipe = {Pipe("斜腹杆", "T1.1,2", "B1.1,2", 100, 0)};
    m_lattice->m_vecCableNode = {CableNode("M1", "斜腹杆", 1, 0.5)};
    Install();
    const CVND_CompNode* start = Node("T1.1");
    const CVND_CompNode* end = Node("B1.1");
    const CVND_CompNode* middle = Node("M1");
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(middle->GetID(), 11u);
    EXPECT_EQ(middle->m_strTubeName, "斜腹杆");
    EXPECT_EQ(middle->m_xStart, start->m_xStart);
    EXPECT_NEAR(middle->m_x, (start->m_x + end->m_x) / 2, 1e-9);
    EXPECT_NEAR(middle->m_y, (start->m_y + end->m_y) / 2, 1e-9);
    EXPECT_NEAR(middle->m_z, (start->m_z + end->m_z) / 2, 1e-9);
    const std::vector<CString> ends = ElementEnds();
    ASSERT_EQ(ends.size(), 9u);
    EXPECT_EQ(std::vector<CString>(ends.begin() + 6, ends.end()), (std::vector<CString>{"1-11", "11-7", "2-8"}));
    EXPECT_EQ(start->m_vecCompSection, (std::vector<unsigned>{1, 11}));
    EXPECT_EQ(middle->m_vecCompSection, (std::vector<unsigned>{11, 12}));
    EXPECT_EQ(end->m_vecCompSection, (std::vector<unsigned>{7, 12}));
    EXPECT_EQ(m_lattice->m_mapCompSection.size(), 13u);
}

TEST_F(CFTLattice, BranchPipeTextsThatNameNoPairBuildNothing) {
    struct Case {
        const char* start;
        const char* end;
        int messages;
    };
    const Case cases[] = {
        {"T1", "B1.1", 0},        // no "."
        {"T1.1,2", "B1.1", 0},    // lists of unequal lengths
        {"T1.", "B1.", 0},        // no numbers
        {"T1.4", "B1.1", 1},      // beyond the three panel points of T1
        {"T1.1", "B1.0", 1},      // panel points count from 1
        {"T1.1", "X1.1", 0},      // no such tube
    };
    for (const Case& row : cases) {
        LatticeModel test;
        test.m_lattice->m_vecBranchPipe = {Pipe("腹杆", row.start, row.end, 100, 0)};
        test.Install();
        EXPECT_EQ(test.m_lattice->m_vecCompElement.size(), 6u) << row.start << " " << row.end;
        EXPECT_EQ(test.m_lattice->m_vecCompNode.size(), 10u) << row.start << " " << row.end;
        EXPECT_EQ(static_cast<int>(test.m_sink.Texts(2).size()), row.messages) << row.start << " " << row.end;
    }
}

TEST_F(CFTLattice, EveryElementIsInTheOneConstructionSegment) {
    m_lattice->m_vecBranchPipe = {Pipe("斜腹杆", "T1.1,2", "B1.1,2", 100, 0)};
    Install();
    ASSERT_EQ(m_lattice->m_vecConsElements.size(), 1u);
    EXPECT_EQ(m_lattice->m_vecConsElements[0].m_strName, "R");
    EXPECT_EQ(m_lattice->m_vecConsElements[0].m_nID, 1);
    EXPECT_EQ(m_lattice->m_vecConsElements[0].m_vecElementID, (std::vector<unsigned>{1, 2, 3, 4, 5, 6, 7, 8}));
    std::vector<CVND_CompElement*> elements;
    m_lattice->GetElementList_Cons_Inner(elements, "R", 0);
    EXPECT_EQ(elements.size(), 8u);
    m_lattice->GetElementList_Cons_Inner(elements, "L", 0);
    EXPECT_TRUE(elements.empty());
}

TEST_F(CFTLattice, NodesAreFoundByPositionAndTube) {
    Install();
    EXPECT_EQ(m_lattice->GetCompNode(5000.0, CString("T2")), Node("T2.2"));
    EXPECT_EQ(m_lattice->GetCompNode(5000.0, CString("B1")), nullptr);
    EXPECT_EQ(m_lattice->GetCompNode(5000.0, CString()), Node("T1.2"));
}

TEST_F(CFTLattice, TheModifiedMarkIsClearedOnlyByACompleteInstallation) {
    CVNM_Component* entry = m_lattice->GetComponent();
    ASSERT_NE(entry, nullptr);
    VnModelPreprocessingOptions options;
    m_section->m_Basic.m_nSectType = 0;
    entry->SetModifiedFlag(1);
    m_lattice->Install(options);
    EXPECT_TRUE(m_lattice->m_vecCompNode.empty());
    EXPECT_NE(entry->GetModifiedFlag(), 0);
    m_section->m_Basic.m_nSectType = 1;
    m_lattice->Install(options);
    EXPECT_EQ(m_lattice->m_vecCompNode.size(), 10u);
    EXPECT_EQ(entry->GetModifiedFlag(), 0);
}

// The stage model generated every element as finite element 100 + id.
class CFTLatticeData : public CFTLattice {
protected:
    CFTLatticeData() {
        // Pipes through the checking section at 5 m, one of each branch type.
        m_lattice->m_vecBranchPipe = {Pipe("A", "T1.2", "B1.2", 100, 1), Pipe("B", "B1.1", "T2.2", 120, 0),
                                      Pipe("C", "T2.2", "B2.2", 140, 2), Pipe("D", "B2.1", "T1.2", 160, 3)};
        CVND_CFTCheckingSectionItem checks;
        checks.m_vecPos = {5000, 2500, 5000.0000001};
        m_lattice->m_vecCheckingSection = {checks};
        m_lattice->m_General.m_dCalcLength = 30000;
        m_lattice->m_General.m_dCalcLength_Y = 15000;
        Install();
        // The properties of the instances, as the stage models' generation
        // computes them.
        VnModelPreprocessingOptions options;
        options.m_bStirrupRegionMesh = true;
        for (const auto& [id, instance] : m_lattice->m_mapCompSection) instance->CalcProperties(options);
        m_stage.SetModel(&m_model);
        for (const auto& element : m_lattice->m_vecCompElement)
            m_stage.AddCompElementFemID(CVNF_Model::ComponentObjectKey("拱肋", element->GetID()), 100 + element->GetID());
    }

    CVNF_Model m_stage;
};

TEST_F(CFTLatticeData, CheckingSectionsAreNumberedInPositionOrder) {
    std::vector<int> numbers;
    EXPECT_EQ(m_lattice->GetCheckSectionList(numbers), 1);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2}));
    CDblPoint3 point;
    ASSERT_TRUE(m_lattice->GetCheckSectionPoint(2, point));
    EXPECT_NEAR(point.x, 5000, 1e-6);
    EXPECT_FALSE(m_lattice->GetCheckSectionPoint(3, point));
    EXPECT_FALSE(m_lattice->GetCheckSectionPoint(0, point));
    std::vector<unsigned> ids;
    ASSERT_TRUE(m_lattice->GetSectionRelationFemElements(m_stage, 1, ids));
    EXPECT_EQ(ids, (std::vector<unsigned>{101, 103, 105, 106, 108, 110}));

    m_lattice->m_vecCheckingSection.clear();
    m_sink.Clear();
    EXPECT_EQ(m_lattice->GetCheckSectionList(numbers), 1);
    EXPECT_TRUE(numbers.empty());
    EXPECT_TRUE(m_sink.Contains(0, "构件\"拱肋\"格构验算截面位置不能为空。"));
}

TEST_F(CFTLatticeData, LatticeDataAtAChordNodeHoldsEveryTubeThroughIt) {
    Vn::LatticeSection section;
    ASSERT_TRUE(m_lattice->GetLatticeData(m_stage, 2, section));
    EXPECT_EQ(section.m_dDistance, 5000);
    EXPECT_NEAR(section.m_dPointX, 5000, 1e-6);
    EXPECT_EQ(section.m_dLy, 30000);
    EXPECT_EQ(section.m_dLz, 15000);
    EXPECT_NEAR(section.m_dAd, PipeArea(100), 1e-6);
    EXPECT_NEAR(section.m_dAb, PipeArea(120), 1e-6);
    EXPECT_NEAR(section.m_dPanel, PipeArea(140), 1e-6);
    // Chords: both elements of each upper tube meet at 5 m, one element of
    // each lower tube passes; then the four pipes.
    std::vector<int> keys;
    for (const auto& [key, tube] : section.m_mapTube) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<int>{101, 102, 103, 104, 105, 106, 107, 108, 109, 110}));

    const Vn::LatticeElementSection& before = section.m_mapTube.at(101);
    const Vn::LatticeElementSection& after = section.m_mapTube.at(102);
    EXPECT_EQ(before.m_strName, "T1");
    EXPECT_EQ(before.m_dPosition, 1.0);
    EXPECT_EQ(after.m_dPosition, 0.0);
    EXPECT_EQ(before.m_dX, -1000);
    EXPECT_EQ(before.m_dY, 1000);
    EXPECT_EQ(before.m_bMainTube, 1);
    EXPECT_NEAR(before.m_dLx, 3500, 1e-6);
    EXPECT_NEAR(before.m_dLy, 3500, 1e-6);
    EXPECT_EQ(before.m_dDiameter, 600);
    EXPECT_EQ(before.m_dThickness, 12);
    EXPECT_EQ(before.m_bFilled, 1);
    EXPECT_EQ(before.m_nSteelMatID, 1);
    EXPECT_EQ(before.m_strSteelMat, "Q345");
    EXPECT_EQ(before.m_nConcreteMatID, 2);
    EXPECT_EQ(before.m_strConcreteMat, "C50");

    const Vn::LatticeElementSection& lower = section.m_mapTube.at(105);
    EXPECT_EQ(lower.m_strName, "B1");
    EXPECT_DOUBLE_EQ(lower.m_dPosition, 0.5);

    // Pipe A runs from T1.2 to B1.2: its centre is the one of the tube it
    // ends on.
    const Vn::LatticeElementSection& pipe = section.m_mapTube.at(107);
    EXPECT_EQ(pipe.m_strName, "A");
    EXPECT_EQ(pipe.m_bMainTube, 0);
    EXPECT_EQ(pipe.m_nBranchType, 1);
    EXPECT_EQ(pipe.m_dX, -1000);
    EXPECT_EQ(pipe.m_dY, -1000);
    EXPECT_EQ(pipe.m_dDiameter, 200);
    EXPECT_EQ(pipe.m_bFilled, 0);
    EXPECT_EQ(pipe.m_nConcreteMatID, 0);
    EXPECT_EQ(pipe.m_strConcreteMat, "");
    const double pipeLength = std::hypot(2500.0, 2000.0);
    EXPECT_NEAR(pipe.m_dLx, 0.7 * pipeLength, 1e-6);
    EXPECT_EQ(section.m_mapTube.at(110).m_nBranchType, 3);
}

TEST_F(CFTLatticeData, ElementsTheStageModelDidNotGenerateHaveNoRecord) {
    m_stage.getMapCompElementFemID().erase(CVNF_Model::ComponentObjectKey("拱肋", 2));
    m_stage.getMapCompElementFemID().erase(CVNF_Model::ComponentObjectKey("拱肋", 7));
    Vn::LatticeSection section;
    ASSERT_TRUE(m_lattice->GetLatticeData(m_stage, 2, section));
    std::vector<int> keys;
    for (const auto& [key, tube] : section.m_mapTube) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<int>{101, 103, 104, 105, 106, 108, 109, 110}));
    EXPECT_EQ(section.m_dAd, 0);
}

TEST_F(CFTLatticeData, LatticeDataFailsWithAnEmptyMap) {
    Vn::LatticeSection section;
    section.m_mapTube[1] = Vn::LatticeElementSection();
    EXPECT_FALSE(m_lattice->GetLatticeData(m_stage, 3, section));
    EXPECT_TRUE(section.m_mapTube.empty());
    CVNF_Model orphan;
    section.m_mapTube[1] = Vn::LatticeElementSection();
    EXPECT_FALSE(m_lattice->GetLatticeData(orphan, 1, section));
    EXPECT_TRUE(section.m_mapTube.empty());
    m_lattice->m_vecCacheSectionInst.clear();
    EXPECT_FALSE(m_lattice->GetLatticeData(m_stage, 1, section));
}

TEST_F(CFTLatticeData, ThreadsAtOnceGetTheSameRecords) {
    Vn::LatticeSection expected;
    ASSERT_TRUE(m_lattice->GetLatticeData(m_stage, 2, expected));
    std::vector<Vn::LatticeSection> results(8);
    std::vector<int> answers(8, 0);
    std::vector<std::thread> threads;
    for (std::size_t index = 0; index < results.size(); ++index) {
        threads.emplace_back([&, index] {
            for (int repeat = 0; repeat < 20; ++repeat)
                answers[index] += m_lattice->GetLatticeData(m_stage, 2, results[index]) ? 1 : 0;
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (std::size_t index = 0; index < results.size(); ++index) {
        EXPECT_EQ(answers[index], 20);
        EXPECT_TRUE(results[index] == expected) << index;
    }
}

TEST_F(CFTLattice, TheCacheLookupTakesTheNearestAndTiesToTheLater) {
    Install();
    // The lattice data reads the instance nearest to its checking position:
    // exactly between 2500 and 5000 it is the one at 5000.
    auto* at5000 = m_lattice->m_vecCacheSectionInst[2].second.get();
    auto* ring = dynamic_cast<CVND_SubSection_Ring*>(at5000->m_vecSubSection[0].get());
    ASSERT_NE(ring, nullptr);
    ring->m_Center.m_X.SetValue(-1111);
    CVND_CFTCheckingSectionItem checks;
    checks.m_vecPos = {3750};
    m_lattice->m_vecCheckingSection = {checks};
    CVNF_Model stage;
    stage.SetModel(&m_model);
    stage.AddCompElementFemID(CVNF_Model::ComponentObjectKey("拱肋", 1), 1);
    Vn::LatticeSection section;
    ASSERT_TRUE(m_lattice->GetLatticeData(stage, 1, section));
    EXPECT_EQ(section.m_mapTube.at(1).m_dX, -1111);
}

TEST_F(CFTLattice, SpanNotAboveZeroIsReportedAndReturned) {
    EXPECT_EQ(m_lattice->GetSpanLength(), 0);
    EXPECT_EQ(m_lattice->GetSpanLength(), 0);
    EXPECT_EQ(m_sink.Texts(0).size(), 2u);
    EXPECT_TRUE(m_sink.Contains(0, "构件\"拱肋\"跨径应大于0。"));
    m_lattice->m_dSpanLength = 120000;
    m_sink.Clear();
    EXPECT_EQ(m_lattice->GetSpanLength(), 120000);
    EXPECT_TRUE(m_sink.Texts(0).empty());
}

TEST_F(CFTLattice, TheArchiveKeepsTheRecordsAndReplacesTheCache) {
    m_lattice->m_vecBranchPipe = {Pipe("斜腹杆", "T1.1,2", "B1.1,2", 100, 1)};
    m_lattice->m_vecCableNode = {CableNode("M1", "斜腹杆", 2, 0.25)};
    CVND_CFTCheckingSectionItem checks;
    checks.m_vecPos = {2500, 5000};
    m_lattice->m_vecCheckingSection = {checks};
    m_lattice->m_dSpanLength = 120000;
    Install();
    const Bytes bytes = StoreBytes([&](CArchive& ar) { m_lattice->Serialize(ar); });

    LatticeModel other;
    other.Install();
    CVND_CFTComponent& back = *other.m_lattice;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    stored_forms::ExpectSameStoredLists(m_lattice->m_vecLayoutItem1, back.m_vecLayoutItem1);
    stored_forms::ExpectSameStoredLists(m_lattice->m_vecLayoutItem2, back.m_vecLayoutItem2);
    stored_forms::ExpectSameStoredLists(m_lattice->m_vecBranchPipe, back.m_vecBranchPipe);
    stored_forms::ExpectSameStoredLists(m_lattice->m_vecCableNode, back.m_vecCableNode);
    EXPECT_EQ(back.m_vecCableNode[0].m_nIndex, 2);
    EXPECT_EQ(back.m_vecCheckingSection[0].m_vecPos, checks.m_vecPos);
    EXPECT_EQ(back.m_dSpanLength, 120000);
    ASSERT_EQ(back.m_vecCacheSectionInst.size(), m_lattice->m_vecCacheSectionInst.size());
    for (std::size_t index = 0; index < back.m_vecCacheSectionInst.size(); ++index) {
        EXPECT_EQ(back.m_vecCacheSectionInst[index].first, m_lattice->m_vecCacheSectionInst[index].first);
        EXPECT_EQ(back.m_vecCacheSectionInst[index].second->GetSubSectionCount(),
                  m_lattice->m_vecCacheSectionInst[index].second->GetSubSectionCount());
    }

    // A damaged cache count fails the read instead of reading on.
    Bytes damaged = bytes;
    const std::size_t countAt = StoreBytes([&](CArchive& ar) {
                                    m_lattice->CVND_CurveComponent::Serialize(ar);
                                }).size() +
                                StoreBytes([&](CArchive& ar) {
                                    int version = 1;
                                    ar << version;
                                    SerializeFields(ar, m_lattice->m_vecLayoutItem1, m_lattice->m_vecLayoutItem2,
                                                    m_lattice->m_vecBranchPipe, m_lattice->m_vecCheckingSection,
                                                    m_lattice->m_vecCableNode, m_lattice->m_dSpanLength);
                                }).size();
    ASSERT_LT(countAt + 4, damaged.size());
    damaged[countAt + 3] = static_cast<char>(0x7F);
    CVND_CFTComponent fresh;
    EXPECT_TRUE(RaisesArchiveError(damaged, [&](CArchive& ar) { fresh.Serialize(ar); }));
}

TEST_F(CFTLattice, JsonKeepsTheRecordsAndTheCacheBoundToTheReadingModel) {
    m_lattice->m_vecBranchPipe = {Pipe("斜腹杆", "T1.1,2", "B1.1,2", 100, 1)};
    m_lattice->m_vecCableNode = {CableNode("M1", "斜腹杆", 2, 0.25)};
    CVND_CFTCheckingSectionItem checks;
    checks.m_vecPos = {2500, 5000};
    m_lattice->m_vecCheckingSection = {checks};
    m_lattice->m_dSpanLength = 120000;
    Install();
    Json::Value json;
    m_lattice->ToJsonValue(json);

    LatticeModel other;
    CVND_CFTComponent& back = *other.m_lattice;
    back.m_vecLayoutItem1.clear();
    back.FromJsonValue(json);
    stored_forms::ExpectSameDocument(json, stored_forms::JsonOf(back));
    EXPECT_EQ(back.m_vecCableNode[0].m_strBranchPipe, "斜腹杆");
    EXPECT_EQ(back.m_vecCheckingSection[0].m_vecPos, checks.m_vecPos);
    EXPECT_EQ(back.m_dSpanLength, 120000);
    ASSERT_EQ(back.m_vecCacheSectionInst.size(), m_lattice->m_vecCacheSectionInst.size());
    for (std::size_t index = 0; index < back.m_vecCacheSectionInst.size(); ++index) {
        const CVND_SectionInst& instance = *back.m_vecCacheSectionInst[index].second;
        EXPECT_EQ(back.m_vecCacheSectionInst[index].first, m_lattice->m_vecCacheSectionInst[index].first);
        EXPECT_EQ(instance.GetSubSectionCount(), m_lattice->m_vecCacheSectionInst[index].second->GetSubSectionCount());
        EXPECT_EQ(instance.GetModel(), &other.m_model) << index;
        EXPECT_EQ(instance.GetComponent(), &back) << index;
    }

    // A lattice read from the archive before it knows its model gets the
    // model for its cache as well when the model is given.
    const Bytes bytes = StoreBytes([&](CArchive& ar) { m_lattice->Serialize(ar); });
    CVND_CFTComponent fresh;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { fresh.Serialize(ar); }), 0u);
    static_cast<CVND_Component&>(fresh).SetModel(&m_model);
    ASSERT_FALSE(fresh.m_vecCacheSectionInst.empty());
    EXPECT_EQ(fresh.m_vecCacheSectionInst[0].second->GetModel(), &m_model);
}

TEST_F(CFTLattice, ItsTableEntryStoresAndRecreatesIt) {
    Install();
    CVNM_Component* entry = m_lattice->GetComponent();
    ASSERT_NE(entry, nullptr);
    const Bytes bytes = StoreBytes([&](CArchive& ar) { entry->Serialize(ar); });
    CVNM_Component back;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    const auto* lattice = dynamic_cast<const CVND_CFTComponent*>(back.GetComponent());
    ASSERT_NE(lattice, nullptr);
    EXPECT_EQ(lattice->m_vecLayoutItem2[0].m_vecPos, (std::vector<double>{2500, 7500}));
    ASSERT_EQ(lattice->m_vecCacheSectionInst.size(), 5u);
    EXPECT_EQ(lattice->m_vecCacheSectionInst[4].first, 10000);
    EXPECT_EQ(lattice->m_vecCacheSectionInst[4].second->GetSubSectionCount(), 8);
}

TEST_F(CFTLattice, ComparisonToleratesOnlyTheRatioAndTheSpan) {
    CVND_CFTComponent other;
    other.Copy(*m_lattice);
    stored_forms::ExpectSameStoredForms(*m_lattice, other);
    CVND_CFTCableNode cable;
    cable.m_dRatio = 0.5;
    m_lattice->m_vecCableNode = {cable};
    cable.m_dRatio = 0.5 + 1e-7;
    other.m_vecCableNode = {cable};
    EXPECT_TRUE(other.IsDataSame(*m_lattice));
    CVND_CFTCheckingSectionItem checks;
    checks.m_vecPos = {2500};
    m_lattice->m_vecCheckingSection = {checks};
    checks.m_vecPos = {2500 + 1e-7};
    other.m_vecCheckingSection = {checks};
    EXPECT_FALSE(other.IsDataSame(*m_lattice));
    other.m_vecCheckingSection = m_lattice->m_vecCheckingSection;
    other.m_dSpanLength = 1e-3;
    EXPECT_FALSE(other.IsDataSame(*m_lattice));
}

TEST_F(CFTLattice, CopyGivesIndependentCacheInstances) {
    Install();
    CVND_CFTComponent copy;
    copy.Copy(*m_lattice);
    ASSERT_EQ(copy.m_vecCacheSectionInst.size(), 5u);
    for (std::size_t index = 0; index < 5; ++index) {
        EXPECT_EQ(copy.m_vecCacheSectionInst[index].first, m_lattice->m_vecCacheSectionInst[index].first);
        EXPECT_NE(copy.m_vecCacheSectionInst[index].second.get(), m_lattice->m_vecCacheSectionInst[index].second.get());
        EXPECT_EQ(copy.m_vecCacheSectionInst[index].second->GetSubSectionCount(), 8);
    }
    copy.m_vecCacheSectionInst.clear();
    EXPECT_EQ(m_lattice->m_vecCacheSectionInst[0].second->GetSubSectionCount(), 8);
}

}  // namespace
