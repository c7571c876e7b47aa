// The block form of a composite girder's lengthwise slab, against the file
// written by the code before its fields were a table.
#include <gtest/gtest.h>

#include "modelkeeper/cases/records/VnSectionLoopRecords.h"
#include "support/bytes/GoldenFiles.h"

namespace {

Vn::LengthwaySlab GoldenSlab() {
    Vn::LengthwaySlab slab;
    slab.m_nID = 1;
    slab.m_nMatID = 2;
    slab.m_nSubSectID = 3;
    slab.m_dX1 = 4.5;
    slab.m_dY1 = 5.5;
    slab.m_dX2 = 6.5;
    slab.m_dY2 = 7.5;
    slab.m_dThickness = 8.5;
    return slab;
}

bool SameSlab(const Vn::LengthwaySlab& a, const Vn::LengthwaySlab& b) {
    return a.m_nID == b.m_nID && a.m_nMatID == b.m_nMatID && a.m_nSubSectID == b.m_nSubSectID && a.m_dX1 == b.m_dX1 &&
           a.m_dY1 == b.m_dY1 && a.m_dX2 == b.m_dX2 && a.m_dY2 == b.m_dY2 && a.m_dThickness == b.m_dThickness;
}

TEST(LengthwaySlabGolden, BlockAsWrittenBefore) {
    golden_files::ExpectBlockGolden("lengthwayslab/slab.block", GoldenSlab());
}

TEST(LengthwaySlabGolden, ReadsBackIntoItsFieldsAndACutBlockChangesNothing) {
    if (golden_files::Writing()) GTEST_SKIP();
    const Bytes kept = golden_files::Golden("lengthwayslab/slab.block");
    Vn::LengthwaySlab back;
    ASSERT_TRUE(ReadBlock(kept, back));
    EXPECT_TRUE(SameSlab(back, GoldenSlab()));
    Vn::LengthwaySlab held;
    EXPECT_FALSE(ReadBlock(kept.substr(0, kept.size() - 4), held));
    EXPECT_TRUE(SameSlab(held, Vn::LengthwaySlab()));
}

}  // namespace
