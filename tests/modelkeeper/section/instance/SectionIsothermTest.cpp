// The temperatures of a section instance: isotherm positions and profiles,
// the equality of isotherm lists, and the positions of the design code's
// gradient patterns.
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "modelkeeper/LoadCaseListTestSupport.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "support/CapturingSink.h"
#include "support/CodeLibraryScope.h"
#include "support/models/ComponentInstance.h"

namespace {

using Profile = CVND_SectionInst::TemperatureProfile;
using Ranges = std::vector<std::pair<double, double>>;

CVND_SectionIsotherm Isotherm(const char* name, const char* heatName, double heat, const char* coolName, double cool,
                              std::vector<CDblPoint> points) {
    CVND_SectionIsotherm isotherm;
    isotherm.m_strName = name;
    isotherm.m_strHeatName = heatName;
    isotherm.m_dHeatTemp = heat;
    isotherm.m_strCoolName = coolName;
    isotherm.m_dCoolTemp = cool;
    for (const CDblPoint& point : points) isotherm.m_vecPoint.push_back(point);
    return isotherm;
}

// A line of isotherm points along x at the height, matched by the case
// "升温".
CVND_SectionIsotherm Level(double y, double temperature, double from = 0, double to = 4000) {
    return Isotherm("等温线", "升温", temperature, "降温", -temperature, {{from, y}, {to, y}});
}

CVND_SectionIsotherm Upright(double x, double temperature) {
    return Isotherm("等温线", "升温", temperature, "降温", -temperature, {{x, -500}, {x, 500}});
}

TEST(SectionIsotherms, SamplesBetweenPiecesAboveAndBelowInterpolate) {
    CVND_SectionInst instance;
    instance.m_vecIsotherm = {Level(100, 10), Level(-300, 20)};
    std::vector<Profile> profiles;
    instance.GetIsothermHor("升温", 0, {{0, 4000}, {1000, 1300}, {5000, 6000}}, profiles);
    ASSERT_EQ(profiles.size(), 2u);  // the last range reaches no isotherm
    Profile expected;
    for (int k = 0; k <= 8; ++k) expected[500.0 * k] = 12.5;  // 10 + (20 - 10) x 100 / 400
    EXPECT_EQ(profiles[0], expected);
    EXPECT_EQ(profiles[1], (Profile{{1000, 12.5}, {1300, 12.5}}));  // 300 mm: both ends only

    // The second case name takes the second temperature; on one side only
    // the nearest piece counts.
    instance.GetIsothermHor("降温", 200, {{0, 300}}, profiles);
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(profiles[0], (Profile{{0, -10}, {300, -10}}));
    instance.GetIsothermHor("未知", 0, {{0, 4000}}, profiles);
    EXPECT_TRUE(profiles.empty());
}

TEST(SectionIsotherms, APointRangeTakesTheLeftmostCrossing) {
    CVND_SectionInst instance;
    instance.m_vecIsotherm = {Upright(1000.2, 30), Upright(1000, 15)};
    std::vector<Profile> profiles;
    instance.GetIsothermHor("升温", 0, {{1000, 1000}}, profiles);
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(profiles[0], (Profile{{999.5, 15}, {1000, 15}, {1000.2, 30}, {1000.5, 15}}));
}

TEST(SectionIsotherms, EqualTemperaturesStayApartAcrossHorizontalLinesOnly) {
    CVND_SectionInst instance;
    instance.m_vecIsotherm = {Upright(100, 15), Upright(300, 15)};
    std::vector<Profile> profiles;
    instance.GetIsothermHor("升温", 0, {{0, 400}}, profiles);
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(profiles[0].count(100), 1u);
    EXPECT_EQ(profiles[0].count(300), 1u);

    instance.m_vecIsotherm = {Level(100, 15, -50, 50), Level(300, 15, -50, 50)};
    instance.GetIsothermVer("升温", 0, {{0, 400}}, profiles);
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(profiles[0].count(100), 0u);  // the later isotherm replaced the first
    EXPECT_EQ(profiles[0].count(300), 1u);
    EXPECT_DOUBLE_EQ(profiles[0].at(0), 15);
}

TEST(SectionIsotherms, CoordinatesAreDistinctAndExportsAddThirdPoints) {
    CVND_SectionInst instance;
    instance.m_vecIsotherm = {Isotherm("a", "升温", 1, "降温", 2, {{0, 5}, {300, 6}}),
                              Isotherm("b", "其他", 1, "升温", 2, {{300.0000001, 7}, {600, 5}}),
                              Isotherm("c", "其他", 1, "降温", 2, {{900, 9}})};
    std::vector<double> values;
    instance.GetIsothermYs("升温", values);
    EXPECT_EQ(values, (std::vector<double>{0, 300, 600}));
    instance.GetIsothermZs("升温", values);
    EXPECT_EQ(values, (std::vector<double>{5, 6, 7}));
    CVNM_SynModel::set_export_midas_model(true);
    instance.GetIsothermYs("升温", values);
    CVNM_SynModel::set_export_midas_model(false);
    ASSERT_EQ(values.size(), 7u);
    for (size_t i = 0; i < values.size(); ++i) EXPECT_NEAR(values[i], 100.0 * i, 1e-9);
}

TEST(SectionIsotherms, EqualityNeedsTheSameIsothermsInTheSameOrder) {
    CVND_SectionInst first, second;
    first.m_vecIsotherm = {Level(0, 10), Level(100, 20)};
    second.m_vecIsotherm = {Level(0, 10), Level(100, 20)};
    EXPECT_TRUE(first.IsIsothermEqual(second));
    second.m_vecIsotherm = {Level(100, 20), Level(0, 10)};
    EXPECT_FALSE(first.IsIsothermEqual(second));
    second.m_vecIsotherm.pop_back();
    EXPECT_FALSE(first.IsIsothermEqual(second));
}

// A code whose own gradient pattern lies at the depths 0, 100, half the
// section's extent and the thickness t of the settings.
const char* const kGradientCode =
    "[规范]\nName=梯度规范\n"
    "[温度梯度]\nName,Arguments,Positions,Temperatures,Clause\n"
    "甲,H;t,0;100;H/2;t,20;5;0;0,测试\n"
    "乙,H,0,1,测试\n";

class GradientPositionsTest : public ::testing::Test {
protected:
    GradientPositionsTest() {
        m_fixture.model.m_SynModelGeneral.m_General.m_strCurCode = "梯度规范";
        auto part = std::make_unique<CVND_SubSection_Coord>();
        CVND_SectionInst::FillCoordSubSection(
            *part, {CVnPolygon2D({{0, 0}, {200, 0}, {200, 120}, {0, 120}, {0, 0}}, true)}, false);
        instance.AddSubSection(std::move(part));
        instance.m_Basic.m_vecParam = {CVND_SectPosVariable("t", 80)};
        instance.SetModel(&m_fixture.model);
        instance.SetComponent(m_fixture.component);
    }

