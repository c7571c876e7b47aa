#include "modelkeeper/component/curve/SectionInstInterpolation.h"

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Circle.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Ellipse.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Rect.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Ring.h"
#include "modelkeeper/section/foldedplate/CVND_SubSection_FoldedPlate.h"
#include "platform/hostlink/HostLink.h"
#include "support/CapturingSink.h"
#include "support/sections/FoldedPlateFixture.h"
#include "support/sections/SectionInstFixture.h"

namespace {

using section_inst_fixture::PolygonPart;
using section_inst_fixture::RectPart;
using Values = std::vector<double>;

// ---- Sub-sections whose every fitted value is linear in one size s ----

std::unique_ptr<CVND_SubSection> Rect(double s) {
    return RectPart("R", s, -s, 2 * s, 3 * s, 1);
}

std::unique_ptr<CVND_SubSection> Circle(double s) {
    auto circle = std::make_unique<CVND_SubSection_Circle>();
    circle->m_bMainSection = 1;
    circle->m_Center.m_X.SetValue(s);
    circle->m_Center.m_Y.SetValue(-s);
    circle->m_r.SetValue(s);
    return circle;
}

std::unique_ptr<CVND_SubSection> Ring(double s) {
    auto ring = std::make_unique<CVND_SubSection_Ring>();
    ring->m_bMainSection = 1;
    ring->m_Center.m_X.SetValue(s);
    ring->m_Center.m_Y.SetValue(-s);
    ring->m_r.SetValue(s);
    ring->m_t.SetValue(s / 10);
    return ring;
}

std::unique_ptr<CVND_SubSection> Ellipse(double s) {
    auto ellipse = std::make_unique<CVND_SubSection_Ellipse>();
    ellipse->m_bMainSection = 1;
    ellipse->m_Center.m_X.SetValue(s);
    ellipse->m_Center.m_Y.SetValue(-s);
    ellipse->m_a.SetValue(s);
    ellipse->m_b.SetValue(2 * s);
    return ellipse;
}

std::unique_ptr<CVND_SubSection> Square(double s) {
    auto square = PolygonPart("C", {{0, 0}, {s, 0}, {s, s}, {0, s}});
    square->m_bMainSection = 1;
    return square;
}

CVND_MasterPlate RibbedPlate(const char* name, double s) {
    CVND_MasterPlate plate = folded_plate_fixture::Plate(name, folded_plate_fixture::kTop, s / 10, {{0, 0}, {s, 0}});
    folded_plate_fixture::AddRibs(plate, "板肋", s / 5, 3, s / 4, 0);
    plate.m_vecRibLay.resize(1);
    plate.m_vecRibLay[0].m_Position.SetValue(s / 2);
    return plate;
}

std::unique_ptr<CVND_SubSection_FoldedPlate> Folded(double s, const char* secondName = "底板") {
    auto folded = std::make_unique<CVND_SubSection_FoldedPlate>();
    folded->m_bMainSection = 1;
    folded->m_vecMasterPlate = {RibbedPlate("顶板", s), RibbedPlate(secondName, 2 * s)};
    return folded;
}

Values Probe(const CVND_SubSection& part) {
    if (const auto* rect = dynamic_cast<const CVND_SubSection_Rect*>(&part))
        return {rect->m_Center.m_X.GetValue(), rect->m_Center.m_Y.GetValue(), rect->m_l.GetValue(),
                rect->m_h.GetValue()};
    if (const auto* circle = dynamic_cast<const CVND_SubSection_Circle*>(&part))
        return {circle->m_Center.m_X.GetValue(), circle->m_Center.m_Y.GetValue(), circle->m_r.GetValue()};
    if (const auto* ring = dynamic_cast<const CVND_SubSection_Ring*>(&part))
        return {ring->m_Center.m_X.GetValue(), ring->m_Center.m_Y.GetValue(), ring->m_r.GetValue(),
                ring->m_t.GetValue()};
    if (const auto* ellipse = dynamic_cast<const CVND_SubSection_Ellipse*>(&part))
        return {ellipse->m_Center.m_X.GetValue(), ellipse->m_Center.m_Y.GetValue(), ellipse->m_a.GetValue(),
                ellipse->m_b.GetValue()};
    if (const auto* coord = dynamic_cast<const CVND_SubSection_Coord*>(&part)) {
        Values values;
        for (const CVND_SectionCoor& point : coord->m_CoorList) {
            values.push_back(point.m_X.GetValue());
            values.push_back(point.m_Y.GetValue());
        }
        return values;
    }
    Values values;
    for (const CVND_MasterPlate& plate : dynamic_cast<const CVND_SubSection_FoldedPlate&>(part).m_vecMasterPlate) {
        values.push_back(plate.m_Thickness.GetValue());
        for (const CVND_SectionCoor& point : plate.m_vecCoor) values.push_back(point.m_X.GetValue());
        values.push_back(plate.m_vecRibLayGroup[0].m_Start.GetValue());
        values.push_back(plate.m_vecRibLayGroup[0].m_vecItem[0].m_Spacing.GetValue());
        values.push_back(plate.m_vecRibLay[0].m_Position.GetValue());
    }
    return values;
}

std::unique_ptr<CVND_SectionInst> Instance(const char* name, std::unique_ptr<CVND_SubSection> part) {
    auto instance = std::make_unique<CVND_SectionInst>();
    instance->m_Basic.SetName(name);
    if (part) instance->AddSubSection(std::move(part));
    return instance;
}

enum class Mode { kLinear, kSpline };

// A and B at 0 and 1000 mm.
std::unique_ptr<CVND_SectionInst> Fit(Mode mode, CVND_SectionInst& a, CVND_SectionInst& b, double x) {
    if (mode == Mode::kLinear) return InterpolateSectionInstLinear(0, &a, 1000, &b, x, "");
    return InterpolateSectionInstSpline({{0, &a}, {1000, &b}}, x, "");
}

TEST(SectionInstInterpolation, EveryKindIsFittedInBothModes) {
    struct Row {
        const char* kind;
        std::function<std::unique_ptr<CVND_SubSection>(double)> make;
    };
    const std::vector<Row> rows = {
        {"rectangle", Rect},
        {"circle", Circle},
        {"ring", Ring},
        {"ellipse", Ellipse},
        {"coordinate", Square},
        {"folded plate", [](double s) { return std::unique_ptr<CVND_SubSection>(Folded(s)); }},
    };
    for (const Row& row : rows) {
        for (Mode mode : {Mode::kLinear, Mode::kSpline}) {
            CapturingSink sink;
            auto a = Instance("S", row.make(100));
            auto b = Instance("S", row.make(200));
            const auto fitted = Fit(mode, *a, *b, 250);
            const char* modeName = mode == Mode::kLinear ? "linear" : "spline";
            ASSERT_NE(fitted, nullptr) << row.kind << " " << modeName;
            ASSERT_EQ(fitted->GetSubSectionCount(), 1) << row.kind << " " << modeName;
            const Values got = Probe(*fitted->GetSubSection(0));
            const Values want = Probe(*row.make(125));
            ASSERT_EQ(got.size(), want.size()) << row.kind;
            for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-6) << row.kind << " " << modeName;
            EXPECT_EQ(fitted->GetSubSection(0)->GetSectionInst(), fitted.get());
            EXPECT_TRUE(sink.Messages().empty()) << row.kind << " " << modeName;
        }
    }
}

