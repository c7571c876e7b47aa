#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include <json/value.h>
#include <gtest/gtest.h>

#include "curveworks/section/CMesh_SubSection.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/instance/CVND_SectionalProperties.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Rect.h"
#include "modelkeeper/section/subsection/SectionPolygonEdges.h"
#include "modelkeeper/section/subsection/SimpleSubSectionRules.h"
#include "modelkeeper/section/template/VnSectionFeatureParameters.h"
#include "modelkeeper/section/subsection/VnSectionMeshEx.h"
#include "platform/hostlink/HostLink.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"
#include "support/CapturingSink.h"
#include "support/sections/SectionOptions.h"

namespace {

std::unique_ptr<CVND_SubSection_Rect> Rect(double x0, double y0, double l, double h) {
    auto rect = std::make_unique<CVND_SubSection_Rect>();
    rect->m_strName = "R";
    rect->m_Center.m_X.SetValue(x0);
    rect->m_Center.m_Y.SetValue(y0);
    rect->m_l.SetValue(l);
    rect->m_h.SetValue(h);
    return rect;
}

CVND_SectionStressPoint StressPoint(const char* x, const char* y) {
    CVND_SectionStressPoint point;
    point.m_X = SectionCoorValue(x);
    point.m_Y = SectionCoorValue(y);
    return point;
}

VnSectionFeatureParameters KeyOf(double x0, double y0, double l, double h) {
    VnSectionFeatureParameters key(x0, y0, l, h);
    key.m_nTriangleNum = 100;
    return key;
}

// A model that checks its sections, holding one instance.
struct CheckedInstance {
    CheckedInstance() { instance.SetModel(&model); }
    CVND_SubSection_Rect& Add(std::unique_ptr<CVND_SubSection_Rect> rect) {
        CVND_SubSection_Rect& added = *rect;
        instance.AddSubSection(std::move(rect));
        return added;
    }
    CVNM_SynModel model;
    CVND_SectionInst instance;
};

}  // namespace

TEST(RectTorsionConstant, TakesTheLargerHalfSideFirst) {
    struct Case {
        double b1, b2, expected;
    };
    const std::vector<Case> cases = {
        {200, 100, 3.66208333333 * 50 * 50 * 50 * 100},
        {100, 200, 3.66208333333 * 50 * 50 * 50 * 100},
        {100, 100, 50.0 * 50 * 50 * 50 * (5.333333333333333 - 3.36 * (1 - 1.0 / 12))},
        {0, 0, 0},
    };
    for (const Case& row : cases) {
        EXPECT_NEAR(simple_subsection::RectTorsionConstant(row.b1, row.b2), row.expected, 1e-6 * row.expected + 1e-9)
            << row.b1 << " x " << row.b2;
    }
}

TEST(RectSubSection, GivesClosedFormsDistancesAndEngineValues) {
    CVND_SubSection_Rect::clear_rect_meshes();
    auto rect = Rect(0, 0, 200, 100);
    ASSERT_TRUE(rect->CalcProperties(MeshAndProperties(), {}, nullptr, nullptr));
    EXPECT_DOUBLE_EQ(rect->m_fArea, 20000);
    EXPECT_DOUBLE_EQ(rect->m_fAreaM, 20000);
    EXPECT_NEAR(rect->m_fIy, 16666666.67, 0.01);
    EXPECT_NEAR(rect->m_fIz, 66666666.67, 0.01);
    EXPECT_NEAR(rect->m_fJ, 4.5776e7, 1e3);
    EXPECT_NEAR(rect->m_fShearAreaY, 16666.67, 0.01);
    EXPECT_NEAR(rect->m_fShearAreaZ, 16666.67, 0.01);
    EXPECT_DOUBLE_EQ(rect->m_fUpDistance, 50);
    EXPECT_DOUBLE_EQ(rect->m_fDownDistance, 50);
    EXPECT_DOUBLE_EQ(rect->m_fLeftDistance, 100);
    EXPECT_DOUBLE_EQ(rect->m_fRightDistance, 100);
    EXPECT_NEAR(rect->m_fKu, 16.667, 1e-3);
    EXPECT_NEAR(rect->m_fKd, 16.667, 1e-3);
    EXPECT_NEAR(rect->m_fRou, 0.3333, 1e-4);
    // A doubly symmetric section twists about its centroid, to the
    // fineness of its mesh.
    EXPECT_NEAR(rect->GetXs(), 0, 0.5);
    EXPECT_NEAR(rect->GetYs(), 0, 0.5);
    VnSectionMeshEx cached;
    ASSERT_TRUE(CVND_SubSection_Rect::GetRectMesh(KeyOf(0, 0, 200, 100), cached));
    EXPECT_FALSE(cached.m_Mesh.m_vecTriangle.empty());
    EXPECT_DOUBLE_EQ(cached.m_dIww, rect->m_fIww);
}

