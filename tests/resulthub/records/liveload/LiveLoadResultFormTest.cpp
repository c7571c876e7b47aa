// The stored forms of the live-load blocks and of their records: the field
// order and widths the solver writes, whole read-backs, and damaged blocks
// that fail without changing what a block held.
#include <gtest/gtest.h>

#include <vector>

#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/records/effects/AxisLoadMomentRes.h"
#include "resulthub/records/liveload/DLiveLoadDistribute.h"
#include "resulthub/records/liveload/LiveLoadResult.h"
#include "support/bytes/BlockBytes.h"

namespace {

using VnData::LiveLoadResult;

// One entry in every map, vector and layer map, each with its own values.
LiveLoadResult LiveFormOneOfEachKind() {
    LiveLoadResult result;
    int element = 0;
    for (auto& end : result.m_mapEleForce) {
        for (auto& extreme : end) {
            for (auto& map : extreme) {
                VnData::DPair& pair = map[++element];
                for (int i = 0; i < 6; ++i) pair.m_dValue[i] = element + 0.125 * i;
                pair.m_nLoadNumber = static_cast<unsigned char>(element);
            }
        }
    }
    for (auto& end : result.m_mapEleSubSectForce)
        for (auto& extreme : end)
            for (auto& map : extreme) {
                ++element;
                map[element].m_mapForce[element % 3] = {1.0 * element, 2.0, -3.0};
            }
    for (auto* maps : {&result.m_mapNodeDisplace, &result.m_mapNodeForce}) {
        for (auto& extreme : *maps) {
            for (auto& map : extreme) {
                VnData::DPairs& ends = map[++element];
                ends.m_nLeftNode = static_cast<unsigned>(element + 100);
                ends.m_nRightNode = static_cast<unsigned>(element + 101);
                ends.m_Left.m_dValue[2] = -0.5 * element;
                ends.m_Right.m_nLoadNumber = 3;
            }
        }
    }
    result.m_ConcurrencySupportForce.m_mapGroup[4].m_mapNode[5].m_Force[3].m_dValue[2] = 8.0;
    result.m_vecConcurrencyShear.emplace_back(3, 4, 0, 7).m_dVR = -42.0;
    result.m_vecConcurrencyAxialForce.emplace_back(3, 1, 9).m_dNL = 15.0;
    for (auto& map : result.m_mapEleLayerShear) {
        ++element;
        map[element][2] = 0.25 * element;
    }
    for (auto* maps : {&result.m_mapNodeLayerShear, &result.m_mapLayerShearLoad})
        for (auto& extreme : *maps)
            for (auto& map : extreme) {
                ++element;
                map[element][1] = -0.75 * element;
            }
    return result;
}

int LiveFormEntryCount(const LiveLoadResult& result) {
    int count = 0;
    for (const auto& end : result.m_mapEleForce)
        for (const auto& extreme : end)
            for (const auto& map : extreme) count += static_cast<int>(map.size());
    return count;
}

TEST(LiveLoadResultForm, EveryKindOfEntryWritesAndReadsBackEqual) {
    LiveLoadResult written = LiveFormOneOfEachKind();
    const Bytes plain = BlockOf(written);
    written.InitCount();  // the lane counters are never stored
    ASSERT_TRUE(written.GetEleForce(true, true, 0)->at(1).IsCounting());
    const Bytes payload = BlockOf(written);
    EXPECT_EQ(payload, plain);

    // The first map is [left, max, N]: count 1, key 1, six doubles, the
    // load number.
    const Bytes head = ByteBuilder().U64(1).Int32(1).F64s({1, 1.125, 1.25, 1.375, 1.5, 1.625}).U8(1);
    EXPECT_EQ(payload.substr(0, head.size()), head);

    LiveLoadResult read;
    CVnBlockFile file = BlockFileOf(payload);
    read.Read(&file);
    ASSERT_FALSE(file.IsFailed());
    EXPECT_EQ(file.GetRemaining(), 0u);
    EXPECT_EQ(BlockOf(read), payload);
    EXPECT_FALSE(read.GetEleForce(true, true, 0)->at(1).IsCounting());
    EXPECT_EQ(read.GetEleForce(false, false, 5)->at(24).m_nLoadNumber, 24);
    EXPECT_EQ(read.m_mapNodeForce[1][5].at(60).m_nRightNode, 161u);
    EXPECT_EQ(read.m_vecConcurrencyShear, written.m_vecConcurrencyShear);
    EXPECT_EQ(read.m_vecConcurrencyAxialForce, written.m_vecConcurrencyAxialForce);
    EXPECT_EQ(read.m_ConcurrencySupportForce, written.m_ConcurrencySupportForce);
    EXPECT_EQ(read.m_mapLayerShearLoad[1][1], written.m_mapLayerShearLoad[1][1]);
}

TEST(LiveLoadResultForm, ADamagedBlockFailsAndChangesNothing) {
    const Bytes payload = BlockOf(LiveFormOneOfEachKind());
    EXPECT_EQ(CutsThatRead<LiveLoadResult>(payload), std::vector<std::size_t>{});

    LiveLoadResult held;
    (*held.GetEleForce(true, true, 4))[77].m_dValue[4] = 5.0;
    held.m_strName = "车道荷载";
    const Bytes before = BlockOf(held);
    const Bytes damaged[] = {
        payload.substr(0, payload.size() / 2),
        // A count no block could hold, met before anything is sized.
        ByteBuilder().U64(1ull << 60).Int32(1),
    };
    for (const Bytes& bytes : damaged) {
        CVnBlockFile file = BlockFileOf(bytes);
        held.Read(&file);
        EXPECT_TRUE(file.IsFailed());
        EXPECT_EQ(BlockOf(held), before);
    }

    // A block read twice holds one copy, and nothing it held before.
    for (int pass = 0; pass < 2; ++pass) {
        CVnBlockFile file = BlockFileOf(payload);
        held.Read(&file);
        ASSERT_FALSE(file.IsFailed());
    }
    EXPECT_EQ(BlockOf(held), payload);
    EXPECT_EQ(LiveFormEntryCount(held), 24);
    EXPECT_EQ(held.m_vecConcurrencyShear.size(), 1u);
    EXPECT_EQ(held.m_strName, "车道荷载");
}

TEST(LiveLoadResultForm, RecordsStoreTheirFieldsInOrder) {
    VnData::DPairs ends;
    ends.m_nLeftNode = 3;
    ends.m_Left.m_dValue[0] = 1.5;
    ends.m_Left.m_nLoadNumber = 2;
    ends.m_nRightNode = 4;
    ends.m_Right.m_dValue[5] = -2.0;
    EXPECT_EQ(BlockOf(ends), Bytes(ByteBuilder().U32(3).F64s({1.5, 0, 0, 0, 0, 0}).U8(2).U32(4).F64s({0, 0, 0, 0, 0, -2}).U8(0)));

    VnData::ConcurrencyLiveLoadShear shear(7, 4, 0, 9);
    shear.m_dVL = 10;
    shear.m_dVR = -20;
    EXPECT_EQ(BlockOf(shear), Bytes(ByteBuilder().U32(7).Int32(4).Int32(0).U32(9).F64s({10, -20})));
    VnData::ConcurrencyLiveLoadAxialForce axial(7, 1, 9);
    axial.m_dNL = 30;
    EXPECT_EQ(BlockOf(axial), Bytes(ByteBuilder().U32(7).Int32(1).U32(9).F64s({30, 0})));

    VnData::SubDPair subSections;
    subSections.m_mapForce[2] = {1, 2, 3};
    EXPECT_EQ(BlockOf(subSections), Bytes(ByteBuilder().U64(1).Int32(2).F64s({1, 2, 3})));

    VnData::ActedLoad line;
    line.m_dResult = 2.5;
    line.m_nTag = 6;
    line.m_vecCentralLoad.push_back({1.5, 120});
    line.m_vecDistributedLoad.push_back({0, 4, 10.5});
    line.m_dReductionFactor = 0.67;
    EXPECT_EQ(BlockOf(line), Bytes(ByteBuilder().F64(2.5).Int32(6).U64(1).F64s({1.5, 120}).U64(1).F64s({0, 4, 10.5}).F64(0.67)));

    VnData::AxisLoadMoment body;
    body.m_dMmax = 860;
    body.m_dMmin = -120;
    body.m_strName = "P1_L";
    VnData::AxisLoadLayout& layout = body.m_mapLayout[1][5];
    layout.m_nForward = 0;
    layout.m_dCof = 1.2;
    layout.m_nCaseID = 3;
    layout.m_vecCentralLoad.push_back({4.5, 360});
    body.m_vecSupport.push_back({4, 12, 1, 300, -20});
    EXPECT_EQ(BlockOf(body), Bytes(ByteBuilder()
                                       .F64s({860, -120})
                                       .BlockText("P1_L")
                                       .U64(0)
                                       .U64(1).Int32(5).Int32(0).F64(1.2).Int32(3).U64(1).F64s({4.5, 360}).U64(0)
                                       .U64(1).Int32(4).Int32(12).Int32(1).F64s({300, -20})));
}

// The two arrangement blocks: whole read-backs, every cut noticed, a block
// read twice holding one copy.
template <class Block>
void ExpectLiveWholeStoredForm(const Block& written, std::size_t (*entries)(const Block&)) {
    const Bytes payload = BlockOf(written);
    Block read;
    for (int pass = 0; pass < 2; ++pass) {
        CVnBlockFile file = BlockFileOf(payload);
        read.Read(&file);
        ASSERT_FALSE(file.IsFailed());
        EXPECT_EQ(file.GetRemaining(), 0u);
    }
    EXPECT_EQ(BlockOf(read), payload);
    EXPECT_EQ(entries(read), entries(written));
    EXPECT_EQ(CutsThatRead<Block>(payload), std::vector<std::size_t>{});
    CVnBlockFile cut = Truncated(payload);
    read.Read(&cut);
    EXPECT_TRUE(cut.IsFailed());
    EXPECT_EQ(BlockOf(read), payload);
}

TEST(LiveLoadResultForm, ArrangementBlocksReadBackWhole) {
    VnData::DLiveLoadDistribute distribute;
    VnData::ActedLoad& line = distribute.m_mapElement[3].m_mapLoad[2];
    line.m_vecCentralLoad.push_back({1.5, 120.0});
    line.m_vecDistributedLoad.push_back({0.0, 4.0, 10.5});
    distribute.m_mapElement[8].m_mapLoad[1].m_dReductionFactor = 0.67;
    ExpectLiveWholeStoredForm<VnData::DLiveLoadDistribute>(
        distribute, [](const VnData::DLiveLoadDistribute& block) { return block.m_mapElement.size(); });

    VnData::AxisLoadMomentRes moments;
    for (const char* name : {"P1_L", "P2"}) {
        VnData::AxisLoadMoment& body = moments.m_vecMoment.emplace_back();
        body.m_strName = name;
        body.m_dMmax = 5;
        body.m_mapLayout[0][1].m_vecDistributedLoad.push_back({1, 2, 3});
        body.m_vecSupport.push_back({4, 12, 1, 300.0, -20.0});
    }
    ExpectLiveWholeStoredForm<VnData::AxisLoadMomentRes>(
        moments, [](const VnData::AxisLoadMomentRes& block) { return block.m_vecMoment.size(); });
}

}  // namespace
