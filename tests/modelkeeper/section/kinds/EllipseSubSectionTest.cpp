#include <cmath>
#include <memory>
#include <vector>

#include <json/value.h>
#include <gtest/gtest.h>

#include "curveworks/section/CMesh_SubSection.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Ellipse.h"
#include "modelkeeper/section/template/VnSectionFeatureParameters.h"
#include "modelkeeper/section/subsection/VnSectionMeshEx.h"
#include "platform/hostlink/HostLink.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"
#include "support/CapturingSink.h"

namespace {

VnModelPreprocessingOptions EllipseOptions(bool mesh, bool properties) {
    VnModelPreprocessingOptions options;
    options.m_bSectionMesh = mesh;
    options.m_bStirrupRegionMesh = properties;
    return options;
}

std::unique_ptr<CVND_SubSection_Ellipse> Ellipse(double a, double b) {
    auto ellipse = std::make_unique<CVND_SubSection_Ellipse>();
    ellipse->m_strName = "E";
    ellipse->m_Center = CVND_SectionCoor("", 0.0, 0.0, 0);
    ellipse->m_a.SetValue(a);
    ellipse->m_b.SetValue(b);
    return ellipse;
}

VnSectionFeatureParameters KeyOf(double a, double b) {
    VnSectionFeatureParameters key(0, 0, a, b);
    key.m_nTriangleNum = 100;
    return key;
}

}  // namespace

TEST(EllipseSubSection, GivesAreaAndPerimeterWhicheverAxisIsLonger) {
    for (auto [a, b] : {std::pair(100.0, 50.0), std::pair(50.0, 100.0)}) {
        auto ellipse = Ellipse(a, b);
        double outer = 0, inner = 1;
        ellipse->GetArea2(outer, inner);
        EXPECT_NEAR(outer, 15707.96, 0.01);
        EXPECT_DOUBLE_EQ(inner, 0);
        ellipse->GetPerimeter(outer, inner);
        EXPECT_NEAR(outer, 514.16, 0.01) << a << " " << b;
    }
}

TEST(EllipseSubSection, TakesItsPropertiesFromTheEngineOnItsPolygon) {
    CVND_SubSection_Ellipse::clear_ellipse_meshes();
    auto ellipse = Ellipse(100, 50);
    VnModelPreprocessingOptions options = EllipseOptions(true, true);
    options.m_bValidSectionProperty = true;
    ASSERT_TRUE(ellipse->CalcProperties(options, {}, nullptr, nullptr));
    EXPECT_NEAR(ellipse->m_fArea, 36 * 100 * 50 * std::sin(5 * M_PI / 180), 0.01);
    EXPECT_NEAR(ellipse->m_fArea, 15688.03, 0.01);
    EXPECT_DOUBLE_EQ(ellipse->m_fAreaM, ellipse->m_fArea);
    EXPECT_GT(ellipse->m_fIz, 3.9 * ellipse->m_fIy);
    EXPECT_GT(ellipse->m_fJ, 0);
    EXPECT_NEAR(ellipse->m_fyC, 0, 1e-6);
    EXPECT_NEAR(ellipse->m_fUpDistance, 50, 1e-6);
    EXPECT_DOUBLE_EQ(ellipse->m_fValidArea, ellipse->m_fArea);
    EXPECT_DOUBLE_EQ(ellipse->m_fValidIy, ellipse->m_fIy);
    VnSectionMeshEx cached;
    ASSERT_TRUE(CVND_SubSection_Ellipse::GetEllipseMesh(KeyOf(100, 50), cached));
    EXPECT_DOUBLE_EQ(cached.m_dJ, ellipse->m_fJ);

    CapturingSink sink;
    EXPECT_FALSE(Ellipse(100, 50)->CalcProperties(EllipseOptions(false, true), {}, nullptr, nullptr));
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, "截面\"E\"三角形网格剖分失败，无法计算截面特性。"));
}

TEST(EllipseSubSection, FillsAMeshOnlyCacheEntryOnItsFirstPropertyCall) {
    CVND_SubSection_Ellipse::clear_ellipse_meshes();
    ASSERT_TRUE(Ellipse(100, 50)->CalcProperties(EllipseOptions(true, false), {}, nullptr, nullptr));
    VnSectionMeshEx entry;
    ASSERT_TRUE(CVND_SubSection_Ellipse::GetEllipseMesh(KeyOf(100, 50), entry));
    EXPECT_TRUE(entry.m_bMeshOnly);
    EXPECT_FALSE(entry.m_Mesh.m_vecTriangle.empty());

    auto ellipse = Ellipse(100, 50);
    ASSERT_TRUE(ellipse->CalcProperties(EllipseOptions(true, true), {}, nullptr, nullptr));
    EXPECT_NEAR(ellipse->m_fArea, 15688.03, 0.01);
    EXPECT_GT(ellipse->m_fJ, 0);
    ASSERT_TRUE(CVND_SubSection_Ellipse::GetEllipseMesh(KeyOf(100, 50), entry));
    EXPECT_FALSE(entry.m_bMeshOnly);
    EXPECT_DOUBLE_EQ(entry.m_dJ, ellipse->m_fJ);
    auto again = Ellipse(100, 50);
    ASSERT_TRUE(again->CalcProperties(EllipseOptions(true, true), {}, nullptr, nullptr));
    EXPECT_DOUBLE_EQ(again->m_fShearAreaZ, ellipse->m_fShearAreaZ);
}

TEST(EllipseSubSection, MovesAndMirrorsWithItsStressPoints) {
    auto ellipse = Ellipse(100, 50);
    CVND_SectionStressPoint point;
    point.m_X.SetValue(10);
    point.m_Y.SetValue(20);
    ellipse->m_StressPointList = {point};
    ellipse->Move(5, 5);
    EXPECT_DOUBLE_EQ(ellipse->m_StressPointList[0].m_X.GetValue(), 15);
    ellipse->MirrirY(0);
    EXPECT_DOUBLE_EQ(ellipse->m_Center.GetY(), -5);
    EXPECT_DOUBLE_EQ(ellipse->m_StressPointList[0].m_Y.GetValue(), -25);
    ellipse->MirrirX(0);
    EXPECT_DOUBLE_EQ(ellipse->m_Center.GetX(), -5);

    const CVND_SubSection_Ellipse back = ArchiveRoundTrip<CVND_SubSection_Ellipse>(
        *ellipse, [](CVND_SubSection_Ellipse& e, CArchive& ar) { e.Serialize(ar); });
    stored_forms::ExpectStoredFormsKept(*ellipse);
    Json::Value value;
    ellipse->ToJsonValue(value);
    EXPECT_TRUE(value.isMember("m_a") && value.isMember("m_b"));
}
