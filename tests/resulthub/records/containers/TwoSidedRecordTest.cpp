#include <gtest/gtest.h>

#include <cstddef>

#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/records/containers/TwoSidedRecord.h"
#include "support/bytes/BlockBytes.h"

namespace {

// An end record of two numbers, so that a cut can fall inside it.
struct End {
    void Write(CVnBlockFile* file) const {
        file->WriteData(first);
        file->WriteData(second);
    }
    bool Read(CVnBlockFile* file) { return file->ReadData(first) && file->ReadData(second); }

    double first = 0.0;
    double second = 0.0;
};

struct Element {
    void Write(CVnBlockFile* file) const { vncontainer::WriteBothSides(file, left, right); }
    bool Read(CVnBlockFile* file) { return vncontainer::ReadBothSides(file, left, right); }

    End left;
    End right;
};

TEST(TwoSidedRecord, StoresTheLeftEndThenTheRightWithNothingBetween) {
    const Element written{{1.0, 2.0}, {3.0, 4.0}};
    const Bytes payload = BlockOf(written);
    EXPECT_EQ(payload, BlockOf(written.left) + BlockOf(written.right));
    Element read;
    ASSERT_TRUE(ReadBlock(payload, read));
    EXPECT_EQ(read.left.second, 2.0);
    EXPECT_EQ(read.right.first, 3.0);
    EXPECT_EQ(read.right.second, 4.0);
}

// A cut in the left end stops the read before the right end is touched; a
// cut in the right end keeps the left end as read whole. Either way the
// element refuses the block.
TEST(TwoSidedRecord, ACutBlockFailsAtTheEndItFallsIn) {
    const Bytes payload = BlockOf(Element{{1.0, 2.0}, {3.0, 4.0}});
    constexpr std::size_t kDouble = sizeof(double);
    struct Case {
        std::size_t cut;
        End left, right;
    };
    const Case cases[] = {
        {0, {-1.0, -1.0}, {-1.0, -1.0}},
        {kDouble, {1.0, -1.0}, {-1.0, -1.0}},
        {2 * kDouble, {1.0, 2.0}, {-1.0, -1.0}},
        {3 * kDouble, {1.0, 2.0}, {3.0, -1.0}},
        {4 * kDouble - 1, {1.0, 2.0}, {3.0, -1.0}},
    };
    for (const Case& c : cases) {
        Element read{{-1.0, -1.0}, {-1.0, -1.0}};
        CVnBlockFile file = BlockFileOf(payload.substr(0, c.cut));
        EXPECT_FALSE(read.Read(&file)) << c.cut;
        EXPECT_EQ(read.left.first, c.left.first) << c.cut;
        EXPECT_EQ(read.left.second, c.left.second) << c.cut;
        EXPECT_EQ(read.right.first, c.right.first) << c.cut;
        EXPECT_EQ(read.right.second, c.right.second) << c.cut;
    }
}

}  // namespace
