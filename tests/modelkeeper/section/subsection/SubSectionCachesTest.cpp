#include <vector>

#include <gtest/gtest.h>

#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Rect.h"
#include "modelkeeper/section/subsection/SectionMeshCache.h"
#include "modelkeeper/section/subsection/SubSectionCopyWithoutCaches.h"
#include "modelkeeper/section/template/VnSectionFeatureParameters.h"
#include "modelkeeper/section/subsection/VnSectionMeshEx.h"
#include "support/sections/CachingSubSection.h"
#include "support/sections/SectionInstFixture.h"

namespace {

using Polygons = std::vector<CVnPolygon2D>;

Polygons Square(double size) { return {CVnPolygon2D({{0, 0}, {size, 0}, {size, size}, {0, size}}, true)}; }

VnSectionFeatureParameters Key(double shift, double pointShift, int triangles = 100) {
    VnSectionFeatureParameters key(1 + shift, 2, 3 + shift, 4);
    key.m_vecPoint = {CDblPoint(0, 0), CDblPoint(5 + pointShift, 0)};
    key.m_nTriangleNum = triangles;
    return key;
}

TEST(SectionMeshCacheKey, ShapesWithinATenThousandthAreEqual) {
    struct Case {
        VnSectionFeatureParameters other;
        bool equal;
    };
    VnSectionFeatureParameters fewerPoints = Key(0, 0);
    fewerPoints.m_vecPoint.pop_back();
    VnSectionFeatureParameters fourth = Key(0, 0);
    fourth.m_dParam4 += 0.00011;
    const Case cases[] = {
        {Key(0, 0), true},
        {Key(0.00009, 0.00009), true},
        {Key(0.00011, 0), false},
        {Key(0, 0.00011), false},
        {Key(0, 0, 250), false},
        {fewerPoints, false},
        {fourth, false},
    };
    for (const Case& row : cases) EXPECT_EQ(Key(0, 0).IsEqual(row.other), row.equal);
    EXPECT_TRUE(VnSectionFeatureParameters(1, 2, 3).IsEqual(VnSectionFeatureParameters(1, 2, 3, 0)));
}

struct TestKind {};

TEST(SectionMeshCache, AddsLooksUpInOrderAndClears) {
    using Cache = SectionMeshCache<TestKind>;
    VnSectionMeshEx found;
    EXPECT_FALSE(Cache::Get(Key(0, 0), found));
    EXPECT_FALSE(Cache::Exists());  // a lookup creates nothing

    VnSectionMeshEx first;
    first.m_dArea = 12;
    first.m_dwI = 3;
    first.m_Mesh.m_vecNode = {{1, 0, 0}, {2, 1, 0}, {3, 0, 1}};
    VnSectionMeshEx second;
    second.m_dArea = 99;
    Cache::Add(Key(0, 0), first);
    Cache::Add(Key(0, 0), second);
    ASSERT_TRUE(Cache::Get(Key(0.00005, 0), found));
    EXPECT_EQ(found.m_dArea, 12);
    EXPECT_EQ(found.m_dwI, 3);
    EXPECT_EQ(found.m_Mesh.m_vecNode.size(), 3u);
    EXPECT_FALSE(Cache::Get(Key(0, 0, 50), found));

    Cache::Clear();
    EXPECT_TRUE(Cache::Exists());
    EXPECT_FALSE(Cache::Get(Key(0, 0), found));
}

TEST(SubSectionGeometryCaches, FirstEqualEntryAnswersUntilCleared) {
    CVND_SubSection::clear_part_geometries();
    CVND_SubSection::clear_conspoint_geometries();
    CVND_SubSection::clear_coincidence_lengthes();
    Polygons part;
    bool coincident = false;
    double length = 0;
    EXPECT_FALSE(CVND_SubSection::GetPartEdge(Square(1), Square(2), part));
    EXPECT_FALSE(CVND_SubSection::GetCoincidenceLength(Square(1), Square(2), coincident, length));

    CachingSubSection::AddConsPointGeometry(Square(1), Square(2), Square(3));
    CachingSubSection::AddConsPointGeometry(Square(1), Square(2), Square(4));
    ASSERT_TRUE(CVND_SubSection::GetConsPointEdge(Square(1), Square(2), part));
    EXPECT_TRUE(part.front().IsEqual(Square(3).front()));
    // The keys are compared exactly and in both lists.
    EXPECT_FALSE(CVND_SubSection::GetConsPointEdge(Square(1.0000001), Square(2), part));
    EXPECT_FALSE(CVND_SubSection::GetConsPointEdge(Square(1), Square(1), part));
    EXPECT_FALSE(CVND_SubSection::GetConsPointEdge(Square(1), {}, part));
    EXPECT_FALSE(CVND_SubSection::GetPartEdge(Square(1), Square(2), part));

    CachingSubSection::AddPartGeometry(Square(1), Square(2), Square(5));
    ASSERT_TRUE(CVND_SubSection::GetPartEdge(Square(1), Square(2), part));
    EXPECT_TRUE(part.front().IsEqual(Square(5).front()));
    CachingSubSection::AddCoincidenceLength(Square(1), Square(2), true, 12.5);
    ASSERT_TRUE(CVND_SubSection::GetCoincidenceLength(Square(1), Square(2), coincident, length));
    EXPECT_TRUE(coincident);
    EXPECT_EQ(length, 12.5);

    CVNDataBase::ClearSectionCaches();
    EXPECT_FALSE(CVND_SubSection::GetConsPointEdge(Square(1), Square(2), part));
    EXPECT_FALSE(CVND_SubSection::GetPartEdge(Square(1), Square(2), part));
    EXPECT_FALSE(CVND_SubSection::GetCoincidenceLength(Square(1), Square(2), coincident, length));
}

// The caches are looked up by their keys' hash: every one of many entries
// still answers its own keys, and a zero of either sign, equal under the
// polygons' comparison, finds the same entry.
TEST(SubSectionGeometryCaches, ManyEntriesEachAnswerTheirOwnKeysAndASignedZeroMatches) {
    CVND_SubSection::clear_part_geometries();
    for (int size = 1; size <= 500; ++size)
        CachingSubSection::AddPartGeometry(Square(size), Square(size + 1), Square(size + 2));
    Polygons part;
    for (int size = 1; size <= 500; ++size) {
        ASSERT_TRUE(CVND_SubSection::GetPartEdge(Square(size), Square(size + 1), part)) << size;
        EXPECT_TRUE(part.front().IsEqual(Square(size + 2).front())) << size;
    }
    const Polygons signedZero = {CVnPolygon2D({{-0.0, -0.0}, {1, 0}, {1, 1}, {-0.0, 1}}, true)};
    ASSERT_TRUE(CVND_SubSection::GetPartEdge(signedZero, Square(2), part));
    EXPECT_TRUE(part.front().IsEqual(Square(3).front()));
    EXPECT_FALSE(CVND_SubSection::GetPartEdge(Square(501), Square(502), part));
    CVND_SubSection::clear_part_geometries();
}

// A copy made without the caches and then grown answers with its own
// outline, not the one its source had cached; the scopes nest.
TEST(SubSectionCopyWithoutCaches, ACopyToRefitAnswersWithItsOwnOutline) {
    // A 2 x 2 square about the origin, its outline cached; each copy is
    // grown to 4 x 4, so (1.5, 1.5) is inside its own outline only.
    const auto source = section_inst_fixture::RectPart("源", 0, 0, 2, 2, 1);
    const CVnPoint2D outsideSource(1.5, 1.5);
    ASSERT_EQ(source->get_polygons().size(), 1u);
    ASSERT_FALSE(source->get_polygons().front().IsPointInside(outsideSource));
    // A clone, and a copy into a rectangle whose own outline is cached.
    auto spare = section_inst_fixture::RectPart("旧", 0, 0, 1, 1, 0);
    ASSERT_FALSE(spare->get_polygons().empty());
    const SubSectionCopyWithoutCaches withoutCaches;
    std::vector<std::unique_ptr<CVND_SubSection_Rect>> copies;
    copies.emplace_back(static_cast<CVND_SubSection_Rect*>(source->Clone()));
    spare->Copy(*source);
    copies.push_back(std::move(spare));
    for (const auto& copy : copies) {
        copy->m_l.SetValue(4.0);
        copy->m_h.SetValue(4.0);
        const std::vector<CVnPolygon2D> outline = copy->get_polygons();
        ASSERT_EQ(outline.size(), 1u);
        EXPECT_TRUE(outline.front().IsPointInside(outsideSource));
    }
}

TEST(SubSectionCopyWithoutCaches, EndsWithItsLastScope) {
    {
        const SubSectionCopyWithoutCaches outer;
        { const SubSectionCopyWithoutCaches inner; }
        EXPECT_TRUE(SubSectionCopyWithoutCaches::Active());
    }
    EXPECT_FALSE(SubSectionCopyWithoutCaches::Active());
}

}  // namespace