TEST(RectSubSection, TakesItsInertiaAboutTheWholeSectionsCentroid) {
    CVND_SectionalProperties whole;
    whole.m_fyC = 100;
    auto rect = Rect(0, 0, 200, 100);
    ASSERT_TRUE(rect->CalcProperties(MeshAndProperties(), {}, nullptr, &whole));
    EXPECT_NEAR(rect->m_fIy, 16666666.67 + 20000.0 * 100 * 100, 0.01);
    EXPECT_DOUBLE_EQ(rect->m_fyC, 100);
    EXPECT_DOUBLE_EQ(rect->m_fyCOrg, 0);
    EXPECT_NEAR(rect->m_fIyOrg, 16666666.67, 0.01);
}

TEST(RectSubSection, SumsItsEffectiveValuesOverTheEffectiveItems) {
    VnModelPreprocessingOptions options = MeshAndProperties();
    options.m_bValidSectionProperty = true;
    CVNM_SynModel model;
    auto rect = Rect(0, 0, 200, 100);
    ASSERT_TRUE(rect->CalcProperties(options, {}, &model, nullptr));
    EXPECT_DOUBLE_EQ(rect->m_fValidArea, 20000);
    EXPECT_DOUBLE_EQ(rect->m_fValidIy, rect->m_fIy);

    // The upper half alone acts.
    auto item = std::make_unique<CVND_SubSection_CoordItem>();
    const CVnPolygon2D half({CVnPoint2D(-100, 0), CVnPoint2D(100, 0), CVnPoint2D(100, 50), CVnPoint2D(-100, 50),
                             CVnPoint2D(-100, 0)},
                            true);
    Polygon2DList2CoordEdges(item->m_CoorList, item->m_EdgeList, {half}, {});
    rect->m_vecValidItem.push_back(std::move(item));
    ASSERT_TRUE(rect->CalcProperties(options, {}, &model, nullptr));
    EXPECT_NEAR(rect->m_fValidArea, 10000, 1e-6);
    EXPECT_NEAR(rect->m_fValidyC, 25, 1e-6);
    EXPECT_NEAR(rect->m_fValidIy, 25.0 * 25 * 10000 + 200.0 * 50 * 50 * 50 / 12, 1e-3);
    EXPECT_DOUBLE_EQ(rect->m_fValidAreaM, rect->m_fValidArea);
}

TEST(RectSubSection, ASecondEqualRectangleTakesTheCachedWarpingValues) {
    CVND_SubSection_Rect::clear_rect_meshes();
    ASSERT_TRUE(Rect(0, 0, 200, 100)->CalcProperties(MeshAndProperties(), {}, nullptr, nullptr));
    VnSectionMeshEx entry;
    ASSERT_TRUE(CVND_SubSection_Rect::GetRectMesh(KeyOf(0, 0, 200, 100), entry));
    // The same mesh under the key of a rectangle within 1e-4, with words
    // that only a lookup can give.
    CVND_SubSection_Rect::clear_rect_meshes();
    entry.m_dIww = 12345;
    entry.m_dxs = 7;
    CVND_SubSection_Rect::AddRectMesh(KeyOf(0, 0, 200, 100), entry);
    auto again = Rect(0, 0.00005, 200, 100);
    ASSERT_TRUE(again->CalcProperties(MeshAndProperties(), {}, nullptr, nullptr));
    EXPECT_DOUBLE_EQ(again->m_fIww, 12345);

    // An entry of a mesh-only call holds no warping values to take.
    CVND_SubSection_Rect::clear_rect_meshes();
    VnModelPreprocessingOptions meshOnly;
    meshOnly.m_bSectionMesh = true;
    ASSERT_TRUE(Rect(0, 0, 200, 100)->CalcProperties(meshOnly, {}, nullptr, nullptr));
    ASSERT_TRUE(CVND_SubSection_Rect::GetRectMesh(KeyOf(0, 0, 200, 100), entry));
    EXPECT_TRUE(entry.m_bMeshOnly);
    auto filled = Rect(0, 0, 200, 100);
    ASSERT_TRUE(filled->CalcProperties(MeshAndProperties(), {}, nullptr, nullptr));
    ASSERT_TRUE(CVND_SubSection_Rect::GetRectMesh(KeyOf(0, 0, 200, 100), entry));
    EXPECT_FALSE(entry.m_bMeshOnly);
    EXPECT_DOUBLE_EQ(entry.m_dIww, filled->m_fIww);
    EXPECT_NE(filled->m_fIww, 0);
}

TEST(RectSubSection, RefusesSidesNotAboveZeroAndAMissingMesh) {
    struct Case {
        double l, h;
        const char* message;
    };
    // l runs across the section, h up it: the width and the height.
    const std::vector<Case> cases = {
        {0, 100, "截面\"R\"宽度\"0\"应大于0，请检查。"},
        {200, -5, "截面\"R\"高度\"-5\"应大于0，请检查。"},
    };
    for (const Case& row : cases) {
        CapturingSink sink;
        EXPECT_FALSE(Rect(0, 0, row.l, row.h)->CalcProperties(MeshAndProperties(), {}, nullptr, nullptr));
        EXPECT_TRUE(sink.Contains(hostlink::kMessageError, row.message)) << row.message;
    }
    CapturingSink sink;
    VnModelPreprocessingOptions propertiesOnly;
    propertiesOnly.m_bStirrupRegionMesh = true;
    auto rect = Rect(0, 0, 200, 100);
    EXPECT_FALSE(rect->CalcProperties(propertiesOnly, {}, nullptr, nullptr));
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, "截面\"R\"三角形网格剖分失败，无法计算截面特性。"));
    EXPECT_DOUBLE_EQ(rect->m_fArea, 20000);
}

