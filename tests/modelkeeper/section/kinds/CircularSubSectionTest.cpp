#include <cmath>
#include <memory>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include <json/value.h>
#include <gtest/gtest.h>

#include "curveworks/section/CMesh_SubSection.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Circle.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Ring.h"
#include "modelkeeper/section/kinds/UnitCircleTable.h"
#include "platform/hostlink/HostLink.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"
#include "support/CapturingSink.h"
#include "support/sections/SectionOptions.h"
#include "support/bytes/XmlText.h"

namespace {

std::unique_ptr<CVND_SubSection_Circle> Circle(double r) {
    auto circle = std::make_unique<CVND_SubSection_Circle>();
    circle->m_strName = "C";
    circle->m_Center = CVND_SectionCoor("", 0.0, 0.0, 0);
    circle->m_r.SetValue(r);
    return circle;
}

std::unique_ptr<CVND_SubSection_Ring> Ring(double r, double t) {
    auto ring = std::make_unique<CVND_SubSection_Ring>();
    ring->m_strName = "G";
    ring->m_Center = CVND_SectionCoor("", 0.0, 0.0, 0);
    ring->m_r.SetValue(r);
    ring->m_t.SetValue(t);
    return ring;
}

CVND_SectionStressPoint StressPoint(double x, double y) {
    CVND_SectionStressPoint point;
    point.m_X.SetValue(x);
    point.m_Y.SetValue(y);
    return point;
}

}  // namespace

TEST(UnitCircleTable, GivesExactAxisPointsAndFillsACountOnce) {
    const UnitCircleTable::Steps& steps = UnitCircleTable::Get(72);
    ASSERT_EQ(steps.cosines.size(), 72u);
    EXPECT_EQ(steps.cosines[18], 0.0);
    EXPECT_EQ(steps.sines[18], 1.0);
    EXPECT_EQ(steps.cosines[36], -1.0);
    EXPECT_EQ(steps.sines[36], 0.0);
    EXPECT_EQ(steps.cosines[12], 0.5);
    EXPECT_DOUBLE_EQ(steps.sines[1], std::sin(5 * M_PI / 180));
    EXPECT_EQ(UnitCircleTable::Get(144).sines[1], std::sin(2.5 * M_PI / 180));

    std::vector<const UnitCircleTable::Steps*> seen(8);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = &UnitCircleTable::Get(37); });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(std::set<const UnitCircleTable::Steps*>(seen.begin(), seen.end()).size(), 1u);
    EXPECT_EQ(seen[0]->cosines.size(), 37u);
}

TEST(CircleSubSection, GivesClosedFormsAndShaftStresses) {
    auto circle = Circle(100);
    circle->m_StressPointList = {StressPoint(50, 0), StressPoint(0, 150)};
    ASSERT_TRUE(circle->CalcProperties(MeshAndProperties(), {}, nullptr, nullptr));
    EXPECT_NEAR(circle->m_fArea, 31415.93, 0.01);
    EXPECT_NEAR(circle->m_fIy, 78539816.34, 0.01);
    EXPECT_NEAR(circle->m_fIz, 78539816.34, 0.01);
    EXPECT_NEAR(circle->m_fJ, 1.5708e8, 1e4);
    EXPECT_NEAR(circle->m_fShearAreaY, 28274.33, 0.01);
    EXPECT_NEAR(circle->m_fKu, 25, 1e-9);
    EXPECT_NEAR(circle->m_fKd, 25, 1e-9);
    ASSERT_EQ(circle->m_vecTorsionShearFactor.size(), 2u);
    EXPECT_NEAR(circle->m_vecTorsionShearFactor[0].first, 0, 1e-12);
    EXPECT_NEAR(circle->m_vecTorsionShearFactor[0].second, 318.31, 0.01);
    EXPECT_EQ(circle->m_vecTorsionShearFactor[1], (std::pair<double, double>(0, 0)));
    // Without a section instance there is no mesh, and no failure.
    EXPECT_TRUE(circle->m_Mesh.m_vecNode.empty());
    EXPECT_DOUBLE_EQ(circle->m_fValidArea, 0);

    VnModelPreprocessingOptions effective = MeshAndProperties();
    effective.m_bValidSectionProperty = true;
    ASSERT_TRUE(circle->CalcProperties(effective, {}, nullptr, nullptr));
    EXPECT_DOUBLE_EQ(circle->m_fValidArea, circle->m_fArea);
    EXPECT_DOUBLE_EQ(circle->m_fValidIy, circle->m_fIy);
}

