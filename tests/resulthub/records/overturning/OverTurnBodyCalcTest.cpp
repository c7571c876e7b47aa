#include <gtest/gtest.h>

#include "resulthub/records/overturning/OverTurnCheckRecords.h"
#include "resulthub/records/overturning/VnOverTurnBodyCalc.h"

using VnData::VnOverTurnBodyCalc;
using VnData::VnOverTurnCheckResOne;
using VnData::VnPier;
using VnData::VnSingleSupport;

namespace {

VnSingleSupport Support(int id, double l1, double l2) {
    VnSingleSupport support;
    support.m_nSupportID = id;
    support.m_dLever = {l1, l2};
    return support;
}

// One pier on the supports 11, 12 and 13, with the lever arms (m) of
// turning to the left and to the right.
VnOverTurnBodyCalc OnePier() {
    VnOverTurnBodyCalc body;
    VnPier pier;
    pier.m_strName = "P1";
    pier.m_vecSupport = {Support(11, 2.5, 0.0), Support(12, 0.8, 1.7), Support(13, 0.0, 2.5)};
    body.m_vecPier.push_back(pier);
    return body;
}

}  // namespace

TEST(OverTurnBodyCalc, TheStabilityFactorOfTheMoments) {
    const struct {
        double stable;
        double overturn;
        double factor;
    } rows[] = {{5000, -1500, 5000.0 / 1500}, {180, -2.4, 75}, {90, -0.5, 100}, {0, -5, -100},
                {50, 0, 100},                 {50, 3, 100},    {-1, -5, -100}};
    for (const auto& row : rows) {
        VnOverTurnBodyCalc body;
        body.m_nCurrentID = -57;
        body.m_dStableMoment[1] = row.stable;
        body.m_dOverturnMoment[1] = row.overturn;
        VnOverTurnCheckResOne result;
        body.CalcFactor(false, result);
        const VnData::VnOverTurnCof* stored = result.GetResult(-57, false);
        ASSERT_NE(stored, nullptr) << row.stable;
        EXPECT_NEAR(stored->m_dFactor, row.factor, 1e-9) << row.stable << " " << row.overturn;
        EXPECT_EQ(stored->m_dStable, row.stable);
        EXPECT_EQ(stored->m_dOverturn, row.overturn);
        EXPECT_EQ(result.GetResult(-57, true), nullptr);
    }
}

// Turning to the left the supports lose contact from the last one, to the
// right from the first; the remaining end support is the pivot.
TEST(OverTurnBodyCalc, SupportsAreTakenOutInTurnTowardsThePivot) {
    const VnOverTurnBodyCalc body = OnePier();
    const VnPier& pier = body.m_vecPier[0];
    ASSERT_EQ(pier.GetInvalidSupportCount(), 2);
    EXPECT_EQ(pier.GetInvalidSupport(true, 0)->m_nSupportID, 13);
    EXPECT_EQ(pier.GetInvalidSupport(true, 1)->m_nSupportID, 12);
    EXPECT_EQ(pier.GetInvalidSupport(false, 0)->m_nSupportID, 11);
    EXPECT_EQ(pier.GetInvalidSupport(false, 1)->m_nSupportID, 12);
    EXPECT_EQ(pier.GetInvalidSupport(false, 3), nullptr);
    EXPECT_TRUE(body.IsInvalidSupport(true, 13));
    EXPECT_FALSE(body.IsInvalidSupport(true, 11));
    EXPECT_TRUE(body.IsInvalidSupport(false, 11));
    EXPECT_FALSE(body.IsInvalidSupport(false, 13));
    EXPECT_EQ(VnPier().GetInvalidSupportCount(), 0);
    EXPECT_EQ(body.GetLi(false, 12), 1.7);
    EXPECT_EQ(body.GetLi(true, 99), 0.0);
    EXPECT_EQ(body.FindSupport(true, 99), nullptr);
}

// Stabilising forces {11: 1200, 12: 900} about L1 2.5 and 0.8: 1200 × 2.5 +
// 900 × 0.8 = 3720; an overturning force takes the keyed support's lever
// arm beside it.
TEST(OverTurnBodyCalc, ConcurrentForcesGiveTheirMomentsAboutTheKeyedSupports) {
    VnOverTurnBodyCalc body = OnePier();
    EXPECT_TRUE(body.SetStaticLoadConForce(13, 11, 1200));
    EXPECT_TRUE(body.SetStaticLoadConForce(13, 12, 900));
    EXPECT_TRUE(body.SetLiveLoadConForce(true, 13, 12, -400));
    EXPECT_TRUE(body.SetTkForce("F1", 13, 11, 7));
    EXPECT_FALSE(body.SetStaticLoadConForce(14, 11, 1));
    const VnSingleSupport& support = body.m_vecPier[0].m_vecSupport[2];
    EXPECT_EQ(support.m_mapConcurrentLever.at(12), 0.8);
    EXPECT_EQ(support.m_mapNamedForce.at("F1").at(11), 7.0);
    EXPECT_TRUE(support.m_mapOverturnForce[1].empty());
    double stable = 0;
    double overturn = 0;
    support.GetMomentEffect(true, body, stable, overturn);
    EXPECT_DOUBLE_EQ(stable, 3720.0);
    EXPECT_DOUBLE_EQ(overturn, -320.0);
}
