#include <gtest/gtest.h>

#include <memory>

#include "modelkeeper/component/base/CP1_ModelUIData.h"
#include "support/bytes/ArchiveBytes.h"

namespace {

void FillData(CP1_ModelUIData& data) {
    ModelUIEleInfo element;
    element.m_vecText1 = {"甲"};
    element.m_vecInt2 = {4, 5};
    element.m_arrRuns[3] = {{{1, 2, 3}}};
    element.m_arrTriple[7] = {7, 8, 9};
    element.m_strText2 = "乙";
    element.m_nValue2 = -(std::int64_t{1} << 40);
    element.m_strText3 = "丙";
    ModelUINodeInfo node;
    node.m_arrTriple[5] = {0.5f, 1.5f, 2.5f};
    data.m_mapComponent["主梁"] = {"视图", 3, {element}, {node, node}};
    data.m_mapComponent["桥墩"] = {};
}

TEST(ModelUIData, ArchiveAndCloneKeepEveryRecord) {
    CP1_ModelUIData data;
    FillData(data);
    CP1_ModelUIData back;
    EXPECT_EQ(LoadBytes(StoreBytes([&](CArchive& ar) { data.Serialize(ar); }), [&](CArchive& ar) { back.Serialize(ar); }),
              0u);
    EXPECT_EQ(back.m_mapComponent, data.m_mapComponent);
    std::unique_ptr<CVNP1Obj> clone(data.Clone());
    EXPECT_EQ(dynamic_cast<CP1_ModelUIData&>(*clone).m_mapComponent, data.m_mapComponent);
}

TEST(ModelUIData, ElementVersionOneReadsItsFieldsOnly) {
    // Version 1: two integer lists, two point-run lists, eight triples, two
    // texts and two 64-bit values.
    ByteBuilder bytes;
    bytes.Int32(1).Int32(1).Int32(6).Int32(0).Int32(0).Int32(0);
    constexpr std::uint32_t kOne = 0x3F800000;  // 1.0f
    for (int value = 0; value < 24; ++value) bytes.U32(kOne);
    bytes.Text("a").Text("b");
    bytes.I64(11).I64(12);
    ModelUIEleInfo element;
    element.m_strText3 = "旧";
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { element.Serialize(ar); }), 0u);
    EXPECT_EQ(element.m_vecInt1, std::vector<int>{6});
    EXPECT_EQ(element.m_arrTriple[7][2], 1.0f);
    EXPECT_EQ(element.m_strText2, "b");
    EXPECT_EQ(element.m_nValue2, 12);
    EXPECT_EQ(element.m_strText3, "旧");
    EXPECT_TRUE(RaisesArchiveError(ByteBuilder().Int32(5), [&](CArchive& ar) { element.Serialize(ar); }));
}

}  // namespace
