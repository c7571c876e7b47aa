#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "modelkeeper/resulthubcenter/VnMessage.h"
#include "resulthub/records/effects/ClassifiedEffect.h"
#include "resulthub/records/containers/VnResultArray.h"
#include "resulthub/stress/Stress.h"
#include "resulthub/stress/StressPair.h"
#include "resulthub/stress/VnPointElasticSingleStress.h"
#include "support/BlockBytes.h"

namespace {

using VnData::Stress;

Stress FullOf(std::vector<double> values) {
    Stress stress(true);
    for (int i = 0; i < 6; ++i) stress[i] = values[i];
    return stress;
}

Stress SingleOf(double value) {
    Stress stress;
    stress.SigmaX() = value;
    return stress;
}

std::vector<double> ValuesOf(const Stress& stress, bool six = true) {
    std::vector<double> values;
    stress.FillVector(values, six);
    return values;
}

// Stands in for the node's simple effect, which takes the value row.
struct ValueRow {
    void SetEffectOnly(const std::vector<double>& values) { row = values; }
    std::vector<double> row;
};

TEST(Stress, FormsAndAccessors) {
    const Stress single;
    EXPECT_EQ(single.GetDataSize(), 1);
    EXPECT_FALSE(single.IsFullData());
    EXPECT_EQ(single.SigmaX(), 0);
    const Stress full(true);
    EXPECT_EQ(full.GetDataSize(), 6);
    EXPECT_EQ(ValuesOf(full), std::vector<double>(6, 0.0));

    Stress stress = FullOf({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(stress.SigmaX(), 1);
    EXPECT_EQ(stress.SigmaY(), 2);
    EXPECT_EQ(stress.SigmaZ(), 3);
    EXPECT_EQ(stress.TaoXY(), 4);
    EXPECT_EQ(stress.TaoYZ(), 5);
    EXPECT_EQ(stress.TaoZX(), 6);
    stress.TaoZX() = 7;
    EXPECT_EQ(stress[5], 7);
    stress.SetDataSize(false);
    EXPECT_EQ(ValuesOf(stress), std::vector<double>{0});
}

TEST(Stress, AccessesTheFormCannotServeAreTracedAndReachNoRecord) {
    Stress single = SingleOf(2);
    const Stress& constant = single;
    EXPECT_EQ(constant.TaoZX(), 0);
    single.TaoYZ() = 5;
    single[3] = 5;
    EXPECT_EQ(ValuesOf(single), std::vector<double>{2});
    EXPECT_EQ(constant[1], 0);

    Stress full(true);
    full[6] = 9;
    full[-1] = 9;
    EXPECT_EQ(ValuesOf(full), std::vector<double>(6, 0.0));

    Stress empty = SingleOf(1);
    empty.Clear();
    const Stress& emptyConstant = empty;
    EXPECT_EQ(emptyConstant[0], 0);
    EXPECT_EQ(emptyConstant.SigmaX(), 0);
    empty.SigmaX() = 3;
    EXPECT_TRUE(ValuesOf(empty).empty());

    // Each thread writes its own scratch.
    double& mine = single.TaoXY();
    mine = 1;
    std::thread other([] {
        Stress theirs;
        theirs.TaoXY() = 2;
    });
    other.join();
    EXPECT_EQ(mine, 1);
}

TEST(Stress, SumCoversTheValuesBothHold) {
    Stress single = SingleOf(1);
    single += FullOf({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(ValuesOf(single), std::vector<double>{2});
    Stress full = FullOf({1, 2, 3, 4, 5, 6});
    full += SingleOf(10);
    EXPECT_EQ(ValuesOf(full), (std::vector<double>{11, 2, 3, 4, 5, 6}));
}

TEST(Stress, CloneFillsAndSimpleEffect) {
    const Stress full = FullOf({1, 2, 3, 4, 5, 6});
    const std::unique_ptr<Stress> clone(full.Clone());
    EXPECT_EQ(ValuesOf(*clone), ValuesOf(full));
    EXPECT_TRUE(clone->IsFullData());
    EXPECT_EQ(ValuesOf(full, false), (std::vector<double>{1, 2, 3, 4, 5, 6, 0, 0}));
    EXPECT_EQ(ValuesOf(SingleOf(3), false), std::vector<double>{3});

    ValueRow row;
    full.FillSimpleEffect(row, false);
    EXPECT_EQ(row.row, (std::vector<double>{1, 2, 3, 4, 5, 6, 0, 0}));
    full.FillSimpleEffect(row, true);
    EXPECT_EQ(row.row.size(), 6u);
}

TEST(Stress, StoredForm) {
    EXPECT_EQ(BlockOf(Stress()), Bytes(ByteBuilder().U8('0').F64(0)));
    const Stress full = FullOf({1, 2, 3, 4, 5, 6});
    const Bytes bytes = BlockOf(full);
    EXPECT_EQ(bytes, Bytes(ByteBuilder().U8('1').F64s({1, 2, 3, 4, 5, 6})));
    Stress read;
    ASSERT_TRUE(ReadBlock(bytes, read));
    EXPECT_EQ(ValuesOf(read), ValuesOf(full));

    // Any flag but '1' is the single form.
    ASSERT_TRUE(ReadBlock(ByteBuilder().U8('x').F64(4.5), read));
    EXPECT_FALSE(read.IsFullData());
    EXPECT_EQ(ValuesOf(read), std::vector<double>{4.5});

    Stress kept = SingleOf(8);
    CVnBlockFile shortBlock = Truncated(bytes);
    EXPECT_FALSE(kept.Read(&shortBlock));
    EXPECT_EQ(ValuesOf(kept), std::vector<double>{8});

    // A record without values still writes what its flag announces.
    Stress empty(true);
    empty.Clear();
    EXPECT_EQ(BlockOf(empty), Bytes(ByteBuilder().U8('1').F64s({0, 0, 0, 0, 0, 0})));
}

TEST(Stress, PairsStartFull) {
    const VnData::StressPair pair;
    EXPECT_TRUE(pair.first.IsFullData());
    EXPECT_TRUE(pair.second.IsFullData());
}

TEST(Stress, ClassifiedStressesAddByLoadType) {
    ClassifiedEffect<Stress> left;
    left.Set(FullOf({1, 0, 0, 0, 0, 1}).Clone(), "恒载");
    ClassifiedEffect<Stress> right;
    right.SetData(FullOf({2, 0, 0, 0, 0, 2}), "恒载");
    right.SetData(SingleOf(5), "活载");
    left += right;
    Stress out;
    ASSERT_TRUE(left.Get(out, "恒载"));
    EXPECT_EQ(ValuesOf(out), (std::vector<double>{3, 0, 0, 0, 0, 3}));
    ASSERT_TRUE(left.Get(out, "活载"));
    EXPECT_EQ(ValuesOf(out), std::vector<double>{5});

    ClassifiedEffect<Stress> read;
    ASSERT_TRUE(ReadBlock(BlockOf(left), read));
    ASSERT_TRUE(read.Get(out, "恒载"));
    EXPECT_EQ(ValuesOf(out), (std::vector<double>{3, 0, 0, 0, 0, 3}));
}

TEST(PointSingleStress, GivesItsComponentsAsAFullStress) {
    VnData::VnPointElasticSingleStress point;
    EXPECT_TRUE(point.IsSingleStress());
    point.m_mapValue = {{1, 2.0}, {6, -1.5}};
    Stress stress;
    point.GetSingleStress(stress);
    EXPECT_EQ(ValuesOf(stress), (std::vector<double>{2, 0, 0, 0, 0, -1.5}));

    point.m_mapValue = {{0, 7.0}};  // the lone value of a single-value stress
    point.GetSingleStress(stress);
    EXPECT_EQ(ValuesOf(stress), (std::vector<double>{7, 0, 0, 0, 0, 0}));
    point.m_mapValue.clear();
    point.GetSingleStress(stress);
    EXPECT_EQ(ValuesOf(stress), std::vector<double>(6, 0.0));
}

TEST(PointSingleStress, CopiesAndStoredForm) {
    VnData::VnPointElasticSingleStress point;
    point.m_strName = "A1";
    point.m_mapValue = {{1, 2.0}, {3, 4.0}};
    VnData::VnPointElasticSingleStress copy(point);
    copy.m_mapValue[1] = 9;
    EXPECT_EQ(copy.m_strName, "A1");
    EXPECT_EQ(point.m_mapValue.at(1), 2.0);

    const Bytes bytes = BlockOf(point);
    EXPECT_EQ(bytes, Bytes(ByteBuilder().U64(2).U8(1).F64(2).U8(3).F64(4)));
    VnResultArray<VnData::VnPointElasticSingleStress> points;
    points.Init(2);
    points.SetAt(2, new VnData::VnPointElasticSingleStress(point));
    VnResultArray<VnData::VnPointElasticSingleStress> read;
    CVnBlockFile file = BlockFileOf(BlockOf(points));
    read.Read(&file);
    ASSERT_NE(read.GetAt(2), nullptr);
    EXPECT_EQ(read.GetAt(2)->m_mapValue, point.m_mapValue);
    EXPECT_TRUE(read.GetAt(2)->m_strName.IsEmpty());  // the name is not stored

    VnData::VnPointElasticSingleStress corrupt;
    CVnBlockFile huge = BlockFileOf(ByteBuilder().U64(1ull << 40).U8(1).F64(1));
    EXPECT_FALSE(corrupt.Read(&huge));
    EXPECT_TRUE(corrupt.m_mapValue.empty());
}

}  // namespace
