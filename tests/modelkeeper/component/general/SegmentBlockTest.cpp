#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include <json/value.h>

#include "modelkeeper/component/general/CVND_Block.h"
#include "modelkeeper/component/general/CVND_BlockInst.h"
#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/general/CVND_Segment.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/core/CVNM_Block.h"
#include "modelkeeper/core/CVNM_BlockTable.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/hostlink/HostLink.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"
#include "support/CapturingSink.h"

namespace {

// A component of a given length whose node rows, as defined and as
// resolved, are given by the test.
class RowComponent : public CVND_Component {
public:
    double GetLength(COMP_LENGTH_TYPE) const override { return m_dLength; }
    void GetNodeDataDefine(std::vector<VnCompNodeData>& rows) const override { rows = m_Rows; }
    void GetNodeDist(std::vector<VnCompNodeData>& rows) const override { rows = m_Rows; }

    double m_dLength = 0;
    std::vector<VnCompNodeData> m_Rows;
};

VnCompNodeData Row(double position, const char* feature = "") {
    VnCompNodeData row;
    row.m_dPos = position;
    row.m_sFeatureName = feature;
    return row;
}

std::vector<double> Positions(const std::vector<VnCompNodeData>& rows) {
    std::vector<double> positions;
    for (const VnCompNodeData& row : rows) positions.push_back(row.m_dPos);
    return positions;
}

std::unique_ptr<CVND_Segment> Segment(const char* name, SectionCoorValue start, SectionCoorValue end,
                                      unsigned id = 0) {
    auto segment = std::make_unique<CVND_Segment>();
    segment->m_strName = name;
    segment->m_dStartX = start;
    segment->m_dEndX = end;
    segment->m_nID = id;
    return segment;
}

std::vector<CString> SegmentNames(const CVND_Component& component) {
    std::vector<CString> names;
    for (const auto& segment : component.m_vecSegment) names.push_back(segment ? segment->m_strName : "null");
    return names;
}

TEST(ReCalcSegment, AComponentWithoutSegmentsGetsTheDefaultOneOverItsLength) {
    RowComponent component;
    component.m_dLength = 30000;
    component.ReCalcSegment();
    ASSERT_EQ(component.m_vecSegment.size(), 1u);
    const CVND_Segment& segment = *component.m_vecSegment[0];
    EXPECT_EQ(segment.m_strName, "默认段");
    EXPECT_EQ(segment.m_nID, 1u);
    EXPECT_EQ(segment.GetComponent(), &component);
    double start = -1, end = -1;
    segment.GetStartEndX(start, end);
    EXPECT_EQ(start, 0.0);
    EXPECT_EQ(end, 30000.0);
    component.ReCalcSegment();
    EXPECT_EQ(component.m_vecSegment.size(), 1u) << "a component with segments gets none";
}

TEST(ReCalcSegment, AFormulaBecomesItsNumberOnceAndKeepsIt) {
    RowComponent component;
    component.m_dLength = 30000;
    component.m_vecSegment.push_back(Segment("跨中段", SectionCoorValue("L/2"), SectionCoorValue("L")));
    component.ReCalcSegment();
    const CVND_Segment& segment = *component.m_vecSegment[0];
    EXPECT_TRUE(segment.m_dStartX.IsNumber());
    EXPECT_TRUE(segment.m_dEndX.IsNumber());
    EXPECT_EQ(segment.m_dStartX.GetValue(), 15000.0);
    EXPECT_EQ(segment.m_dEndX.GetValue(), 30000.0);
    EXPECT_EQ(segment.GetComponent(), &component);

    component.m_dLength = 50000;
    component.ReCalcSegment();
    EXPECT_EQ(segment.m_dStartX.GetValue(), 15000.0);
    EXPECT_EQ(segment.m_dEndX.GetValue(), 30000.0);
}

TEST(ReCalcSegment, SegmentsComeOutByStartStablyWithNullEntriesLast) {
    RowComponent component;
    component.m_dLength = 30000;
    component.m_vecSegment.push_back(Segment("C", SectionCoorValue(20000.0), SectionCoorValue(30000.0)));
    component.m_vecSegment.push_back(nullptr);
    component.m_vecSegment.push_back(Segment("B1", SectionCoorValue("L/3"), SectionCoorValue(20000.0)));
    // Starts closer than the global tolerance are still told apart.
    component.m_vecSegment.push_back(Segment("A2", SectionCoorValue(0.0000001), SectionCoorValue(10000.0)));
    component.m_vecSegment.push_back(Segment("B2", SectionCoorValue(10000.0), SectionCoorValue(20000.0)));
    component.m_vecSegment.push_back(Segment("A1", SectionCoorValue(0.0), SectionCoorValue(10000.0)));
    component.ReCalcSegment();
    EXPECT_EQ(SegmentNames(component), (std::vector<CString>{"A1", "A2", "B1", "B2", "C", "null"}));
}

TEST(Segment, SelectsTheOwnersRowsNodesAndElementsInItsRange) {
    RowComponent component;
    component.m_Rows = {Row(999), Row(1000), Row(1500), Row(2000), Row(2000.0000001), Row(2000.01)};
    for (unsigned id = 1; id <= 3; ++id) {
        auto node = std::make_unique<CVND_CompNode>();
        node->m_nID = id;
        component.AddCompNode(std::move(node));
        component.AddCompElement(std::make_unique<CVND_CompElement>(id, id, id + 1));
    }
    auto segment = Segment("S", SectionCoorValue(1000.0), SectionCoorValue(2000.0));
    segment->m_NodeList = {3, 1, 8};
    segment->m_ElemList = {2};

    std::vector<VnCompNodeData> rows{Row(5)};
    std::vector<CVND_CompNode*> nodes{nullptr};
    segment->GetNodeDefine(rows);
    segment->GetNodeList(nodes);
    EXPECT_TRUE(rows.empty()) << "no owner, no rows";
    EXPECT_TRUE(nodes.empty());

    segment->SetComponent(&component);
    segment->GetNodeDefine(rows);
    EXPECT_EQ(Positions(rows), (std::vector<double>{1000, 1500, 2000, 2000.0000001}));
    segment->GetNodeDist(rows);
    EXPECT_EQ(rows.size(), 4u);
    segment->GetNodeList(nodes);
    EXPECT_EQ(nodes, (std::vector<CVND_CompNode*>{component.m_vecCompNode[0].get(), component.m_vecCompNode[2].get()}));
    std::vector<CVND_CompElement*> elements;
    segment->GetElementList(elements);
    EXPECT_EQ(elements, std::vector<CVND_CompElement*>{component.m_vecCompElement[1].get()});
}

TEST(Segment, AJointExpressionSelectsOverTheSegmentsOwnNodesAndElements) {
    RowComponent component;
    for (unsigned id = 1; id <= 4; ++id) {
        auto node = std::make_unique<CVND_CompNode>();
        node->m_nID = id;
        component.AddCompNode(std::move(node));
        if (id < 4) component.AddCompElement(std::make_unique<CVND_CompElement>(id, id, id + 1));
    }
    auto segment = Segment("S", SectionCoorValue(0.0), SectionCoorValue(3000.0));
    segment->m_NodeList = {2, 3, 4};
    segment->m_ElemList = {1, 2, 3};
    segment->SetComponent(&component);
    std::vector<CVND_CompElement*> elements;
    segment->GetElementList_Cons(elements, "L-R", 0);
    EXPECT_EQ(elements, (std::vector<CVND_CompElement*>{component.m_vecCompElement[1].get(),
                                                        component.m_vecCompElement[2].get()}))
        << "element 1 starts at a node the segment does not hold";
}

TEST(Segment, CopyArchiveAndJsonKeepTheWholeSegment) {
    RowComponent owner;
    auto segment = Segment("边跨", SectionCoorValue("L/4"), SectionCoorValue(8000.0), 3);
    segment->m_strDir = "反向";
    segment->m_NodeList = {1, 2};
    segment->m_ElemList = {1};
    segment->SetComponent(&owner);

    CVND_Segment copy;
    copy.Copy(*segment);
    stored_forms::ExpectSameStoredForms(*segment, copy);
    EXPECT_EQ(copy.m_strDir, "反向");
    EXPECT_EQ(copy.m_nID, 3u);
    EXPECT_EQ(copy.GetComponent(), &owner);
    copy.m_ElemList.push_back(2);
    EXPECT_FALSE(copy.IsDataSame(*segment));

    const CVND_Segment back =
        ArchiveRoundTrip<CVND_Segment>(*segment, [](CVND_Segment& s, CArchive& ar) { s.Serialize(ar); });
    stored_forms::ExpectStoredFormsKept(*segment);
    EXPECT_EQ(back.m_nID, 3u);

    Json::Value json;
    segment->ToJsonValue(json);
    EXPECT_EQ(json["m_dStartX"]["m_strValue"].asString(), "L/4");
    CVND_Segment read;
    read.FromJsonValue(json);
    stored_forms::ExpectSameDocument(json, stored_forms::JsonOf(read));
    EXPECT_EQ(read.m_nID, 3u);
}

// A later version or a stored form cut short cannot be read on.
TEST(PartArchives, LaterVersionsAndTruncatedFormsRaise) {
    CVND_Segment segment;
    CVND_BlockInst instance;
    CVND_Block block;
    const struct {
        const char* record;
        std::function<void(CArchive&)> serialize;
    } rows[] = {
        {"segment", [&](CArchive& ar) { segment.Serialize(ar); }},
        {"block instance", [&](CArchive& ar) { instance.Serialize(ar); }},
        {"block", [&](CArchive& ar) { block.Serialize(ar); }},
    };
    for (const auto& row : rows) {
        Bytes bytes = StoreBytes(row.serialize);
        EXPECT_EQ(LoadBytes(bytes, row.serialize), 0u) << row.record;
        EXPECT_TRUE(RaisesArchiveError(bytes.substr(0, bytes.size() - 1), row.serialize)) << row.record;
        bytes[0] = 2;
        EXPECT_TRUE(RaisesArchiveError(bytes, row.serialize)) << row.record;
    }
}

// A model whose component table holds the source component "主梁" with
// segments 0-1000 and 1000-3000 over rows at 0, 500, 1000, 2000 and 3000,
// and whose block table holds block "0#块" of its two segments listed in
// the reverse order and a segment it lacks; the owner is another
// component of the model, 40 m long.
struct BlockModel {
    BlockModel() {
        auto design = std::make_unique<RowComponent>();
        source = design.get();
        source->m_strName = "主梁";
        source->m_Rows = {Row(0), Row(500, "A"), Row(1000, "B"), Row(2000), Row(3000)};
        source->m_vecSegment.push_back(Segment("S1", SectionCoorValue(0.0), SectionCoorValue(1000.0), 1));
        source->m_vecSegment.push_back(Segment("S2", SectionCoorValue(1000.0), SectionCoorValue(3000.0), 2));
        source->SetComponentPointer();
        auto* entry = new CVNM_Component;
        entry->SetName("主梁");
        entry->SetComponent(std::move(design));
        model.m_ComponentTable.push_back(entry);

        auto* block = new CVNM_Block;
        block->SetName("0#块");
        block->m_Block.m_NodeSet.SetExpression("主梁", "", "", 0, 0);
        block->m_Block.m_SegmentList = {"S2", "无此段", "S1"};
        block->m_Block.m_dRefPos = 1000;
        block->m_Block.SetModel(&model);
        block->m_Block.SetMBlock(block);
        model.m_BlockTable.push_back(block);

        owner.m_strName = "次梁";
        owner.m_dLength = 40000;
        owner.SetModel(&model);
        instance.m_strName = "K1";
        instance.m_strOrigin = "12.5";
        instance.m_BlockName = "0#块";
        instance.SetComponent(&owner);
    }

