#include "modelkeeper/core/CVNM_Block.h"

#include <gtest/gtest.h>

#include <json/json.h>

#include "modelkeeper/core/CVNM_BlockTable.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"

namespace {

TEST(CVNM_Basic, HoldsTheNameOfItsHolder) {
    CVNM_Block block;
    EXPECT_EQ(block.GetChlid("m_Basic"), &block.m_Basic);
    EXPECT_EQ(block.m_Basic.GetParent(), &block);
    EXPECT_EQ(block.m_Basic.GetMgrName(), "m_Basic");
    block.SetName("边跨合龙段");
    EXPECT_EQ(block.m_Basic.m_strName, "边跨合龙段");

    CVNM_Basic copy;
    copy.Copy(block.m_Basic);
    EXPECT_EQ(copy.GetName(), "边跨合龙段");
    stored_forms::ExpectSameStoredForms(block.m_Basic, copy);  // the keys do not matter here
    copy.SetName("x");
    EXPECT_FALSE(copy.IsDataSame(&block.m_Basic));
    EXPECT_FALSE(copy.IsDataSame(&block));

    const Bytes bytes = StoreBytes([&](CArchive& ar) { copy.Serialize(ar); });
    EXPECT_EQ(bytes, ByteBuilder().ObjectHeader().Int32(1).Text("x").bytes());
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { copy.SerializeCacheData(ar); }), ByteBuilder().Int32(1).Int32(1).bytes());
    Json::Value value;
    copy.ToJsonValue(value);
    EXPECT_EQ(value["m_strName"].asString(), "x");
}

TEST(CVNM_Block, ArchiveRestoresNameAndDefinition) {
    CVNM_Block block;
    block.SetName("0#块");
    block.m_Block.m_strName = "0#块";
    block.m_Block.m_SegmentList = {"S1", "节段2"};
    const Bytes bytes = StoreBytes([&](CArchive& ar) { block.Serialize(ar); });
    CVND_NodeSet noNodes;
    EXPECT_EQ(bytes, ByteBuilder()
                         .ObjectHeader()
                         .Int32(1)
                         .ObjectHeader()
                         .Int32(1)
                         .Text("0#块")
                         .Int32(1)
                         .Text("0#块")
                         .Append(StoreBytes([&](CArchive& ar) { noNodes.Serialize(ar); }))
                         .Int32(2)
                         .Text("S1")
                         .Text("节段2")
                         .Double(0)
                         .bytes());
    CVNM_Block read;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    EXPECT_EQ(read.GetName(), "0#块");
    EXPECT_EQ(read.m_Block.m_SegmentList, block.m_Block.m_SegmentList);
    EXPECT_EQ(read.m_Basic.GetParent(), &read);
}

TEST(CVNM_Block, CopyAndJson) {
    CVNM_Block source;
    source.SetName("A");
    source.m_Block.m_SegmentList = {"S1"};
    CVNM_Block target;
    target.Copy(source);
    EXPECT_EQ(target.GetName(), "A");
    EXPECT_EQ(target.m_Block.m_SegmentList, (std::vector<CString>{"S1"}));

    Json::Value value;
    source.ToJsonValue(value);
    EXPECT_EQ(value["m_Basic"]["m_strName"].asString(), "A");
    EXPECT_EQ(value["m_Block"]["m_SegmentList"][0].asString(), "S1");
    CVNM_Block read;
    read.m_Block.m_SegmentList = {"old", "older"};
    read.FromJsonValue(value);
    EXPECT_EQ(read.GetName(), "A");
    EXPECT_EQ(read.m_Block.m_SegmentList, (std::vector<CString>{"S1"}));

    value["m_Block"]["m_SegmentList"][0] = 5;  // not a text: nothing changes
    EXPECT_THROW(target.FromJsonValue(value), Json::LogicError);
    EXPECT_EQ(target.m_Block.m_SegmentList, (std::vector<CString>{"S1"}));
}

TEST(CVNM_BlockTable, GetBlockFindsRenamedBlocksAndSkipsOthers) {
    CVNM_BlockTable table;
    table.push_back(new CVNMObject);  // no block: passed over
    auto* block = new CVNM_Block;
    block->SetName("旧名");
    table.push_back(block);
    EXPECT_EQ(table.GetBlock("旧名"), block);
    EXPECT_EQ(table.GetBlock(""), nullptr);
    block->SetName("新名");
    EXPECT_EQ(table.GetBlock("新名"), block);
    EXPECT_EQ(table.GetBlock("旧名"), nullptr);
    EXPECT_EQ(table.GetBlock("无"), nullptr);
}

TEST(CVND_Block, HolderGivesItsName) {
    CVNM_Block block;
    block.SetName("墩顶块");
    CVND_Block definition;
    definition.m_SegmentList = {"S"};
    definition.SetMBlock(&block);
    EXPECT_EQ(definition.m_strName, "墩顶块");
    definition.SetMBlock(nullptr);
    EXPECT_EQ(definition.m_strName, "墩顶块");
    CVND_Block assigned;
    assigned = definition;
    EXPECT_EQ(assigned.m_SegmentList, definition.m_SegmentList);
    EXPECT_EQ(assigned.m_strName, "墩顶块");
}

}  // namespace
