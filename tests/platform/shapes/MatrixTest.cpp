#include <gtest/gtest.h>

#include <cmath>
#include <thread>
#include <vector>

#include "platform/shapes/CVnAxis3D.h"
#include "platform/shapes/CVnMatrix.h"
#include "platform/shapes/VnMath.h"

namespace {

CVnMatrix MatrixOf(int columns, const std::vector<double>& values) {
    CVnMatrix matrix;
    EXPECT_TRUE(matrix.FromArray(values, columns));
    return matrix;
}

TEST(Matrix, ResizeGivesZerosAndEmptyCountsGiveAnEmptyMatrix) {
    CVnMatrix matrix = MatrixOf(2, {1, 2, 3, 4});
    matrix.Resize(3, 2);
    EXPECT_EQ(matrix.GetRowCount(), 3);
    EXPECT_EQ(matrix.GetColCount(), 2);
    EXPECT_EQ(matrix.GetLength(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(matrix.GetPointer()[i], 0.0);
    matrix.Resize(0, 4);
    EXPECT_EQ(matrix.GetLength(), 0);
    EXPECT_EQ(matrix.GetColCount(), 0);
    EXPECT_EQ(matrix.GetPointer(), nullptr);
}

TEST(Matrix, ToArrayAndFromArrayAreInverse) {
    const std::vector<double> values{1, 2, 3, 4, 5, 6};
    const CVnMatrix matrix = MatrixOf(3, values);
    EXPECT_EQ(matrix.GetRowCount(), 2);
    EXPECT_EQ(matrix(1, 0), 4);
    std::vector<double> back;
    matrix.ToArray(back);
    EXPECT_EQ(back, values);
    CVnMatrix again;
    ASSERT_TRUE(again.FromArray(back, matrix.GetColCount()));
    EXPECT_EQ(again, matrix);

    CVnMatrix kept = matrix;  // values that fill no whole row, or no columns
    EXPECT_FALSE(kept.FromArray({1, 2, 3, 4}, 3));
    EXPECT_FALSE(kept.FromArray(values, 0));
    EXPECT_EQ(kept, matrix);
    EXPECT_TRUE(kept.FromArray({}, 3));
    EXPECT_EQ(kept.GetLength(), 0);
}

TEST(Matrix, IndexesOutsideTheMatrixReadNothingAndStoreNothing) {
    CVnMatrix matrix = MatrixOf(2, {1, 2, 3, 4});
    const CVnMatrix before = matrix;
    std::vector<double> row{9, 9};
    const struct {
        int row;
        int column;
    } outside[] = {{-1, 0}, {2, 0}, {0, -1}, {0, 2}};
    for (const auto& cell : outside) {
        EXPECT_FALSE(matrix.SetData(cell.row, cell.column, 7)) << cell.row << "," << cell.column;
        EXPECT_EQ(matrix.GetData(cell.row, cell.column), 0.0);
        matrix(cell.row, cell.column) = 8;
        EXPECT_EQ(matrix(cell.row, cell.column), 0.0);  // the scratch starts from 0 every time
    }
    for (int bad : {-1, 2}) {
        EXPECT_FALSE(matrix.GetRow(bad, row));
        EXPECT_EQ(matrix.GetRow(bad), nullptr);
        EXPECT_FALSE(matrix.SetRow(bad, row));
        EXPECT_EQ(matrix.GetMaxValueInRow(bad), -1);
        EXPECT_EQ(matrix.GetMinValueInRow(bad), -1);
    }
    EXPECT_FALSE(matrix.SetRow(0, std::vector<double>{1, 2, 3}));  // another width
    EXPECT_EQ(row, (std::vector<double>{9, 9}));
    EXPECT_EQ(matrix, before);
    EXPECT_EQ(CVnMatrix().GetMaxValueInRow(0), -1);
}

TEST(Matrix, TheOutsideScratchIsPerThread) {
    CVnMatrix matrix(1, 1);
    double& mine = matrix(5, 5);
    mine = 3;
    std::thread other([&matrix] { matrix(5, 5) = 4; });
    other.join();
    EXPECT_EQ(mine, 3);
}

TEST(Matrix, RowsAreReadAndWritten) {
    CVnMatrix matrix(2, 3);
    EXPECT_TRUE(matrix.SetRow(1, std::vector<double>{4, 5, 6}));
    const double values[] = {1, 2, 3};
    EXPECT_TRUE(matrix.SetRow(0, values, 3));
    std::vector<double> row;
    EXPECT_TRUE(matrix.GetRow(1, row));
    EXPECT_EQ(row, (std::vector<double>{4, 5, 6}));
    EXPECT_EQ(matrix.GetRow(0)[2], 3);
    EXPECT_TRUE(matrix.SetData(0, 1, -2));
    EXPECT_EQ(matrix.GetData(0, 1), -2);
}

TEST(Matrix, RowSearchesGiveTheFirstExtreme) {
    const CVnMatrix matrix = MatrixOf(4, {1, 7, 7, -3, 2, -5, 2, -5});
    EXPECT_EQ(matrix.GetMaxValueInRow(0), 1);
    EXPECT_EQ(matrix.GetMinValueInRow(0), 3);
    EXPECT_EQ(matrix.GetMaxValueInRow(1), 0);
    EXPECT_EQ(matrix.GetMinValueInRow(1), 1);
    EXPECT_EQ(matrix.GetAverageInRow(0), 3.0);   // (1 + 7 + 7 - 3) / 4
    EXPECT_EQ(matrix.GetAverageInRow(1), -1.5);  // (2 - 5 + 2 - 5) / 4
    EXPECT_EQ(matrix.GetAverageInRow(2), 0.0);
    EXPECT_EQ(CVnMatrix().GetAverageInRow(0), 0.0);
}

TEST(Matrix, ColumnSearchesGiveTheFirstExtremeRow) {
    // Columns (3, 9, 9, -1), (5, -2, 5, -2), (0, 0, 0, 0).
    const CVnMatrix matrix = MatrixOf(3, {3, 5, 0, 9, -2, 0, 9, 5, 0, -1, -2, 0});
    EXPECT_EQ(matrix.GetMaxValueInColumn(0), 1);
    EXPECT_EQ(matrix.GetMinValueInColumn(0), 3);
    EXPECT_EQ(matrix.GetMaxValueInColumn(1), 0);
    EXPECT_EQ(matrix.GetMinValueInColumn(1), 1);
    EXPECT_EQ(matrix.GetMaxValueInColumn(2), 0);
    EXPECT_EQ(matrix.GetMinValueInColumn(2), 0);
    for (const int bad : {-1, 3}) {
        EXPECT_EQ(matrix.GetMaxValueInColumn(bad), -1);
        EXPECT_EQ(matrix.GetMinValueInColumn(bad), -1);
    }
    EXPECT_EQ(CVnMatrix().GetMaxValueInColumn(0), -1);
    EXPECT_EQ(CVnMatrix().GetMinValueInColumn(0), -1);
}

TEST(Matrix, TransposeInPlace) {
    CVnMatrix matrix = MatrixOf(3, {1, 2, 3, 4, 5, 6});
    matrix.Trans();
    EXPECT_EQ(matrix, MatrixOf(2, {1, 4, 2, 5, 3, 6}));
}

TEST(Matrix, ArithmeticKeepsShapesApart) {
    CVnMatrix matrix = MatrixOf(2, {1, 2, 3, 4});
    EXPECT_TRUE(matrix += MatrixOf(2, {1, 1, 1, 1}));
    EXPECT_EQ(matrix, MatrixOf(2, {2, 3, 4, 5}));
    EXPECT_TRUE(matrix -= MatrixOf(2, {2, 2, 2, 2}));
    EXPECT_EQ(matrix, MatrixOf(2, {0, 1, 2, 3}));
    EXPECT_FALSE(matrix += MatrixOf(4, {1, 1, 1, 1}));
    EXPECT_FALSE(matrix -= MatrixOf(1, {1, 1, 1, 1}));
    EXPECT_EQ(matrix, MatrixOf(2, {0, 1, 2, 3}));
    EXPECT_EQ(matrix * 2.0, MatrixOf(2, {0, 2, 4, 6}));
    matrix *= -1.0;
    EXPECT_EQ(matrix, MatrixOf(2, {-0.0, -1, -2, -3}));
    matrix.Clear();
    EXPECT_EQ(matrix.GetRowCount(), 0);
}

TEST(Matrix, ProductOfASixBySixAndAColumn) {
    CVnMatrix square(6, 6);
    for (int i = 0; i < 6; ++i) square(i, 5 - i) = i + 1;  // reverses and scales
    const CVnMatrix column = MatrixOf(1, {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(square * column, MatrixOf(1, {6, 10, 12, 12, 10, 6}));
    EXPECT_EQ((column * square).GetLength(), 0);  // shapes that do not chain
}

TEST(Axis, TransferMatrixTurnsGlobalIntoLocalAndBack) {
    CVnAxis3D axis;  // local x along global y, local y along -x, z kept
    axis.m_ptAxisX = {0, 1, 0};
    axis.m_ptAxisY = {-1, 0, 0};
    const CVnMatrix vector = MatrixOf(1, {1, 2, 3});
    EXPECT_EQ(axis.GetTransferMatrix(false) * vector, MatrixOf(1, {2, -1, 3}));
    EXPECT_EQ(axis.GetTransferMatrix(true) * MatrixOf(1, {2, -1, 3}), vector);
    EXPECT_EQ(CVnAxis3D().GetTransferMatrix(true), MatrixOf(3, {1, 0, 0, 0, 1, 0, 0, 0, 1}));
}

TEST(VnMath, NearZeroIncludesTheTolerance) {
    EXPECT_TRUE(VnMath::IsNearZero(0.0, 0.0));
    EXPECT_TRUE(VnMath::IsNearZero(-0.001, 0.001));
    EXPECT_TRUE(VnMath::IsNearZero(0.0001, 0.001));
    EXPECT_FALSE(VnMath::IsNearZero(0.0011, 0.001));
    EXPECT_FALSE(VnMath::IsNearZero(1e-29, 1e-30));
}

TEST(VnMath, CompareIncludesTheTolerance) {
    EXPECT_TRUE(VnMath::Compare(1.0, 1.0000001, 1e-6));
    EXPECT_FALSE(VnMath::Compare(1.0, 1.00001, 1e-6));
    EXPECT_TRUE(VnMath::Compare(-2.5, -2.0, 0.5));
    EXPECT_FALSE(VnMath::Compare(2.0, -2.0, 1.0));
}

TEST(VnMath, PointListsInterpolatePiecewiseAndHoldTheirEnds) {
    const std::vector<std::pair<double, double>> points{{0.0, 10.0}, {100.0, 20.0}, {300.0, 0.0}};
    const struct {
        double x, y;
    } rows[] = {{-5.0, 10.0}, {0.0, 10.0}, {50.0, 15.0}, {100.0, 20.0}, {200.0, 10.0}, {300.0, 0.0}, {400.0, 0.0}};
    for (const auto& row : rows) EXPECT_DOUBLE_EQ(VnMath::Interploate(points, row.x), row.y) << row.x;
    EXPECT_EQ(VnMath::Interploate({}, 1.0), 0.0);
    EXPECT_EQ(VnMath::Interploate({{2.0, 7.0}}, 1.0), 7.0);
}

}  // namespace
