#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modelkeeper/section/kinds/CVND_SubSection_Circle.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Ellipse.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Rect.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Ring.h"
#include "modelkeeper/section/kinds/CVND_SubSection_SteelPlate.h"
#include "support/CapturingSink.h"

namespace {

// Name, then x and y as numbers or the centroid formulas.
struct Expected {
    const char* name;
    std::string x, y;
    int flag;
};

std::string Text(const SectionCoorValue& value) {
    if (!value.IsNumber()) return value.m_strValue.GetString();
    CString text;
    text.Format("%g", value.GetValue());
    return text.GetString();
}

void ExpectPoints(const CVND_SubSection& subSection, const std::vector<Expected>& expected) {
    ASSERT_EQ(subSection.m_StressPointList.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const CVND_SectionStressPoint& point = subSection.m_StressPointList[i];
        EXPECT_EQ(point.m_strName, CString(expected[i].name)) << i;
        EXPECT_EQ(Text(point.m_X), expected[i].x) << expected[i].name;
        EXPECT_EQ(Text(point.m_Y), expected[i].y) << expected[i].name;
        EXPECT_EQ(point.m_nPointFlag, expected[i].flag) << expected[i].name;
        EXPECT_EQ(point.m_ApplySect, subSection.m_strName) << expected[i].name;
    }
    EXPECT_TRUE(subSection.is_auto_stresspoint());
}

void Prepare(CVND_SubSection& subSection, int count, VND_MatType type) {
    subSection.m_strName = "腹板";
    subSection.m_nAutoStressPoint = count;
    subSection.m_MatInfo.m_MatType = type;
}

std::unique_ptr<CVND_SubSection_Rect> Rect(double x0, double y0, double l, double h, int count, VND_MatType type) {
    auto rect = std::make_unique<CVND_SubSection_Rect>();
    rect->m_Center.m_X.SetValue(x0);
    rect->m_Center.m_Y.SetValue(y0);
    rect->m_l.SetValue(l);
    rect->m_h.SetValue(h);
    Prepare(*rect, count, type);
    return rect;
}

template <class Kind>
void Centre(Kind& kind, double x0, double y0) {
    kind.m_Center.m_X.SetValue(x0);
    kind.m_Center.m_Y.SetValue(y0);
}

}  // namespace

TEST(AutoStressPoints, PutsARowThroughAConcretePart) {
    auto rect = Rect(2, 0, 4, 2, 5, VND_MAT_CONCRETE);
    rect->AutoStressPoints();
    ExpectPoints(*rect, {{"应力点1", "2", "-1", 0},
                         {"应力点2", "2", "-0.5", 1},
                         {"应力点3", "scx", "scy", 1},
                         {"应力点4", "2", "0.5", 1},
                         {"应力点5", "2", "1", 0}});

    auto four = Rect(2, 0, 4, 3, 4, VND_MAT_MASONRY);
    four->AutoStressPoints();
    ExpectPoints(*four, {{"应力点1", "2", "-1.5", 0},
                         {"应力点2", "scx", "scy", 1},
                         {"应力点3", "2", "0.5", 1},
                         {"应力点4", "2", "1.5", 0}});

    auto one = Rect(2, 0, 4, 2, 1, VND_MAT_CONCRETE);
    one->AutoStressPoints();
    ExpectPoints(*one, {{"应力点1", "2", "0", 1}});

    auto many = Rect(2, 0, 4, 2, 250, VND_MAT_CONCRETE);
    many->AutoStressPoints();
    EXPECT_EQ(many->m_StressPointList.size(), 100u);
}

TEST(AutoStressPoints, LeavesASubSectionThatNeedsNone) {
    auto none = Rect(2, 0, 4, 2, 0, VND_MAT_CONCRETE);
    auto own = Rect(2, 0, 4, 2, 5, VND_MAT_CONCRETE);
    own->m_StressPointList.resize(1);
    auto web = Rect(2, 0, 4, 2, 5, VND_MAT_STEEL);
    web->m_nCorrugatedWebId = 3;
    for (CVND_SubSection* subSection : {static_cast<CVND_SubSection*>(none.get()), static_cast<CVND_SubSection*>(own.get()),
                                        static_cast<CVND_SubSection*>(web.get())}) {
        const std::size_t before = subSection->m_StressPointList.size();
        subSection->AutoStressPoints();
        EXPECT_EQ(subSection->m_StressPointList.size(), before);
        EXPECT_FALSE(subSection->is_auto_stresspoint());
    }
}

