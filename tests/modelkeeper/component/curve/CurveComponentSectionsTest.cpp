#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Rect.h"
#include "modelkeeper/section/kinds/CVND_SubSection_VirtualCrossbeam.h"
#include "modelkeeper/section/foldedplate/CVND_SubSection_FoldedPlate.h"
#include "platform/hostlink/HostLink.h"
#include "support/CapturingSink.h"
#include "support/models/TrussModel.h"

namespace {

constexpr double kCurveComponentSectionsLength = 10000.0;

// The installation's steps made reachable.
class Beam : public CVND_CurveComponent {
public:
    using CVND_CurveComponent::Install_Section;
    using CVND_CurveComponent::IsWholeBuiltinSteelReferPoint;
    using CVND_CurveComponent::ResetElementSection;
};

// A node row at the position in millimetres.
VnCompNodeData SectionsRow(double position, const char* left = "", const char* right = "", int fitMode = 0) {
    VnCompNodeData row;
    row.m_dPos = position;
    row.m_strLeftSection = left;
    row.m_strRightSection = right;
    row.m_nFitMode = fitMode;
    return row;
}

// The rows, and the nodes and elements the installation lays on them:
// node k at row k, element k from node k to node k + 1.
void LayOut(CVND_CurveComponent& beam, std::vector<VnCompNodeData> rows) {
    beam.ClearCompElements();
    beam.ClearCompNodes();
    beam.m_vecCompNodeData = std::move(rows);
    const std::vector<VnCompNodeData>& laid = beam.m_vecCompNodeData;
    for (std::size_t i = 0; i < laid.size(); ++i) {
        auto node = std::make_unique<CVND_CompNode>();
        node->m_nID = static_cast<unsigned>(i + 1);
        node->m_xStart = node->m_x = laid[i].m_dPos;
        node->m_data = laid[i];
        if (i > 0) node->m_vecCompElement.push_back(static_cast<unsigned>(i));
        if (i + 1 < laid.size()) node->m_vecCompElement.push_back(static_cast<unsigned>(i + 1));
        beam.AddCompNode(std::move(node));
    }
    for (unsigned id = 1; id < laid.size(); ++id) {
        auto element = std::make_unique<CVND_CompElement>(id, id, id + 1);
        element->m_dLeftPos = laid[id - 1].m_dPos;
        element->m_dRightPos = laid[id].m_dPos;
        beam.AddCompElement(std::move(element));
    }
    beam.SetComponentPointer();
}

// A 10 m girder "梁" along x in a model with the rectangle templates A
// (100 × 200), B (300 × 400) and C (500 × 600), and X, a virtual crossbeam.
class CurveComponentSectionsTest : public ::testing::Test {
protected:
    CurveComponentSectionsTest() {
        truss_model::AddRectSection(m_model, "A", 100, 200);
        truss_model::AddRectSection(m_model, "B", 300, 400);
        truss_model::AddRectSection(m_model, "C", 500, 600);
        CVND_Section* crossbeam = truss_model::AddRectSection(m_model, "X", 100, 100);
        auto part = std::make_unique<CVND_SubSection_VirtualCrossbeam>();
        part->m_strName = "横梁";
        for (SectionCoorValue* value : {&part->m_Width, &part->m_Height, &part->m_TopThickness,
                                        &part->m_BottomThickness, &part->m_WebThickness, &part->m_ElementLength})
            value->SetValue(200.0);
        crossbeam->m_vecSubSection.push_back(std::move(part));
        m_beam = AddGirder("梁");
    }

    Beam* AddGirder(const char* name) {
        Beam* beam = truss_model::AddComponent<Beam>(m_model, name);
        beam->m_strName = name;
        beam->m_CtrlLine.m_Curve.m_strCurveType = "points";
        beam->m_CtrlLine.m_Curve.SetPoint({CVND_KeyPoint(0, 0, 0), CVND_KeyPoint(kCurveComponentSectionsLength, 0, 0)});
        return beam;
    }

    void Install(Beam& beam, std::vector<VnCompNodeData> rows) {
        LayOut(beam, std::move(rows));
        beam.Install_Section(VnModelPreprocessingOptions());
    }

