// The grillage split of a section instance: each beam's slice between the
// feature lines on its two sides, the outer lines refused, the sub-sections
// outside the slice removed and named, the beam's property set and the cut
// web's torsion constant; the automatic cut lines of Hambly's method; and
// the section-wide lines for tendon references.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "modelkeeper/section/instance/sectinstance.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/vn_global_parameters.h"
#include "platform/numerics/CLine2.h"
#include "support/CapturingSink.h"
#include "support/sections/SectionInstFixture.h"

namespace {

using section_inst_fixture::PolygonPart;

constexpr unsigned kBeamPropertySet = 7;
// How near the middle line the automatic cut of the symmetric girder lies.
constexpr double kZeroResolution = 150;

CVND_SectionValidWidth Line(const char* name, int kind, double top) {
    CVND_SectionValidWidth line;
    line.m_strName = name;
    line.m_nLineType = kind;
    line.m_TopPos.SetValue(top);
    // The bottom follows the top; the webs are 300 wide.
    line.m_nBotType = 1;
    line.m_TopFBWidth.SetValue(300);
    line.m_bBotFBWidthSame = 1;
    return line;
}

// A deck 6000 x 200 on two webs 300 wide at x -1500 and 1500, 2000 deep;
// closed by a bottom slab 250 thick between the webs when boxed.
std::unique_ptr<CVND_SubSection_Coord> Girder(bool boxed) {
    std::unique_ptr<CVND_SubSection_Coord> girder;
    if (boxed) {
        girder = PolygonPart("桥面", {{-3000, 1800}, {-1650, 1800}, {-1650, 0}, {1650, 0}, {1650, 1800},
                                     {3000, 1800}, {3000, 2000}, {-3000, 2000}});
        auto cell = std::make_unique<CVND_SectionPolygon>();
        cell->m_strName = "箱室";
        cell->m_bSolid = 0;
        const std::pair<double, double> corners[] = {{-1350, 250}, {1350, 250}, {1350, 1800}, {-1350, 1800}};
        for (const auto& [x, y] : corners) {
            CString pointName;
            pointName.Format("%zu", girder->m_CoorList.size() + 1);
            girder->m_CoorList.emplace_back(pointName, x, y, 0.0);
            cell->m_nPointList.push_back(static_cast<unsigned>(girder->m_CoorList.size()));
        }
        girder->m_EdgeList.push_back(std::move(cell));
    } else {
        girder = PolygonPart("桥面", {{-3000, 1800}, {-1650, 1800}, {-1650, 0}, {-1350, 0}, {-1350, 1800},
                                     {1350, 1800}, {1350, 0}, {1650, 0}, {1650, 1800}, {3000, 1800}, {3000, 2000},
                                     {-3000, 2000}});
    }
    girder->m_bMainSection = 1;
    girder->m_nTriangleNum = 3000;
    return girder;
}

class GrillageSplit : public testing::Test {
protected:
    GrillageSplit() { CVNDataBase::ClearSectionCaches(); }
    ~GrillageSplit() override {
        vn_global_parameters::clear_stop_calculate();
        CVNDataBase::ClearSectionCaches();
    }

    // Lines out of order: the split sorts them by their top positions.
    void MakeGirder(CVND_SectionInst& instance, bool boxed) {
        instance.SetSection(&m_template);
        instance.m_Basic.SetName("梁格");
        instance.AddSubSection(Girder(boxed));
        instance.AddSubSection(PolygonPart("护栏", {{2000, 2000}, {2400, 2000}, {2400, 2300}, {2000, 2300}}));
        CVND_SectionValidWidth beamA = Line("A", 1, -1500);
        beamA.set_id(kBeamPropertySet);
        beamA.m_strApplySubSect = "桥面";
        instance.m_vecValidWidth = {Line("B", 1, 1500), Line("右边缘", 0, 3000), beamA, Line("左边缘", 0, -3000)};
    }

    static bool Split(CVND_SectionInst& instance, const char* piece, std::vector<CString>& removed) {
        sectinstance request;
        request.m_strPieceName = piece;
        return instance.SplitSection(VnModelPreprocessingOptions(), request, removed);
    }

    static CVnRect2D Extent(const CVND_SubSection& subSection) {
        double minX = 0, maxX = 0, minY = 0, maxY = 0;
        subSection.GetSectCoord(minX, maxX, minY, maxY);
        return CVnRect2D(minX, minY, maxX, maxY);
    }

    const CVND_SectionValidWidth* FindLine(const CVND_SectionInst& instance, const char* name) {
        for (const CVND_SectionValidWidth& line : instance.m_vecValidWidth)
            if (line.m_strName == name) return &line;
        return nullptr;
    }

    CapturingSink m_sink;
    CVND_Section m_template;
};

}  // namespace