TEST(AutoStressPoints, MarksTheExtremesOfSteelRectanglesAndRoundShapes) {
    auto rect = Rect(0, 0, 0.4, 1.0, 1, VND_MAT_STEEL);
    rect->AutoStressPoints();
    ExpectPoints(*rect, {{"最上", "0", "0.5", 0},
                         {"最下", "0", "-0.5", 0},
                         {"左上", "-0.2", "0.5", 0},
                         {"右上", "0.2", "0.5", 0},
                         {"右下", "0.2", "-0.5", 0},
                         {"左下", "-0.2", "-0.5", 0},
                         {"中性轴", "scx", "scy", 0}});

    const std::vector<Expected> round = {{"最上", "0", "100", 0},   {"最下", "0", "-100", 0},
                                         {"左上", "-100", "0", 0},  {"右上", "100", "0", 0},
                                         {"右下", "100", "0", 0},   {"左下", "-100", "0", 0},
                                         {"中性轴", "scx", "scy", 0}};
    CVND_SubSection_Circle circle;
    Centre(circle, 0, 0);
    circle.m_r.SetValue(100);
    Prepare(circle, 1, VND_MAT_STEEL);
    circle.AutoStressPoints();
    ExpectPoints(circle, round);

    // On the tube's outer face, not inside its hole.
    CVND_SubSection_Ring ring;
    Centre(ring, 0, 0);
    ring.m_r.SetValue(100);
    ring.m_t.SetValue(10);
    Prepare(ring, 1, VND_MAT_STEEL);
    ring.AutoStressPoints();
    ExpectPoints(ring, round);

    // a along x, b along y.
    CVND_SubSection_Ellipse ellipse;
    Centre(ellipse, 0, 0);
    ellipse.m_a.SetValue(100);
    ellipse.m_b.SetValue(50);
    Prepare(ellipse, 1, VND_MAT_STEEL);
    ellipse.AutoStressPoints();
    ExpectPoints(ellipse, {{"最上", "0", "50", 0},
                           {"最下", "0", "-50", 0},
                           {"左上", "-100", "0", 0},
                           {"右上", "100", "0", 0},
                           {"右下", "100", "0", 0},
                           {"左下", "-100", "0", 0},
                           {"中性轴", "scx", "scy", 0}});
}

TEST(AutoStressPoints, MarksTheFacesOfASteelPlate) {
    const auto plate = [](double x2, double y2, double width) {
        auto made = std::make_unique<CVND_SubSection_SteelPlate>();
        made->m_EndPoint.m_X.SetValue(x2);
        made->m_EndPoint.m_Y.SetValue(y2);
        made->m_Width.SetValue(width);
        Prepare(*made, 1, VND_MAT_STEEL);
        return made;
    };
    auto flat = plate(1000, 0, 20);
    flat->AutoStressPoints();
    ExpectPoints(*flat, {{"最上", "500", "10", 0},
                         {"最下", "500", "-10", 0},
                         {"左上", "0", "10", 0},
                         {"右上", "1000", "10", 0},
                         {"右下", "1000", "-10", 0},
                         {"左下", "0", "-10", 0},
                         {"中性轴", "scx", "scy", 0}});
    // A rising plate: its top is the upper face's high end, its bottom the
    // lower face's low end.
    auto rising = plate(0, 1000, 20);
    rising->AutoStressPoints();
    ASSERT_EQ(rising->m_StressPointList.size(), 7u);
    EXPECT_DOUBLE_EQ(rising->m_StressPointList[0].m_Y.GetValue(), 1000);
    EXPECT_DOUBLE_EQ(rising->m_StressPointList[1].m_Y.GetValue(), 0);

    CapturingSink sink;
    auto invalid = plate(0, 0, 20);
    invalid->AutoStressPoints();
    ExpectPoints(*invalid, {{"中性轴", "scx", "scy", 0}});
}

TEST(AutoStressPoints, MarksTheExtremesOfASteelOutline) {
    CVND_SubSection_Coord shape;
    const std::vector<std::pair<double, double>> points = {
        {-0.3, 1}, {-0.3, 0.9}, {-0.05, 0.9}, {-0.05, 0.1}, {-0.2, 0.1}, {-0.2, 0},
        {0.2, 0},  {0.2, 0.1},  {0.05, 0.1},  {0.05, 0.9},  {0.3, 0.9},  {0.3, 1}, {0, 1}};
    std::vector<unsigned> loop;
    for (std::size_t i = 0; i < points.size(); ++i) {
        shape.AddCoor(static_cast<int>(i) + 1, points[i].first, points[i].second);
        loop.push_back(static_cast<unsigned>(i) + 1);
    }
    shape.AddArea(loop, true);
    Prepare(shape, 1, VND_MAT_STEEL);
    shape.AutoStressPoints();
    ExpectPoints(shape, {{"最上", "0", "1", 0},
                         {"最下", "0.2", "0", 0},
                         {"左上", "-0.3", "1", 0},
                         {"右上", "0.3", "1", 0},
                         {"右下", "0.2", "0", 0},
                         {"左下", "-0.2", "0", 0},
                         {"中性轴", "scx", "scy", 0}});
}