TEST(SectionInstInterpolation, CoordinatePointsPairByTheirPolygonsOrderAndKeepTheirCornerRadii) {
    auto a = Instance("S", Square(100));
    auto* first = dynamic_cast<CVND_SubSection_Coord*>(a->GetSubSection(0));
    first->m_CoorList[1].m_R = 10;
    first->m_CoorList[2].m_R = 6;
    // The same square, twice as big, stored from its top left corner on:
    // its polygon visits (0,0), (200,0), (200,200), (0,200).
    auto b = Instance("S", PolygonPart("C", {{0, 200}, {0, 0}, {200, 0}, {200, 200}}));
    auto* second = dynamic_cast<CVND_SubSection_Coord*>(b->GetSubSection(0));
    dynamic_cast<CVND_SectionPolygon&>(*second->m_EdgeList[0]).m_nPointList = {2, 3, 4, 1};
    second->m_CoorList[2].m_R = 20;  // (200, 0), the partner of the first's second point

    const auto fitted = InterpolateSectionInstLinear(0, a.get(), 1000, b.get(), 500, "");
    ASSERT_EQ(fitted->GetSubSectionCount(), 1);
    const auto& coord = dynamic_cast<const CVND_SubSection_Coord&>(*fitted->GetSubSection(0));
    EXPECT_EQ(Probe(coord), (Values{0, 0, 150, 0, 150, 150, 0, 150}));
    EXPECT_EQ(coord.m_CoorList[1].m_strName, "2");
    EXPECT_DOUBLE_EQ(coord.m_CoorList[1].m_R, 15) << "both rounded: fitted";
    EXPECT_DOUBLE_EQ(coord.m_CoorList[2].m_R, 6) << "only the first rounded: the first's";

    const auto spline = InterpolateSectionInstSpline({{0, a.get()}, {1000, a.get()}}, 500, "");
    const auto& splineCoord = dynamic_cast<const CVND_SubSection_Coord&>(*spline->GetSubSection(0));
    EXPECT_DOUBLE_EQ(splineCoord.m_CoorList[1].m_R, 10);
}

