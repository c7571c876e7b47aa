// A tendon's losses and stresses along its points: the list arithmetic by
// which stages and cases add up, the lists by distance and their
// interpolation, the stored form and the report.
#include <gtest/gtest.h>

#include "modelkeeper/RecordTestSupport.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/records/steel/TendonStRst.h"
#include "support/bytes/BlockBytes.h"

using VnData::TendonStatusParam;
using VnData::TendonStressLost;
using VnData::TendonStRst;

TEST(TendonLossLists, AnEmptyListTakesTheOtherSideAndUnequalLengthsGiveNothing) {
    TendonStressLost filled;
    filled.m_vecLoss1 = {1, 2, 3};
    filled.m_vecLoss2 = {1, 2, 3};
    filled.m_dExtensionLeft = 0.1;
    TendonStressLost other;
    other.m_vecLoss2 = {4, 5};
    other.m_dExtensionLeft = 0.2;

    const TendonStressLost sum = filled + other;
    EXPECT_EQ(sum.m_vecLoss1, (std::vector<double>{1, 2, 3}));  // [1, 2, 3] + []
    EXPECT_TRUE(sum.m_vecLoss2.empty());                         // [1, 2, 3] + [4, 5]
    EXPECT_NEAR(sum.m_dExtensionLeft, 0.3, 1e-12);
    EXPECT_EQ(filled.m_vecLoss2.size(), 3u);  // + leaves both operands as they were

    TendonStressLost difference = filled;
    difference -= other;
    EXPECT_TRUE(difference.m_vecLoss1.empty());  // [1, 2, 3] − []
    EXPECT_TRUE(difference.m_vecLoss3.empty());
    EXPECT_NEAR(difference.m_dExtensionLeft, -0.1, 1e-12);

    TendonStatusParam stresses;
    stresses.m_vecEffectStress = {1200, 1100};
    TendonStatusParam more;
    more.m_vecEffectStress = {-10, -20};
    stresses += more;
    EXPECT_EQ(stresses.m_vecEffectStress, (std::vector<double>{1190, 1080}));
    EXPECT_EQ((stresses - more).m_vecEffectStress, (std::vector<double>{1200, 1100}));
}

TEST(TendonLossLists, ListsByDistanceInterpolateAndAnUnknownItemGivesZeros) {
    TendonStRst tendon;
    tendon.m_vecDistance = {0, 10000, 20000};
    tendon.m_status.m_vecEffectStress = {1200, 1100, 1050};
    double value = -1.0;
    ASSERT_TRUE(tendon.GetEffectStressEx(15000, value));
    EXPECT_DOUBLE_EQ(value, 1075.0);
    ASSERT_TRUE(tendon.GetSigmaP0Ex(15000, value));  // no σp0 list: the zeros interpolate to 0
    EXPECT_EQ(value, 0.0);

    tendon.m_loss.m_vecLoss6 = {5, 6, 7};
    TendonStRst::Curve curve;
    ASSERT_TRUE(tendon.GetLoss(5, curve));
    EXPECT_EQ(curve, (TendonStRst::Curve{{0, 5}, {10000, 6}, {20000, 7}}));
    EXPECT_FALSE(tendon.GetLoss(6, curve));
    EXPECT_EQ(curve, (TendonStRst::Curve{{0, 0}, {10000, 0}, {20000, 0}}));
}

TEST(TendonLossLists, ARecordStoresItsListsAndReadsBackEqual) {
    TendonStRst tendon;
    tendon.m_vecDistance = {0, 5000};
    tendon.m_loss.m_vecLoss1 = {0, 12.5};
    tendon.m_loss.m_dExtensionRight = 0.085;
    tendon.m_status.m_sigmaP0 = {1302.5, 1290};
    const Bytes written = BlockOf(tendon);
    // Nine lists of 64-bit counts, six values, two elongations.
    EXPECT_EQ(written.size(), 9u * 8 + 6 * 8 + 2 * 8);
    TendonStRst read;
    CVnBlockFile file = BlockFileOf(written);
    read.Read(&file);
    ASSERT_FALSE(file.IsFailed());
    EXPECT_EQ(file.GetRemaining(), 0u);
    EXPECT_EQ(read, tendon);
    TendonStRst cut;
    CVnBlockFile truncated = Truncated(written);
    cut.Read(&truncated);
    EXPECT_TRUE(truncated.IsFailed());
}

TEST(TendonLossLists, TheReportRunsToTheLongestListWithZerosForMissingValues) {
    TendonStRst tendon;
    tendon.m_vecDistance = {0};
    tendon.m_status.m_vecEffectStress = {1100};
    tendon.m_loss.m_vecLoss6 = {1, 2};
    tendon.m_loss.m_dExtensionLeft = 0.05;
    EXPECT_EQ(PrintedText([&] { tendon.PrintXML(); }),
              Printed({"<应力损失>\n", "<单元 ID=\"1\">\n", "<第一项>0.000000</第一项>\n", "<第二项>0.000000</第二项>\n",
                       "<第三项>0.000000</第三项>\n", "<第四项>0.000000</第四项>\n", "<第五项>0.000000</第五项>\n",
                       "<第六项>1.000000</第六项>\n", "<有效预应力>1100.000000</有效预应力>\n", "<距离>0.000000</距离>\n",
                       "<m_sigmaP0>0.000000</m_sigmaP0>\n", "</单元>\n", "<单元 ID=\"2\">\n",
                       "<第一项>0.000000</第一项>\n", "<第二项>0.000000</第二项>\n", "<第三项>0.000000</第三项>\n",
                       "<第四项>0.000000</第四项>\n", "<第五项>0.000000</第五项>\n", "<第六项>2.000000</第六项>\n",
                       "<有效预应力>0.000000</有效预应力>\n", "<距离>0.000000</距离>\n",
                       "<m_sigmaP0>0.000000</m_sigmaP0>\n", "</单元>\n", "</应力损失>\n", "<引伸量>\n",
                       "<左端>0.050000</左端>\n", "<右端>0.000000</右端>\n", "</引伸量>\n"}));
    EXPECT_EQ(PrintedText([&] { tendon.Print(); }), CString());
}
