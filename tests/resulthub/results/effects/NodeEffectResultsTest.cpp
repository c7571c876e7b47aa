#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <vector>

#include "modelkeeper/RecordTestSupport.h"
#include "resulthub/results/effects/NodeEffectResults.h"
#include "resulthub/results/effects/NodeSimpleEffect.h"
#include "resulthub/results/forces/ReactionRsts.h"
#include "support/bytes/BlockBytes.h"

namespace {

using VnData::NodeEffect;
using VnData::NodeEffectResults;
using VnData::NodeSimpleEffect;

NodeEffect SingleNodeResult(const std::vector<double>& values) {
    NodeEffect effect;
    EXPECT_TRUE(effect.FromArray(values, static_cast<int>(values.size())));
    return effect;
}

// Six components: maxima first + 1 .. first + 36, minima -(first + 1) ..
// -(first + 36), so row k of either matrix governs with first + 7k + 1 in
// magnitude.
NodeEffect CombinedNodeResult(double first) {
    std::vector<double> maxima(36);
    std::iota(maxima.begin(), maxima.end(), first + 1);
    std::vector<double> minima(36);
    for (std::size_t i = 0; i < 36; ++i) minima[i] = -maxima[i];
    NodeEffect effect;
    EXPECT_TRUE(effect.FromArray(minima, maxima, 6));
    return effect;
}

std::vector<double> Values(const NodeEffectResults& block, int node, const CString& name = CString()) {
    std::vector<double> values;
    if (const NodeEffect* effect = block.GetEffect(static_cast<unsigned>(node), name)) {
        for (const CVnMatrix& matrix : effect->m_matEffect) {
            std::vector<double> part;
            matrix.ToArray(part);
            values.insert(values.end(), part.begin(), part.end());
        }
    }
    return values;
}

std::vector<int> NodesOf(const NodeEffectResults& block) {
    std::vector<int> nodes;
    for (const auto& entry : block.Nodes()) nodes.push_back(entry.first);
    return nodes;
}

TEST(NodeEffectResults, ANewBlockIsEmptyAndWritesTheCountZero) {
    std::unique_ptr<CVnDataBlock> created(NodeEffectResults::createNodeEffectResults());
    auto* block = dynamic_cast<NodeEffectResults*>(created.get());
    ASSERT_NE(block, nullptr);
    CString type;
    block->GetDataType(type);
    EXPECT_EQ(type, CString("NodeEffectResults"));
    EXPECT_TRUE(block->Nodes().empty());
    EXPECT_EQ(BlockOf(*block), Bytes(ByteBuilder().U64(0)));
    EXPECT_EQ(ReportOf([&] { block->Print(true); }), CString());
}

TEST(NodeEffectResults, SetReplacesAnEntryAndAddsNames) {
    NodeEffectResults block;
    block.Set(4, SingleNodeResult({1, 2, 3}), "");
    block.Set(4, SingleNodeResult({7, 8, 9}), "");
    block.Set(4, SingleNodeResult({5}), "恒载");
    EXPECT_EQ(Values(block, 4), (std::vector<double>{7, 8, 9}));
    EXPECT_EQ(Values(block, 4, "恒载"), (std::vector<double>{5}));
    NodeEffect found;
    EXPECT_TRUE(block.Find(4, found, "恒载"));
    EXPECT_FALSE(block.Find(4, found, "活载"));
    EXPECT_FALSE(block.Find(5, found, ""));
    EXPECT_EQ(block.GetEffect(5u, ""), nullptr);
}

TEST(NodeEffectResults, MergeAddsTheScaledOtherNodeByNode) {
    NodeEffectResults own;
    own.Set(1, SingleNodeResult({1, 1}), "");
    own.Set(2, SingleNodeResult({2, 2}), "");
    NodeEffectResults other;
    other.Set(2, SingleNodeResult({4, 6}), "");
    other.Set(2, SingleNodeResult({8, 8}), "风");
    other.Set(3, SingleNodeResult({10, 20}), "");
    own.Merge(other, 0.5);
    EXPECT_EQ(NodesOf(own), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Values(own, 1), (std::vector<double>{1, 1}));
    EXPECT_EQ(Values(own, 2), (std::vector<double>{4, 5}));
    EXPECT_EQ(Values(own, 2, "风"), (std::vector<double>{4, 4}));
    EXPECT_EQ(Values(own, 3), (std::vector<double>{5, 10}));
    // The other block is not touched.
    EXPECT_EQ(Values(other, 3), (std::vector<double>{10, 20}));
}

TEST(NodeEffectResults, EnvelopCopiesIntoAnEmptyBlockThenKeepsTheExtremes) {
    NodeEffectResults first;
    first.Set(1, CombinedNodeResult(0), "");
    first.Set(1, SingleNodeResult({3}), "恒载");
    NodeEffectResults envelope;
    envelope.Envelop(first);
    EXPECT_EQ(Values(envelope, 1), Values(first, 1));
    EXPECT_EQ(Values(envelope, 1, "恒载"), (std::vector<double>{3}));

    NodeEffectResults second;
    second.Set(1, CombinedNodeResult(100), "");
    second.Set(9, CombinedNodeResult(500), "");
    envelope.Envelop(second);
    EXPECT_EQ(NodesOf(envelope), (std::vector<int>{1}));
    // The larger maximum and the smaller minimum: every row of the second.
    EXPECT_EQ(Values(envelope, 1), Values(second, 1));
    envelope.Envelop(first);
    EXPECT_EQ(Values(envelope, 1), Values(second, 1));
}

TEST(NodeEffectResults, GetAsSingleEffectGivesTheGoverningState) {
    NodeEffectResults block;
    block.Set(2, CombinedNodeResult(0), "");
    block.Set(3, CombinedNodeResult(0), "恒载");
    NodeEffectResults out;
    out.Set(8, SingleNodeResult({1}), "");
    block.GetAsSingleEffect(5, true, out);
    // Node 3 has no entry under the empty name; node 8 was cleared.
    EXPECT_EQ(NodesOf(out), (std::vector<int>{2}));
    EXPECT_EQ(Values(out, 2), (std::vector<double>{31, 32, 33, 34, 35, 36}));
    block.GetAsSingleEffect(0, false, out);
    EXPECT_EQ(Values(out, 2), (std::vector<double>{-1, -2, -3, -4, -5, -6}));
    EXPECT_EQ(out.GetEffect(2u, "")->IsSimpleEffect(), 1);
}

TEST(NodeEffectResults, StoredFormRoundTripsAndACutFails) {
    NodeEffectResults block;
    block.Set(7, SingleNodeResult({1, 2}), "");
    block.Set(3, SingleNodeResult({4}), "恒载");
    const Bytes stored = BlockOf(block);
    const Bytes node3 = BlockOf(*block.Nodes().at(3));
    const Bytes node7 = BlockOf(*block.Nodes().at(7));
    EXPECT_EQ(stored, Bytes(ByteBuilder().U64(2).Int32(3).Append(node3).Int32(7).Append(node7)));

    NodeEffectResults read;
    CVnBlockFile file = BlockFileOf(stored);
    read.Read(&file);
    EXPECT_FALSE(file.IsFailed());
    EXPECT_EQ(BlockOf(read), stored);
    EXPECT_TRUE(CutsThatRead<NodeEffectResults>(stored).empty());

    // A node already held keeps its record.
    NodeEffectResults held;
    held.Set(3, SingleNodeResult({9}), "");
    CVnBlockFile again = BlockFileOf(stored);
    held.Read(&again);
    EXPECT_EQ(Values(held, 3), (std::vector<double>{9}));
    EXPECT_EQ(Values(held, 7), (std::vector<double>{1, 2}));

    // A count beyond what the block holds fails before anything is read.
    NodeEffectResults huge;
    CVnBlockFile corrupt = BlockFileOf(ByteBuilder().U64(1ull << 40).Int32(1));
    huge.Read(&corrupt);
    EXPECT_TRUE(corrupt.IsFailed());
    EXPECT_TRUE(huge.Nodes().empty());
}

TEST(NodeEffectResults, ACopyOwnsItsRecords) {
    auto source = std::make_unique<NodeEffectResults>();
    source->Set(1, SingleNodeResult({1, 2, 3}), "");
    NodeEffectResults copy(*source);
    NodeEffectResults assigned;
    assigned = *source;
    source.reset();
    EXPECT_EQ(Values(copy, 1), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(Values(assigned, 1), (std::vector<double>{1, 2, 3}));
}

TEST(NodeEffectResults, ReportListsEveryNodesLoadTypes) {
    NodeEffectResults block;
    const NodeEffect own = SingleNodeResult({1, 2, 3, 4, 5, 6});
    const NodeEffect dead = SingleNodeResult({6, 5, 4, 3, 2, 1});
    block.Set(5, own, "");
    block.Set(5, dead, "恒载");
    const CString ownReport = ReportOf([&] { own.Print(5, true); });
    const CString deadReport = ReportOf([&] { dead.Print(5, true); });
    const CString expected = CString("\nNode[5]:\n--------------------------\n\n荷载类型[1:2]=All\n") + ownReport +
                             "\n\n荷载类型[2:2]=恒载\n" + deadReport;
    EXPECT_EQ(ReportOf([&] { block.Print(true); }), expected);
    // The block slot prints nothing: the report needs the force flag.
    EXPECT_EQ(ReportOf([&] { block.Print(); }), CString());
}

TEST(NodeEffectResults, ReactionsComeFromSingleEntriesOfTheName) {
    NodeEffectResults block;
    block.Set(1, SingleNodeResult({1, 2, 3, 4, 5, 6}), "");
    block.Set(2, CombinedNodeResult(0), "");
    block.Set(3, SingleNodeResult({7, 8, 9, 10, 11, 12}), "恒载");
    VnData::ReactionRsts reactions;
    reactions.m_mapReaction[9].m_nNodeID = 9;
    block.GetRst(reactions, "");
    // The combined entry of node 2 and node 3 without the name are left out.
    ASSERT_EQ(reactions.m_mapReaction.size(), 1u);
    const VnData::ReactionRst& first = reactions.m_mapReaction.at(1);
    EXPECT_EQ(first.m_nNodeID, 1);
    EXPECT_EQ(first.m_dForce[5], 6.0);
    EXPECT_EQ(first.m_dDisplace[0], 0.0);

    VnData::ReactionRst out;
    out.m_nNodeID = 42;
    out.m_dDisplace[1] = 0.5;
    EXPECT_TRUE(block.GetNodeEffect(3, out, "恒载"));
    EXPECT_EQ(out.m_dForce[0], 7.0);
    EXPECT_EQ(out.m_nNodeID, 42);
    EXPECT_EQ(out.m_dDisplace[1], 0.5);
    out.m_dForce[0] = -1;
    EXPECT_TRUE(block.GetNodeEffect(3, out, ""));
    EXPECT_EQ(out.m_dForce[0], -1.0);
    EXPECT_FALSE(block.GetNodeEffect(4, out, ""));
}

}  // namespace
