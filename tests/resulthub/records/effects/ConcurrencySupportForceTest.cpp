#include <gtest/gtest.h>

#include "modelkeeper/RecordTestSupport.h"
#include "modelkeeper/TraceCapture.h"
#include "resulthub/records/effects/ConcurrencySupportForce.h"
#include "support/bytes/BlockBytes.h"

namespace {

using VnData::ConcurrencySupportForce;
using VnData::Force;
using VnData::GroupSupportCFRst;
using VnData::OneSupportcCFRst;

Force ForceOf(std::initializer_list<double> values) {
    Force force;
    int i = 0;
    for (double value : values) force.m_dValue[i++] = value;
    return force;
}

// A node's twelve forces, each with values that name the node, the force
// and the component, so that every double of the stored form differs.
OneSupportcCFRst NumberedNode(int node) {
    OneSupportcCFRst record;
    for (int index = 0; index < 12; ++index) {
        for (int i = 0; i < 6; ++i) record.m_Force[index].m_dValue[i] = node * 1000 + index * 10 + i + 0.5;
    }
    return record;
}

Bytes NodeBytes(int node) {
    ByteBuilder bytes;
    bytes.Int32(node);
    for (int index = 0; index < 12; ++index) {
        for (int i = 0; i < 6; ++i) bytes.F64(node * 1000 + index * 10 + i + 0.5);
    }
    return bytes;
}

TEST(ConcurrencySupportForce, StoresGroupsByGoverningNodeAndRefusesCuts) {
    ConcurrencySupportForce forces;
    forces.m_mapGroup[4].m_mapNode[5] = NumberedNode(5);
    forces.m_mapGroup[4].m_mapNode[4] = NumberedNode(4);
    const Bytes stored = ByteBuilder().U64(1).Int32(4).U64(2).Append(NodeBytes(4)).Append(NodeBytes(5));
    ASSERT_EQ(stored.size(), 1180u);
    EXPECT_EQ(BlockOf(forces), stored);

    ConcurrencySupportForce read;
    ASSERT_TRUE(ReadBlock(stored, read));
    EXPECT_EQ(read, forces);
    EXPECT_EQ(BlockOf(read), stored);
    EXPECT_TRUE(CutsThatRead<ConcurrencySupportForce>(stored).empty());

    // A count the rest of the block cannot hold fails before anything is sized.
    for (const Bytes& counted : {ByteBuilder().U64(1ull << 60).bytes(), ByteBuilder().U64(1).Int32(4).U64(3).Append(
                                                                             NodeBytes(4)).Append(NodeBytes(5)).bytes()}) {
        ConcurrencySupportForce refused;
        EXPECT_FALSE(ReadBlock(counted, refused));
    }

    const ConcurrencySupportForce empty;
    EXPECT_EQ(BlockOf(empty), ByteBuilder().U64(0).bytes());
    EXPECT_TRUE(PrintedText([&] { empty.Print(); }).IsEmpty());
}

TEST(ConcurrencySupportForce, AnswersForcesOfComponentsZeroToFiveOnly) {
    ConcurrencySupportForce forces;
    forces.SetResult(4, false, 2, 4, ForceOf({0, 0, -120.0}));
    forces.SetResult(4, false, 2, 5, ForceOf({0, 0, 310.0}));
    Force out = ForceOf({9.0});
    EXPECT_TRUE(forces.GetForce(4, 2, false, 5, out));
    EXPECT_EQ(out, ForceOf({0, 0, 310.0}));
    EXPECT_EQ(forces.GetForceSubVar(4, 2, false), -120.0);
    EXPECT_EQ(forces.GetForceSubVar(7, 2, false), 0.0);
    EXPECT_EQ(forces.GetForceSubVar(4, 2, true), 0.0);
    EXPECT_FALSE(forces.GetForce(4, 2, false, 6, out));
    EXPECT_FALSE(forces.GetForce(3, 2, false, 4, out));

    // A component outside 0 to 5 is answered false and stores nothing, at
    // every level.
    TraceCapture traces;
    for (const int component : {6, -1}) {
        out = ForceOf({9.0});
        EXPECT_FALSE(forces.GetForce(4, component, false, 4, out)) << component;
        EXPECT_FALSE(forces.m_mapGroup[4].m_mapNode[4].GetForce(true, component, out)) << component;
        EXPECT_EQ(out, ForceOf({9.0})) << component;
        EXPECT_EQ(forces.GetForceSubVar(4, component, true), 0.0) << component;

        ConcurrencySupportForce untouched;
        untouched.SetResult(1, true, component, 1, ForceOf({1.0}));
        untouched.AddResult(1, true, component, 1, ForceOf({1.0}));
        EXPECT_TRUE(untouched.m_mapGroup.empty()) << component;
        GroupSupportCFRst group;
        group.SetResult(true, component, 1, ForceOf({1.0}));
        group.AddResult(false, component, 1, ForceOf({1.0}));
        EXPECT_TRUE(group.m_mapNode.empty()) << component;
        OneSupportcCFRst node;
        node.SetResult(true, component, ForceOf({1.0}));
        node.AddResult(false, component, ForceOf({1.0}));
        EXPECT_EQ(node, OneSupportcCFRst()) << component;
    }
    EXPECT_TRUE(traces.HasTrace("同时支反力的分量 6 不在 0 到 5 之间, 不保存"));
}

TEST(ConcurrencySupportForce, AddingSetsEachValueOnceAndTracesEveryClash) {
    TraceCapture traces;
    ConcurrencySupportForce forces;
    forces.AddResult(4, true, 0, 5, ForceOf({1.0, 2.0, 0.0, 0.0, 0.0, 0.0}));
    forces.AddResult(4, true, 0, 5, ForceOf({5.0, 0.0, 3.0, 0.0, 0.0, 1e-31}));
    Force out;
    ASSERT_TRUE(forces.GetForce(4, 0, true, 5, out));
    EXPECT_EQ(out, ForceOf({1.0, 2.0, 3.0}));
    EXPECT_EQ(traces.TraceCount("Error"), 1u);
    forces.AddResult(4, true, 0, 5, ForceOf({7.0, 8.0, 9.0, 4.0}));
    ASSERT_TRUE(forces.GetForce(4, 0, true, 5, out));
    EXPECT_EQ(out, ForceOf({1.0, 2.0, 3.0, 4.0}));
    EXPECT_EQ(traces.TraceCount("Error"), 4u);
    // The other extreme of the component is a record of its own.
    forces.AddResult(4, false, 0, 5, ForceOf({-6.0}));
    ASSERT_TRUE(forces.GetForce(4, 0, false, 5, out));
    EXPECT_EQ(out, ForceOf({-6.0}));
    EXPECT_EQ(traces.TraceCount("Error"), 4u);
}

// Two structures with governing node 4 (group 4, 5) whose minimum Fz of
// node 4 is given.
ConcurrencySupportForce GroupWithMinimumFz(double governing, double concurrent, bool withNode5 = true) {
    ConcurrencySupportForce forces;
    forces.SetResult(4, false, 2, 4, ForceOf({0, 0, governing}));
    if (withNode5) forces.SetResult(4, false, 2, 5, ForceOf({0, 0, concurrent}));
    forces.SetResult(4, true, 2, 4, ForceOf({0, 0, governing + 100.0}));
    return forces;
}

TEST(ConcurrencySupportForce, MergeKeepsTheMoreExtremeGoverningState) {
    const struct {
        const char* name;
        double thisGoverning;
        double otherGoverning;
        bool otherHasNode5;
        double node5;  // this node 5 after the merge
    } cases[] = {
        {"equal values take the other's", -50.0, -50.0, true, 22.0},
        {"the other's smaller minimum is taken", -40.0, -50.0, true, 22.0},
        {"a node the other lacks gets a zero force", -40.0, -50.0, false, 0.0},
        {"this smaller minimum stays", -60.0, -50.0, true, 11.0},
    };
    for (const auto& row : cases) {
        ConcurrencySupportForce merged = GroupWithMinimumFz(row.thisGoverning, 11.0);
        const ConcurrencySupportForce other = GroupWithMinimumFz(row.otherGoverning, 22.0, row.otherHasNode5);
        merged.Merge(other, true);
        Force out;
        ASSERT_TRUE(merged.GetForce(4, 2, false, 5, out)) << row.name;
        EXPECT_EQ(out, ForceOf({0, 0, row.node5})) << row.name;
        EXPECT_EQ(merged.GetForceSubVar(4, 2, false), std::min(row.thisGoverning, row.otherGoverning)) << row.name;
        // For the maximum of Fz a larger value wins.
        EXPECT_EQ(merged.GetForceSubVar(4, 2, true), std::max(row.thisGoverning, row.otherGoverning) + 100.0)
            << row.name;
    }

    // A governing node only the other holds is copied whole; a node only the
    // other's group holds is not added to this group.
    ConcurrencySupportForce merged = GroupWithMinimumFz(-40.0, 11.0, false);
    ConcurrencySupportForce other = GroupWithMinimumFz(-50.0, 22.0);
    other.m_mapGroup[9].m_mapNode[9] = NumberedNode(9);
    other.m_mapGroup[9].m_mapNode[10] = NumberedNode(10);
    merged.Merge(other, false);
    EXPECT_EQ(merged.m_mapGroup.at(9), other.m_mapGroup.at(9));
    EXPECT_EQ(merged.m_mapGroup.at(4).m_mapNode.size(), 1u);
    EXPECT_EQ(merged.GetForceSubVar(4, 2, false), -50.0);
}

TEST(ConcurrencySupportForce, PrintsEveryGroupWithItsNodesMaximaFirst) {
    ConcurrencySupportForce forces;
    forces.SetResult(4, true, 0, 4, ForceOf({1.5, 0, 0, 0, 0, -2.0}));
    forces.SetResult(4, false, 5, 4, ForceOf({0, 0, 3.0}));
    const char* zero = "<F Fx=\"0\" Fy=\"0\" Fz=\"0\" Mx=\"0\" My=\"0\" Mz=\"0\" />\n";
    const CString expected = Printed({"<Node ID=\"4\">", "<结点组>\n", "<Node ID=\"4\">\n", "<max>\n",
                                      "<F Fx=\"1.5\" Fy=\"0\" Fz=\"0\" Mx=\"0\" My=\"0\" Mz=\"-2\" />\n", zero, zero,
                                      zero, zero, zero, "</max>\n", "<min>\n", zero, zero, zero, zero, zero,
                                      "<F Fx=\"0\" Fy=\"0\" Fz=\"3\" Mx=\"0\" My=\"0\" Mz=\"0\" />\n", "</min>\n",
                                      "</Node>\n", "</结点组>\n", "</Node>"});
    EXPECT_EQ(PrintedText([&] { forces.Print(); }), expected);
}

}  // namespace