    const CVND_CompElement& Element(std::size_t index) const { return *m_beam->m_vecCompElement.at(index); }

    // The rectangle's width at the element's end (1 left, 0 right); -1
    // when the end has no instance.
    static double Width(const CVND_CompElement& element, int side) {
        const CVND_SectionInst* section = element.GetSectionInst(side);
        const auto* rect = section ? dynamic_cast<const CVND_SubSection_Rect*>(section->GetSubSection(0)) : nullptr;
        return rect ? rect->m_l.GetValue() : -1;
    }

    // The errors of the component's installation; the model has no design
    // code, which instancing reports apart.
    std::vector<CString> Errors() const {
        std::vector<CString> errors;
        for (const CString& text : m_sink.Texts(hostlink::kMessageError)) {
            if (text.Find("计算规范") < 0) errors.push_back(text);
        }
        return errors;
    }

    CapturingSink m_sink;
    CVNM_SynModel m_model;
    Beam* m_beam = nullptr;
};

TEST_F(CurveComponentSectionsTest, ANodeNamingOneSectionOnBothSidesSharesOneInstance) {
    Install(*m_beam, {SectionsRow(0, "", "A"), SectionsRow(5000, "A", "A"), SectionsRow(kCurveComponentSectionsLength, "A", "")});
    EXPECT_TRUE(Errors().empty());
    ASSERT_NE(Element(0).GetSectionInst(0), nullptr);
    EXPECT_EQ(Element(0).GetSectionInst(0), Element(1).GetSectionInst(1));
    const unsigned shared = Element(0).m_RightSection;
    EXPECT_EQ(m_beam->m_vecCompNode[1]->m_vecCompSection, (std::vector<unsigned>{shared, shared}));
    EXPECT_EQ(m_beam->m_mapCompSection.size(), 3u);
    EXPECT_DOUBLE_EQ(Width(Element(1), 0), 100);
    EXPECT_EQ(m_beam->m_mapCompSection.begin()->first, 1u) << "ids are numbered from 1";

    // A second run numbers its own instances from 1 and leaves no link to
    // the old ones.
    m_beam->Install_Section(VnModelPreprocessingOptions());
    EXPECT_EQ(m_beam->m_mapCompSection.size(), 3u);
    EXPECT_EQ(m_beam->m_vecCompNode[1]->m_vecCompSection, (std::vector<unsigned>{shared, shared}));
    EXPECT_EQ(Element(1).GetSectionInst(1), m_beam->GetSectionInst(shared));
}

TEST_F(CurveComponentSectionsTest, AVirtualCrossbeamIsNotSharedAndSpansItsOwnElement) {
    Install(*m_beam, {SectionsRow(0, "", "X"), SectionsRow(4000, "X", "X"), SectionsRow(kCurveComponentSectionsLength, "X", "")});
    EXPECT_EQ(m_beam->m_mapCompSection.size(), 4u);
    const CVND_SectionInst* ending = Element(0).GetSectionInst(0);
    const CVND_SectionInst* starting = Element(1).GetSectionInst(1);
    ASSERT_NE(ending, nullptr);
    ASSERT_NE(starting, nullptr);
    EXPECT_NE(ending, starting);
    const auto crossbeamLength = [](const CVND_SectionInst& section) {
        for (const auto& part : section.m_vecSubSection) {
            if (const auto* beam = dynamic_cast<const CVND_SubSection_VirtualCrossbeam*>(part.get()))
                return beam->m_ElementLength.GetValue();
        }
        return -1.0;
    };
    EXPECT_DOUBLE_EQ(crossbeamLength(*ending), 4000);
    EXPECT_DOUBLE_EQ(crossbeamLength(*starting), 6000);
}

TEST_F(CurveComponentSectionsTest, FitModeOneInterpolatesBetweenTheRangesEnds) {
    Install(*m_beam, {SectionsRow(0, "", "A"), SectionsRow(5000), SectionsRow(kCurveComponentSectionsLength, "B", "", 1)});
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(m_beam->m_mapCompSection.size(), 4u);
    EXPECT_DOUBLE_EQ(Width(Element(0), 1), 100);
    EXPECT_DOUBLE_EQ(Width(Element(0), 0), 200);
    EXPECT_DOUBLE_EQ(Width(Element(1), 1), 200);
    EXPECT_DOUBLE_EQ(Width(Element(1), 0), 300);
    EXPECT_NE(Element(0).GetSectionInst(0), Element(1).GetSectionInst(1));
    EXPECT_EQ(Element(0).GetSectionInst(0)->positon(), "构件[梁]单元[1]的右节点处拟合");
    EXPECT_EQ(Element(1).GetSectionInst(1)->positon(), "构件[梁]单元[2]的左节点处拟合");
}

TEST_F(CurveComponentSectionsTest, FitModeZeroBetweenDifferentSectionsReportsEveryInnerEnd) {
    Install(*m_beam, {SectionsRow(0, "", "A"), SectionsRow(5000), SectionsRow(kCurveComponentSectionsLength, "B", "", 0)});
    const CString unfitted = "构件\"梁\"的位置\"5000\"处的截面为不拟合，但该位置前后截面名称不同，无法换算。";
    EXPECT_EQ(Errors(), (std::vector<CString>{unfitted, "构件\"梁\"单元[1]的右节点无匹配的截面", unfitted,
                                              "构件\"梁\"单元[2]的左节点无匹配的截面"}));
    EXPECT_EQ(Element(0).m_RightSection, 0u);
    EXPECT_EQ(Element(0).GetSectionInst(0), nullptr);
    EXPECT_EQ(Element(1).m_LeftSection, 0u);
    EXPECT_DOUBLE_EQ(Width(Element(1), 0), 300);
    EXPECT_EQ(m_beam->m_mapCompSection.size(), 2u);
}

TEST_F(CurveComponentSectionsTest, AFitWhoseKeyRowNamesNoSectionOfTheTableInstallsNoneAndNamesEachEnd) {
    // Rows at 0 m (A) and 10 m (NOPE, not in the table), a node every 2 m,
    // fitted between the two: without NOPE there is nothing to fit to, so
    // no end from 2 m to 8 m gets a section, and each says which is
    // missing.
    Install(*m_beam, {SectionsRow(0, "", "A"), SectionsRow(2000), SectionsRow(4000), SectionsRow(6000),
                      SectionsRow(8000), SectionsRow(kCurveComponentSectionsLength, "NOPE", "", 1)});
    const auto missing = [](int element, const char* side) {
        CString text;
        text.Format("构件[梁]单元[%d]的%s节点处拟合所需的距起点[10]m处的截面\"NOPE\"在截面表中不存在，不予拟合。", element,
                    side);
        return text;
    };
    const auto none = [](int element, const char* side) {
        CString text;
        text.Format("构件\"梁\"单元[%d]的%s节点无匹配的截面", element, side);
        return text;
    };
    EXPECT_EQ(Errors(), (std::vector<CString>{none(5, "右"),                        // the named end at 10 m
                                              missing(1, "右"), none(1, "右"),      // 2 m
                                              missing(2, "左"), none(2, "左"),      // 2 m
                                              missing(2, "右"), none(2, "右"),      // 4 m
                                              missing(3, "左"), none(3, "左"),      // 4 m
                                              missing(3, "右"), none(3, "右"),      // 6 m
                                              missing(4, "左"), none(4, "左"),      // 6 m
                                              missing(4, "右"), none(4, "右"),      // 8 m
                                              missing(5, "左"), none(5, "左")}));  // 8 m
    for (std::size_t i = 0; i < 5; ++i) {
        if (i > 0) EXPECT_EQ(Element(i).GetSectionInst(1), nullptr) << "element " << i + 1;
        EXPECT_EQ(Element(i).GetSectionInst(0), nullptr) << "element " << i + 1;
    }
    EXPECT_DOUBLE_EQ(Width(Element(0), 1), 100);
    EXPECT_EQ(m_beam->m_mapCompSection.size(), 1u) << "only the instance of A at 0 m";
}

TEST_F(CurveComponentSectionsTest, AnEndInABlockOfAComponentTheModelLacksIsReported) {
    std::vector<VnCompNodeData> rows = {SectionsRow(0, "", "A"), SectionsRow(6000, "A", ""), SectionsRow(8000)};
    rows[1].m_bInBlockR = 1;
    rows[1].m_strSectComponent = "无此构件";
    rows[2].m_bInBlockL = 1;
    rows[2].m_strSectComponent = "无此构件";
    rows[2].m_dBlockPos = 2000;
    Install(*m_beam, rows);
    EXPECT_EQ(Errors(),
              (std::vector<CString>{"构件\"梁\"单元[2]的左截面位于块上，但块所属的构件\"无此构件\"不存在，请检查块的属性。",
                                    "构件\"梁\"单元[2]的右截面位于块上，但块所属的构件\"无此构件\"不存在，请检查块的属性。"}));
    EXPECT_EQ(Element(1).GetSectionInst(1), nullptr);
    EXPECT_EQ(Element(1).GetSectionInst(0), nullptr);
}

TEST_F(CurveComponentSectionsTest, RangesFollowTheKeyRowsAndTheirFitModes) {
    struct Range {
        double start, end;
        const char* first;
        const char* last;
        int mode;
        std::size_t inner;
    };
    const struct {
        const char* name;
        std::vector<VnCompNodeData> rows;
        std::vector<Range> ranges;
    } cases[] = {
        {"mode 3 rows up to a mode 2 row make one multi-point range",
         {SectionsRow(0, "", "A"), SectionsRow(4000, "C", "C", 3), SectionsRow(7000), SectionsRow(kCurveComponentSectionsLength, "B", "", 2)},
         {{0, kCurveComponentSectionsLength, "A", "B", 2, 1}}},
        {"the same rows ending in mode 1 make one range per pair",
         {SectionsRow(0, "", "A"), SectionsRow(4000, "C", "C", 3), SectionsRow(7000), SectionsRow(kCurveComponentSectionsLength, "B", "", 1)},
         {{0, 4000, "A", "C", 1, 0}, {4000, kCurveComponentSectionsLength, "C", "B", 1, 0}}},
        {"a last row of mode 3 counts as mode 1",
         {SectionsRow(0, "", "A"), SectionsRow(kCurveComponentSectionsLength, "B", "", 3)},
         {{0, kCurveComponentSectionsLength, "A", "B", 1, 0}}},
        {"end rows without sections take the nearest named sides",
         {SectionsRow(0), SectionsRow(5000, "A", "B"), SectionsRow(kCurveComponentSectionsLength)},
         {{0, 5000, "A", "A", 0, 0}, {5000, kCurveComponentSectionsLength, "B", "B", 0, 0}}},
    };
    for (const auto& test : cases) {
        m_beam->m_vecCompNodeData = test.rows;
        m_beam->ResetElementSection();
        const std::vector<SectionRangeItem>& built = m_beam->m_vecSectionRange;
        ASSERT_EQ(built.size(), test.ranges.size()) << test.name;
        for (std::size_t i = 0; i < built.size(); ++i) {
            EXPECT_DOUBLE_EQ(built[i].m_dStart, test.ranges[i].start) << test.name;
            EXPECT_DOUBLE_EQ(built[i].m_dEnd, test.ranges[i].end) << test.name;
            EXPECT_EQ(built[i].m_strStartSection, test.ranges[i].first) << test.name;
            EXPECT_EQ(built[i].m_strEndSection, test.ranges[i].last) << test.name;
            EXPECT_EQ(built[i].m_nFitMode, test.ranges[i].mode) << test.name;
            EXPECT_EQ(built[i].m_vecInnerSections.size(), test.ranges[i].inner) << test.name;
        }
    }
    Install(*m_beam, {SectionsRow(0, "", "A"), SectionsRow(4000, "C", "C", 3), SectionsRow(7000), SectionsRow(kCurveComponentSectionsLength, "B", "", 2)});
    EXPECT_TRUE(Errors().empty());
    // One natural spline through A (100) at 0, C (500) at 4 m and B (300)
    // at 10 m: by hand 490 at 7 m, where a straight line from C to B would
    // give 400.
    EXPECT_NEAR(Width(Element(1), 0), 490, 1e-5);
    EXPECT_EQ(Element(0).GetSectionInst(0), Element(1).GetSectionInst(1));
}

// A (0), C (5 m, mode 3), A (10 m, mode 2): one multi-point range from A
// back to A through C. The node at 5 m takes C (500 wide), and between the
// key rows the natural spline through (0, 100), (5000, 500), (10000, 100)
// gives, with h = 5000 and M1 from (2h / 3) M1 = (-400 - 400) / h, M1 =
// -4.8e-5: at 2.5 m, M1 2500^3 / (6h) + 100 / 2 + (500 - M1 h^2 / 6) / 2 =
// -25 + 50 + 350 = 375.
TEST_F(CurveComponentSectionsTest, AnIntermediateSectionBetweenTwoOfOneNameIsUsed) {
    Install(*m_beam, {SectionsRow(0, "", "A"), SectionsRow(2500), SectionsRow(5000, "C", "C", 3), SectionsRow(kCurveComponentSectionsLength, "A", "", 2)});
    EXPECT_TRUE(Errors().empty());
    EXPECT_DOUBLE_EQ(Width(Element(0), 1), 100);
    EXPECT_NEAR(Width(Element(0), 0), 375, 1e-5);
    EXPECT_DOUBLE_EQ(Width(Element(1), 0), 500);
    EXPECT_DOUBLE_EQ(Width(Element(2), 1), 500);
    EXPECT_DOUBLE_EQ(Width(Element(2), 0), 100);
}

TEST_F(CurveComponentSectionsTest, ANodeVariableThatIsNoNameIsReportedWhereASectionUsesIt) {
    CVND_Section* section = m_model.GetSectionTable().GetSection("A")->GetSectionData();
    CVND_SectVariable width("W", 100);
    CVND_SectVarValue point;
    point.m_strPos = "1A";
    point.m_dValue = 150;
    width.m_Values.push_back(point);
    section->m_VarList.push_back(width);
    std::vector<VnCompNodeData> rows = {SectionsRow(0, "", "A"), SectionsRow(5000, "A", "A"), SectionsRow(kCurveComponentSectionsLength, "A", "")};
    rows[1].m_strSectVarName = "1A";
    Install(*m_beam, rows);
    EXPECT_TRUE(m_sink.Contains(hostlink::kMessageError,
                                "构件[梁]的第2个节点的名称[1A]不符合变量命名规则, 其在截面[A]的参数[W]中被引用"));
}

TEST_F(CurveComponentSectionsTest, FindNodePosSectionTakesTheSideAndItsPositionText) {
    std::vector<VnCompNodeData> rows = {SectionsRow(0, "", "A"), SectionsRow(5000, "A", "B"), SectionsRow(kCurveComponentSectionsLength, "B", "")};
    rows[1].m_strLeftSectPos = "左";
    rows[1].m_strRightSectPos = "右";
    m_beam->m_vecCompNodeData = rows;
    m_beam->ResetElementSection();
    CVND_Section* a = m_model.GetSectionTable().GetSection("A")->GetSectionData();
    CVND_Section* b = m_model.GetSectionTable().GetSection("B")->GetSectionData();
    double offset = 7;
    CString text;
    EXPECT_EQ(m_beam->FindNodePosSection(offset, 5000, 0, text), b);
    EXPECT_EQ(text, "右");
    EXPECT_DOUBLE_EQ(offset, 0);
    EXPECT_EQ(m_beam->FindNodePosSection(offset, 5000, 1, text), a);
    EXPECT_EQ(text, "左");
    EXPECT_EQ(m_beam->FindNodePosSection(offset, 2500, 0, text), a) << "one section over the range";
    EXPECT_EQ(m_beam->FindNodePosSection(offset, 12000, 0, text), a) << "beyond the ranges: the first named row";
    m_beam->m_vecCompNodeData[0].m_strRightSection = "无此截面";
    m_beam->ResetElementSection();
    EXPECT_EQ(m_beam->FindNodePosSection(offset, 0, 0, text), nullptr);
}

TEST_F(CurveComponentSectionsTest, InstancesAreFoundWithinATenthOfAMillimetreOfAnElementEnd) {
    Install(*m_beam, {SectionsRow(0, "", "A"), SectionsRow(5000), SectionsRow(kCurveComponentSectionsLength, "B", "", 1)});
    const CVND_SectionInst* starting = Element(1).GetSectionInst(1);
    const CVND_SectionInst* ending = Element(0).GetSectionInst(0);
    EXPECT_EQ(m_beam->FindSectionInst(nullptr, 5000.05, 1), starting);
    EXPECT_EQ(m_beam->FindSectionInst(nullptr, 4999.95, 0), ending);
    EXPECT_EQ(m_beam->FindSectionInst(nullptr, 5000.2, 1), nullptr);
    EXPECT_EQ(m_beam->FindSectionInst(nullptr, 4999.8, 0), nullptr);
    const VnModelPreprocessingOptions options;
    EXPECT_EQ(m_beam->GenerateSection(options, 5000, true), ending);
    EXPECT_EQ(m_beam->GenerateSection(options, 5000, false), starting);
    EXPECT_EQ(m_beam->GenerateSection(options, 9000, false), Element(1).GetSectionInst(0)) << "the nearest end";
    EXPECT_EQ(m_beam->IsWholeBuiltinSteelReferPoint(), m_beam->GetSectionInst(1)->IsWholeBuiltinSteelReferPoint() ? 1 : 0)
        << "the instance of the smallest id answers";
    m_beam->ClearCompSections();
    EXPECT_EQ(m_beam->IsWholeBuiltinSteelReferPoint(), 0);
}

TEST_F(CurveComponentSectionsTest, EndsInsideABlockCopyTheBlockComponentsInstances) {
    Beam* block = AddGirder("块");
    Install(*block, {SectionsRow(0, "", "B"), SectionsRow(2000, "B", "")});
    if (CVNM_Component* entry = block->GetComponent()) entry->SetModifiedFlag(0);
    std::vector<VnCompNodeData> rows = {SectionsRow(0, "", "A"), SectionsRow(6000, "A", ""), SectionsRow(8000)};
    rows[1].m_bInBlockR = 1;
    rows[1].m_strSectComponent = "块";
    rows[1].m_dBlockPos = 0;
    rows[2].m_bInBlockL = 1;
    rows[2].m_strSectComponent = "块";
    rows[2].m_dBlockPos = 2000;
    Install(*m_beam, rows);
    EXPECT_TRUE(Errors().empty());
    const CVND_SectionInst* left = Element(1).GetSectionInst(1);
    const CVND_SectionInst* right = Element(1).GetSectionInst(0);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_NE(left, block->m_vecCompElement[0]->GetSectionInst(1)) << "a copy, owned by the girder";
    EXPECT_EQ(left->GetComponent(), m_beam);
    EXPECT_DOUBLE_EQ(Width(Element(1), 1), 300);
    EXPECT_DOUBLE_EQ(Width(Element(1), 0), 300);
    EXPECT_DOUBLE_EQ(left->xstart(), 6000);
    EXPECT_DOUBLE_EQ(right->xstart(), 8000);

    m_beam->m_vecCompNodeData[1].m_dBlockPos = 1000;
    LayOut(*m_beam, m_beam->m_vecCompNodeData);
    m_beam->Install_Section(VnModelPreprocessingOptions());
    EXPECT_EQ(Errors(), (std::vector<CString>{"单元[2]的左截面位于块上，但求不到，请检查块的属性。"}));
}

// A girder whose node rows are its definition rows as they stand.
class RowBeam : public Beam {
public:
    void ReCalcCompNodeData() override { m_vecCompNodeData = m_vecCompNodeDataDefine; }
};

TEST_F(CurveComponentSectionsTest, TwoGirdersTakingBlocksFromEachOtherAreEachInstalledOnce) {
    // Each girder's second element lies in a block of the other, which is
    // itself modified: asking it for its sections installs it, and it asks
    // back while the first is still being installed.
    const auto girder = [this](const char* name, const char* other) {
        RowBeam* beam = truss_model::AddComponent<RowBeam>(m_model, name);
        beam->m_strName = name;
        beam->m_CtrlLine.m_Curve.m_strCurveType = "points";
        beam->m_CtrlLine.m_Curve.SetPoint({CVND_KeyPoint(0, 0, 0), CVND_KeyPoint(kCurveComponentSectionsLength, 0, 0)});
        std::vector<VnCompNodeData> rows = {SectionsRow(0, "", "A"), SectionsRow(5000, "A", ""), SectionsRow(kCurveComponentSectionsLength)};
        rows[1].m_bInBlockR = 1;
        rows[1].m_strSectComponent = other;
        rows[1].m_dBlockPos = 0;
        rows[2].m_bInBlockL = 1;
        rows[2].m_strSectComponent = other;
        rows[2].m_dBlockPos = 5000;
        beam->m_vecCompNodeDataDefine = rows;
        beam->GetComponent()->SetModifiedFlag(1);
        return beam;
    };
    RowBeam* first = girder("甲", "乙");
    RowBeam* second = girder("乙", "甲");
    first->Install(VnModelPreprocessingOptions());
    // The rows name no construction stages, which the component's check
    // reports apart.
    for (const CString& text : Errors()) EXPECT_LT(text.Find("截面"), 0);
    for (const RowBeam* beam : {first, second}) {
        ASSERT_EQ(beam->m_vecCompElement.size(), 2u) << beam->m_strName.GetString();
        const CVND_CompElement& inBlock = *beam->m_vecCompElement[1];
        EXPECT_DOUBLE_EQ(Width(inBlock, 1), 100) << beam->m_strName.GetString();
        EXPECT_DOUBLE_EQ(Width(inBlock, 0), 100) << beam->m_strName.GetString();
        EXPECT_EQ(beam->GetMCompMoFlag(), 0) << beam->m_strName.GetString();
    }
}

TEST_F(CurveComponentSectionsTest, TheExclusionSwitchMarksEverySubSection) {
    m_beam->m_General.m_nExclude = 1;
    Install(*m_beam, {SectionsRow(0, "", "A"), SectionsRow(kCurveComponentSectionsLength, "A", "")});
    ASSERT_EQ(m_beam->m_mapCompSection.size(), 2u);
    for (const auto& entry : m_beam->m_mapCompSection) {
        for (const auto& part : entry.second->m_vecSubSection) EXPECT_EQ(part->m_SubBasic.m_nFirst, 1);
    }
}

// A folded-plate part with plates of these names and ids.
std::unique_ptr<CVND_SubSection_FoldedPlate> Plates(const std::vector<std::pair<const char*, int>>& plates) {
    auto folded = std::make_unique<CVND_SubSection_FoldedPlate>();
    for (const auto& named : plates) {
        CVND_MasterPlate plate;
        plate.m_strName = named.first;
        plate.set_id(named.second);
        folded->m_vecMasterPlate.push_back(plate);
    }
    return folded;
}

TEST_F(CurveComponentSectionsTest, FoldedPlatesTakeTheTemplatesIdByNameElseItsNameById) {
    CVND_Section section;
    section.m_vecSubSection.push_back(Plates({{"顶板", 1}, {"腹板", 2}}));
    auto instance = std::make_unique<CVND_SectionInst>();
    instance->SetSection(&section);
    instance->AddSubSection(Plates({{"顶板", 7}, {"旧名", 2}, {"其他", 9}}));
    m_beam->SetSectionInst(1, std::move(instance));
    m_beam->UpdateSectionPlateNameID();
    const auto& plates = dynamic_cast<const CVND_SubSection_FoldedPlate&>(*m_beam->GetSectionInst(1)->GetSubSection(0))
                             .m_vecMasterPlate;
    ASSERT_EQ(plates.size(), 3u);
    EXPECT_EQ(plates[0].id(), 1);
    EXPECT_EQ(plates[1].m_strName, "腹板");
    EXPECT_EQ(plates[2].m_strName, "其他");
    EXPECT_EQ(plates[2].id(), 9);
}

}  // namespace