    CapturingSink sink;
    CodeLibraryScope library{kGradientCode};
    ComponentModel m_fixture;
    CVND_SectionInst instance;
};

TEST_F(GradientPositionsTest, PatternsOfTheComponentsLoadsGiveTheirPositions) {
    CVNM_SynModel& model = m_fixture.model;
    model.m_Operation.GetVNDOperStage().m_vecGradientTemperature = {Gradient("竖", "墩", 0, "甲"),
                                                                     Gradient("别处", "梁", 0, "乙")};
    AddConsStage(model, "一期").m_vecGradientTemperature = {Gradient("竖2", "墩", 0, "甲"),
                                                             Gradient("等温", "墩", 0, "乙", true),
                                                             Gradient("无", "墩", 0, "没有的模式")};
    std::vector<double> values{99};
    instance.GetTemperatureZs(values);
    // Depths 0, 100, 60 and 80 below the top at 120.
    EXPECT_EQ(values, (std::vector<double>{20, 40, 60, 120}));
    instance.GetTemperatureYs(values);
    // Widths 0, 100, 100 and 80 from the left edge at 0, as the positions
    // are converted.
    EXPECT_EQ(values, (std::vector<double>{-100, -80, 0}));
}

TEST_F(GradientPositionsTest, NoComponentModelOrCodeGivesNoPositions) {
    m_fixture.model.m_Operation.GetVNDOperStage().m_vecGradientTemperature = {Gradient("竖", "墩", 0, "甲")};
    std::vector<double> values{99};
    CVND_SectionInst bare;
    bare.GetTemperatureZs(values);
    EXPECT_TRUE(values.empty());
    m_fixture.model.m_SynModelGeneral.m_General.m_strCurCode = "没有的规范";
    values = {99};
    instance.GetTemperatureZs(values);
    EXPECT_TRUE(values.empty());
}

}  // namespace
