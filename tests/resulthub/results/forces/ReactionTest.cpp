#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <new>

#include "modelkeeper/RecordTestSupport.h"
#include "modelkeeper/TraceCapture.h"
#include "platform/blockstore/CVnBlockObjectManager.h"
#include "resulthub/results/forces/Displace.h"
#include "resulthub/results/forces/Force.h"
#include "resulthub/results/effects/NodeEffect.h"
#include "resulthub/results/effects/NodeEffectResults.h"
#include "resulthub/results/forces/ReactionRsts.h"
#include "resulthub/results/forces/SupportRst.h"
#include "resulthub/results/forces/SupportRsts.h"
#include "support/bytes/BlockBytes.h"

namespace {

using VnData::ReactionRst;
using VnData::ReactionRsts;
using VnData::SupportRst;

ReactionRst Reaction(int node, double scale) {
    ReactionRst record;
    record.m_nNodeID = node;
    for (int i = 0; i < 6; ++i) {
        record.m_dForce[i] = scale * (i + 1);
        record.m_dDisplace[i] = -0.1 * scale * (i + 1);
    }
    return record;
}

SupportRst Support() {
    SupportRst record;
    record.m_nFirstID = 11;
    record.m_nSecondID = -2;
    const double forces[6] = {1, 2, 3, 4, 5, 6};
    const double displacements[6] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6};
    std::copy(forces, forces + 6, record.m_dForce);
    std::copy(displacements, displacements + 6, record.m_dDisplace);
    return record;
}

std::vector<double> EffectValues(const VnData::NodeEffect& effect) {
    EXPECT_EQ(effect.m_matEffect[0].GetColCount(), 1);
    std::vector<double> values;
    effect.m_matEffect[0].ToArray(values);
    return values;
}

// A support record read through the plain file interface, as the stage
// results hand over their block file.
struct RawSupport {
    bool Read(CVnBlockFile* file) { return record.Read(file); }
    SupportRst record = Support();
};

TEST(SupportRst, IsZeroWhenNewAndStores104BytesInFieldOrder) {
    // Zero-filled without help from its producer.
    alignas(SupportRst) unsigned char storage[sizeof(SupportRst)];
    std::fill(storage, storage + sizeof(storage), 0xAB);
    const SupportRst* fresh = new (storage) SupportRst;
    EXPECT_EQ(fresh->m_nFirstID, 0);
    EXPECT_EQ(fresh->m_nSecondID, 0);
    for (double value : fresh->m_dForce) EXPECT_EQ(value, 0.0);
    for (double value : fresh->m_dDisplace) EXPECT_EQ(value, 0.0);

    CVnBlockFile file;
    Support().Write(&file);
    const Bytes expected =
        ByteBuilder().Int32(11).Int32(-2).F64s({1, 2, 3, 4, 5, 6}).F64s({0.1, 0.2, 0.3, 0.4, 0.5, 0.6});
    ASSERT_EQ(expected.size(), 104u);
    EXPECT_EQ(Bytes(file.GetPayload().begin(), file.GetPayload().end()), expected);

    SupportRst read;
    CVnBlockFile in = BlockFileOf(expected);
    ASSERT_TRUE(read.Read(&in));
    EXPECT_EQ(in.GetRemaining(), 0u);
    EXPECT_EQ(read, Support());
}

TEST(SupportRst, AShortRawReadFailsTheBlockAndKeepsTheRecord) {
    CVnBlockFile file;
    Support().Write(&file);
    const Bytes stored(file.GetPayload().begin(), file.GetPayload().end());
    EXPECT_TRUE(CutsThatRead<RawSupport>(stored).empty());
    for (std::size_t cut : {0u, 7u, 8u, 55u, 103u}) {
        CVnBlockFile shortFile = BlockFileOf(stored.substr(0, cut));
        SupportRst target;
        target.m_nFirstID = 5;
        EXPECT_FALSE(target.Read(&shortFile)) << cut;
        EXPECT_TRUE(shortFile.IsFailed()) << cut;
        SupportRst expected;
        expected.m_nFirstID = 5;
        EXPECT_EQ(target, expected) << cut;
    }
}