TEST(SectionInstInterpolation, TheSplineRunsSmoothlyThroughEveryEntry) {
    auto first = Instance("S", RectPart("R", 0, 0, 100, 200, 1));
    auto middle = Instance("S", RectPart("R", 0, 0, 500, 200, 1));
    auto last = Instance("S", RectPart("R", 0, 0, 300, 200, 1));
    const std::vector<SectionInstAtPos> entries = {{0, first.get()}, {4000, middle.get()}, {10000, last.get()}};
    const auto width = [&entries](double x) {
        return dynamic_cast<const CVND_SubSection_Rect&>(*InterpolateSectionInstSpline(entries, x, "")->GetSubSection(0))
            .m_l.GetValue();
    };
    EXPECT_NEAR(width(4000), 500, 1e-6);
    // The natural cubic spline through the three points gives 340 and 490;
    // straight lines would give 300 and 400.
    EXPECT_NEAR(width(2000), 340, 3);
    EXPECT_NEAR(width(7000), 490, 3);
    EXPECT_NEAR(width(12000), 300, 1e-6) << "beyond the last entry its value holds";
}

TEST(SectionInstInterpolation, OutsideTheTwoPositionsTheNearerOneHolds) {
    auto a = Instance("S", Rect(100));
    auto b = Instance("S", Rect(200));
    EXPECT_EQ(Probe(*InterpolateSectionInstLinear(0, a.get(), 1000, b.get(), -500, "")->GetSubSection(0)),
              Probe(*Rect(100)));
    EXPECT_EQ(Probe(*InterpolateSectionInstLinear(0, a.get(), 1000, b.get(), 1500, "")->GetSubSection(0)),
              Probe(*Rect(200)));
}

