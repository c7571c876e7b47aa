#include <gtest/gtest.h>

#include <memory>

#include "modelkeeper/RecordTestSupport.h"
#include "platform/blockstore/CVnBlockObjectManager.h"
#include "resulthub/records/stresses/VnAmplitueStruct.h"
#include "resulthub/records/stresses/VnStressAmplitudeStruct.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/results/file/CVnFileVersion.h"
#include "resulthub/results/file/CVnResultFile.h"
#include "resulthub/stress/StressPair.h"
#include "support/bytes/BlockBytes.h"
#include "support/TempFolder.h"

namespace {

using VnData::StressPair;
using VnData::VnAmplitueStruct;

StressPair PairOf(double leftNormal, double leftShear, double rightNormal, double rightShear) {
    StressPair pair;
    pair.first.SigmaX() = leftNormal;
    pair.first.TaoZX() = leftShear;
    pair.second.SigmaX() = rightNormal;
    pair.second.TaoZX() = rightShear;
    return pair;
}

// "C1", element 5: left sub-section 1 with "P1" (10.5, 2.0), right
// sub-section 1 without points.
VnAmplitueStruct OnePoint() {
    VnAmplitueStruct block;
    block.AddAmplitude("C1", 5, 1, "P1", PairOf(10.5, 2.0, 0.0, 0.0));
    return block;
}

TEST(VnAmplitueStruct, StoresEveryLevelInKeyOrder) {
    const Bytes expected = ByteBuilder()
                               .U64(1).BlockText("C1")
                               .U64(1).Int32(5)
                               .U64(1).Int32(1).U64(1).BlockText("P1").F64(10.5).F64(2.0)  // left end
                               .U64(1).Int32(1).U64(0);                                   // right end
    EXPECT_EQ(BlockOf(OnePoint()), expected);
    VnAmplitueStruct read;
    CVnBlockFile file = BlockFileOf(expected);
    read.Read(&file);
    EXPECT_FALSE(file.IsFailed());
    EXPECT_EQ(file.GetRemaining(), 0u);
    EXPECT_EQ(read.m_mapComb, OnePoint().m_mapComb);

    EXPECT_EQ(BlockOf(VnAmplitueStruct()), Bytes(ByteBuilder().U64(0)));
    EXPECT_FALSE(VnAmplitueStruct().IsDataValid());
    EXPECT_TRUE(OnePoint().IsDataValid());
}

TEST(VnAmplitueStruct, PrintsEachEndWithTheFirstPointsShear) {
    EXPECT_EQ(ReportOf([] { OnePoint().Print(); }),
              CString("<组合 name=\"C1\">\n<单元 ID=\"5\">\n"
                      "<左截面>\n<子截面 ID=\"1\">\n<正应力>\n<Point name=\"P1\" sigma=\"10.5\"/>\n</正应力>\n"
                      "<剪应力 最大值=\"2\"/>\n</子截面>\n</左截面>\n"
                      "<右截面>\n<子截面 ID=\"1\">\n<正应力>\n</正应力>\n</子截面>\n</右截面>\n"
                      "</单元>\n</组合>\n"));
    EXPECT_EQ(ReportOf([] { VnAmplitueStruct().Print(); }), CString());
}

TEST(VnAmplitueStruct, AddsPointsThatCarryAnAmplitude) {
    VnAmplitueStruct block;
    block.AddAmplitude("C1", 5, 2, "P1", PairOf(0.0, 0.0, -3.0, 0.0));
    const VnData::VnElementAmplitude& element = block.m_mapComb.at("C1").at(5);
    ASSERT_EQ(element.m_mapLeft.count(2), 1u);
    EXPECT_TRUE(element.m_mapLeft.at(2).empty());
    EXPECT_EQ(element.m_mapRight.at(2).at("P1"), (VnData::VnPointAmplitude{-3.0, 0.0}));

    block.AddAmplitude("C1", 5, 2, "P1", PairOf(1.0, 0.5, 4.0, 0.25));
    EXPECT_EQ(element.m_mapLeft.at(2).at("P1"), (VnData::VnPointAmplitude{1.0, 0.5}));
    EXPECT_EQ(element.m_mapRight.at(2).at("P1"), (VnData::VnPointAmplitude{4.0, 0.25}));

    // A one-value stress gives its normal amplitude and no shear.
    StressPair single;
    single.first.SetDataSize(false);
    single.first.SigmaX() = 7.0;
    block.AddAmplitude("C1", 6, 1, "P2", single);
    EXPECT_EQ(block.m_mapComb.at("C1").at(6).m_mapLeft.at(1).at("P2"), (VnData::VnPointAmplitude{7.0, 0.0}));
}

TEST(VnAmplitueStruct, LooksPointsUpByNameOrTheFirstForAll) {
    VnAmplitueStruct block = OnePoint();
    block.AddAmplitude("C1", 5, 1, "A0", PairOf(3.0, 2.0, 0.0, 0.0));
    struct Case {
        const char* comb;
        int element;
        int part;
        const char* point;
        bool found;
        double normal;
    } cases[] = {
        {"C1", 5, 1, "P1", true, 10.5},  {"C1", 5, 1, "ALL", true, 3.0},  // "A0" orders first
        {"C1", 5, 1, "P9", false, -1.0}, {"C1", 5, 7, "P1", false, -1.0},
        {"C2", 5, 1, "P1", false, -1.0}, {"C1", 4, 1, "P1", false, -1.0},
    };
    for (const Case& row : cases) {
        StressPair pair = PairOf(-1.0, -1.0, -1.0, -1.0);
        EXPECT_EQ(block.GetAmplitude(row.comb, row.element, row.part, row.point, pair), row.found) << row.point;
        EXPECT_EQ(pair.first.SigmaX(), row.normal) << row.point;
        EXPECT_EQ(pair.first.TaoZX(), row.found ? 2.0 : -1.0) << row.point;
        if (row.found) {
            EXPECT_EQ(pair.first.TaoXY(), 0.0);  // a fresh full stress
        }
        // The right sub-section holds no points: that end is left as it was.
        EXPECT_EQ(pair.second.SigmaX(), -1.0) << row.point;
    }
}

TEST(VnAmplitueStruct, DamagedBlocksFailBeforeAnythingIsSized) {
    const Bytes stored = BlockOf(OnePoint());
    EXPECT_TRUE(CutsThatRead<VnAmplitueStruct>(stored).empty());
    const Bytes huge[] = {
        ByteBuilder().U64(~0ull),
        ByteBuilder().U64(1).BlockText("C1").U64(1ull << 60),
        ByteBuilder().U64(1).BlockText("C1").U64(1).Int32(5).U64(1ull << 61),
        ByteBuilder().U64(1).BlockText("C1").U64(1).Int32(5).U64(1).Int32(1).U64(1ull << 62),
    };
    for (const Bytes& bytes : huge) {
        std::unique_ptr<CVnDataBlock> block(CVnBlockObjectManager::Inst().Create("VnAmplitueStruct"));
        ASSERT_NE(dynamic_cast<VnAmplitueStruct*>(block.get()), nullptr);
        CVnBlockFile file = BlockFileOf(bytes);
        block->Read(&file);
        EXPECT_TRUE(file.IsFailed()) << bytes.size();
    }
}

TEST(VnAmplitueStruct, TheResultFileKeepsOnlyFilledBlocks) {
    TempFolder folder;
    CVnResultFile file;
    ASSERT_EQ(file.OpenEx(CString((folder / "a.vn").string()), CVnDataFile::modeCalculate, CVnFileVersion::nVersion,
                          CVnDataFile::flagCreate),
              1);
    CVnDataIndex path;
    path.SetAmplitude();
    EXPECT_EQ(file.WriteObject(path, VnAmplitueStruct()), 0);
    EXPECT_EQ(file.GetBlockInfo(path), nullptr);
    ASSERT_NE(file.WriteObject(path, OnePoint()), 0);
    auto* read = dynamic_cast<VnAmplitueStruct*>(file.ReadResult(path, -1));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->m_mapComb, OnePoint().m_mapComb);
}

TEST(VnStressAmplitudeStruct, StartsEmptyAndCopiesDeeply) {
    const VnData::VnStressAmplitudeSect sect;
    EXPECT_EQ(sect.m_dFirst, 0.0);
    EXPECT_EQ(sect.m_dSecond, 0.0);
    EXPECT_TRUE(sect.m_mapAmplitude.empty());
    EXPECT_EQ(sect.m_nTension, 0);

    std::unique_ptr<CVnDataBlock> created(CVnBlockObjectManager::Inst().Create("VnStressAmplitudeStruct"));
    auto* block = dynamic_cast<VnData::VnStressAmplitudeStruct*>(created.get());
    ASSERT_NE(block, nullptr);
    for (const auto& selector : block->m_mapElement) EXPECT_TRUE(selector.empty());
    block->m_mapElement[11][3].m_Right.m_mapAmplitude[-2] = 41.0;
    VnData::VnStressAmplitudeStruct copy = *block;
    copy.m_mapElement[11][3].m_Right.m_mapAmplitude[-2] = 0.0;
    EXPECT_EQ(block->m_mapElement[11][3].m_Right.m_mapAmplitude[-2], 41.0);
}

}  // namespace
