#include "analysis/StageGradientTemperature.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "modelkeeper/loads/stageloads/GradientTempData.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "codes/rules/CGuiFanP0.h"
#include "codes/rules/CGuiFanPTIn.h"
#include "codes/rules/CQBGuiFanRuleTool.h"
#include "codes/rules/CVLGuiFanRule.h"
#include "support/models/ModelMaterials.h"
#include "support/sections/SectionInstFixture.h"

namespace {

using solver::GradientSectionPart;

constexpr double kAlpha = 1e-5;

// A solid rectangle of the width between the heights (mm).
GradientSectionPart GradientTestRectangle(double width, double bottom, double top, double modulusRatio = 1.0) {
    GradientSectionPart part;
    part.width = [=](double y) { return y >= bottom && y <= top ? width : 0.0; };
    part.levels = {bottom, top};
    part.modulusRatio = modulusRatio;
    part.alpha = kAlpha;
    return part;
}

// A three-point profile: 25 °C at the top, 6.7 °C 100 mm below, 0 at
// 300 mm.
const std::map<double, double> kPositive{{0, 25}, {100, 6.7}, {300, 0}};

// The design code's profile of the pattern for a section of that depth
// (mm), asked for as the gradient load asks.
std::map<double, double> HighwayProfile(const char* mode, double height) {
    std::map<double, double> profile;
    const CGuiFanP0* code = GetVLGuiFanRule()->GetGuiFan("2018公路规范");
    EXPECT_NE(code, nullptr);
    if (!code) return profile;
    const CQBGuiFanRuleTool tool(code);
    CGuiFanPTIn input(CQBGuiFanRuleTool::kGradientPattern, mode);
    input.AddVar("H", height, CString());
    EXPECT_TRUE(tool.GetPTVal(input, profile, nullptr)) << mode;
    return profile;
}

TEST(GradientFreeStrain, ARectangleUnderTheCodesProfileTakesItsHandStrainAndCurvature) {
    // 1000 × 2000 mm, depth p from the top. ∫T dp = (25 + 6.7)/2·100 +
    // 6.7/2·200 = 1585 + 670 = 2255; ∫T·p dp = 64000 over the first 100 mm
    // (25·100²/2 − 0.183·100³/3) and 111666.67 below (6.7/200·(200·200²/2 −
    // 200³/3) + 100·670), so ∫T·(1000 − p) dp = 2255000 − 175666.67 =
    // 2079333.33. ε0 = α·1000·2255 / (1000·2000) = 1.1275e-5;
    // κ = α·1000·2079333.33 / (1000·2000³/12) = 3.119e-8 /mm.
    solver::GradientSectionStrain free;
    ASSERT_TRUE(solver::GradientFreeStrain({GradientTestRectangle(1000, 0, 2000)}, 2000, kPositive, free));
    EXPECT_NEAR(free.strain, 1.1275e-5, 1e-12);
    EXPECT_NEAR(free.curvature, 3.119e-8, 1e-13);
    EXPECT_NEAR(free.centroid, 1000.0, 1e-9);

    // What stays in the fibres held to that plane, ε0 + κ·(y − yc) − α·T,
    // stretching positive, by height above the centroid (m): at the top
    // 1.1275e-5 + 3.119e-5 − 25α = −2.07535e-4; 100 mm down 1.1275e-5 +
    // 2.8071e-5 − 6.7α = −2.7654e-5; 300 mm down 1.1275e-5 + 2.1833e-5 =
    // 3.3108e-5; at the bottom 1.1275e-5 − 3.119e-5 = −1.9915e-5.
    const std::map<double, double> self = solver::GradientSelfStrain(kAlpha, 2000, 0, kPositive, free);
    const std::map<double, double> expected{
        {1.0, -2.07535e-4}, {0.9, -2.7654e-5}, {0.7, 3.3108e-5}, {-1.0, -1.9915e-5}};
    ASSERT_EQ(self.size(), expected.size());
    for (auto mine = self.begin(), hand = expected.begin(); hand != expected.end(); ++mine, ++hand) {
        EXPECT_NEAR(mine->first, hand->first, 1e-12);
        EXPECT_NEAR(mine->second, hand->second, 1e-12) << hand->first;
    }

    // The negative gradient, -0.5 times the profile, halves both and turns
    // them round.
    std::map<double, double> negative;
    for (const auto& [depth, temperature] : kPositive) negative[depth] = -0.5 * temperature;
    ASSERT_TRUE(solver::GradientFreeStrain({GradientTestRectangle(1000, 0, 2000)}, 2000, negative, free));
    EXPECT_NEAR(free.strain, -0.5 * 1.1275e-5, 1e-12);
    EXPECT_NEAR(free.curvature, -0.5 * 3.119e-8, 1e-13);
}

// The code's positive gradient under cement concrete reaches 0 at 400 mm
// below the top (100 mm to T2, then A = 300 mm), or at the bottom of a
// section shallower than 400 mm (A = H - 100).
TEST(GradientFreeStrain, TheHighwayGradientReachesZeroAtItsClausesDepth) {
    // 1000 × 2000 mm. ∫T dp = (25 + 6.7)/2·100 + 6.7/2·300 = 1585 + 1005 =
    // 2590; ∫T·p dp = 64000 over the first 100 mm and 6.7/300·[200p² −
    // p³/3] from 100 to 400 = 6.7/300·9e6 = 201000 below, 265000 in all; so
    // ∫T·(1000 − p) dp = 2590000 − 265000 = 2325000. ε0 = α·2590 / 2000 =
    // 1.295e-5; κ = α·2325000 / (2000³/12) = 3.4875e-8 /mm (a profile that
    // stopped at 300 mm gives 3.119e-8, 11 % less restraint moment). Held to
    // that plane, the top keeps 1.295e-5 + 3.4875e-5 − 25α = −2.02175e-4;
    // 400 mm down 1.295e-5 + 600·3.4875e-8 = 3.3875e-5.
    const std::map<double, double> deep = HighwayProfile("竖向正温差_水泥混凝土铺装", 2000);
    EXPECT_EQ(deep, (std::map<double, double>{{0, 25}, {100, 6.7}, {400, 0}}));
    solver::GradientSectionStrain free;
    ASSERT_TRUE(solver::GradientFreeStrain({GradientTestRectangle(1000, 0, 2000)}, 2000, deep, free));
    EXPECT_NEAR(free.strain, 1.295e-5, 1e-12);
    EXPECT_NEAR(free.curvature, 3.4875e-8, 1e-13);
    const std::map<double, double> self = solver::GradientSelfStrain(kAlpha, 2000, 0, deep, free);
    for (const auto& [height, strain] : std::map<double, double>{{1.0, -2.02175e-4}, {0.6, 3.3875e-5}}) {
        const auto found = self.lower_bound(height - 1e-9);
        ASSERT_TRUE(found != self.end() && std::fabs(found->first - height) < 1e-9) << height;
        EXPECT_NEAR(found->second, strain, 1e-12) << height;
    }

    // 1000 × 300 mm: the profile runs to the bottom. ∫T dp = 1585 + 6.7/2·200
    // = 2255, ε0 = α·2255 / 300 = 7.5167e-5; ∫T·p dp = 64000 + 111666.67 =
    // 175666.67, ∫T·(150 − p) dp = 338250 − 175666.67 = 162583.33, κ =
    // α·162583.33 / (300³/12) = 7.2259e-7 /mm.
    const std::map<double, double> shallow = HighwayProfile("竖向正温差_水泥混凝土铺装", 300);
    EXPECT_EQ(shallow, (std::map<double, double>{{0, 25}, {100, 6.7}, {300, 0}}));
    ASSERT_TRUE(solver::GradientFreeStrain({GradientTestRectangle(1000, 0, 300)}, 300, shallow, free));
    EXPECT_NEAR(free.strain, 7.5167e-5, 1e-9);
    EXPECT_NEAR(free.curvature, 7.2259e-7, 1e-11);
}

TEST(GradientFreeStrain, AUniformTemperatureOnlyLengthensAnySection) {
    // A T of a 2000 × 200 flange on a 300 × 1300 web, the flange stiffer:
    // 20 °C everywhere lengthens it by 20α and bends nothing.
    const std::vector<GradientSectionPart> tee{GradientTestRectangle(300, 0, 1300),
                                                GradientTestRectangle(2000, 1300, 1500, 1.2)};
    solver::GradientSectionStrain free;
    ASSERT_TRUE(solver::GradientFreeStrain(tee, 1500, {{0, 20}}, free));
    EXPECT_NEAR(free.strain, 20 * kAlpha, 1e-15);
    EXPECT_NEAR(free.curvature, 0.0, 1e-18);
}

// A cut line of an isotherm record: its solid segments, each position
// along the line (mm) to temperature.
GradientTempLevel GradientTestLine(double level, std::vector<std::map<double, double>> segments) {
    GradientTempLevel line;
    line.dLevel = level;
    line.vecSegment = std::move(segments);
    return line;
}

TEST(GradientFreeStrain, IsothermsGiveTheMeanTemperatureOfEachCutLine) {
    // The rectangle's isotherms drawn at the code's profile, levels above
    // its centroid (1000 mm up): the top line runs from 20 to 30 °C across,
    // a mean of (500·22.5 + 500·27.5)/1000 = 25; then 6.7 at 900, 0 at 700
    // and at the bottom. The strain and curvature are the code profile's.
    GradientTempSide side;
    std::map<double, GradientTempLevel> lines;
    lines[1000] = GradientTestLine(1000, {{{-500, 20}, {0, 25}, {500, 30}}});
    lines[900] = GradientTestLine(900, {{{-500, 6.7}, {500, 6.7}}});
    lines[700] = GradientTestLine(700, {{{-500, 0}, {500, 0}}});
    lines[-1000] = GradientTestLine(-1000, {{{-500, 0}, {500, 0}}});
    side.vecIsotherm.emplace_back("腹板", lines);
    // A box's cut line of two webs, 200 mm at 10 °C and 300 mm at 20 °C:
    // (2000 + 6000)/500 = 16; a record naming no part changes nothing.
    side.vecIsotherm.emplace_back("底板", std::map<double, GradientTempLevel>{
        {-900, GradientTestLine(-900, {{{-500, 10}, {-300, 10}}, {{200, 20}, {500, 20}}})}});
    side.vecIsotherm.emplace_back("横隔板", lines);
    std::vector<GradientSectionPart> parts{GradientTestRectangle(1000, 0, 2000), GradientTestRectangle(1000, 0, 200)};
    ASSERT_TRUE(solver::GradientIsothermProfiles(side, {"腹板", "底板"}, 1000, 2000, parts));
    EXPECT_EQ(parts[0].profile, (std::map<double, double>{{0, 25}, {100, 6.7}, {300, 0}, {2000, 0}}));
    EXPECT_EQ(parts[1].profile, (std::map<double, double>{{1900, 16}}));

    parts.pop_back();
    solver::GradientSectionStrain free;
    ASSERT_TRUE(solver::GradientFreeStrain(parts, 2000, {{0, 0}}, free));
    EXPECT_NEAR(free.strain, 1.1275e-5, 1e-12);
    EXPECT_NEAR(free.curvature, 3.119e-8, 1e-13);

    GradientTempSide none;
    none.vecIsotherm.emplace_back("横隔板", lines);
    std::vector<GradientSectionPart> web{GradientTestRectangle(1000, 0, 2000)};
    EXPECT_FALSE(solver::GradientIsothermProfiles(none, {"腹板"}, 1000, 2000, web));
    EXPECT_TRUE(web[0].profile.empty());
}

TEST(GradientFreeStrain, ASectionWithoutAreaOrAProfileWithoutPointsGivesNothing) {
    solver::GradientSectionStrain free;
    EXPECT_FALSE(solver::GradientFreeStrain({}, 0, kPositive, free));
    EXPECT_FALSE(solver::GradientFreeStrain({GradientTestRectangle(0, 0, 2000)}, 2000, kPositive, free));
    EXPECT_FALSE(solver::GradientFreeStrain({GradientTestRectangle(1000, 0, 2000)}, 2000, {}, free));
}

}  // namespace

