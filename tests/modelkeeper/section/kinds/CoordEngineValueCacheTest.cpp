#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "modelkeeper/section/kinds/CoordEngineValueCache.h"
#include "modelkeeper/section/template/VnSectionFeatureParameters.h"

namespace {

// A rectangle's mesh key (mm), its height moved by shift.
VnSectionFeatureParameters CoordEngineCacheMesh(double shift) {
    VnSectionFeatureParameters key(1, 4, 1, 0);
    key.m_vecPoint = {CDblPoint(0, 0), CDblPoint(200, 0), CDblPoint(200, 100 + shift), CDblPoint(0, 100 + shift)};
    key.m_nTriangleNum = 50;
    return key;
}

CoordEngineValues CoordEngineCacheValues(std::vector<std::pair<double, double>> points, double shearCentre) {
    CoordEngineValues values;
    values.points = std::move(points);
    values.factors = true;
    values.xs = shearCentre;
    return values;
}

class CoordEngineCache : public ::testing::Test {
protected:
    void SetUp() override { ClearCoordEngineValues(); }
    void TearDown() override { ClearCoordEngineValues(); }
};

}  // namespace

// Entries are told by their stress points and switches, exactly, and by
// their mesh within the tolerance: the first stored entry of an equal mesh
// and the same points answers, a zero of either sign is the same point,
// and other points or switches under the same mesh find nothing.
TEST_F(CoordEngineCache, TheFirstEntryOfAnEqualMeshAndTheSamePointsAnswers) {
    const double tolerance = VnSectionFeatureParameters::ShapeTolerance();
    // Many sets of points under one mesh, as a repeated section stores them.
    for (int k = 0; k < 200; ++k)
        AddCoordEngineValues(CoordEngineCacheMesh(0), CoordEngineCacheValues({{0.0, double(k)}}, 1000 + k));
    // Equal to the first mesh within the tolerance, the same points: not
    // stored again, the first answers.
    AddCoordEngineValues(CoordEngineCacheMesh(tolerance / 2), CoordEngineCacheValues({{0.0, 7.0}}, -1));
    struct Case {
        double meshShift;
        std::vector<std::pair<double, double>> points;
        bool factors;
        bool found;
        double shearCentre;
    };
    const Case cases[] = {
        {0, {{0.0, 7.0}}, true, true, 1007},
        {tolerance / 2, {{0.0, 7.0}}, true, true, 1007},
        {0, {{-0.0, 7.0}}, true, true, 1007},
        {0, {{0.0, 199.0}}, true, true, 1199},
        {3 * tolerance, {{0.0, 7.0}}, true, false, 0},
        {0, {{0.0, 7.5}}, true, false, 0},
        {0, {{0.0, 7.0}}, false, false, 0},
    };
    for (const Case& c : cases) {
        CoordEngineValues wanted = CoordEngineCacheValues(c.points, 0);
        wanted.factors = c.factors;
        EXPECT_EQ(FindCoordEngineValues(CoordEngineCacheMesh(c.meshShift), wanted), c.found)
            << c.meshShift << " " << c.points[0].second << " " << c.factors;
        if (c.found) EXPECT_EQ(wanted.xs, c.shearCentre);
    }
    ClearCoordEngineValues();
    CoordEngineValues wanted = CoordEngineCacheValues({{0.0, 7.0}}, 0);
    EXPECT_FALSE(FindCoordEngineValues(CoordEngineCacheMesh(0), wanted));
}
