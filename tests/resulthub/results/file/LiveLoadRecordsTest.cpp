#include <gtest/gtest.h>

#include <memory>

#include "modelkeeper/TraceCapture.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "platform/blockstore/CVnBlockObjectManager.h"
#include "resulthub/records/effects/AxisLoadMomentRes.h"
#include "resulthub/records/liveload/DLiveLoadDistribute.h"
#include "resulthub/records/liveload/LiveLoadResult.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/results/file/CVnFileVersion.h"
#include "resulthub/results/file/CVnResultFile.h"
#include "platform/hostlink/HostLink.h"
#include "support/CapturingSink.h"
#include "support/TempFolder.h"

namespace {

using VnData::ActedLoad;
using VnData::AxisLoadLayout;
using VnData::AxisLoadMoment;
using VnData::AxisLoadMomentRes;
using VnData::DLiveLoadDistribute;
using VnData::LiveLoadResult;

template <class Block>
std::unique_ptr<Block> CreatedBlock(const char* key) {
    std::unique_ptr<CVnDataBlock> created(CVnBlockObjectManager::Inst().Create(key));
    std::unique_ptr<Block> block(dynamic_cast<Block*>(created.get()));
    if (block) created.release();
    return block;
}

// Every map of the block, in declaration order.
template <class Result, class Visit>
void ForEachMap(Result& result, Visit visit) {
    for (auto& end : result.m_mapEleForce)
        for (auto& extreme : end)
            for (auto& map : extreme) visit(map);
    for (auto& end : result.m_mapEleSubSectForce)
        for (auto& extreme : end)
            for (auto& map : extreme) visit(map);
    for (auto& map : result.m_mapEleLayerShear) visit(map);
    for (auto& extreme : result.m_mapNodeLayerShear)
        for (auto& map : extreme) visit(map);
    for (auto& extreme : result.m_mapLayerShearLoad)
        for (auto& map : extreme) visit(map);
    for (auto& extreme : result.m_mapNodeDisplace)
        for (auto& map : extreme) visit(map);
    for (auto& extreme : result.m_mapNodeForce)
        for (auto& map : extreme) visit(map);
}

TEST(LiveLoadRecords, DefaultsOfTheLoadRecords) {
    const AxisLoadLayout layout;
    EXPECT_EQ(layout.m_nForward, 1);
    EXPECT_EQ(layout.m_dCof, 0.0);
    EXPECT_EQ(layout.m_nCaseID, 0);
    EXPECT_TRUE(layout.m_vecCentralLoad.empty() && layout.m_vecDistributedLoad.empty());

    const AxisLoadMoment moment;
    EXPECT_EQ(moment.m_dMmax, 0.0);
    EXPECT_EQ(moment.m_dMmin, 0.0);
    EXPECT_TRUE(moment.m_strName.IsEmpty());
    EXPECT_TRUE(moment.m_vecSupport.empty());
    EXPECT_TRUE(moment.m_mapLayout[0].empty() && moment.m_mapLayout[1].empty());

    // The constructor leaves nothing undefined: every producer sets these.
    const ActedLoad line;
    EXPECT_EQ(line.m_dResult, 0.0);
    EXPECT_EQ(line.m_nTag, 0);
    EXPECT_EQ(line.m_dReductionFactor, 0.0);
    EXPECT_FALSE(line.IsValid());
    EXPECT_EQ(VnData::ConcurrencyLiveLoadShear().m_bMax, 1);
    EXPECT_EQ(VnData::ConcurrencyLiveLoadAxialForce().m_bMax, 1);
    EXPECT_EQ(VnData::SupportConForce(), (VnData::SupportConForce{0, 0, 0, 0.0, 0.0}));

    ActedLoad distributed;
    distributed.m_vecDistributedLoad.push_back({1.0, 2.0, 3.0});
    EXPECT_TRUE(distributed.IsValid());
}

TEST(LiveLoadRecords, ABodyNamedToTheLeftGovernsByItsMaximum) {
    const struct {
        const char* name;
        bool toLeft;
    } cases[] = {{"A_L", true}, {"_L", true}, {"A_l", false}, {"L", false}, {"", false}, {"A_LB", false}};
    for (const auto& row : cases) {
        AxisLoadMoment moment;
        moment.m_strName = row.name;
        moment.m_dMmax = 5.0;
        moment.m_dMmin = -3.0;
        EXPECT_EQ(moment.IsToLeft(), row.toLeft) << row.name;
        EXPECT_EQ(moment.GetGoverningMoment(), row.toLeft ? 5.0 : -3.0) << row.name;
    }
}

TEST(LiveLoadRecords, ACreatedLiveLoadResultIsEmptyAndValid) {
    const std::unique_ptr<LiveLoadResult> result = CreatedBlock<LiveLoadResult>("LiveLoadResult");
    ASSERT_NE(result, nullptr);
    CString type;
    result->GetDataType(type);
    EXPECT_EQ(type, "LiveLoadResult");
    int maps = 0;
    ForEachMap(*result, [&](const auto& map) {
        ++maps;
        EXPECT_TRUE(map.empty());
    });
    EXPECT_EQ(maps, 70);
    EXPECT_TRUE(result->m_vecConcurrencyShear.empty());
    EXPECT_TRUE(result->m_vecConcurrencyAxialForce.empty());
    EXPECT_TRUE(result->m_ConcurrencySupportForce.m_mapGroup.empty());
    EXPECT_TRUE(result->m_strName.IsEmpty());
    EXPECT_TRUE(result->IsDataValid());
    EXPECT_EQ(result->GetAttribute(), 0);
}

TEST(LiveLoadRecords, ACopiedLiveLoadResultKeepsEveryMapWhenTheSourceIsCleared) {
    LiveLoadResult source;
    int element = 0;
    ForEachMap(source, [&](auto& map) { map[++element]; });  // map i holds element i + 1
    source.m_mapEleForce[1][0][1][14].m_dValue[2] = 7.0;
    source.m_mapEleLayerShear[1][38][4] = 1.5;
    source.m_mapLayerShearLoad[1][1][46][2] = -2.5;
    source.m_mapNodeDisplace[1][5][58].m_nRightNode = 9;
    source.m_mapNodeForce[0][0][59].m_Left.m_dValue[5] = 4.0;
    source.m_vecConcurrencyShear.emplace_back(3, 2, 0, 4).m_dVL = 1.0;
    source.m_ConcurrencySupportForce.m_mapGroup[4].m_mapNode[5].m_Force[3].m_dValue[2] = 8.0;
    source.m_strName = "车道荷载";

    LiveLoadResult copy = source;
    LiveLoadResult assigned;
    assigned = source;
    ForEachMap(source, [](auto& map) { map.clear(); });
    source.m_vecConcurrencyShear.clear();
    source.m_ConcurrencySupportForce.m_mapGroup.clear();
    for (const LiveLoadResult* kept : {&copy, &assigned}) {
        int held = 0;
        ForEachMap(*kept, [&](const auto& map) { held += static_cast<int>(map.size()); });
        EXPECT_EQ(held, 70);
        EXPECT_EQ(kept->m_mapEleForce[1][0][1].at(14).m_dValue[2], 7.0);
        EXPECT_EQ(kept->m_mapEleLayerShear[1].at(38).at(4), 1.5);
        EXPECT_EQ(kept->m_mapLayerShearLoad[1][1].at(46).at(2), -2.5);
        EXPECT_EQ(kept->m_mapNodeDisplace[1][5].at(58).m_nRightNode, 9u);
        EXPECT_EQ(kept->m_mapNodeForce[0][0].at(59).m_Left.m_dValue[5], 4.0);
        EXPECT_EQ(kept->m_vecConcurrencyShear.size(), 1u);
        EXPECT_EQ(kept->m_ConcurrencySupportForce.m_mapGroup.at(4).m_mapNode.at(5).m_Force[3].m_dValue[2], 8.0);
        EXPECT_EQ(kept->m_strName, "车道荷载");
    }
}

TEST(LiveLoadRecords, CopiedLoadBlocksOwnTheirLinesAndMoments) {
    const std::unique_ptr<DLiveLoadDistribute> distribute = CreatedBlock<DLiveLoadDistribute>("DLiveLoadDistribute");
    ASSERT_NE(distribute, nullptr);
    EXPECT_TRUE(distribute->m_mapElement.empty());
    ActedLoad& line = distribute->m_mapElement[3].m_mapLoad[2];
    line.m_vecCentralLoad.push_back({1.5, 120.0});
    line.m_vecDistributedLoad.push_back({0.0, 4.0, 10.5});
    distribute->m_mapElement[8].m_mapLoad[1].m_dReductionFactor = 0.67;
    DLiveLoadDistribute copy = *distribute;
    distribute->m_mapElement[3].m_mapLoad[2].m_vecCentralLoad.clear();
    distribute->m_mapElement.erase(8);
    EXPECT_EQ(copy.m_mapElement.size(), 2u);
    EXPECT_EQ(copy.m_mapElement[3].m_mapLoad[2].m_vecCentralLoad, (std::vector<VnData::CentralLoad>{{1.5, 120.0}}));
    EXPECT_EQ(copy.m_mapElement[3].m_mapLoad[2].m_vecDistributedLoad.size(), 1u);
    EXPECT_EQ(copy.m_mapElement[8].m_mapLoad[1].m_dReductionFactor, 0.67);

    const std::unique_ptr<AxisLoadMomentRes> moments = CreatedBlock<AxisLoadMomentRes>("AxisLoadMomentRes");
    ASSERT_NE(moments, nullptr);
    EXPECT_TRUE(moments->m_vecMoment.empty() && moments->m_strName.IsEmpty());
    AxisLoadMoment body;
    body.m_strName = "P1_L";
    body.m_vecSupport.push_back({4, 12, 1, 300.0, -20.0});
    body.m_mapLayout[0][1].m_vecCentralLoad.push_back({2.0, 140.0});
    body.m_mapLayout[1][2].m_nCaseID = 3;
    moments->m_vecMoment.push_back(body);
    AxisLoadMomentRes moved = std::move(*CreatedBlock<AxisLoadMomentRes>("AxisLoadMomentRes"));
    moved = *moments;
    moments->m_vecMoment[0].m_mapLayout[0].clear();
    EXPECT_EQ(moved.m_vecMoment, std::vector<AxisLoadMoment>{body});
}

// Each lookup must land on its own map, [end][extreme][component] for the
// element ends and [extreme][component] for the nodes, and refuse a
// component outside them.
TEST(LiveLoadRecords, ExtremeTablesAreFoundByEndExtremeAndComponent) {
    VnData::LiveLoadResult result;
    result.m_mapEleForce[1][1][4][3].m_nLoadNumber = 7;  // right end, minimum, My
    result.m_mapNodeDisplace[1][2][5].m_Left.m_nLoadNumber = 9;  // minimum Dz
    result.m_mapNodeForce[0][5][5].m_Right.m_nLoadNumber = 11;  // maximum Mz
    ASSERT_NE(result.GetEleForce(false, false, 4), nullptr);
    EXPECT_EQ(result.GetEleForce(false, false, 4)->at(3).m_nLoadNumber, 7);
    EXPECT_TRUE(result.GetEleForce(true, false, 4)->empty());
    EXPECT_TRUE(result.GetEleForce(false, true, 4)->empty());
    EXPECT_EQ(result.GetEleForce(false, false, 6), nullptr);
    EXPECT_EQ(result.GetEleForce(false, false, -1), nullptr);
    ASSERT_NE(result.GetNodeDisplace(false, 2), nullptr);
    EXPECT_EQ(result.GetNodeDisplace(false, 2)->at(5).m_Left.m_nLoadNumber, 9);
    EXPECT_TRUE(result.GetNodeDisplace(true, 2)->empty());
    ASSERT_NE(result.GetNodeForce(true, 5), nullptr);
    EXPECT_EQ(result.GetNodeForce(true, 5)->at(5).m_Right.m_nLoadNumber, 11);
    EXPECT_EQ(result.GetNodeForce(true, 6), nullptr);
    EXPECT_EQ(result.GetEleSubSectForce(true, true, 0), &result.m_mapEleSubSectForce[0][0][0]);
    EXPECT_EQ(result.GetEleSubSectForce(false, true, 5), &result.m_mapEleSubSectForce[1][0][2]);
    EXPECT_EQ(result.GetEleSubSectForce(true, false, 4), &result.m_mapEleSubSectForce[0][1][1]);
    EXPECT_EQ(result.GetEleSubSectForce(true, true, 1), nullptr);

    VnData::DLiveLoadDistribute distribute;
    distribute.m_mapElement[3].m_mapLoad[1].m_dResult = 2.5;
    ASSERT_NE(distribute.Find(3), nullptr);
    EXPECT_EQ(distribute.Find(3)->m_mapLoad.at(1).m_dResult, 2.5);
    EXPECT_EQ(distribute.Find(4), nullptr);
}

}  // namespace