TEST(SupportRst, ArithmeticKeepsTheIdentity) {
    SupportRst sum = Support();
    sum += Support();
    EXPECT_EQ(sum.m_nFirstID, 11);
    EXPECT_EQ(sum.m_nSecondID, -2);
    EXPECT_DOUBLE_EQ(sum.m_dForce[0], 2.0);
    EXPECT_DOUBLE_EQ(sum.m_dDisplace[1], 0.4);
    SupportRst none = Support();
    none -= Support();
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(none.m_dForce[i], 0.0);
        EXPECT_EQ(none.m_dDisplace[i], 0.0);
    }
    SupportRst negative;
    negative.m_dForce[4] = -3.0;
    negative.Abs();
    EXPECT_EQ(negative.m_dForce[4], 3.0);
    VnData::Force force;
    Support().GetForce(force);
    EXPECT_EQ(force.m_dValue[5], 6.0);

    VnData::NodeEffect effect;
    const SupportRst support = Support();
    support.To(false, effect);
    EXPECT_EQ(effect.IsSimpleEffect(), 1);
    EXPECT_EQ(EffectValues(effect), std::vector<double>(support.m_dDisplace, support.m_dDisplace + 6));

    VnData::SupportRsts supports;
    supports.m_mapSupport[4] = Support();
    SupportRst found;
    EXPECT_TRUE(supports.Find(4, found));
    EXPECT_EQ(found, Support());
    EXPECT_FALSE(supports.Find(5, found));
}

TEST(ReactionRst, SumsBelongToNoNodeWhileInPlaceArithmeticKeepsIt) {
    const ReactionRst sum = Reaction(7, 1.0) + Reaction(7, 2.0);
    EXPECT_EQ(sum.m_nNodeID, 0);
    EXPECT_DOUBLE_EQ(sum.m_dForce[2], 9.0);
    EXPECT_EQ((Reaction(7, 1.0) - Reaction(7, 1.0)), ReactionRst());
    ReactionRst inPlace = Reaction(7, 1.0);
    inPlace += Reaction(3, 2.0);
    EXPECT_EQ(inPlace.m_nNodeID, 7);
    EXPECT_DOUBLE_EQ(inPlace.m_dDisplace[0], -0.3);
    inPlace -= Reaction(3, 2.0);
    inPlace *= -2.0;
    EXPECT_EQ(inPlace.m_nNodeID, 7);
    EXPECT_DOUBLE_EQ(inPlace.m_dForce[5], -12.0);
    inPlace.Abs();
    EXPECT_DOUBLE_EQ(inPlace.m_dForce[5], 12.0);
    EXPECT_DOUBLE_EQ(inPlace.m_dDisplace[5], 1.2);

    VnData::NodeEffect effect;
    Reaction(1, 1.0).To(true, effect);
    EXPECT_EQ(EffectValues(effect), (std::vector<double>{1, 2, 3, 4, 5, 6}));
    VnData::Displace displace;
    Reaction(1, 10.0).GetDisplace(displace);
    EXPECT_DOUBLE_EQ(displace.m_dValue[2], -3.0);
}

TEST(ReactionRsts, StoreTheirNodesAndNoticeEveryCut) {
    ReactionRsts empty;
    EXPECT_EQ(BlockOf(empty), ByteBuilder().U64(0).bytes());

    ReactionRsts block;
    block.m_mapReaction[3] = Reaction(3, 1.0);
    block.m_mapReaction[1] = Reaction(1, 2.0);
    ByteBuilder expected;
    expected.U64(2);
    for (int node : {1, 3}) {
        const ReactionRst& record = block.m_mapReaction[node];
        expected.Int32(node).Int32(node);
        for (double value : record.m_dForce) expected.F64(value);
        for (double value : record.m_dDisplace) expected.F64(value);
    }
    const Bytes stored = BlockOf(block);
    EXPECT_EQ(stored, expected.bytes());

    ReactionRsts read;
    CVnBlockFile in = BlockFileOf(stored);
    read.Read(&in);
    EXPECT_FALSE(in.IsFailed());
    EXPECT_EQ(read.m_mapReaction, block.m_mapReaction);
    EXPECT_TRUE(CutsThatRead<ReactionRsts>(stored).empty());

    // A count the block cannot hold fails before any entry is taken.
    CVnBlockFile huge = BlockFileOf(ByteBuilder().U64(1ull << 60).Append(stored.substr(8)));
    ReactionRsts refused;
    refused.Read(&huge);
    EXPECT_TRUE(huge.IsFailed());
    EXPECT_TRUE(refused.m_mapReaction.empty());

    std::unique_ptr<CVnDataBlock> created(CVnBlockObjectManager::Inst().Create("ReactionRsts"));
    ASSERT_NE(dynamic_cast<ReactionRsts*>(created.get()), nullptr);
    ReactionRsts copy = block;
    copy.m_mapReaction[1].m_dForce[0] = 99.0;
    EXPECT_EQ(block.m_mapReaction[1].m_dForce[0], 2.0);
}

