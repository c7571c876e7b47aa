#include <gtest/gtest.h>

#include <utility>

#include "resulthub/records/effects/ActedLoad.h"
#include "resulthub/records/strengths/LatticeShearStrength.h"
#include "resulthub/records/strengths/LatticeStrength.h"
#include "resulthub/records/strengths/LatticeSubSectSumRes.h"
#include "resulthub/results/structure/CreepModule.h"
#include "resulthub/results/forces/LatticeSectForce.h"
#include "support/bytes/BlockBytes.h"

namespace {

using VnData::CDistributedLoad;
using VnData::CentralLoad;
using VnData::LatticeSubSectSumRes;

// Writes the record, reads the bytes into a fresh one that must equal it,
// and reads them cut short into a filled one that must stay as it was.
template <class Record>
void ExpectStoredAs(const Record& record, const Bytes& expected, const Record& filled) {
    EXPECT_EQ(BlockOf(record), expected);
    Record read;
    EXPECT_TRUE(ReadBlock(expected, read));
    EXPECT_EQ(read, record);
    Record kept = filled;
    CVnBlockFile cut = Truncated(expected);
    EXPECT_FALSE(kept.Read(&cut));
    EXPECT_EQ(kept, filled);
}

TEST(LatticeRecords, RecordsOfTwoAndThreeDoublesStoreTheirValuesInOrder) {
    const Bytes two = ByteBuilder().F64s({1.5, -2.25});
    ExpectStoredAs(CentralLoad{1.5, -2.25}, two, CentralLoad{7.0, 8.0});
    ExpectStoredAs(VnData::CreepModule{1.5, -2.25}, two, VnData::CreepModule{7.0, 8.0});

    const Bytes three = ByteBuilder().F64s({0.5, 12.0, -35.5});
    ExpectStoredAs(CDistributedLoad{0.5, 12.0, -35.5}, three, CDistributedLoad{7.0, 8.0, 9.0});
    ExpectStoredAs(VnData::LatticeSectForce(0.5, 12.0, -35.5), three, VnData::LatticeSectForce(7.0, 8.0, 9.0));
}

TEST(LatticeRecords, ATubeSummaryStartsAtZeroAndCopiesEveryField) {
    const LatticeSubSectSumRes fresh;
    EXPECT_TRUE(fresh.m_strName.IsEmpty());
    EXPECT_EQ(fresh.m_Capacity, VnData::pair(0.0, 0.0));
    EXPECT_EQ(fresh.m_StableCapacity, VnData::pair(0.0, 0.0));
    EXPECT_EQ(fresh.m_Eccentricity, VnData::NormalStrength::Eccentricity());
    EXPECT_EQ(fresh.m_dInitStress, 0.0);

    LatticeSubSectSumRes tube;
    tube.m_strName = "上弦杆";
    tube.m_Capacity = {1200.0, 1150.0};
    tube.m_StableCapacity = {980.0, 940.0};
    tube.m_Eccentricity = {0.02, 0.03, 0.05};
    tube.m_dInitStress = 0.35;
    LatticeSubSectSumRes assigned;
    assigned = tube;
    EXPECT_EQ(assigned, tube);
    tube.m_strName = "下弦杆";
    EXPECT_EQ(assigned.m_strName, "上弦杆");
    LatticeSubSectSumRes moved;
    moved = std::move(assigned);
    EXPECT_EQ(moved.m_Eccentricity.m_dPermit, 0.05);
    EXPECT_EQ(moved.m_dInitStress, 0.35);
}

TEST(LatticeRecords, LatticeStrengthMapsCopyDeeplyAndMoveOver) {
    VnData::LatticeStrength normal;
    normal.m_mapStrength[2].m_mapInitStress[1] = 0.4;
    VnData::LatticeStrength copy = normal;
    normal.m_mapStrength[2].m_mapInitStress[1] = 0.9;
    EXPECT_EQ(copy.m_mapStrength.at(2).m_mapInitStress.at(1), 0.4);
    VnData::LatticeStrength moved = std::move(normal);
    EXPECT_TRUE(normal.m_mapStrength.empty());  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(moved.m_mapStrength.at(2).m_mapInitStress.at(1), 0.9);

    VnData::LatticeShearStrength shear;
    shear.m_mapStrength[3].m_dLowerLimit = 1.25;
    VnData::LatticeShearStrength shearCopy;
    shearCopy = shear;
    shear.m_mapStrength.clear();
    EXPECT_EQ(shearCopy.m_mapStrength.at(3).m_dLowerLimit, 1.25);
    VnData::LatticeShearStrength shearMoved;
    shearMoved = std::move(shearCopy);
    EXPECT_EQ(shearMoved.m_mapStrength.size(), 1u);
}

}  // namespace
