#include <gtest/gtest.h>

#include <memory>

#include "modelkeeper/RecordTestSupport.h"
#include "platform/blockstore/CVnBlockObjectManager.h"
#include "resulthub/results/effects/InfVal_NodeEx.h"
#include "resulthub/results/effects/Infp_ElementValue.h"
#include "resulthub/results/effects/Infp_MomentValue.h"
#include "support/bytes/BlockBytes.h"

namespace {

using VnData::Infp_ElementValue;
using VnData::Infp_MomentValue;
using VnData::Infp_NodeValue;
using VnData::Infp_SectValue;

Infp_NodeValue ValueOf(unsigned element, unsigned node, double value) { return {1.5 * node, -2.0, value, node, element}; }

// The same element and node in both sections, with different values.
Infp_ElementValue BothSectionsAtElementTwoNodeThree() {
    Infp_ElementValue block;
    block.m_leftSection.m_vecValue[2] = {ValueOf(2, 3, 0.25), ValueOf(2, 3, 9)};
    block.m_rightSection.m_vecValue[2] = {ValueOf(2, 3, -0.75), ValueOf(5, 8, 1)};
    block.m_rightSection.m_vecValue[5] = {ValueOf(1, 1, 4)};
    return block;
}

std::unique_ptr<CVnDataBlock> ReadByKey(const char* key, const Bytes& bytes) {
    std::unique_ptr<CVnDataBlock> block(CVnBlockObjectManager::Inst().Create(key));
    CVnBlockFile file = BlockFileOf(bytes);
    block->Read(&file);
    if (file.IsFailed() || file.GetRemaining() != 0) return nullptr;
    return block;
}

TEST(InfluenceValues, OneValueIsElementXYValueNode) {
    Infp_MomentValue block;
    block.m_vecValue = {ValueOf(7, 4, 0.5)};
    EXPECT_EQ(BlockOf(block), Bytes(ByteBuilder().U64(1).Int32(7).F64s({6, -2, 0.5}).Int32(4)));
    Bytes sixEmpty = ByteBuilder().U64(0).U64(0).U64(0).U64(0).U64(0).U64(0);
    EXPECT_EQ(BlockOf(Infp_ElementValue()), sixEmpty + sixEmpty);
}

TEST(InfluenceValues, BlocksReadAndWrittenAgainGiveTheSameBytes) {
    Infp_MomentValue moment;
    moment.m_vecValue = {ValueOf(3, 9, 1), ValueOf(1, 2, -1)};
    const std::pair<const char*, Bytes> cases[] = {
        {"Infp_ElementValue", BlockOf(BothSectionsAtElementTwoNodeThree())},
        {"Infp_ElementValue", BlockOf(Infp_ElementValue())},
        {"Infp_MomentValue", BlockOf(moment)},
        {"Infp_MomentValue", BlockOf(Infp_MomentValue())},
    };
    for (const auto& [key, bytes] : cases) {
        const std::unique_ptr<CVnDataBlock> block = ReadByKey(key, bytes);
        ASSERT_NE(block, nullptr) << key;
        EXPECT_EQ(BlockOf(*block), bytes) << key;
        for (std::size_t size = 0; size < bytes.size(); ++size) {
            EXPECT_EQ(ReadByKey(key, bytes.substr(0, size)), nullptr) << key << " cut at " << size;
        }
    }
    EXPECT_EQ(ReadByKey("Infp_MomentValue", ByteBuilder().U64(~0ull)), nullptr);
}

TEST(InfluenceValues, FindTakesTheFirstMatchAndTheLeftSectionFirst) {
    const Infp_ElementValue block = BothSectionsAtElementTwoNodeThree();
    Infp_NodeValue found;
    ASSERT_TRUE(block.Find(2, 2, 3, found));
    EXPECT_EQ(found.m_dValue, 0.25);
    ASSERT_TRUE(block.Find(false, 2, 2, 3, found));
    EXPECT_EQ(found.m_dValue, -0.75);
    ASSERT_TRUE(block.Find(2, 5, 8, found));  // only on the right
    EXPECT_EQ(found.m_dValue, 1);
    ASSERT_TRUE(block.m_rightSection.Find(2, 8u, found));
    EXPECT_EQ(found.m_nElementID, 5u);

    found = ValueOf(99, 99, 99);
    for (int component : {6, -1}) {
        EXPECT_FALSE(block.Find(component, 2, 3, found));
        EXPECT_FALSE(block.m_leftSection.Find(component, 3u, found));
    }
    EXPECT_FALSE(block.Find(true, 2, 5, 8, found));
    EXPECT_EQ(found.m_dValue, 99);
}

TEST(InfluenceValues, PrintsSectionsAndComponentsInOrder) {
    Infp_ElementValue block;
    block.m_leftSection.m_vecValue[0] = {ValueOf(2, 3, 0.123456789)};
    const CString empty = "<FY></FY><FZ></FZ><MX></MX><MY></MY><MZ></MZ>";
    EXPECT_EQ(ReportOf([&] { block.Print(); }),
              "<左截面>\n<FX><单元 ID=\"2\" 结点=\"3\" X=\"4.5\" Y=\"-2\" Val=\"0.123457\" />\n</FX>" + empty +
                  "</左截面>\n<右截面>\n<FX></FX>" + empty + "</右截面>\n");
}

TEST(InfVal_NodeEx, ReArrangeOrdersByIdWithTheNegativeKeyFirst) {
    std::map<int, InfVal_Node> values;
    values[5] = {5, 0, 0.5, 5, 1};
    values[-3] = {-3, 0, -0.3, 3, 1};
    values[3] = {3, 0, 0.3, 3, 2};
    std::vector<InfVal_NodeEx> arranged;
    InfVal_NodeEx::reArrange(values, arranged);
    ASSERT_EQ(arranged.size(), 3u);
    EXPECT_EQ(arranged[0].m_nID, 3);
    EXPECT_TRUE(arranged[0].m_bNegative);
    EXPECT_EQ(arranged[0].m_node, values[-3]);
    EXPECT_EQ(arranged[1].m_nID, 3);
    EXPECT_FALSE(arranged[1].m_bNegative);
    EXPECT_EQ(arranged[1].m_node, values[3]);
    EXPECT_EQ(arranged[2].m_nID, 5);

    // Entries already held are sorted in with the new ones.
    InfVal_NodeEx::reArrange({{-4, {}}, {1, {}}}, arranged);
    std::vector<std::pair<int, bool>> order;
    for (const InfVal_NodeEx& entry : arranged) order.emplace_back(entry.m_nID, entry.m_bNegative);
    EXPECT_EQ(order, (std::vector<std::pair<int, bool>>{{1, false}, {3, true}, {3, false}, {4, true}, {5, false}}));
    EXPECT_FALSE(arranged[1] < arranged[1]);
}

}  // namespace
