#include <gtest/gtest.h>

#include "modelkeeper/RecordTestSupport.h"
#include "resulthub/results/forces/ForcePair.h"
#include "resulthub/results/forces/NodeLayerShears.h"
#include "resulthub/results/forces/SectionForce.h"
#include "support/bytes/BlockBytes.h"

namespace {

using VnData::CompNodeLayerShear;
using VnData::ElementSubForce;
using VnData::NodeLayerShears;
using VnData::SectionForce;
using VnData::SectSubForce;

SectSubForce Sub(double N, double My, double Mz, double shear) {
    SectSubForce force;
    force.m_dN = N;
    force.m_dMy = My;
    force.m_dMz = Mz;
    force.m_dLayerShear = shear;
    return force;
}

ElementSubForce Ends(double scale) {
    ElementSubForce force;
    force.From(10 * scale, 20 * scale, 30 * scale, 1 * scale, 10 * scale, 20 * scale, 30 * scale, 2 * scale);
    return force;
}

SectionForce Section(int id, std::vector<ElementSubForce> forces) {
    SectionForce section;
    section.m_nID = id;
    section.m_vecForces = std::move(forces);
    return section;
}

CompNodeLayerShear Component() {
    CompNodeLayerShear component;
    component.m_mapNode[4].m_mapShear[0] = {120.0, 7.0};
    component.m_mapNode[4].m_mapShear[1] = {-3.5, 0.0};
    component.m_mapNode[2].m_mapShear[0] = {1.0, 2.0};
    return component;
}

TEST(SectSubForce, FromMergeAndToForce) {
    const ElementSubForce ends = Ends(1.0);
    EXPECT_EQ(ends.m_Left, Sub(10, 20, 30, 1));
    EXPECT_EQ(ends.m_Right, Sub(-10, -20, -30, 2));
    EXPECT_EQ(ends.GetLayerShear(true), 1.0);
    EXPECT_EQ(ends.GetLayerShear(false), 2.0);

    SectSubForce kept = Sub(0, 0, 0, 9);
    kept.From(false, 1, 2, 3);
    EXPECT_EQ(kept, Sub(-1, -2, -3, 9));
    kept.Merge(Sub(1, 1, 1, 1));
    EXPECT_EQ(kept, Sub(0, -1, -2, 10));

    VnData::Force force;
    force.m_dValue[2] = 5.0;
    force.m_dValue[3] = 6.0;
    Sub(1, 2, 3, 4).ToForce(force);
    const double expected[6] = {1, 4, 5, 6, 2, 3};  // Qy the layer shear, Qz and T kept
    for (int i = 0; i < 6; ++i) EXPECT_EQ(force.m_dValue[i], expected[i]) << i;
}

TEST(SectionForce, PairsAndMergesFollowTheEntryCount) {
    VnData::ForcePair pair;
    EXPECT_FALSE(Section(1, {}).GetForcePair(pair));
    EXPECT_FALSE(Section(1, {Ends(1), Ends(2), Ends(3)}).GetForcePair(pair));
    EXPECT_EQ(pair, VnData::ForcePair());
    ASSERT_TRUE(Section(1, {Ends(1), Ends(2)}).GetForcePair(pair));
    EXPECT_EQ(pair.first.m_dValue[0], 20.0);  // the second entry
    EXPECT_EQ(pair.second.m_dValue[1], 4.0);
    ASSERT_TRUE(Section(1, {Ends(3)}).GetForcePair(pair));
    EXPECT_EQ(pair.first.m_dValue[5], 90.0);

    SectionForce one = Section(1, {Ends(1)});
    one.Merge(Section(1, {Ends(1), Ends(1)}));
    EXPECT_EQ(one, Section(1, {Ends(1)}));
    SectionForce two = Section(1, {Ends(1), Ends(2)});
    two.Merge(Section(7, {Ends(1), Ends(1)}));
    EXPECT_EQ(two, Section(1, {Ends(2), Ends(3)}));

    double left = -1.0;
    double right = -1.0;
    EXPECT_FALSE(Section(1, {}).GetElementLayerShear(left, right));
    EXPECT_EQ(left, -1.0);
    ASSERT_TRUE(two.GetElementLayerShear(left, right));
    EXPECT_EQ(left, 2.0);
    EXPECT_EQ(right, 4.0);
}

TEST(SectionForce, StoresItsEntriesAndRefusesCutsAndCounts) {
    const SectionForce section = Section(3, {Ends(1), Ends(-1)});
    ByteBuilder expected;
    expected.Int32(3).U64(2).F64s({10, 20, 30, 1, -10, -20, -30, 2}).F64s({-10, -20, -30, -1, 10, 20, 30, -2});
    const Bytes stored = BlockOf(section);
    EXPECT_EQ(stored, expected.bytes());
    SectionForce read;
    ASSERT_TRUE(ReadBlock(stored, read));
    EXPECT_EQ(read, section);
    EXPECT_TRUE(CutsThatRead<SectionForce>(stored).empty());

    // A count beyond the block is refused before the vector is sized.
    SectionForce target = Section(9, {Ends(5)});
    CVnBlockFile huge = BlockFileOf(ByteBuilder().Int32(3).U64(1ull << 58).Append(stored.substr(12)));
    EXPECT_FALSE(target.Read(&huge));
    EXPECT_TRUE(huge.IsFailed());
    EXPECT_EQ(target, Section(9, {Ends(5)}));
}

TEST(NodeLayerShears, SubSectionsCountFromOneAndAbsentOnesGiveZero) {
    const CompNodeLayerShear component = Component();
    const NodeLayerShears& node = component.m_mapNode.at(4);
    EXPECT_EQ(node.GetLayerShear(1), 120.0);
    EXPECT_EQ(node.GetLayerShear(2), -3.5);
    EXPECT_EQ(node.GetLayerShear(0), 0.0);
    EXPECT_EQ(node.GetLayerShear(3), 0.0);
    EXPECT_EQ(component.GetLayerShear(4, 1), 120.0);
    EXPECT_EQ(component.GetLayerShear(5, 1), 0.0);
    EXPECT_EQ(component.m_mapNode.size(), 2u);

    EXPECT_EQ(PrintedText([&] { component.Print(); }),
              Printed({"<Node ID=\"2\">\n", "<SubSect ID=\"0\" V=\"1\" VC=\"2\" />\n", "</Node>\n", "<Node ID=\"4\">\n",
                       "<SubSect ID=\"0\" V=\"120\" VC=\"7\" />\n", "<SubSect ID=\"1\" V=\"-3.5\" VC=\"0\" />\n",
                       "</Node>\n"}));
}

TEST(NodeLayerShears, StoreByNodeAndSubSectionAndRefuseCuts) {
    const CompNodeLayerShear component = Component();
    const Bytes stored = BlockOf(component);
    const Bytes expected = ByteBuilder()
                               .U64(2)
                               .Int32(2)
                               .U64(1)
                               .Int32(0)
                               .F64s({1, 2})
                               .Int32(4)
                               .U64(2)
                               .Int32(0)
                               .F64s({120, 7})
                               .Int32(1)
                               .F64s({-3.5, 0});
    EXPECT_EQ(stored, expected);
    CompNodeLayerShear read;
    ASSERT_TRUE(ReadBlock(stored, read));
    EXPECT_EQ(read, component);
    EXPECT_TRUE(CutsThatRead<CompNodeLayerShear>(stored).empty());
    EXPECT_TRUE(CutsThatRead<NodeLayerShears>(BlockOf(component.m_mapNode.at(4))).empty());

    for (const Bytes& huge : {ByteBuilder().U64(1ull << 40).Int32(1).bytes(),
                              ByteBuilder().U64(1).Int32(1).U64(1ull << 40).bytes()}) {
        CompNodeLayerShear target = Component();
        CVnBlockFile file = BlockFileOf(huge);
        EXPECT_FALSE(target.Read(&file));
        EXPECT_TRUE(file.IsFailed());
        EXPECT_EQ(target, Component());
    }
}

}  // namespace