TEST_F(GrillageSplit, EachBeamIsCutBetweenItsNeighbouringLinesAndTheOuterLinesAreRefused) {
    struct Case {
        const char* piece;
        bool cut;
        double left, right;
        std::vector<CString> removed;
    };
    const Case cases[] = {
        {"A", true, -3000, 0, {"护栏"}},
        {"B", true, 0, 3000, {}},
        {"左边缘", false, -3000, 3000, {}},
        {"右边缘", false, -3000, 3000, {}},
        {"分隔", false, -3000, 3000, {}},
        {"没有", false, -3000, 3000, {}},
        {"", false, -3000, 3000, {}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.piece);
        CVND_SectionInst instance;
        MakeGirder(instance, false);
        instance.m_vecValidWidth.push_back(Line("分隔", 0, 0));
        std::vector<CString> removed{"旧的"};
        EXPECT_EQ(Split(instance, row.piece, removed), row.cut);
        EXPECT_EQ(removed, row.removed);
        EXPECT_EQ(instance.IsGrillageSection(), row.cut);
        EXPECT_EQ(instance.GetSubSectionCount(), 2 - static_cast<int>(row.removed.size()));
        const CVnRect2D box = Extent(*instance.GetSubSection(0));
        EXPECT_NEAR(box.GetMinX(), row.left, 1e-6);
        EXPECT_NEAR(box.GetMaxX(), row.right, 1e-6);
        if (row.cut) {
            EXPECT_DOUBLE_EQ(instance.m_Basic.m_X.GetValue(), row.piece[0] == 'A' ? -1500 : 1500);
        }
    }
}

TEST_F(GrillageSplit, TheBeamsSliceTakesItsPropertySetAndTheCutWebsTorsion) {
    m_template.m_mapIdTexts[kBeamPropertySet] = {{"面积A", "2*3"}, {"惯性矩Ix", ""}};
    m_template.m_nSectionKind = -999;
    CVND_SectionInst instance;
    MakeGirder(instance, true);
    instance.m_vecValidWidth.push_back(Line("分隔", 0, 0));
    instance.m_Basic.m_nSplitOption = 1;
    std::vector<CString> removed;
    ASSERT_TRUE(Split(instance, "A", removed));
    const CVND_SubSection& slice = *instance.GetSubSection(0);
    EXPECT_TRUE(slice.IsNumericalCrossSection());
    EXPECT_EQ(slice.m_mapProperty.at("面积A"), "6");
    EXPECT_EQ(slice.m_mapProperty.at("惯性矩Ix"), "");
    // Slab edges at the web face (-1350) and the dividing line (0), measured
    // at x -675: top slab 200, bottom slab 250, 2000 deep.
    const double width = 1350.0 / 2, height = 2000 - 100 - 125;
    const double expected = 2 * width * height * height * 200 * 250 / (200 + 250);
    EXPECT_NEAR(std::stod(slice.m_mapProperty.at("子腹板扭转惯量J").GetString()), expected, 1e-6);
    // Beam B's slice is not named by any property set.
    CVND_SectionInst other;
    MakeGirder(other, true);
    other.m_vecValidWidth.push_back(Line("分隔", 0, 0));
    ASSERT_TRUE(Split(other, "B", removed));
    EXPECT_FALSE(other.GetSubSection(0)->IsNumericalCrossSection());
    EXPECT_EQ(other.GetSubSection(0)->m_mapProperty.count("子腹板扭转惯量J"), 0u);
}

TEST_F(GrillageSplit, ACutWebWithoutSlabsToMeasureTakesTheDefaultThicknesses) {
    CVND_SectionInst instance;
    instance.m_Basic.SetName("梁格");
    auto web = PolygonPart("腹板", {{-1650, 0}, {-1350, 0}, {-1350, 2000}, {-1650, 2000}});
    web->m_bMainSection = 1;
    instance.AddSubSection(std::move(web));
    instance.m_vecValidWidth = {Line("左边缘", 0, -3000), Line("A", 1, -1500), Line("分隔", 0, 0),
                                Line("B", 1, 1500), Line("右边缘", 0, 3000)};
    instance.m_Basic.m_nSplitOption = 1;
    std::vector<CString> removed;
    ASSERT_TRUE(Split(instance, "A", removed));
    // Nothing at x -675 to measure: slabs 200 and 300 thick, 2000 deep.
    const double width = 1350.0 / 2, height = 2000 - 100 - 150;
    const double expected = 2 * width * height * height * 200 * 300 / (200 + 300);
    const CVND_SubSection& slice = *instance.GetSubSection(0);
    EXPECT_NEAR(std::stod(slice.m_mapProperty.at("子腹板扭转惯量J").GetString()), expected, 1e-6);
}

