#include <gtest/gtest.h>

#include "platform/blockstore/CVnBlockFile.h"
#include "platform/shapes/CVnMatrix.h"
#include "resulthub/records/containers/MatrixBlock.h"
#include "support/bytes/BlockBytes.h"

namespace {

Bytes MatrixBytes(const CVnMatrix& matrix) {
    CVnBlockFile file;
    WriteMatrixBlock(&file, matrix);
    return Bytes(file.GetPayload().begin(), file.GetPayload().end());
}

TEST(MatrixBlock, CountsThenValuesInStorageOrder) {
    CVnMatrix matrix;
    ASSERT_TRUE(matrix.FromArray({1, 2, 3, 4, 5, 6}, 3));
    const Bytes bytes = MatrixBytes(matrix);
    EXPECT_EQ(bytes, Bytes(ByteBuilder().Int32(2).Int32(3).F64s({1, 2, 3, 4, 5, 6})));
    CVnMatrix read(1, 1);
    CVnBlockFile file = BlockFileOf(bytes);
    ASSERT_TRUE(ReadMatrixBlock(&file, read));
    EXPECT_EQ(read, matrix);
    EXPECT_EQ(file.GetRemaining(), 0u);

    EXPECT_EQ(MatrixBytes(CVnMatrix()), Bytes(ByteBuilder().Int32(0).Int32(0)));
    CVnBlockFile empty = BlockFileOf(MatrixBytes(CVnMatrix()));
    ASSERT_TRUE(ReadMatrixBlock(&empty, read));
    EXPECT_EQ(read.GetLength(), 0);
}

TEST(MatrixBlock, BadCountsFailBeforeTheMatrixIsSized) {
    CVnMatrix kept;
    ASSERT_TRUE(kept.FromArray({7, 8}, 2));
    const Bytes cases[] = {
        ByteBuilder().Int32(-1).Int32(2),
        ByteBuilder().Int32(2).Int32(-3),
        ByteBuilder().Int32(2).Int32(2).F64s({1, 2, 3}),  // one value short
        ByteBuilder().Int32(1 << 30).Int32(1 << 30),      // far more than the block holds
        ByteBuilder().Int32(1),                           // no column count
    };
    for (const Bytes& bytes : cases) {
        CVnMatrix matrix = kept;
        CVnBlockFile file = BlockFileOf(bytes);
        EXPECT_FALSE(ReadMatrixBlock(&file, matrix)) << bytes.size();
        EXPECT_TRUE(file.IsFailed());
        EXPECT_EQ(matrix, kept);
    }
}

}  // namespace
