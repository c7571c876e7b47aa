// The value queries of the live-load results.
#include <gtest/gtest.h>

#include "platform/shapes/CVnMatrix.h"
#include "resulthub/records/liveload/LiveLoadResult.h"
#include "resulthub/results/effects/ElementEffect.h"
#include "resulthub/results/effects/ElementResults.h"
#include "resulthub/results/effects/ElementSimpleEffect.h"
#include "resulthub/results/forces/Displace.h"
#include "resulthub/results/forces/Force.h"
#include "resulthub/results/forces/ForcePair.h"
#include "resulthub/results/forces/ReactionRst.h"

namespace {

using VnData::LiveLoadResult;

VnData::DPairs LiveQueryEndsOf(unsigned left, unsigned right, double leftValue, double rightValue) {
    VnData::DPairs ends;
    ends.m_nLeftNode = left;
    ends.m_nRightNode = right;
    for (int i = 0; i < 6; ++i) {
        ends.m_Left.m_dValue[i] = leftValue + i;
        ends.m_Right.m_dValue[i] = rightValue + i;
    }
    return ends;
}

TEST(LiveLoadResultQueries, NodeValuesComeFromTheEndTheNodeIs) {
    LiveLoadResult result;
    // Elements 3 (11 to 12), 5 (12 to 13) and 8 (20 to 21) at the maximum Dz / Fz.
    auto& forces = *result.GetNodeForce(true, 2);
    forces[3] = LiveQueryEndsOf(11, 12, 100, 200);
    forces[5] = LiveQueryEndsOf(12, 13, 300, 400);
    forces[8] = LiveQueryEndsOf(20, 21, 500, 600);
    (*result.GetNodeDisplace(true, 2))[3] = LiveQueryEndsOf(11, 12, 0.1, 0.2);

    VnData::Force force;
    ASSERT_TRUE(result.GetNodeForce(3, 12, 2, true, force));
    EXPECT_EQ(force[0], 200);
    ASSERT_TRUE(result.GetNodeForce(5, 12, 2, true, force));
    EXPECT_EQ(force[0], 300);
    // Element 0: any element ending at the node, the last in id order winning.
    force = VnData::Force();
    ASSERT_TRUE(result.GetNodeForce(0, 12, 2, true, force));
    EXPECT_EQ(force[0], 300);
    EXPECT_EQ(force[5], 305);

    // Misses leave the output as it was.
    const struct {
        unsigned element, node;
        int component;
        bool maximum;
    } misses[] = {
        {5, 20, 2, true},   // the node is neither end of the element found
        {0, 99, 2, true},   // no element ends at the node
        {4, 12, 2, true},   // an element the map lacks
        {3, 12, 2, false},  // the other extreme is empty
        {3, 12, 6, true},   // no such component
    };
    for (const auto& miss : misses) {
        VnData::Force untouched;
        untouched[1] = -7;
        EXPECT_FALSE(result.GetNodeForce(miss.element, miss.node, miss.component, miss.maximum, untouched))
            << miss.element << " " << miss.node;
        EXPECT_EQ(untouched[1], -7);
        EXPECT_EQ(untouched[0], 0);
    }

    VnData::Displace displace;
    ASSERT_TRUE(result.GetNodeDisplace(3, 11, 2, true, displace));
    EXPECT_DOUBLE_EQ(displace[2], 2.1);
    displace[2] = 9;
    EXPECT_FALSE(result.GetNodeDisplace(3, 13, 2, true, displace));
    EXPECT_FALSE(result.GetNodeDisplace(0, 11, 2, true, displace));  // element 0 is only a wildcard for forces
    EXPECT_EQ(displace[2], 9);
}

TEST(LiveLoadResultQueries, EndForcesPairTheTwoEnds) {
    LiveLoadResult result;
    for (int component = 0; component < 6; ++component) {
        for (const bool left : {true, false}) {
            for (const bool maximum : {true, false}) {
                VnData::DPair& pair = (*result.GetEleForce(left, maximum, component))[4];
                for (int i = 0; i < 6; ++i) pair.m_dValue[i] = (left ? 100 : 200) + (maximum ? 10 : -10) * component + i;
            }
        }
    }
    VnData::ForcePair ends;
    ASSERT_TRUE(result.GetEndForce(4, 4, true, ends));
    EXPECT_EQ(ends.first[4], 144);
    EXPECT_EQ(ends.second[4], 244);
    EXPECT_FALSE(result.GetEndForce(4, 6, true, ends));
    EXPECT_FALSE(result.GetEndForce(5, 4, true, ends));

    CVnMatrix matrix;
    ASSERT_TRUE(result.GetEndForce(4, false, false, matrix));
    EXPECT_EQ(matrix.GetRowCount(), 6);
    EXPECT_EQ(matrix(3, 3), 200 - 30 + 3);  // row 3: the state at the minimum T
    VnData::ElementEffect effect;
    ASSERT_TRUE(result.GetEndForce(4, effect));
    EXPECT_EQ(effect.m_bSimpleEffect, 0);
    EXPECT_EQ(effect.m_matLeft[0](4, 4), 100 - 40 + 4);
    EXPECT_EQ(effect.m_matLeft[1](4, 4), 100 + 40 + 4);
    EXPECT_EQ(effect.m_matRight[0](5, 5), 200 - 50 + 5);
    EXPECT_EQ(effect.m_matRight[1](5, 5), 200 + 50 + 5);

    // A component missing at one end fails the matrix but fills the others.
    result.GetEleForce(true, true, 2)->erase(4);
    EXPECT_FALSE(result.GetEndForce(4, true, true, matrix));
    EXPECT_EQ(matrix(5, 5), 100 + 50 + 5);
}

TEST(LiveLoadResultQueries, SubSectionsAreFoundByKeyPlusOne) {
    LiveLoadResult result;
    for (const bool left : {true, false}) {
        VnData::SubDPair& forces = (*result.GetEleSubSectForce(left, false, 4))[6];
        forces.m_mapForce[0] = {left ? 10.0 : 20.0, left ? -100.0 : -200.0, 1.0};
        forces.m_mapForce[1] = {0.0, 0.0, 0.0};
    }
    VnData::ForcePair pair;
    ASSERT_TRUE(result.GetEndSubSectForce(6, 4, false, 1, pair));
    EXPECT_EQ(pair.first[0], 10);
    EXPECT_EQ(pair.first[4], -100);
    EXPECT_EQ(pair.second[4], -200);
    EXPECT_EQ(pair.second[5], 1);

    pair.first[0] = 77;
    EXPECT_FALSE(result.GetEndSubSectForce(6, 1, false, 1, pair));  // Qy has no sub-sections
    EXPECT_FALSE(result.GetEndSubSectForce(6, 4, true, 1, pair));   // nothing at the maximum
    EXPECT_FALSE(result.GetEndSubSectForce(6, 4, false, 0, pair));  // ids count from 1
    EXPECT_FALSE(result.GetEndSubSectForce(6, 4, false, 3, pair));  // no third sub-section
    (*result.GetEleSubSectForce(false, false, 4))[6].m_mapForce.erase(1);
    EXPECT_FALSE(result.GetEndSubSectForce(6, 4, false, 1, pair));  // the ends differ in size
    EXPECT_EQ(pair.first[0], 77);
}

TEST(LiveLoadResultQueries, ConcurrentForcesFillOnlyTheThirdComponents) {
    LiveLoadResult result;
    VnData::ConcurrencyLiveLoadShear& shear = result.m_vecConcurrencyShear.emplace_back(2, 4, 1, 3);
    shear.m_dVL = 600;
    shear.m_dVR = -50;
    VnData::ForcePair pair;
    pair.first[0] = 1;
    pair.second[4] = 2;
    ASSERT_TRUE(result.GetConcurrencyEndForce(2, 4, true, 3, pair));
    EXPECT_EQ(pair.first[2], 600);
    EXPECT_EQ(pair.second[2], -50);
    EXPECT_EQ(pair.first[0], 1);
    EXPECT_EQ(pair.second[4], 2);
    EXPECT_FALSE(result.GetConcurrencyEndForce(2, 4, false, 3, pair));
    EXPECT_FALSE(result.GetConcurrencyEndForce(2, 5, true, 3, pair));
    EXPECT_FALSE(result.GetConcurrencyEndForce(3, 4, true, 2, pair));
}

// The single effects of one extreme: six components of forces, three of
// sub-section forces, and both ends of displacements.
TEST(LiveLoadResultQueries, SingleEffectsCarryTheChosenExtreme) {
    LiveLoadResult result;
    for (const bool left : {true, false}) {
        (*result.GetEleForce(left, false, 4))[4].m_dValue[4] = left ? -500 : -700;
        (*result.GetEleSubSectForce(left, false, 4))[4].m_mapForce[0] = {3, left ? -50.0 : -70.0, 0};
    }
    // The left-end maximum N lists the elements: 5 has no minimum My.
    (*result.GetEleForce(true, true, 0))[4];
    (*result.GetEleForce(true, true, 0))[5];
    VnData::ElementEffect effect;
    ASSERT_TRUE(result.GetEndSingleForce(4, Vn::MIN_MY, effect));
    VnData::ElementSimpleEffect simple;
    ASSERT_TRUE(effect.GetSimpleEffect(simple));
    EXPECT_EQ(simple.m_Left.GetEffectDim(), 6);
    EXPECT_EQ(simple.m_Left.GetEffectData(4), -500);
    EXPECT_EQ(simple.m_Right.GetEffectData(4), -700);
    EXPECT_FALSE(result.GetEndSingleForce(4, Vn::MAX_MY, effect));

    ASSERT_TRUE(result.GetEndSingleSubSectForce(4, Vn::MIN_MY, 1, effect));
    ASSERT_TRUE(effect.GetSimpleEffect(simple));
    EXPECT_EQ(simple.m_Left.GetEffectDim(), 3);
    EXPECT_EQ(simple.m_Right.GetEffectData(1), -70);

    VnData::ElementResults all;
    EXPECT_FALSE(result.GetEndForce(4, false, all));
    EXPECT_EQ(all.GetEffect(5, CString()), nullptr);
    ASSERT_NE(all.GetEffect(4, CString()), nullptr);
    ASSERT_TRUE(all.GetEffect(4, CString())->GetSimpleEffect(simple));
    EXPECT_EQ(simple.m_Right.GetEffectData(4), -700);

    (*result.GetNodeForce(true, 2))[4] = LiveQueryEndsOf(31, 32, 10, 20);
    (*result.GetNodeDisplace(true, 2))[4] = LiveQueryEndsOf(31, 32, 0.5, 0.25);
    VnData::ReactionRst reaction;
    ASSERT_TRUE(result.GetNodeEffect(4, 32, Vn::MAX_QZ, reaction));
    EXPECT_EQ(reaction.m_dForce[2], 22);
    EXPECT_FALSE(result.GetNodeEffect(4, 32, Vn::MIN_QZ, reaction));

    CVnMatrix rows;
    EXPECT_FALSE(result.GetEndDisp(4, 31, true, rows));  // only Dz holds element 4
    EXPECT_FALSE(result.GetEndDisp(4, 31, 32, effect));
    EXPECT_EQ(effect.m_bSimpleEffect, 0);
}

}  // namespace
