// The hinge time-history block: records of one state or of twelve extreme
// rows, the first tick fixing the elements, and its stored form.
#include <gtest/gtest.h>

#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/dynamicresult/VnHingeResults.h"

namespace {

using VnData::VnHingeResults;
using VnData::VnHingeTickResult;

std::size_t StoredBytes(const VnHingeTickResult& record) {
    CVnBlockFile file;
    record.Write(&file);
    return file.GetPayload().size();
}

TEST(HingeResults, ARecordOfOneStateStoresTwelveValuesAndOfRowsAll) {
    VnHingeTickResult record;
    VnData::Force force;
    force[0] = 5.0;
    // Row 1 leaves the record of one state: any row reads that state.
    record.SetForce(1, force);
    EXPECT_EQ(record.m_nMode, 0);
    VnData::Force read;
    record.GetForce(5, read);
    EXPECT_EQ(read[0], 5.0);
    EXPECT_EQ(StoredBytes(record), sizeof(int) + 12 * sizeof(double));

    force[0] = 7.0;
    record.SetForce(3, force);
    EXPECT_EQ(record.m_nMode, 1);
    record.GetForce(3, read);
    EXPECT_EQ(read[0], 7.0);
    EXPECT_EQ(StoredBytes(record), sizeof(int) + 144 * sizeof(double));
}

TEST(HingeResults, TheFirstTickFixesTheElementsAndTheTicks) {
    VnHingeResults block;
    VnData::ForcePair pair;
    pair.first[0] = 1.0;
    pair.second[0] = 2.0;
    block.AddForce(1, {{30, pair}}, 2);
    block.AddForce(2, {{30, pair}, {31, pair}}, 2);
    EXPECT_EQ(block.m_mapElement.size(), 1u);
    VnData::Force force;
    ASSERT_TRUE(block.GetForce(30, false, 2, force));
    EXPECT_EQ(force[0], 2.0);
    EXPECT_FALSE(block.GetForce(30, false, 3, force));
    EXPECT_FALSE(block.GetForce(31, false, 2, force));
    VnData::Displace displace;
    EXPECT_FALSE(block.GetDisplace(30, true, 0, displace));
    EXPECT_EQ(block.GetMaxN(30, true), 0.0);
}

TEST(HingeResults, ABlockReadsBackAsWritten) {
    VnHingeResults written;
    written.m_nKind = 0;
    VnData::DispPair pair;
    pair.second[5] = 0.012;
    written.AddDisplace(1, {{30, pair}}, 3);
    written.m_mapElement[30].m_vecLeft[2].SetDisplace(4, pair.second);
    CVnBlockFile file;
    written.Write(&file);
    CVnBlockFile stored(file.GetPayload());
    VnHingeResults read;
    read.Read(&stored);
    ASSERT_FALSE(stored.IsFailed());
    EXPECT_EQ(stored.GetRemaining(), 0u);
    EXPECT_EQ(read.m_nKind, 0);
    std::vector<VnData::Displace> right;
    ASSERT_TRUE(read.GetElementDisplace(30, false, right));
    ASSERT_EQ(right.size(), 3u);
    EXPECT_EQ(right[0][5], 0.012);
    VnData::Displace row;
    read.m_mapElement[30].m_vecLeft[2].GetDisplace(4, row);
    EXPECT_EQ(row[5], 0.012);

    // A truncated block fails.
    std::vector<BYTE> truncated = file.GetPayload();
    truncated.resize(truncated.size() - 4);
    CVnBlockFile damaged(truncated);
    VnHingeResults partial;
    partial.Read(&damaged);
    EXPECT_TRUE(damaged.IsFailed());
}

}  // namespace