TEST(RectSubSection, GivesStressPointsTheirTorsionValues) {
    CheckedInstance checked;
    auto owned = Rect(0, 0, 200, 100);
    owned->m_StressPointList = {StressPoint("100", "50"), StressPoint("scx", "scy"), StressPoint("100", "0")};
    CVND_SubSection_Rect& rect = checked.Add(std::move(owned));
    CapturingSink sink;
    ASSERT_TRUE(rect.CalcProperties(MeshAndProperties(), {}, nullptr, nullptr));
    ASSERT_EQ(rect.m_vecTorsionShearFactor.size(), 3u);
    EXPECT_EQ(rect.m_vecTorsionShearFactor[0], (std::pair<double, double>(0, 0)));
    EXPECT_TRUE(sink.Messages().empty());
    EXPECT_TRUE(rect.m_StressPointList[1].m_X.IsNumber());
    EXPECT_DOUBLE_EQ(rect.m_StressPointList[1].m_Y.GetValue(), 0);
    // Some at the middle of a short side; at the centre none, to the
    // fineness of the mesh.
    const double side = std::abs(rect.m_vecTorsionShearFactor[2].second);
    EXPECT_GT(side, 1000);
    EXPECT_LT(std::abs(rect.m_vecTorsionShearFactor[1].first), 0.05 * side);
    EXPECT_LT(std::abs(rect.m_vecTorsionShearFactor[1].second), 0.05 * side);
    EXPECT_TRUE(rect.m_vecExtData.empty());

    checked.model.m_SynModelGeneral.m_General.m_bCheck = 0;
    ASSERT_TRUE(rect.CalcProperties(MeshAndProperties(), {}, nullptr, nullptr));
    EXPECT_TRUE(rect.m_vecTorsionShearFactor.empty());
}

TEST(RectSubSection, AnswersItsGeometry) {
    auto rect = Rect(10, 20, 200, 100);
    double qy = 0, qz = 0;
    EXPECT_TRUE(rect->CalcQbCoeff(qy, qz));
    EXPECT_DOUBLE_EQ(qy, 1250);
    EXPECT_DOUBLE_EQ(qz, 5000);
    EXPECT_TRUE(rect->PointInSection(110, 70, true));
    EXPECT_FALSE(rect->PointInSection(110.002, 70, true));
    double outer = 0, inner = 1;
    rect->GetPerimeter(outer, inner);
    EXPECT_DOUBLE_EQ(outer, 600);
    EXPECT_DOUBLE_EQ(inner, 0);
    EXPECT_DOUBLE_EQ(rect->GetMaxH(), 100);
    CapturingSink sink;
    EXPECT_TRUE(rect->SplitSection(0, 0, 1, 1, 0, 0));
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, "矩形截面不支持梁格自动剖分"));

    rect->m_fxC = 10;
    rect->m_fyC = 20;
    CVND_SubSection_Coord coord;
    ASSERT_TRUE(rect->ToCoorSection(coord, false, true));
    ASSERT_EQ(coord.m_CoorList.size(), 4u);
    EXPECT_DOUBLE_EQ(coord.m_CoorList[0].GetX(), -100);
    EXPECT_DOUBLE_EQ(coord.m_CoorList[2].GetY(), 50);
    ASSERT_EQ(coord.m_EdgeList.size(), 1u);

    rect->Move(5, -5);
    rect->MirrirX(0);
    EXPECT_DOUBLE_EQ(rect->m_Center.GetX(), -15);
    EXPECT_DOUBLE_EQ(rect->m_Center.GetY(), 15);
}

TEST(RectSubSection, KeepsItsValuesThroughArchiveAndJson) {
    auto rect = Rect(1, 2, 300, 40);
    rect->m_l = SectionCoorValue("B+1");
    const CVND_SubSection_Rect back =
        ArchiveRoundTrip<CVND_SubSection_Rect>(*rect, [](CVND_SubSection_Rect& r, CArchive& ar) { r.Serialize(ar); });
    stored_forms::ExpectStoredFormsKept(*rect);
    Json::Value value;
    rect->ToJsonValue(value);
    EXPECT_TRUE(value.isMember("m_Center") && value.isMember("m_l") && value.isMember("m_h"));
    CVND_SubSection_Rect fromJson;
    fromJson.FromJsonValue(value);
    stored_forms::ExpectSameDocument(value, stored_forms::JsonOf(fromJson));
    EXPECT_FALSE(fromJson.IsEqual(*Rect(1, 2, 300, 41)));
}