TEST_F(GrillageSplit, HamblysMethodCutsTheSlabsWhereTheirShearFlowChangesSign) {
    struct Case {
        const char* piece;
        const char* cutName;
    };
    // The first beam's right cut, or the second beam's left cut when that
    // beam is asked for: one line in the gap either way.
    for (const Case row : {Case{"A", "A_HamblyR"}, Case{"B", "B_HamblyL"}}) {
        SCOPED_TRACE(row.piece);
        CVND_SectionInst instance;
        MakeGirder(instance, true);
        instance.m_vecValidWidth.push_back(Line("旧切分", 2, 500));
        instance.m_Basic.m_bAutoSplit = 1;
        std::vector<CString> removed;
        ASSERT_TRUE(Split(instance, row.piece, removed));
        EXPECT_TRUE(m_sink.Texts(hostlink::kMessageError).empty());
        EXPECT_EQ(instance.m_Basic.m_bSplit, 1);
        ASSERT_EQ(instance.m_vecValidWidth.size(), 5u);
        EXPECT_EQ(FindLine(instance, "旧切分"), nullptr);
        const CVND_SectionValidWidth* cut = FindLine(instance, row.cutName);
        ASSERT_NE(cut, nullptr);
        EXPECT_EQ(cut->m_nLineType, 2);
        EXPECT_EQ(&instance.m_vecValidWidth[2], cut);
        // The section is symmetric: the shear flows of the deck and of the
        // bottom slab both change sign on its middle line (found within the
        // mesh's resolution, some 5 % of the 2700 between the webs).
        EXPECT_NEAR(cut->GetTopPos(), 0, kZeroResolution);
        EXPECT_EQ(cut->m_nBotRightType, 2);
        EXPECT_NEAR(cut->m_BotPosRight.GetValue(), 0, kZeroResolution);
        // Both neighbouring beams reach the bottom cut.
        EXPECT_DOUBLE_EQ(cut->GetBotPos(), cut->m_BotPosRight.GetValue());
        EXPECT_DOUBLE_EQ(cut->GetBotPosRight(), cut->m_BotPosRight.GetValue());
        const CVnRect2D box = Extent(*instance.GetSubSection(0));
        if (row.piece[0] == 'A') {
            EXPECT_NEAR(box.GetMaxX(), std::max(cut->GetTopPos(), cut->GetBotPos()), 1e-6);
        } else {
            EXPECT_NEAR(box.GetMinX(), std::min(cut->GetTopPos(), cut->GetBotPos()), 1e-6);
        }
    }
}

TEST_F(GrillageSplit, WithoutABottomSlabTheBottomCutFollowsTheTopCut) {
    CVND_SectionInst instance;
    MakeGirder(instance, false);
    instance.m_Basic.m_bAutoSplit = 1;
    std::vector<CString> removed;
    ASSERT_TRUE(Split(instance, "A", removed));
    const CVND_SectionValidWidth* cut = FindLine(instance, "A_HamblyR");
    ASSERT_NE(cut, nullptr);
    EXPECT_NEAR(cut->GetTopPos(), 0, kZeroResolution);
    EXPECT_EQ(cut->m_nBotRightType, 1);
    EXPECT_DOUBLE_EQ(cut->GetBotPos(), cut->GetTopPos());
}

TEST_F(GrillageSplit, AGapWithoutASignChangeIsReportedAndTheLinesStay) {
    CVND_SectionInst instance;
    MakeGirder(instance, false);
    // Between -1275 and -425 the deck's shear flow runs one way only.
    instance.m_vecValidWidth[0].m_TopPos.SetValue(-200);
    instance.m_vecValidWidth.push_back(Line("旧切分", 2, 500));
    instance.m_Basic.m_bAutoSplit = 1;
    std::vector<CString> removed;
    EXPECT_TRUE(Split(instance, "A", removed));
    const std::vector<CString> errors = m_sink.Texts(hostlink::kMessageError);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "截面\"梁格\"计算顶板水平剪应力0点失败，无法按汉勃利法剖分截面。");
    EXPECT_EQ(instance.m_vecValidWidth.size(), 5u);
    EXPECT_NE(FindLine(instance, "旧切分"), nullptr);
    EXPECT_EQ(FindLine(instance, "A_HamblyR"), nullptr);
}

TEST_F(GrillageSplit, AStopRequestEndsTheCutAfterTheCurrentSubSection) {
    CVND_SectionInst instance;
    MakeGirder(instance, false);
    instance.m_vecValidWidth.push_back(Line("分隔", 0, 0));
    vn_global_parameters::request_stop_calculate();
    std::vector<CString> removed;
    EXPECT_FALSE(Split(instance, "A", removed));
    EXPECT_NEAR(Extent(*instance.GetSubSection(0)).GetMaxX(), 0, 1e-6);
    EXPECT_EQ(instance.GetSubSectionCount(), 2);
    EXPECT_TRUE(removed.empty());
}

TEST_F(GrillageSplit, SectionWideLinesSpanTheInstancesBox) {
    CVND_SectionInst instance;
    MakeGirder(instance, false);
    CLine2 line;
    ASSERT_TRUE(instance.GetHorIntersectLine(line, 1900));
    EXPECT_EQ(line.m_pt1, CDblPoint(-3000, 1900));
    EXPECT_EQ(line.m_pt2, CDblPoint(3000, 1900));
    ASSERT_TRUE(instance.GetVerIntersectLine(line, 2200));
    EXPECT_EQ(line.m_pt1, CDblPoint(2200, 0));
    EXPECT_EQ(line.m_pt2, CDblPoint(2200, 2300));
}