TEST(CircleSubSection, DrawsWritesAndRefusesAsItsKind) {
    CapturingSink sink;
    EXPECT_FALSE(Circle(0)->CalcProperties(MeshAndProperties(), {}, nullptr, nullptr));
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, "截面\"C\"半径\"0\"应大于0，请检查。"));

    std::vector<CVnPoint2DEx> points;
    bool solid = false;
    ASSERT_TRUE(Circle(0)->GetSimpleEdgeLineData(0, points, solid));
    ASSERT_EQ(points.size(), 18u);
    EXPECT_TRUE(solid);
    EXPECT_DOUBLE_EQ(points[0].x, 10);
    EXPECT_DOUBLE_EQ(std::hypot(points[7].x, points[7].y), 10);

    auto circle = Circle(100);
    circle->GetEdgeLineData(0, points, solid, nullptr);
    EXPECT_EQ(points.size(), 72u);
    EXPECT_EQ(points[18].x, 0.0);
    circle->m_r = SectionCoorValue("D/2");
    EXPECT_EQ(XmlBody([&](CXmlFileWriter& writer) { circle->ExportXml(writer); }),
              "<圆心.X></圆心.X>\n<圆心.Y></圆心.Y>\n<半径>D/2</半径>\n");

    const CVND_SubSection_Circle back = ArchiveRoundTrip<CVND_SubSection_Circle>(
        *circle, [](CVND_SubSection_Circle& c, CArchive& ar) { c.Serialize(ar); });
    stored_forms::ExpectStoredFormsKept(*circle);
    circle->m_nOption2 = 0;
    EXPECT_FALSE(back.IsEqual(*circle));
}

TEST(RingSubSection, GivesClosedFormsAndRefusesAWallOutsideTheRadius) {
    auto ring = Ring(100, 10);
    ASSERT_TRUE(ring->CalcProperties(MeshAndProperties(), {}, nullptr, nullptr));
    EXPECT_NEAR(ring->m_fArea, 5969.03, 0.01);
    EXPECT_NEAR(ring->m_fIy, 2.7010e7, 1e3);
    EXPECT_NEAR(ring->m_fJ, 5.4020e7, 1e3);
    EXPECT_NEAR(ring->m_fShearAreaZ, 3141.59, 0.01);
    EXPECT_DOUBLE_EQ(ring->m_fValidArea, ring->m_fArea);
    double qy = 0, qz = 0;
    ring->CalcQbCoeff(qy, qz);
    EXPECT_NEAR(qy, 9033.33, 0.01);

    struct Case {
        double t;
        const char* message;
    };
    const std::vector<Case> cases = {
        {100, "截面\"G\"圆环厚度\"100\"应小于半径\"100\"，请检查。"},
        {120, "截面\"G\"圆环厚度\"120\"应小于半径\"100\"，请检查。"},
        {0, "截面\"G\"圆环厚度\"0\"应大于0，请检查。"},
        {-2, "截面\"G\"圆环厚度\"-2\"应大于0，请检查。"},
    };
    for (const Case& row : cases) {
        CapturingSink sink;
        EXPECT_FALSE(Ring(100, row.t)->CalcProperties(MeshAndProperties(), {}, nullptr, nullptr)) << row.t;
        EXPECT_TRUE(sink.Contains(hostlink::kMessageError, row.message)) << row.message;
    }
}

TEST(RingSubSection, ThinsItsEdgesAmongOtherSubSections) {
    CVND_SectionInst instance;
    instance.AddSubSection(Ring(100, 10));
    const CVND_SubSection* ring = instance.GetSubSection(0);
    std::vector<CVnPoint2DEx> points;
    bool solid = false;
    ring->GetEdgeLineData(0, points, solid, nullptr);
    EXPECT_EQ(points.size(), 144u);
    EXPECT_TRUE(solid);
    ring->GetEdgeLineData(1, points, solid, nullptr);
    EXPECT_FALSE(solid);
    EXPECT_DOUBLE_EQ(points[0].x, 90);

    instance.AddSubSection(Circle(20));
    ring->GetEdgeLineData(0, points, solid, nullptr);
    EXPECT_EQ(points.size(), 72u);
    std::vector<int> outer;
    std::vector<std::vector<int>> holes;
    ring->GetSectionInfo(points, outer, holes);
    EXPECT_EQ(points.size(), 288u);
    EXPECT_EQ(outer.back(), 144);
    ASSERT_EQ(holes.size(), 1u);
    EXPECT_EQ(holes[0].front(), 145);
    EXPECT_EQ(holes[0].back(), 288);

    CVND_SubSection_Coord coord;
    ASSERT_TRUE(ring->ToCoorSection(coord, false, false));
    EXPECT_EQ(coord.m_CoorList.size(), 288u);
    ASSERT_EQ(coord.m_EdgeList.size(), 2u);
    EXPECT_EQ(coord.GetSectionInst(), &instance);
}

TEST(RingSubSection, KeepsItsValuesThroughJson) {
    auto ring = Ring(100, 12);
    Json::Value value;
    ring->ToJsonValue(value);
    CVND_SubSection_Ring back;
    back.FromJsonValue(value);
    EXPECT_DOUBLE_EQ(back.m_t.GetValue(), 12);
    EXPECT_DOUBLE_EQ(back.m_r.GetValue(), 100);
}