TEST(SectionInstInterpolation, SectionsThatCannotBeFittedAreReported) {
    CapturingSink sink;
    auto rect = Instance("甲", Rect(100));
    auto circle = Instance("乙", Circle(100));
    auto empty = Instance("丙", nullptr);

    EXPECT_EQ(InterpolateSectionInstLinear(0, rect.get(), 1000, empty.get(), 500, ""), nullptr);
    EXPECT_EQ(InterpolateSectionInstLinear(0, nullptr, 1000, rect.get(), 500, ""), nullptr);
    EXPECT_EQ(sink.Texts(hostlink::kMessageError),
              (std::vector<CString>{"截面\"甲\"和截面\"丙\"的子截面个数不同，不能线性插值。"}));

    sink.Clear();
    const auto fitted = InterpolateSectionInstLinear(0, rect.get(), 1000, circle.get(), 500, "");
    ASSERT_NE(fitted, nullptr);
    EXPECT_EQ(fitted->GetSubSectionCount(), 0);
    EXPECT_EQ(sink.Texts(hostlink::kMessageError),
              (std::vector<CString>{"截面[甲]和[乙]无法进行直线插值拟合, 请检查构件节点的截面。"}));

    // The spline mode stays silent.
    sink.Clear();
    EXPECT_EQ(InterpolateSectionInstSpline({}, 0, ""), nullptr);
    EXPECT_EQ(InterpolateSectionInstSpline({{0, empty.get()}}, 0, ""), nullptr);
    EXPECT_EQ(InterpolateSectionInstSpline({{0, rect.get()}, {1, nullptr}}, 0, ""), nullptr);
    EXPECT_EQ(InterpolateSectionInstSpline({{0, rect.get()}, {1, empty.get()}}, 0, ""), nullptr);
    const auto mixed = InterpolateSectionInstSpline({{0, rect.get()}, {1, circle.get()}}, 0, "");
    ASSERT_NE(mixed, nullptr);
    EXPECT_EQ(mixed->GetSubSectionCount(), 0);
    EXPECT_TRUE(sink.Messages().empty());
}

TEST(SectionInstInterpolation, CoordinatesOfDifferentPointCountsAreNotFitted) {
    auto triangle = PolygonPart("C", {{0, 0}, {100, 0}, {0, 100}});
    auto square = Square(100);
    SubSectionList output;
    EXPECT_EQ(InterpolateCoordLinear(0, triangle.get(), 1000, square.get(), output, 500), 0);
    EXPECT_EQ(InterpolateCoordLinear(0, triangle.get(), 1000, Rect(1).get(), output, 500), -1);
    EXPECT_EQ(InterpolateCoordSpline({triangle.get(), square.get()}, {0, 1000}, output, 500), -1);
    EXPECT_TRUE(output.empty());
}

TEST(SectionInstInterpolation, AFoldedPlateWhosePlateNamesDifferKeepsThosePlatesAndReportsEach) {
    CapturingSink sink;
    auto a = Instance("甲", Folded(100));
    auto b = Instance("乙", Folded(200, "斜底板"));
    auto* partA = a->GetSubSection(0);
    partA->m_StressPointList.resize(1);
    partA->m_StressPointList[0].m_strName = "P1";
    partA->m_StressPointList[0].m_X.SetValue(5.0);
    b->GetSubSection(0)->m_StressPointList = partA->m_StressPointList;
    b->GetSubSection(0)->m_StressPointList[0].m_X.SetValue(15.0);

    const auto fitted = InterpolateSectionInstLinear(0, a.get(), 1000, b.get(), 250, "");
    ASSERT_EQ(fitted->GetSubSectionCount(), 1);
    const auto& plates = dynamic_cast<const CVND_SubSection_FoldedPlate&>(*fitted->GetSubSection(0)).m_vecMasterPlate;
    EXPECT_DOUBLE_EQ(plates[0].m_Thickness.GetValue(), 12.5) << "the plate of the same name is fitted";
    EXPECT_DOUBLE_EQ(plates[1].m_Thickness.GetValue(), 20) << "the renamed plate stays the first's";
    EXPECT_EQ(plates[1].m_strName, "底板");
    EXPECT_EQ(sink.Texts(hostlink::kMessageDataError),
              (std::vector<CString>{"截面[甲]和截面[乙]对应位置的板件名称不同, 无法进行插值, 请修改板件名称"}));
    EXPECT_DOUBLE_EQ(fitted->GetSubSection(0)->m_StressPointList[0].m_X.GetValue(), 5)
        << "a differing name leaves the first's stress points";
}