TEST(ReactionRsts, AMissingNodeAnswersZerosAndIsTraced) {
    ReactionRsts block;
    block.m_mapReaction[2] = Reaction(2, 1.0);
    TraceCapture traces;
    VnData::Force force;
    force.m_dValue[0] = 8.0;
    EXPECT_TRUE(block.GetSupportForce(9, force));
    EXPECT_EQ(force, VnData::Force());
    EXPECT_TRUE(traces.HasTrace("结点9没有支座反力结果, 按零计"));
    VnData::Displace displace;
    displace.m_dValue[3] = 1.0;
    EXPECT_TRUE(block.GetSupportDisplace(4, displace));
    EXPECT_EQ(displace, VnData::Displace());
    EXPECT_TRUE(traces.HasTrace("结点4没有支座反力结果, 按零计"));
    const std::size_t traced = traces.TraceCount();

    EXPECT_TRUE(block.GetSupportForce(2, force));
    EXPECT_EQ(force.m_dValue[5], 6.0);
    EXPECT_EQ(traces.TraceCount(), traced);
    ReactionRst found;
    EXPECT_FALSE(block.Find(9, found));
    EXPECT_EQ(found, ReactionRst());
    EXPECT_TRUE(block.Find(2, found));
    EXPECT_EQ(found, Reaction(2, 1.0));
}

TEST(ReactionRsts, BecomeNodeEffectsUnderTheEmptyName) {
    ReactionRsts block;
    block.m_mapReaction[3] = Reaction(3, 1.0);
    block.m_mapReaction[1] = Reaction(1, 2.0);
    VnData::NodeEffectResults effects;
    VnData::NodeEffect stale;
    stale.FromArray({1, 2, 3, 4, 5, 6}, 6);
    effects.Set(9, stale, "自重");
    block.To(false, effects);
    ASSERT_EQ(effects.Nodes().size(), 2u);
    for (int node : {1, 3}) {
        VnData::NodeEffect effect;
        ASSERT_TRUE(effects.Find(node, effect, "")) << node;
        EXPECT_EQ(effect.IsSimpleEffect(), 1);
        const ReactionRst& record = block.m_mapReaction[node];
        EXPECT_EQ(EffectValues(effect), std::vector<double>(record.m_dDisplace, record.m_dDisplace + 6)) << node;
    }

    VnData::SupportRsts supports;
    supports.m_mapSupport[4] = Support();
    supports.To(true, effects);
    ASSERT_EQ(effects.Nodes().size(), 1u);
    VnData::NodeEffect force;
    ASSERT_TRUE(effects.Find(4, force, ""));
    EXPECT_EQ(EffectValues(force), (std::vector<double>{1, 2, 3, 4, 5, 6}));
}

TEST(ReactionRsts, ReportForcesOrDisplacementsPerNode) {
    ReactionRsts empty;
    EXPECT_EQ(PrintedText([&] { empty.Print(true); }), Printed({"<支座力>\n", "</支座力>\n"}));
    EXPECT_EQ(PrintedText([&] { empty.Print(); }), "");

    ReactionRsts block;
    block.m_mapReaction[5] = Reaction(5, 1.0);
    EXPECT_EQ(PrintedText([&] { block.Print(false); }),
              Printed({"<支座位移>\n", "<结点 ID=\"5\">\n", "<Dx>-1.000000E-01</Dx>\n", "<Dy>-2.000000E-01</Dy>\n",
                       "<Dz>-3.000000E-01</Dz>\n", "<Rx>-4.000000E-01</Rx>\n", "<Ry>-5.000000E-01</Ry>\n",
                       "<Rz>-6.000000E-01</Rz>\n", "</结点>\n", "</支座位移>\n"}));
    const CString forces = PrintedText([&] { block.Print(true); });
    EXPECT_NE(forces.Find("<Fx>1.000000E+00</Fx>\n"), -1);
    EXPECT_NE(forces.Find("<Mz>6.000000E+00</Mz>\n"), -1);
}

}  // namespace