// Sections of one shape share one integration, so their keys must tell
// apart every shape and material that changes it, and nothing else.
TEST(GradientSectionShapeKey, OneShapeSharesItsKeyAndAnyOtherOutlineOrModulusDoesNot) {
    CVNM_SynModel model;
    model_materials::AddMaterial(model, "C50", 5, VND_MAT_CONCRETE, 34500.0, "C50");
    model_materials::AddMaterial(model, "C40", 6, VND_MAT_CONCRETE, 32500.0, "C40");
    using Points = std::vector<std::pair<double, double>>;
    const Points rectangle{{-250, 0}, {250, 0}, {250, 1000}, {-250, 1000}};
    // The same corner heights as the rectangle, narrower at the top: only
    // the outline tells the two apart.
    const Points trapezoid{{-250, 0}, {250, 0}, {200, 1000}, {-200, 1000}};
    const Points deck{{-1000, 1000}, {1000, 1000}, {1000, 1200}, {-1000, 1200}};
    const auto section = [&deck](const Points& girder, const char* deckMaterial, unsigned deckId) {
        auto instance = std::make_unique<CVND_SectionInst>();
        auto part = section_inst_fixture::PolygonPart("梁", girder);
        part->m_bMainSection = 1;
        model_materials::UseMaterial(*part, "C50", 5, VND_MAT_CONCRETE);
        instance->AddSubSection(std::move(part));
        if (deckMaterial) {
            auto slab = section_inst_fixture::PolygonPart("板", deck);
            model_materials::UseMaterial(*slab, deckMaterial, deckId, VND_MAT_CONCRETE);
            instance->AddSubSection(std::move(slab));
        }
        return instance;
    };
    const auto key = [&](const std::unique_ptr<CVND_SectionInst>& instance) {
        return solver::GradientSectionShapeKey(*instance, &model);
    };
    const auto first = section(rectangle, nullptr, 0);
    EXPECT_EQ(key(first), key(section(rectangle, nullptr, 0)));
    EXPECT_NE(key(first), key(section(trapezoid, nullptr, 0)));
    // A deck of the girder's concrete against one of a lower modulus
    // (32,500 / 34,500 MPa): the deck's share of the area differs.
    const auto sameDeck = section(rectangle, "C50", 5);
    EXPECT_EQ(key(sameDeck), key(section(rectangle, "C50", 5)));
    EXPECT_NE(key(sameDeck), key(section(rectangle, "C40", 6)));
    EXPECT_NE(key(sameDeck), key(first));
}