TEST(SectionInstInterpolation, StressPointsFollowByNameAndKeepTheBoxCentreTexts) {
    CapturingSink sink;
    CVND_Section templateA;
    CVND_Section templateB;
    templateA.m_vecStressPoint.resize(1);
    templateA.m_vecStressPoint[0].m_strName = "上缘";
    templateB.m_vecStressPoint = templateA.m_vecStressPoint;

    const auto point = [](const char* name, const char* x, double y) {
        CVND_SectionStressPoint stress;
        stress.m_strName = name;
        stress.m_X.SetValue(CString(x));
        stress.m_Y.SetValue(y);
        return stress;
    };
    auto a = Instance("甲", Rect(100));
    a->SetSection(&templateA);
    a->GetSubSection(0)->m_StressPointList = {point("P1", "scx", 100), point("P2", "scx", 0)};
    a->GetSubSection(0)->m_vecConsPoint.resize(1);
    a->GetSubSection(0)->m_vecConsPoint[0].m_strName = "J1";
    a->GetSubSection(0)->m_vecConsPoint[0].m_Pos.SetValue(10.0);
    auto b = Instance("乙", Rect(200));
    b->SetSection(&templateB);
    b->GetSubSection(0)->m_StressPointList = {point("P1", "40", 300)};
    b->GetSubSection(0)->m_vecConsPoint = a->GetSubSection(0)->m_vecConsPoint;
    b->GetSubSection(0)->m_vecConsPoint[0].m_Pos.SetValue(30.0);

    const auto fitted = InterpolateSectionInstLinear(0, a.get(), 1000, b.get(), 500, "");
    const CVND_SubSection& part = *fitted->GetSubSection(0);
    ASSERT_EQ(part.m_StressPointList.size(), 1u) << "P2 has no namesake";
    EXPECT_EQ(part.m_StressPointList[0].m_X.m_strValue, "scx");
    EXPECT_DOUBLE_EQ(part.m_StressPointList[0].m_Y.GetValue(), 200);
    ASSERT_EQ(part.m_vecConsPoint.size(), 1u);
    EXPECT_DOUBLE_EQ(part.m_vecConsPoint[0].m_Pos.GetValue(), 20);
    EXPECT_TRUE(sink.Messages().empty());

    templateB.m_vecStressPoint[0].m_strName = "下缘";
    InterpolateSectionInstLinear(0, a.get(), 1000, b.get(), 500, "");
    EXPECT_EQ(sink.Texts(hostlink::kMessageWarning),
              (std::vector<CString>{"截面[甲]和[乙]的应力点无法进行插值, 请检查截面应力点。"}));
}

CVND_SectionSeat Seat(const char* name, double x) {
    CVND_SectionSeat seat;
    seat.m_Name = name;
    seat.m_X.SetValue(x);
    seat.m_Y.SetValue(0.0);
    return seat;
}

TEST(SectionInstInterpolation, SeatsPairByNameInTheLinearModeAndByIndexInTheSplineMode) {
    auto a = Instance("S", Rect(100));
    auto b = Instance("S", Rect(200));
    a->m_vecSeat = {Seat("左", 0), Seat("右", 100)};
    b->m_vecSeat = {Seat("右", 300), Seat("中", 1000)};

    const auto linear = InterpolateSectionInstLinear(0, a.get(), 1000, b.get(), 500, "");
    ASSERT_EQ(linear->m_vecSeat.size(), 1u);
    EXPECT_EQ(linear->m_vecSeat[0].m_Name, "右");
    EXPECT_DOUBLE_EQ(linear->m_vecSeat[0].m_X.GetValue(), 200);

    const auto spline = InterpolateSectionInstSpline({{0, a.get()}, {1000, b.get()}}, 500, "");
    ASSERT_EQ(spline->m_vecSeat.size(), 2u);
    EXPECT_EQ(spline->m_vecSeat[0].m_Name, "左");
    EXPECT_DOUBLE_EQ(spline->m_vecSeat[0].m_X.GetValue(), 150);
    EXPECT_DOUBLE_EQ(spline->m_vecSeat[1].m_X.GetValue(), 550);

    // One seat more in one instance: the first's seats as they are.
    b->m_vecSeat.push_back(Seat("外", 0));
    const auto uneven = InterpolateSectionInstSpline({{0, a.get()}, {1000, b.get()}}, 500, "");
    ASSERT_EQ(uneven->m_vecSeat.size(), 2u);
    EXPECT_DOUBLE_EQ(uneven->m_vecSeat[1].m_X.GetValue(), 100);
}

