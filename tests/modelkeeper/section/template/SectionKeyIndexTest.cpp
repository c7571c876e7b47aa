#include <cmath>
#include <cstddef>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "modelkeeper/section/template/SectionKeyIndex.h"
#include "modelkeeper/section/template/VnSectionFeatureParameters.h"

namespace {

// The answer the caches gave before the index: the first filed key, in
// filing order, that equals the wanted one and is accepted.
template <class Accepted>
std::ptrdiff_t SectionKeyIndexWalk(const std::vector<VnSectionFeatureParameters>& filed,
                                   const VnSectionFeatureParameters& key, const Accepted& accepted) {
    for (std::size_t k = 0; k < filed.size(); ++k)
        if (filed[k].IsEqual(key) && accepted(k)) return static_cast<std::ptrdiff_t>(k);
    return SectionKeyIndex::kNone;
}

// A box girder's outline (mm) of the given depth, as its mesh key gives it:
// the polygon count first, then every point.
VnSectionFeatureParameters SectionKeyIndexOutline(double depth, int triangles) {
    VnSectionFeatureParameters key(1, 6, 1, 0);
    key.m_vecPoint = {CDblPoint(-6000, 0),       CDblPoint(6000, 0),          CDblPoint(6000, -250),
                      CDblPoint(3000, -depth),   CDblPoint(-3000, -depth),    CDblPoint(-6000, -250)};
    key.m_nTriangleNum = triangles;
    return key;
}

// Keys near each other at the tolerance's edge: depths a few tolerances
// apart, single points and every point moved by about the tolerance, the
// first number moved by about it, other triangle counts, and keys that no
// cell holds (not finite, or too large).
std::vector<VnSectionFeatureParameters> SectionKeyIndexEdgeKeys() {
    const double tolerance = VnSectionFeatureParameters::ShapeTolerance();
    const double steps[] = {0,         tolerance,       -tolerance,      tolerance * (1 + 1e-9), tolerance * (1 - 1e-9),
                            tolerance / 2, 2 * tolerance, -2 * tolerance, 6 * tolerance,        -6 * tolerance};
    std::mt19937 random(180);
    std::uniform_int_distribution<int> pick(0, 9);
    std::uniform_int_distribution<int> kind(0, 9);
    std::vector<VnSectionFeatureParameters> keys;
    for (int k = 0; k < 3000; ++k) {
        // Depths 12 tolerances apart at most, so that neighbours meet.
        VnSectionFeatureParameters key =
            SectionKeyIndexOutline(2500 + tolerance * (k % 13), kind(random) == 0 ? 60 : 50);
        switch (kind(random)) {
            case 0: key.m_dParam1 += steps[pick(random)]; break;
            case 1: key.m_vecPoint[pick(random) % 6].x += steps[pick(random)]; break;
            case 2:
                for (CDblPoint& point : key.m_vecPoint) point.y += steps[pick(random)];
                break;
            case 3:
                for (CDblPoint& point : key.m_vecPoint) point.x += steps[pick(random) % 5];
                break;
            case 4:
                if (k % 50 == 0) key.m_vecPoint[2].y = std::numeric_limits<double>::quiet_NaN();
                if (k % 50 == 1) key.m_vecPoint[3].x = 1e12;
                if (k % 50 == 2) key.m_dParam1 = std::numeric_limits<double>::infinity();
                break;
            default: key.m_vecPoint[3].y += steps[pick(random)]; break;
        }
        keys.push_back(key);
    }
    return keys;
}

}  // namespace

// The index gives the same first equal key as the walk over the keys in
// filing order, whether every key is filed (many equal ones, the first
// must win) or only the keys that found none (a cache adding after a
// miss), and with an extra condition on the entry.
TEST(SectionKeyIndex, FindsTheFirstEqualKeyAsTheWalkInOrderDoes) {
    const std::vector<VnSectionFeatureParameters> keys = SectionKeyIndexEdgeKeys();
    const auto every = [](std::size_t) { return true; };
    const auto even = [](std::size_t k) { return k % 2 == 0; };
    for (const bool onlyMisses : {false, true}) {
        SectionKeyIndex index;
        std::vector<VnSectionFeatureParameters> filed;
        const auto keyAt = [&filed](std::size_t k) -> const VnSectionFeatureParameters& { return filed[k]; };
        std::size_t hits = 0;
        for (std::size_t k = 0; k < keys.size(); ++k) {
            const std::ptrdiff_t walked = SectionKeyIndexWalk(filed, keys[k], every);
            ASSERT_EQ(index.First(keys[k], keyAt), walked) << "key " << k << (onlyMisses ? " (misses filed)" : "");
            ASSERT_EQ(index.First(keys[k], keyAt, even), SectionKeyIndexWalk(filed, keys[k], even)) << "key " << k;
            if (walked != SectionKeyIndex::kNone) ++hits;
            if (onlyMisses && walked != SectionKeyIndex::kNone) continue;
            filed.push_back(keys[k]);
            index.Add(keys[k]);
        }
        // The keys do meet and do miss: the cases at the edge are exercised.
        EXPECT_GT(hits, keys.size() / 4);
        EXPECT_LT(hits, keys.size());
        EXPECT_EQ(index.size(), filed.size());
    }
}

// Every point moved by just under the tolerance moves the lowest and
// highest point of a key across a cell's edge (cells of twice the
// tolerance, an edge at 0): the moved key still finds the first one, and
// after Clear nothing is found.
TEST(SectionKeyIndex, AKeyMovedAcrossACellEdgeStillFindsItsEqual) {
    const double tolerance = VnSectionFeatureParameters::ShapeTolerance();
    VnSectionFeatureParameters base(1, 6, 1, 0);
    for (int k = 0; k < 6; ++k) base.m_vecPoint.emplace_back(100.0 * k, 0.0);
    base.m_nTriangleNum = 50;
    VnSectionFeatureParameters moved = base;
    for (CDblPoint& point : moved.m_vecPoint) point.y -= tolerance * (1 - 1e-6);
    ASSERT_TRUE(base.IsEqual(moved));
    SectionKeyIndex index;
    std::vector<VnSectionFeatureParameters> filed{base, moved};
    index.Add(base);
    index.Add(moved);
    const auto keyAt = [&filed](std::size_t k) -> const VnSectionFeatureParameters& { return filed[k]; };
    EXPECT_EQ(index.First(moved, keyAt), 0);
    EXPECT_EQ(index.First(base, keyAt), 0);
    index.Clear();
    EXPECT_EQ(index.First(base, keyAt), SectionKeyIndex::kNone);
}

// Keys of numbers only (a rectangle's width and height) are found by them.
TEST(SectionKeyIndex, KeysOfNumbersOnlyAreFoundByTheirNumbers) {
    const double tolerance = VnSectionFeatureParameters::ShapeTolerance();
    std::vector<VnSectionFeatureParameters> filed;
    for (int k = 0; k < 50; ++k) filed.emplace_back(400.0 + tolerance * k, 800.0, 0.0);
    SectionKeyIndex index;
    for (const VnSectionFeatureParameters& key : filed) index.Add(key);
    const auto keyAt = [&filed](std::size_t k) -> const VnSectionFeatureParameters& { return filed[k]; };
    for (int k = 0; k < 50; ++k) {
        const VnSectionFeatureParameters wanted(400.0 + tolerance * k - tolerance / 2, 800.0 + tolerance / 2, 0.0);
        EXPECT_EQ(index.First(wanted, keyAt), SectionKeyIndexWalk(filed, wanted, [](std::size_t) { return true; })) << k;
    }
}
