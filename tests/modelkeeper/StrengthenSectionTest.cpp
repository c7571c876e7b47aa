#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "modelkeeper/resulthubcenter/records/VnStrengthenSection.h"

namespace {

using namespace Vn;

StrengthenSections MakeSections() {
    StrengthenSections sections;
    sections.push_back({7, 1, 2, {"原截面", "加固层"}});
    sections.push_back({7, 0, 3, {}});
    sections.push_back({9, 0, 1, {"S"}});
    return sections;
}

SimulateSupport MakeSupport() {
    SimulateSupport support;
    SimulateSupportDirections vertical;
    vertical.push_back({11, 3});
    vertical.push_back({12, 3});
    support[3] = vertical;
    SimulateSupportDirections longitudinal;
    longitudinal.push_back({12, 1});
    support[1] = longitudinal;
    return support;
}

TEST(StrengthenSection, BlockAndArchiveBytes) {
    StrengthenSection section{7, 1, 2, {"A", "B"}};
    EXPECT_EQ(BlockBytes(section), Bytes(LeBytes().U32(7).I32(1).I32(2).U64(2).BlockText("A").BlockText("B")));
    const Bytes archived = LeBytes().I32(7).I32(1).I32(2).I32(2).ArchiveText("A").ArchiveText("B");
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { section.Serialize(ar); }), archived);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { section.SerializeX(ar, 4); }), archived);
}

TEST(StrengthenSections, RoundTripsInEveryForm) {
    StrengthenSections sections = MakeSections();
    StrengthenSections fromBlock;
    ASSERT_TRUE(ReadBlock(BlockBytes(sections), fromBlock));
    EXPECT_EQ(fromBlock, sections);
    EXPECT_EQ(ArchiveRoundTrip<StrengthenSections>(sections,
                                                   [](StrengthenSections& r, CArchive& ar) { r.Serialize(ar); }),
              sections);
    EXPECT_EQ(ArchiveRoundTrip<StrengthenSections>(sections,
                                                   [](StrengthenSections& r, CArchive& ar) { r.SerializeX(ar, 1); }),
              sections);
}

TEST(StrengthenSections, FindMatchesElementAndEnd) {
    const StrengthenSections sections = MakeSections();
    StrengthenSection found;
    ASSERT_TRUE(sections.Find(7, false, found));
    EXPECT_EQ(found.m_nMethod, 3);
    ASSERT_TRUE(sections.Find(7, true, found));
    EXPECT_EQ(found.m_nMethod, 2);
    EXPECT_FALSE(sections.Find(9, true, found));
    EXPECT_EQ(found.m_nMethod, 2);
}

TEST(StrengthenSections, Report) {
    EXPECT_EQ(PrintedText([] { MakeSections().Print(); }),
              Printed({"<截面 nCount=\"3\">\n", "<单元>\n", "<ID>7</ID>\n", "<是否左截面>1</是否左截面>\n",
                       "<加固方法>2</加固方法>\n", "<安装截面>原截面", ",加固层", "</安装截面>\n", "</单元>\n",
                       "<单元>\n", "<ID>7</ID>\n", "<是否左截面>0</是否左截面>\n", "<加固方法>3</加固方法>\n",
                       "</单元>\n", "<单元>\n", "<ID>9</ID>\n", "<是否左截面>0</是否左截面>\n",
                       "<加固方法>1</加固方法>\n", "<安装截面>S", "</安装截面>\n", "</单元>\n", "</截面>\n"}));
}

TEST(SimulateSupport, BlockBytesAndRoundTrips) {
    SimulateSupport support = MakeSupport();
    EXPECT_EQ(BlockBytes(support), Bytes(LeBytes()
                                             .U64(2)
                                             .I32(1).U64(1).I32(12).I32(1)
                                             .I32(3).U64(2).I32(11).I32(3).I32(12).I32(3)));
    SimulateSupport fromBlock;
    ASSERT_TRUE(ReadBlock(BlockBytes(support), fromBlock));
    EXPECT_EQ(fromBlock, support);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { support.Serialize(ar); }),
              Bytes(LeBytes().I32(2).I32(1).I32(1).I32(12).I32(1).I32(3).I32(2).I32(11).I32(3).I32(12).I32(3)));
    SimulateSupport loaded;
    loaded[8] = SimulateSupportDirections();
    LoadBytes(StoreBytes([&](CArchive& ar) { support.Serialize(ar); }), [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded, support);
}

TEST(SimulateSupport, ElementListAddsToTheSet) {
    std::set<int> elements = {5};
    MakeSupport().GetElementList(elements);
    EXPECT_EQ(elements, (std::set<int>{5, 11, 12}));
    EXPECT_TRUE(MakeSupport().IsValid());
    EXPECT_FALSE(SimulateSupport().IsValid());
}

TEST(SimulateSupport, Report) {
    EXPECT_EQ(PrintedText([] { MakeSupport().Print(); }),
              Printed({"<Support 支座分量=\"1\" 支撑单元=\"12\" 单元分量=\"1\"/>\n",
                       "<Support 支座分量=\"3\" 支撑单元=\"11\" 单元分量=\"3\"/>\n",
                       "<Support 支座分量=\"3\" 支撑单元=\"12\" 单元分量=\"3\"/>\n"}));
    EXPECT_EQ(PrintedText([] { SimulateSupport().Print(); }), "");
}

}  // namespace