TEST(SectionInstInterpolation, EffectiveWidthsReconcileHowEachSideGivesItsBottom) {
    CVND_SectionValidWidth line;
    line.m_nBotType = 2;
    line.m_TopPos.SetValue(100.0);
    line.m_BotPos.SetValue(120.0);
    line.m_BotPosRight.SetValue(140.0);
    line.m_TopFBWidth.SetValue(10.0);
    line.m_BotFBWidth.SetValue(30.0);
    line.m_WebLeftTop.SetValue(CString("按规范计算"));
    auto a = Instance("S", Rect(100));
    auto b = Instance("S", Rect(200));
    a->m_vecValidWidth = {line};
    a->m_vecValidWidth[0].m_nBotRightType = 2;  // its own bottom
    line.m_TopPos.SetValue(300.0);
    line.m_nBotRightType = 1;  // the bottom follows the top
    line.m_bBotFBWidthSame = 1;
    line.m_TopFBWidth.SetValue(50.0);
    line.m_WebLeftTop.SetValue(40.0);
    b->m_vecValidWidth = {line, line};

    const auto fitted = InterpolateSectionInstLinear(0, a.get(), 1000, b.get(), 500, "");
    ASSERT_EQ(fitted->m_vecValidWidth.size(), 1u) << "lines beyond the first's count are dropped";
    const CVND_SectionValidWidth& fit = fitted->m_vecValidWidth[0];
    EXPECT_DOUBLE_EQ(fit.m_TopPos.GetValue(), 200);
    EXPECT_DOUBLE_EQ(fit.m_BotPos.GetValue(), 210) << "between 120 and the top 300 that B's bottom follows";
    EXPECT_EQ(fit.m_nBotRightType, 2);
    EXPECT_DOUBLE_EQ(fit.m_BotPosRight.GetValue(), 220) << "between 140 and B's top";
    EXPECT_DOUBLE_EQ(fit.m_BotFBWidth.GetValue(), 40) << "between 30 and B's web width 50";
    EXPECT_EQ(fit.m_bBotFBWidthSame, 0);
    EXPECT_EQ(fit.m_WebLeftTop.m_strValue, "按规范计算");

    // The design code's width survives the spline mode too.
    const auto spline = InterpolateSectionInstSpline({{0, a.get()}, {1000, b.get()}}, 500, "");
    ASSERT_EQ(spline->m_vecValidWidth.size(), 1u) << "the counts differ: the first's lines";
    const auto single = InterpolateSectionInstSpline({{0, a.get()}}, 500, "");
    EXPECT_EQ(single->m_vecValidWidth[0].m_WebLeftTop.m_strValue, "按规范计算");
}

TEST(SectionInstInterpolation, ASingleSplineEntryGivesACopyInNumbersWithTheFirstsData) {
    CVND_Section section;
    CVND_SectionInst source;
    section_inst_fixture::FillInstance(source);
    source.SetSection(&section);
    source.m_Basic.m_X.SetValue(CString("12.5"));
    source.set_midas_param_flag(1);

    const auto copy = InterpolateSectionInstSpline({{3000, &source}}, 5000, "5m");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->positon(), "5m");
    EXPECT_EQ(copy->GetSection(), &section);
    EXPECT_TRUE(copy->m_Basic.m_X.IsNumber());
    EXPECT_DOUBLE_EQ(copy->m_Basic.m_X.GetValue(), 12.5);
    EXPECT_EQ(copy->m_Basic.GetName(), "组合梁");
    ASSERT_EQ(copy->GetSubSectionCount(), 2);
    EXPECT_TRUE(copy->GetSubSection(0)->IsEqual(*source.GetSubSection(0)));
    EXPECT_EQ(copy->m_vecSeat.size(), 1u);
    EXPECT_EQ(copy->m_vecRib.size(), 2u);
    EXPECT_NE(copy->m_vecRib[0].get(), source.m_vecRib[0].get()) << "ribs are cloned";
    EXPECT_EQ(copy->m_vecSubSectionInstall.size(), 2u);
    EXPECT_EQ(copy->m_vecIsotherm.size(), 1u);
    EXPECT_TRUE(copy->m_bCorrugatedWebSection);
    EXPECT_EQ(copy->midas_param_flag(), 1);
    EXPECT_DOUBLE_EQ(copy->midas_z3(), 7);
}

