// The stored forms of a stage's moment-reduction supports, alone and as the
// stage's list, against the files written by the code before their fields
// were tables.
#include <gtest/gtest.h>

#include <utility>

#include "modelkeeper/cases/records/CVnMomentAdjust.h"
#include "support/bytes/GoldenFiles.h"

namespace {

using golden_files::ExpectArchiveGolden;
using golden_files::ExpectBlockGolden;

CVnMomentAdjustInfo GoldenSupport(unsigned offset) {
    CVnMomentAdjustInfo support;
    support.m_nElementA = offset + 1;
    support.m_nElementB = offset + 2;
    support.m_bStartOfA = 1;
    support.m_bStartOfB = 0;
    support.m_nNode = offset + 3;
    support.m_dLeftXOY = offset + 4.5;
    support.m_dRightXOY = offset + 5.5;
    support.m_dL1 = offset + 6.5;
    support.m_dL2 = offset + 7.5;
    support.m_vecNode = {{offset + 8, offset + 9, 1, -10.5}, {offset + 11, offset + 12, 0, 13.5}};
    support.m_dCoef = 0.25;
    return support;
}

CVnMomentAdjust GoldenAdjust() {
    CVnMomentAdjust adjust;
    adjust.m_vecInfo = {GoldenSupport(100), GoldenSupport(200)};
    return adjust;
}

const stored_forms::Serializer<CVnMomentAdjustInfo> kSupportArchiveX = [](CVnMomentAdjustInfo& support,
                                                                          CArchive& ar) { support.SerializeX(ar, 0); };
const stored_forms::Serializer<CVnMomentAdjust> kAdjustArchiveX = [](CVnMomentAdjust& adjust, CArchive& ar) {
    adjust.SerializeX(ar, 0);
};

TEST(MomentAdjustGolden, BlocksAsWrittenBefore) {
    ExpectBlockGolden("momentadjust/support.block", GoldenSupport(100));
    ExpectBlockGolden("momentadjust/adjust.block", GoldenAdjust());
    ExpectBlockGolden("momentadjust/empty-support.block", CVnMomentAdjustInfo());
}

TEST(MomentAdjustGolden, ArchivesAsWrittenBefore) {
    CVnMomentAdjustInfo support = GoldenSupport(100);
    ExpectArchiveGolden("momentadjust/support.archive", support);
    ExpectArchiveGolden("momentadjust/support-x.archive", support, kSupportArchiveX);
    CVnMomentAdjust adjust = GoldenAdjust();
    ExpectArchiveGolden("momentadjust/adjust.archive", adjust);
    ExpectArchiveGolden("momentadjust/adjust-x.archive", adjust, kAdjustArchiveX);
}

TEST(MomentAdjustGolden, ReadsBackIntoTheirFields) {
    if (golden_files::Writing()) GTEST_SKIP();
    CVnMomentAdjust fromBlock;
    ASSERT_TRUE(ReadBlock(golden_files::Golden("momentadjust/adjust.block"), fromBlock));
    EXPECT_EQ(fromBlock.m_vecInfo, GoldenAdjust().m_vecInfo);
    const std::pair<const char*, stored_forms::Serializer<CVnMomentAdjust>> archives[] = {
        {"momentadjust/adjust.archive", stored_forms::OwnSerialize<CVnMomentAdjust>()},
        {"momentadjust/adjust-x.archive", kAdjustArchiveX}};
    for (const auto& [name, serialize] : archives) {
        CVnMomentAdjust back;
        EXPECT_EQ(LoadBytes(golden_files::Golden(name), [&](CArchive& ar) { serialize(back, ar); }), 0u) << name;
        EXPECT_EQ(back.m_vecInfo, GoldenAdjust().m_vecInfo) << name;
    }
}

}  // namespace