    CVNM_SynModel model;
    RowComponent* source = nullptr;
    RowComponent owner;
    CVND_BlockInst instance;
};

TEST(Block, GivesItsSourceAndTheRowsOfItsSegmentsByDistance) {
    BlockModel fixture;
    CapturingSink sink;
    double origin = -1, refPos = -1;
    CString sourceName;
    std::vector<VnCompNodeData> rows;
    ASSERT_EQ(fixture.instance.GetOriginNodeList(origin, refPos, sourceName, rows), 1);
    EXPECT_EQ(origin, 12500.0);
    EXPECT_EQ(refPos, 1000.0);
    EXPECT_EQ(sourceName, "主梁");
    // The row at 1000 ends S1 and starts S2: it comes once from each.
    EXPECT_EQ(Positions(rows), (std::vector<double>{0, 500, 1000, 1000, 2000, 3000}));
    EXPECT_EQ(sink.Texts(hostlink::kMessageError), std::vector<CString>{"构件\"主梁\"段\"无此段\"不存在。"});
    EXPECT_EQ(fixture.instance.GetBlockComp(), fixture.source);

    CVND_Block unbound(fixture.model.m_BlockTable.GetBlock("0#块")->m_Block);
    CVND_Component* component = fixture.source;
    EXPECT_EQ(unbound.GetModel(), nullptr) << "a copy by construction keeps its own model";
    EXPECT_EQ(unbound.GetNodeInfo(component, refPos, rows), 0);
    EXPECT_EQ(component, nullptr);
    EXPECT_TRUE(rows.empty());
    unbound.Copy(fixture.model.m_BlockTable.GetBlock("0#块")->m_Block);
    EXPECT_EQ(unbound.GetModel(), &fixture.model);
    EXPECT_EQ(unbound.GetComponent(), fixture.source);
}

TEST(BlockInst, AMissingBlockIsReportedOncePerQueryAndPlacesNothing) {
    BlockModel fixture;
    fixture.instance.m_BlockName = "无";
    CapturingSink sink;
    double origin = -1, refPos = -1;
    CString sourceName;
    std::vector<VnCompNodeData> rows{Row(1)};
    EXPECT_EQ(fixture.instance.GetOriginNodeList(origin, refPos, sourceName, rows), 0);
    EXPECT_EQ(origin, 0.0);
    EXPECT_EQ(refPos, 0.0);
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(sink.Texts(hostlink::kMessageError), std::vector<CString>{"块\"无\"未定义。"});
    sink.Clear();
    EXPECT_EQ(fixture.instance.GetBlockComp(), nullptr);
    EXPECT_EQ(sink.Texts(hostlink::kMessageError), std::vector<CString>{"块\"无\"未定义。"});

    // Without the owner's model there is nothing to look in, and nothing
    // to report.
    sink.Clear();
    fixture.owner.SetModel(nullptr);
    EXPECT_EQ(fixture.instance.GetOriginNodeList(origin, refPos, sourceName, rows), 0);
    EXPECT_TRUE(sink.Messages().empty());
}

TEST(BlockInst, SelectsTheOwnersRowsAndNodesOfThePlacedRange) {
    BlockModel fixture;
    fixture.owner.m_Rows = {Row(12000), Row(12500), Row(14500), Row(14500.0000001), Row(15000)};
    fixture.instance.m_dStartPos = 12500;
    fixture.instance.m_dEndPos = 14500;
    std::vector<VnCompNodeData> rows;
    fixture.instance.GetNodeDist(rows);
    EXPECT_EQ(Positions(rows), (std::vector<double>{12500, 14500, 14500.0000001}));
    fixture.instance.SetComponent(nullptr);
    fixture.instance.GetNodeDist(rows);
    EXPECT_TRUE(rows.empty());
}

TEST(BlockInst, CopyArchiveAndJsonKeepTheWholeInstance) {
    BlockModel fixture;
    CVND_BlockInst& instance = fixture.instance;
    instance.m_dAngle = 30;
    instance.m_bMirror = 1;
    instance.m_nExtraFlag = 2;
    instance.m_dStartPos = 11500;
    instance.m_dEndPos = 14500;
    instance.m_NodeList = {4, 5};
    instance.m_ElemList = {4};

    CVND_BlockInst unmirrored;
    unmirrored.Copy(instance);
    EXPECT_EQ(unmirrored.GetComponent(), &fixture.owner);
    stored_forms::ExpectSameStoredForms(instance, unmirrored);
    unmirrored.m_bMirror = 0;
    EXPECT_FALSE(unmirrored.IsDataSame(instance));

    const CVND_BlockInst back =
        ArchiveRoundTrip<CVND_BlockInst>(instance, [](CVND_BlockInst& b, CArchive& ar) { b.Serialize(ar); });
    stored_forms::ExpectStoredFormsKept(instance);

    Json::Value json;
    instance.ToJsonValue(json);
    EXPECT_TRUE(json["m_bMirror"].isBool());
    CVND_BlockInst read;
    read.FromJsonValue(json);
    stored_forms::ExpectSameDocument(json, stored_forms::JsonOf(read));
    EXPECT_EQ(read.m_strOrigin, "12.5");
}

TEST(Block, ArchiveAndJsonKeepTheNodeSetAndReferenceDistance) {
    BlockModel fixture;
    const CVND_Block& block = fixture.model.m_BlockTable.GetBlock("0#块")->m_Block;
    CVND_Block written(block);
    const Bytes bytes = StoreBytes([&](CArchive& ar) { written.Serialize(ar); });
    const Bytes nodeSet = StoreBytes([&](CArchive& ar) { written.m_NodeSet.Serialize(ar); });
    EXPECT_EQ(bytes, ByteBuilder()
                         .Int32(1)
                         .Text("0#块")
                         .Append(nodeSet)
                         .Int32(3)
                         .Text("S2")
                         .Text("无此段")
                         .Text("S1")
                         .Double(1000)
                         .bytes());
    CVND_Block back;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_EQ(back.m_NodeSet.m_strExpression, block.m_NodeSet.m_strExpression);
    EXPECT_EQ(back.m_dRefPos, 1000.0);
    EXPECT_EQ(back.m_SegmentList, block.m_SegmentList);

    Json::Value json;
    block.ToJsonValue(json);
    CVND_Block read;
    read.FromJsonValue(json);
    EXPECT_EQ(read.m_NodeSet.m_strExpression, block.m_NodeSet.m_strExpression);
    EXPECT_EQ(read.m_dRefPos, 1000.0);
    EXPECT_EQ(read.m_SegmentList, block.m_SegmentList);
}

}  // namespace
