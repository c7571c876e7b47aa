#include <gtest/gtest.h>

#include <memory>

#include "modelkeeper/RecordTestSupport.h"
#include "platform/blockstore/CVnBlockObjectManager.h"
#include "resulthub/records/effects/VnWrapStageEffect.h"
#include "resulthub/records/stresses/VnStructWrapStress.h"
#include "resulthub/stress/Stress.h"
#include "support/bytes/BlockBytes.h"

namespace {

using VnData::VnElementWrapStress;
using VnData::VnPointWrapStress;
using VnData::VnSectWrapStress;
using VnData::VnStructWrapStress;
using VnData::VnWrapStageEffect;

VnElementWrapStress WarpingElement() {
    VnElementWrapStress element;
    element.m_Left.m_mapPoint[1] = {1.0, 2.0, 3.0, true};
    element.m_Right.m_mapPoint[2] = {-1.0, 0.0, 0.0, true};
    element.m_vecImpactFactor = {1.2, 1.3};
    return element;
}

TEST(WarpingRecords, PointsAreValidOnlyAsMainPointsWithAStress) {
    EXPECT_FALSE(VnPointWrapStress().m_bMainPoint);
    const struct {
        VnPointWrapStress point;
        bool valid;
    } points[] = {
        {{1.0, 0.0, 0.0, false}, false},
        {{0.0, 1e-31, 0.0, true}, false},
        {{1e-31, -1e-30, 0.0, true}, false},
        {{0.0, 0.0, -2e-30, true}, true},
        {{5.0, 0.0, 0.0, true}, true},
    };
    for (const auto& row : points) EXPECT_EQ(row.point.IsValid(), row.valid) << row.point.tzx;
}

TEST(WarpingRecords, PointArithmeticKeepsTheFlag) {
    VnPointWrapStress point{1.0, 2.0, 3.0, true};
    point += VnPointWrapStress{1.0, 1.0, 1.0, false};
    EXPECT_EQ(point, (VnPointWrapStress{2.0, 3.0, 4.0, true}));
    point *= 0.5;
    EXPECT_EQ(point, (VnPointWrapStress{1.0, 1.5, 2.0, true}));

    VnData::Stress single;
    single.SigmaX() = 9.0;
    point += single;  // a one-value stress adds nothing
    EXPECT_EQ(point, (VnPointWrapStress{1.0, 1.5, 2.0, true}));
    VnData::Stress full(true);
    for (int i = 0; i < 6; ++i) full[i] = i + 1.0;  // σx 1, τxy 4, τzx 6
    point += full;
    EXPECT_EQ(point, (VnPointWrapStress{2.0, 5.5, 8.0, true}));
    VnData::Stress cleared(true);
    cleared.Clear();
    point += cleared;
    EXPECT_EQ(point, (VnPointWrapStress{2.0, 5.5, 8.0, true}));

    VnData::Stress stress;
    point.ToStress(stress);
    ASSERT_TRUE(stress.IsFullData());
    EXPECT_EQ(stress.SigmaX(), 2.0);
    EXPECT_EQ(stress.TaoXY(), 5.5);
    EXPECT_EQ(stress.TaoZX(), 8.0);
    EXPECT_EQ(stress.SigmaZ(), 0.0);
}

TEST(WarpingRecords, ImpactFactorsCountOnlyAsAPair) {
    VnElementWrapStress element = WarpingElement();
    EXPECT_EQ(element.GetImpactFactor(true), 1.2);
    EXPECT_EQ(element.GetImpactFactor(false), 1.3);
    for (std::vector<double> factors : {std::vector<double>{}, {1.5}, {1.5, 1.6, 1.7}}) {
        element.m_vecImpactFactor = factors;
        EXPECT_EQ(element.GetImpactFactor(true), 1.0);
        EXPECT_EQ(element.GetImpactFactor(false), 1.0);
    }

    VnData::VnWrapSectEffect effect{1, 2, 3, 4, 5};
    effect *= 2.0;
    EXPECT_EQ(effect, (VnData::VnWrapSectEffect{2, 4, 6, 8, 10}));
}

TEST(WarpingRecords, SectionsAddIntoEmptyByCopyElseByPoint) {
    VnSectWrapStress other;
    other.m_mapPoint[1] = {1.0, 0.0, 0.0, true};
    other.m_mapPoint[2] = {2.0, 0.0, 0.0, true};
    VnSectWrapStress empty;
    empty.Add(other);
    EXPECT_EQ(empty, other);

    VnSectWrapStress held;
    held.m_mapPoint[1] = {10.0, 1.0, 0.0, false};
    held.m_mapPoint[3] = {3.0, 0.0, 0.0, false};
    held.Add(other);
    EXPECT_EQ(held.m_mapPoint.at(1), (VnPointWrapStress{11.0, 1.0, 0.0, false}));  // this record's flag
    EXPECT_EQ(held.m_mapPoint.at(2), (VnPointWrapStress{2.0, 0.0, 0.0, true}));    // copied, flag and all
    EXPECT_EQ(held.m_mapPoint.at(3), (VnPointWrapStress{3.0, 0.0, 0.0, false}));

    VnElementWrapStress element;
    element.AddWrapStress(4, {1.0, 0.0, 0.0, true}, false);
    element.AddWrapStress(4, {2.0, 0.0, 0.0, true}, false);
    EXPECT_FALSE(element.m_Left.IsValid());
    EXPECT_TRUE(element.IsValid());
    VnPointWrapStress found;
    EXPECT_FALSE(element.Find(4, true, found));
    ASSERT_TRUE(element.Find(4, false, found));
    EXPECT_EQ(found.sigma, 2.0);
    element.m_vecImpactFactor = {1.1, 1.2};
    VnElementWrapStress added = WarpingElement();
    added.Add(element);
    EXPECT_EQ(added.m_vecImpactFactor, (std::vector<double>{1.2, 1.3}));  // factors stay
    EXPECT_EQ(added.m_Right.m_mapPoint.size(), 2u);
}

TEST(WarpingRecords, FindScalesByTheEndsImpactFactorFoundOrNot) {
    VnStructWrapStress block;
    VnElementWrapStress element;
    element.m_Left.m_mapPoint[3] = {10.0, 0.0, 0.0, true};
    element.m_vecImpactFactor = {0.8, 1.2};
    block.AddPointStress(5, element);

    VnPointWrapStress left;
    VnPointWrapStress right{5.0, 1.0, 0.0, false};
    ASSERT_TRUE(block.Find(true, 5, 3, left, right));
    EXPECT_DOUBLE_EQ(left.sigma, 8.0);
    EXPECT_DOUBLE_EQ(right.sigma, 6.0);  // the caller's record, scaled
    EXPECT_DOUBLE_EQ(right.txy, 1.2);

    left = right = {};
    ASSERT_TRUE(block.Find(false, 5, 3, left, right));
    EXPECT_EQ(left.sigma, 10.0);
    left = {7.0, 0.0, 0.0, false};
    EXPECT_FALSE(block.Find(true, 6, 3, left, right));  // no element: untouched
    EXPECT_EQ(left.sigma, 7.0);
    EXPECT_FALSE(block.Find(true, 5, 9, left, right));  // no point: still scaled
    EXPECT_DOUBLE_EQ(left.sigma, 5.6);

    // An element already held is kept; Add merges it.
    block.AddPointStress(5, WarpingElement());
    EXPECT_EQ(block.m_mapElement.at(5), element);
    VnStructWrapStress other;
    other.AddPointStress(5, element);
    other.AddPointStress(7, WarpingElement());
    block.Add(other);
    EXPECT_EQ(block.m_mapElement.at(5).m_Left.m_mapPoint.at(3).sigma, 20.0);
    EXPECT_EQ(block.m_mapElement.at(7), WarpingElement());
    VnStructWrapStress empty;
    empty.Add(other);
    EXPECT_EQ(empty.m_mapElement, other.m_mapElement);
}

TEST(WarpingRecords, StoredFormLeavesOutTheMainPointFlag) {
    VnStructWrapStress block;
    block.m_mapElement[5] = WarpingElement();
    const Bytes bytes = BlockOf(block);
    EXPECT_EQ(bytes, Bytes(ByteBuilder()
                               .U64(1)
                               .Int32(5)
                               .U64(1).Int32(1).F64s({1.0, 2.0, 3.0})
                               .U64(1).Int32(2).F64s({-1.0, 0.0, 0.0})
                               .U64(2).F64s({1.2, 1.3})));
    VnStructWrapStress read;
    ASSERT_TRUE([&] {
        CVnBlockFile file = BlockFileOf(bytes);
        read.Read(&file);
        return !file.IsFailed() && file.GetRemaining() == 0;
    }());
    const VnPointWrapStress& point = read.m_mapElement.at(5).m_Left.m_mapPoint.at(1);
    EXPECT_EQ(point, (VnPointWrapStress{1.0, 2.0, 3.0, false}));
    EXPECT_FALSE(point.IsValid());
    EXPECT_EQ(read.m_mapElement.at(5).m_vecImpactFactor, (std::vector<double>{1.2, 1.3}));
    EXPECT_EQ(BlockOf(read), bytes);
    EXPECT_TRUE(CutsThatRead<VnStructWrapStress>(bytes).empty());
}

TEST(WarpingRecords, ACountLargerThanTheBlockFailsItWhole) {
    const Bytes counts[] = {
        ByteBuilder().U64(1ull << 40).Int32(5),                               // elements
        ByteBuilder().U64(1).Int32(5).U64(1ull << 40),                        // points
        ByteBuilder().U64(1).Int32(5).U64(0).U64(0).U64(1ull << 40).F64(1.0),  // impact factors
    };
    for (const Bytes& bytes : counts) {
        VnStructWrapStress block;
        block.m_mapElement[9] = WarpingElement();
        CVnBlockFile file = BlockFileOf(bytes);
        block.Read(&file);
        EXPECT_TRUE(file.IsFailed());
        EXPECT_EQ(block.m_mapElement.size(), 1u);  // nothing of the damaged block is kept
        EXPECT_EQ(block.m_mapElement.at(9), WarpingElement());
    }
}

TEST(WarpingRecords, Reports) {
    EXPECT_EQ(PrintedText([] { VnStructWrapStress().Print(); }),
              Printed({"<翘曲应力 nCount=\"0\">\n", "</翘曲应力>\n"}));
    VnStructWrapStress block;
    block.m_mapElement[5].m_Left.m_mapPoint[1] = {1.5, 0.0, -2.0, true};
    block.m_mapElement[5].m_vecImpactFactor = {1.1, 1.2};
    EXPECT_EQ(PrintedText([&] { block.Print(); }),
              Printed({"<翘曲应力 nCount=\"1\">\n", "<Element ID=\"5\">\n", "<左截面>\n", "<应力点 nCount=\"1\">\n",
                       "<Point nPointID=\"1\" sigma=\"1.5\" txy=\"0\" tzx=\"-2\"/>\n", "</应力点>\n", "</左截面>\n",
                       "<右截面>\n", "<应力点 nCount=\"0\">\n", "</应力点>\n", "</右截面>\n", "</Element>\n",
                       "</翘曲应力>\n"}));
    EXPECT_EQ(PrintedText([] { VnPointWrapStress{0.25, 1e6, 0.0, true}.Print(); }),
              Printed({"<sigma>0.25</sigma>\n", "<txy>1E+06</txy>\n", "<tzx>0</tzx>\n"}));
}

TEST(WarpingRecords, StageEffectsStoreAndReportFiveValuesAnEnd) {
    std::unique_ptr<CVnDataBlock> created(CVnBlockObjectManager::Inst().Create("VnWrapStageEffect"));
    auto* effects = dynamic_cast<VnWrapStageEffect*>(created.get());
    ASSERT_NE(effects, nullptr);
    EXPECT_EQ(effects->GetAttribute(), 0);
    effects->m_mapElement[-3].m_Left = {1, 2, 3, 4, 5};
    effects->m_mapElement[-3].m_Right = {6, 7, 8, 9, 10};
    const Bytes bytes = BlockOf(*effects);
    EXPECT_EQ(bytes, Bytes(ByteBuilder().U64(1).Int32(-3).F64s({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})));
    VnWrapStageEffect read;
    CVnBlockFile file = BlockFileOf(bytes);
    read.Read(&file);
    ASSERT_FALSE(file.IsFailed());
    VnData::VnWrapElementEffect found;
    ASSERT_TRUE(read.Find(-3, found));
    EXPECT_EQ(found, effects->m_mapElement.at(-3));
    EXPECT_FALSE(read.Find(3, found));
    EXPECT_TRUE(CutsThatRead<VnWrapStageEffect>(bytes).empty());

    VnWrapStageEffect one;
    one.m_mapElement[2].m_Right.D2 = 0.5;
    EXPECT_EQ(PrintedText([&] { one.Print(); }),
              Printed({"<Element ID=\"2\">\n", "<左截面>\n", "<T>0</T>\n", "<D>0</D>\n", "<D1>0</D1>\n",
                       "<D2>0</D2>\n", "<D3>0</D3>\n", "</左截面>\n", "<右截面>\n", "<T>0</T>\n", "<D>0</D>\n",
                       "<D1>0</D1>\n", "<D2>0.5</D2>\n", "<D3>0</D3>\n", "</右截面>\n", "</Element>\n"}));
}

}  // namespace