TEST(SectionInstInterpolation, TheLinearModeTakesTheExportParametersFromTheFirstOnlyWhenItsFlagIsSet) {
    auto a = Instance("S", Rect(100));
    auto b = Instance("S", Rect(200));
    a->set_midas_params(1, 1, 1, 1, 1, 1, 1);
    b->set_midas_param_flag(0);
    b->set_midas_params(2, 2, 2, 2, 2, 2, 2);
    EXPECT_DOUBLE_EQ(InterpolateSectionInstLinear(0, a.get(), 1000, b.get(), 500, "")->midas_t1(), 2);
    a->set_midas_param_flag(1);
    EXPECT_DOUBLE_EQ(InterpolateSectionInstLinear(0, a.get(), 1000, b.get(), 500, "")->midas_t1(), 1);
}

TEST(SectionInstInterpolation, ASplinePlateWithAnotherOutlineKeepsTheFirstsPoints) {
    auto a = Instance("S", Folded(100));
    auto b = Instance("S", Folded(200));
    auto& plates = dynamic_cast<CVND_SubSection_FoldedPlate&>(*b->GetSubSection(0)).m_vecMasterPlate;
    plates[0].m_vecCoor.emplace_back("顶板3", 400.0, 0.0, 0.0);
    plates[0].m_vecRibLayGroup[0].m_vecItem.resize(2);

    const auto fitted = InterpolateSectionInstSpline({{0, a.get()}, {1000, b.get()}}, 500, "");
    const auto& plate = dynamic_cast<const CVND_SubSection_FoldedPlate&>(*fitted->GetSubSection(0)).m_vecMasterPlate[0];
    ASSERT_EQ(plate.m_vecCoor.size(), 2u);
    EXPECT_DOUBLE_EQ(plate.m_vecCoor[1].m_X.GetValue(), 100) << "not drawn to the origin";
    EXPECT_DOUBLE_EQ(plate.m_Thickness.GetValue(), 15);
    EXPECT_DOUBLE_EQ(plate.m_vecRibLayGroup[0].m_Start.GetValue(), 30);
    EXPECT_DOUBLE_EQ(plate.m_vecRibLayGroup[0].m_vecItem[0].m_Spacing.GetValue(), 25) << "the first's item";
}

TEST(SectionInstInterpolation, AValueIsReadOffTheStraightLineBetweenItsEnds) {
    struct Case {
        const char* what;
        double x1, y1, x2, y2, x;
        double expected;
    };
    // Positions in millimetres; the line's ends hold outside them.
    const Case cases[] = {
        {"a quarter of the way", 0, 100, 1000, 200, 250, 125},
        {"falling", 2000, 300, 6000, 100, 5000, 150},
        {"at the start", 0, 100, 1000, 200, 0, 100},
        {"at the end", 0, 100, 1000, 200, 1000, 200},
        {"before the start", 0, 100, 1000, 200, -500, 100},
        {"past the end", 0, 100, 1000, 200, 2000, 200},
        {"both ends at one place", 500, 100, 500, 200, 500, 150},
    };
    for (const Case& row : cases) {
        SectionCoorValue fitted;
        InterpolateCoorValue(fitted, row.x1, SectionCoorValue(row.y1), row.x2, SectionCoorValue(row.y2), row.x);
        EXPECT_DOUBLE_EQ(fitted.GetValue(), row.expected) << row.what;
        SectionCoorValue point;
        InterpolatePointCoorValue(point, row.x1, SectionCoorValue(row.y1), row.x2, SectionCoorValue(row.y2), row.x);
        EXPECT_DOUBLE_EQ(point.GetValue(), row.expected) << row.what;
    }
    SectionCoorValue byCode;
    InterpolateCoorValue(byCode, 0, SectionCoorValue(CString("按规范计算")), 1000, SectionCoorValue(5.0), 500);
    EXPECT_EQ(byCode.m_strValue, "按规范计算");
}

}  // namespace
