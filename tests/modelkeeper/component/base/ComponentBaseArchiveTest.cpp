#include <gtest/gtest.h>

#include <memory>

#include <json/value.h>

#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/CVNM_ComponentTable.h"
#include "modelkeeper/component/general/CVND_NodeSet.h"
#include "modelkeeper/component/base/Func_StringNum.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "platform/hostlink/HostLink.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"
#include "support/bytes/ArchiveErrors.h"
#include "support/CapturingSink.h"

namespace {

// The base's archive up to the segment list: version 3 and an empty name.
ByteBuilder ArchiveHead() { return std::move(ByteBuilder().Int32(3).Text("")); }

TEST(ComponentBase, StoredSegmentAndBlockInstanceEntriesWithoutAnObjectAreSkipped) {
    CVND_Segment segment;
    segment.m_strName = "S1";
    CVND_BlockInst block;
    block.m_strName = "K1";
    CVND_Component empty;
    const Bytes head = ArchiveHead();
    // After the two empty lists: the load ages, the id, the setting and the
    // check type.
    const Bytes tail = StoreBytes([&](CArchive& ar) { empty.Serialize(ar); }).substr(head.size() + 8);
    const Bytes bytes = ArchiveHead()
                            .Int32(2)
                            .Int32(0)
                            .Int32(1)
                            .Append(StoreBytes([&](CArchive& ar) { segment.Serialize(ar); }))
                            .Int32(2)
                            .Int32(1)
                            .Append(StoreBytes([&](CArchive& ar) { block.Serialize(ar); }))
                            .Int32(0)
                            .Append(tail);
    CVND_Component component;
    component.m_vecSegment.push_back(std::make_unique<CVND_Segment>());
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { component.Serialize(ar); }), 0u);
    ASSERT_EQ(component.m_vecSegment.size(), 1u);
    EXPECT_EQ(component.m_vecSegment[0]->m_strName, "S1");
    ASSERT_EQ(component.m_vecBlockInst.size(), 1u);
    EXPECT_EQ(component.m_vecBlockInst[0]->GetComponent(), &component);
}

TEST(ComponentBase, CountsAboveAMillionAreRefused) {
    constexpr int kTooMany = 1000001;
    CVND_Component component;
    const struct {
        const char* list;
        Bytes bytes;
        bool cache;
    } rows[] = {
        {"load ages", ArchiveHead().Int32(0).Int32(0).Int32(kTooMany), false},
        {"nodes", ByteBuilder().Int32(2).Int32(kTooMany), true},
        {"elements", ByteBuilder().Int32(2).Int32(0).Int32(kTooMany), true},
        {"sections", ByteBuilder().Int32(2).Int32(0).Int32(0).Int32(kTooMany), true},
        {"segments", ByteBuilder().Int32(2).Int32(0).Int32(0).Int32(0).Int32(kTooMany), true},
    };
    for (const auto& row : rows) {
        EXPECT_TRUE(RaisesArchiveError(row.bytes, [&](CArchive& ar) {
            row.cache ? component.SerializeCacheData(ar) : component.Serialize(ar);
        })) << row.list;
    }
    // A million is still a count: the archive then ends early.
    const Bytes million = ByteBuilder().Int32(2).Int32(1000000);
    EXPECT_TRUE(RaisesArchiveError(million, [&](CArchive& ar) { component.SerializeCacheData(ar); }));
}

TEST(ComponentBase, OlderArchivesTakeTheDefaultSettingAndNoCheckType) {
    CVND_Component written;
    written.m_strName = "主梁";
    written.set_id(12);
    written.m_strCheckType = "钢筋混凝土梁";
    written.m_Setting.m_nFirst = 1;
    written.m_Setting.m_dValue = 2.5;
    CVND_ConsElementsLoadAge age;
    age.m_strName = "S1";
    age.m_nID = 3;
    age.m_vecLoadAge = {7, 28};
    age.m_vecCheckType = {"A类"};
    written.m_vecConsElementsLoadAge = {age};
    const Bytes bytes = StoreBytes([&](CArchive& ar) { written.Serialize(ar); });
    CVND_Component back;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_TRUE(StoreBytes([&](CArchive& ar) { back.Serialize(ar); }) == bytes) << "stored again";
    stored_forms::ExpectSameJsonForm(written, back);
    EXPECT_EQ(back.id(), 12u);
    back.m_vecConsElementsLoadAge[0].m_vecLoadAge[1] = 28.0000001;
    EXPECT_FALSE(back.IsDataSame(written));

    // The setting record (version and four values) and the check type close
    // the archive.
    const size_t settingSize = 4 + 4 + 8 + 4 + 4;
    const size_t checkTypeSize = 1 + written.m_strCheckType.GetLength();
    for (const int version : {1, 2}) {
        Bytes old = bytes.substr(0, bytes.size() - checkTypeSize - (version == 1 ? settingSize : 0));
        old[0] = static_cast<char>(version);
        CVND_Component read;
        read.m_strCheckType = "旧";
        EXPECT_EQ(LoadBytes(old, [&](CArchive& ar) { read.Serialize(ar); }), 0u) << version;
        EXPECT_TRUE(read.m_strCheckType.IsEmpty());
        EXPECT_EQ(read.m_Setting.m_nFirst, version == 1 ? 4 : 1);
        EXPECT_EQ(read.m_vecConsElementsLoadAge.size(), 1u);
    }
}

TEST(ComponentBase, ACacheEntryFlaggedWithoutADesignObjectIsRefused) {
    CVND_Component component;
    const Bytes cache = StoreBytes([&](CArchive& ar) { CVND_Component::SerializeCacheEntry(ar, &component); });
    EXPECT_TRUE(RaisesArchiveError(cache, [](CArchive& ar) { CVND_Component::SerializeCacheEntry(ar, nullptr); }));
    const Bytes absent = StoreBytes([](CArchive& ar) { CVND_Component::SerializeCacheEntry(ar, nullptr); });
    EXPECT_EQ(LoadBytes(absent, [](CArchive& ar) { CVND_Component::SerializeCacheEntry(ar, nullptr); }), 0u);
    EXPECT_EQ(LoadBytes(cache, [&](CArchive& ar) { CVND_Component::SerializeCacheEntry(ar, &component); }), 0u);
}

TEST(ComponentBase, CacheOfVersionOneHasNoTrailerAndKeysMayHoldNoInstance) {
    // Version 1: no nodes or elements, one key without an instance, no
    // segments, no trailer.
    const Bytes cache = ByteBuilder().Int32(1).Int32(0).Int32(0).Int32(1).U32(9).Int32(0).Int32(0);
    CVND_Component component;
    EXPECT_EQ(LoadBytes(cache, [&](CArchive& ar) { component.SerializeCacheData(ar); }), 0u);
    ASSERT_EQ(component.m_mapCompSection.count(9), 1u);
    EXPECT_EQ(component.GetSectionInst(9), nullptr);
    Json::Value json;
    component.ToJsonValue(json);
    EXPECT_TRUE(json["m_mapCompSection"].isNull());
}

// Three nodes at 0, 1000 and 2000 mm, elements 1 and 2 between them; node 1
// holds instance 5 alone, node 2 instances 5 and 6; key 7 holds none.
void FillChain(CVND_Component& component) {
    for (unsigned id = 1; id <= 3; ++id) {
        auto node = std::make_unique<CVND_CompNode>();
        node->m_nID = id;
        node->m_xStart = 1000.0 * (id - 1);
        node->m_data.m_sFeatureName = id == 3 ? "跨中" : "A";
        if (id == 1) node->m_vecCompSection = {5};
        if (id == 2) node->m_vecCompSection = {5, 6};
        component.AddCompNode(std::move(node));
    }
    for (unsigned id = 1; id <= 2; ++id) {
        auto element = std::make_unique<CVND_CompElement>(id, id, id + 1);
        element->m_LeftSection = 5;
        element->m_RightSection = 6;
        component.AddCompElement(std::move(element));
    }
    component.SetSectionInst(5, std::make_unique<CVND_SectionInst>());
    component.SetSectionInst(6, std::make_unique<CVND_SectionInst>());
    component.SetSectionInst(7, nullptr);
}

// Exposes the protected index builder.
class IndexedComponent : public CVND_Component {
public:
    explicit IndexedComponent(DComponentType kind) : m_eKind(kind) {}
    DComponentType GetComponentType() const override { return m_eKind; }
    using CVND_Component::BuildNodeIndexMap;

private:
    DComponentType m_eKind;
};

TEST(ComponentBase, LinksAndLookUpsFollowTheIds) {
    CVND_Component component;
    FillChain(component);
    component.SetComponentPointer();
    const CVND_CompNode& first = *component.m_vecCompNode[0];
    EXPECT_EQ(first.GetSectionInst(1), component.GetSectionInst(5));
    EXPECT_EQ(first.GetSectionInst(0), component.GetSectionInst(5));
    EXPECT_EQ(component.m_vecCompNode[1]->GetSectionInst(0), component.GetSectionInst(6));
    EXPECT_EQ(component.m_vecCompElement[1]->GetLeftCompNode(), component.m_vecCompNode[1].get());
    EXPECT_EQ(component.GetCompNode(*component.m_vecCompElement[1], 0), component.m_vecCompNode[2].get());
    EXPECT_EQ(component.GetCompNode(9u), nullptr);
    EXPECT_EQ(component.GetCompNode(1000.0, ""), component.m_vecCompNode[1].get());

    double relative = -1;
    EXPECT_EQ(component.GetCompElement(relative, 1500.0), component.m_vecCompElement[1].get());
    EXPECT_DOUBLE_EQ(relative, 0.5);
    EXPECT_EQ(component.GetCompElement(relative, 2500.0), nullptr);

    component.m_vecConsElements = {CVND_ConsElements{"S1", 1, {2, 9}}};
    std::vector<ConsElements> segments;
    component.GetConsElement(segments);
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_EQ(segments[0].m_vecElement, std::vector<CVND_CompElement*>{component.m_vecCompElement[1].get()});
}

TEST(ComponentBase, CopyIsDeepAndSkipsKeysWithoutInstances) {
    CVND_Component component;
    FillChain(component);
    component.m_strName = "主梁";
    component.m_vecConsElements = {CVND_ConsElements{"S1", 1, {1, 2}}};
    component.Copy(component);
    EXPECT_EQ(component.m_vecCompNode.size(), 3u);

    std::unique_ptr<CVND_Component> copy(component.Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->m_mapCompSection.size(), 2u);
    EXPECT_EQ(copy->m_mapCompSection.count(7), 0u);
    EXPECT_NE(copy->GetSectionInst(5), component.GetSectionInst(5));
    EXPECT_EQ(copy->GetSectionInst(5)->GetComponent(), copy.get());
    EXPECT_EQ(copy->m_vecCompElement[0]->GetRightCompNode(), copy->m_vecCompNode[1].get());
    stored_forms::ExpectSameStoredForms(component, *copy);
    // Generated data takes no part in the comparison, the cached segments do.
    copy->ClearCompNodes();
    copy->set_id(99);
    EXPECT_TRUE(copy->IsDataSame(component));
    copy->m_vecConsElements[0].m_vecElementID.push_back(3);
    EXPECT_FALSE(copy->IsDataSame(component));
}

// Two segments over the chain of FillChain and a block instance on it.
void FillParts(CVND_Component& component) {
    component.m_strName = "主梁";
    component.m_strCheckType = "钢筋混凝土梁";
    for (unsigned id = 1; id <= 2; ++id) {
        auto segment = std::make_unique<CVND_Segment>();
        segment->m_strName.Format("S%u", id);
        segment->m_strDir = "正向";
        segment->SetStartEndX(1000.0 * (id - 1), 1000.0 * id);
        segment->m_NodeList = {id, id + 1};
        segment->m_ElemList = {id};
        segment->m_nID = id;
        component.m_vecSegment.push_back(std::move(segment));
    }
    auto block = std::make_unique<CVND_BlockInst>();
    block->m_strName = "K1";
    block->m_strOrigin = "L/2";
    block->m_BlockName = "0#块";
    block->m_bMirror = 1;
    block->m_dStartPos = 1000;
    block->m_dEndPos = 2000;
    block->m_NodeList = {2, 3};
    block->m_ElemList = {2};
    component.m_vecBlockInst.push_back(std::move(block));
}

TEST(ComponentBase, AWholeComponentComesBackFromItsArchiveCacheAndJson) {
    CVND_Component written;
    FillChain(written);
    FillParts(written);
    written.SetComponentPointer();
    const Bytes archive = StoreBytes([&](CArchive& ar) { written.Serialize(ar); });
    const Bytes cache = StoreBytes([&](CArchive& ar) { written.SerializeCacheData(ar); });

    CVND_Component back;
    EXPECT_EQ(LoadBytes(archive, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_EQ(LoadBytes(cache, [&](CArchive& ar) { back.SerializeCacheData(ar); }), 0u);
    EXPECT_TRUE(StoreBytes([&](CArchive& ar) { back.Serialize(ar); }) == archive) << "stored again";
    EXPECT_TRUE(StoreBytes([&](CArchive& ar) { back.SerializeCacheData(ar); }) == cache) << "cached again";
    stored_forms::ExpectSameJsonForm(written, back);
    ASSERT_EQ(back.m_vecSegment.size(), 2u);
    ASSERT_EQ(back.m_vecBlockInst.size(), 1u);
    EXPECT_EQ(back.GetSegment("", 2), back.m_vecSegment[1].get());
    std::vector<CVND_CompNode*> nodes;
    back.m_vecSegment[1]->GetNodeList(nodes);
    EXPECT_EQ(nodes, (std::vector<CVND_CompNode*>{back.m_vecCompNode[1].get(), back.m_vecCompNode[2].get()}));
    back.m_vecBlockInst[0]->GetNodeList(nodes);
    EXPECT_EQ(nodes.size(), 2u);
    EXPECT_EQ(back.m_vecBlockInst[0]->GetComponent(), &back);
    EXPECT_EQ(back.m_vecCompElement[1]->GetLeftCompNode(), back.m_vecCompNode[1].get());
    EXPECT_EQ(back.m_vecCompNode[1]->GetSectionInst(0), back.GetSectionInst(6));
    EXPECT_EQ(back.GetSectionInst(5)->GetComponent(), &back);

    // A form cut anywhere in the middle raises instead of reading a part.
    for (const size_t cut : {archive.size() - 1, archive.size() / 2, size_t{20}}) {
        CVND_Component partial;
        EXPECT_TRUE(RaisesArchiveError(archive.substr(0, cut), [&](CArchive& ar) { partial.Serialize(ar); }))
            << cut;
    }
    for (const size_t cut : {cache.size() - 1, cache.size() / 2}) {
        CVND_Component partial;
        EXPECT_TRUE(RaisesArchiveError(cache.substr(0, cut), [&](CArchive& ar) { partial.SerializeCacheData(ar); }))
            << cut;
    }

    Json::Value json;
    written.ToJsonValue(json);
    CVND_Component fromJson;
    fromJson.m_Setting = written.m_Setting;
    fromJson.m_strCheckType = written.m_strCheckType;
    fromJson.FromJsonValue(json);
    stored_forms::ExpectSameDocument(json, stored_forms::JsonOf(fromJson));
    ASSERT_EQ(fromJson.m_vecSegment.size(), 2u);
    EXPECT_EQ(fromJson.m_vecSegment[0]->GetComponent(), &fromJson);
    EXPECT_EQ(fromJson.m_vecSegment[1]->m_nID, 2u);
    EXPECT_EQ(fromJson.m_vecBlockInst[0]->m_strOrigin, "L/2");
    EXPECT_EQ(fromJson.m_vecCompElement[0]->GetRightCompNode(), fromJson.m_vecCompNode[1].get());
}

TEST(ComponentBase, FeatureIndexOfCurveComponentsAndMainCablesOnly) {
    CapturingSink sink;
    IndexedComponent curve(COMPONENT_CURVE);
    FillChain(curve);
    curve.m_strName = "主梁";
    curve.BuildNodeIndexMap();
    EXPECT_EQ(sink.Texts(hostlink::kMessageError),
              std::vector<CString>{"构件[主梁]存在重名的节点, 其特征名为[A]"});
    EXPECT_EQ(curve.GetCompNodeByFeature("A"), curve.m_vecCompNode[1].get());

    CapturingSink quiet;
    IndexedComponent traveller(COMPONENT_BASKET);
    FillChain(traveller);
    traveller.BuildNodeIndexMap();
    EXPECT_TRUE(quiet.Texts(hostlink::kMessageError).empty());
    // Without an index the first node of the name is found by the scan.
    EXPECT_EQ(traveller.GetCompNodeByFeature("A"), traveller.m_vecCompNode[0].get());
    // Clearing the nodes clears the indexes with them.
    traveller.ClearCompNodes();
    EXPECT_EQ(traveller.GetCompNode(1u), nullptr);
}

// The stored forms of the records, each written at its latest version and
// cut back to older ones.
TEST(ComponentRecords, OlderElementsAndNodesKeepTheDefaultsOfLaterFields) {
    CVND_CompElement element(3, 1, 2);
    element.m_dSectionBeta = 12;
    element.m_strCheckType = "拉杆";
    element.m_strSegmentName = "S2";
    element.m_nElementType = 9;
    const Bytes bytes = StoreBytes([&](CArchive& ar) { element.Serialize(ar); });
    const struct {
        int version;
        size_t cut;
        double beta;
        const char* checkType;
    } rows[] = {{1, 8 + 5 + 3, 0, ""}, {2, 5 + 3, 12, ""}, {3, 3, 12, "拉杆"}};
    for (const auto& row : rows) {
        Bytes old = bytes.substr(0, bytes.size() - row.cut);
        old[0] = static_cast<char>(row.version);
        CVND_CompElement read;
        EXPECT_EQ(LoadBytes(old, [&](CArchive& ar) { read.Serialize(ar); }), 0u) << row.version;
        EXPECT_EQ(read.m_nElementType, 9);
        EXPECT_EQ(read.m_dSectionBeta, row.beta);
        EXPECT_EQ(read.m_strCheckType, CString(row.checkType));
        EXPECT_TRUE(read.m_strSegmentName.IsEmpty());
    }

    CVND_CompNode node;
    node.m_nID = 4;
    node.m_strRefComponent = "墩";
    node.m_nRefCompNode = 2;
    node.m_nRefComponentID = 8;
    node.m_nRefAux = 1;
    node.m_data.m_dWeightSide = -1;
    node.m_data.m_dWeightDeduct = 3;
    node.m_data.m_vecPolyPoint = {CDblPoint(1, 2)};
    const Bytes nodeBytes = StoreBytes([&](CArchive& ar) { node.Serialize(ar); });
    CVND_CompNode back;
    EXPECT_EQ(LoadBytes(nodeBytes, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_TRUE(StoreBytes([&](CArchive& ar) { back.Serialize(ar); }) == nodeBytes) << "stored again";
    stored_forms::ExpectSameJsonForm(node, back);
    EXPECT_EQ(back.m_data.m_vecPolyPoint.size(), 1u);
    EXPECT_EQ(back.m_data.m_dWeightSide, -1);
    Bytes version1 = nodeBytes.substr(0, nodeBytes.size() - 8);
    version1[0] = 1;
    CVND_CompNode old;
    EXPECT_EQ(LoadBytes(version1, [&](CArchive& ar) { old.Serialize(ar); }), 0u);
    EXPECT_EQ(old.m_strRefComponent, CString("墩"));
    EXPECT_EQ(old.m_nRefComponentID, 0u);
    EXPECT_EQ(old.m_nRefAux, 0u);
}

TEST(ComponentRecords, RowsAtOtherPlacesCompareEqual) {
    VnCompNodeData row;
    row.m_sFeatureName = "支点";
    VnCompNodeData moved = row;
    moved.m_dPos = 500;
    moved.m_nRowNo = 10001;
    EXPECT_TRUE(moved.IsDataSame(row));
    moved.m_dSuppordWidth2 = 1e-6;
    EXPECT_TRUE(moved.IsDataSame(row));
    moved.m_dSuppordWidth2 = 2e-6;
    EXPECT_FALSE(moved.IsDataSame(row));
}

// A component kept as JSON and read back caches the nodes and elements it
// cached: the cable, tube and owner names, the branch data, the section
// beta, the check type, the segment and the reference ids included.
TEST(ComponentRecords, ADocumentKeepsEveryStoredMemberOfNodesAndElements) {
    CVND_Component written;
    FillChain(written);
    // A key without an instance is dropped by the document as by a copy.
    written.m_mapCompSection.erase(7);
    CVND_CompElement& element = *written.m_vecCompElement[1];
    element.m_strCableGroup = "索组";
    element.m_strOriginName = "原名";
    element.m_bBranchPipe = 1;
    element.m_strTubeName = "支管";
    element.m_nBranchType = 2;
    element.m_dSectionBeta = 12.5;
    element.m_strCheckType = "拉杆";
    element.m_strSegmentName = "S2";
    CVND_CompNode& node = *written.m_vecCompNode[2];
    node.m_strCableName = "索1";
    node.m_strOwnerName = "主梁";
    node.m_strTubeName = "主管";
    node.m_nRefComponentID = 8;
    node.m_nRefAux = 1;

    CVND_Component back;
    back.FromJsonValue(stored_forms::JsonOf(written));
    const auto serialize = [](CVND_Component& component, CArchive& ar) { component.SerializeCacheData(ar); };
    stored_forms::ExpectSameStoredForms<CVND_Component>(written, back, serialize);
    EXPECT_EQ(back.m_vecCompElement[1]->m_strSegmentName, CString("S2"));
    EXPECT_EQ(back.m_vecCompNode[2]->m_nRefComponentID, 8u);
}

// A table of one component "主梁" of five nodes along x; node 3 is "跨中".
class NodeSetTest : public ::testing::Test {
protected:
    NodeSetTest() {
        auto design = std::make_unique<CVND_Component>();
        for (unsigned id = 1; id <= 5; ++id) {
            auto node = std::make_unique<CVND_CompNode>();
            node->m_nID = id;
            node->m_data.m_sFeatureName = id == 3 ? "跨中" : id == 5 ? "B" : "";
            design->AddCompNode(std::move(node));
        }
        m_pGirder = design.get();
        auto* entry = new CVNM_Component;
        entry->SetName("主梁");
        entry->SetComponent(std::move(design));
        m_table.push_back(entry);
    }

    std::vector<unsigned> Ids(const CVND_NodeSet& set) const {
        std::vector<CVND_CompNode*> nodes;
        set.GetNodeList(nodes, &m_table, "荷载[P]");
        std::vector<unsigned> ids;
        for (const CVND_CompNode* node : nodes) ids.push_back(node->GetID());
        return ids;
    }

    CapturingSink m_sink;
    CVNM_ComponentTable m_table;
    CVND_Component* m_pGirder = nullptr;
};

CVND_NodeSet Set(const CString& component, const CString& nodes, int nodeKind, const CString& part = "") {
    CVND_NodeSet set;
    set.SetExpression(component, part, nodes, nodeKind, 0);
    return set;
}

TEST_F(NodeSetTest, ExpressionsResolveToNodesInOrder) {
    const struct {
        const char* nodes;
        int kind;
        std::vector<unsigned> ids;
    } rows[] = {
        {"", 0, {1, 2, 3, 4, 5}},  {"4,2 9", 0, {4, 2}},  {"1-3", 0, {1, 2, 3}},
        {"跨中;B 跨中", 1, {3, 5, 3}}, {"L", 1, {1}},        {"x.R", 1, {5}},
    };
    for (const auto& row : rows) EXPECT_EQ(Ids(Set("主梁", row.nodes, row.kind)), row.ids) << row.nodes;
    EXPECT_TRUE(m_sink.Texts(hostlink::kMessageError).empty());

    // A set read from JSON holds only the expression, which it parses.
    CVND_NodeSet parsed;
    parsed.m_strExpression = "主梁@|0@跨中|1";
    EXPECT_EQ(Ids(parsed), std::vector<unsigned>{3});
    EXPECT_EQ(parsed.GetComponentName(), CString("主梁"));
    EXPECT_EQ(parsed.GetUserExpression(), CString("主梁@|0@跨中|1"));
}

TEST_F(NodeSetTest, FailuresAreReportedWithTheUserExpression) {
    const CVND_NodeSet missing = Set("主梁", "8", 0);
    EXPECT_EQ(missing.m_strExpression, CString("主梁@|0@8|0"));
    EXPECT_EQ(missing.GetUserExpression(), CString("构件\"主梁\"段\"\"节点[8(序号)]"));
    EXPECT_TRUE(Ids(missing).empty());
    EXPECT_TRUE(m_sink.Contains(hostlink::kMessageError, "荷载[P]：构件\"主梁\"段\"\"节点[8(序号)]找不到对应的节点。"));
    EXPECT_TRUE(Ids(Set("", "1", 0)).empty());

    EXPECT_TRUE(Ids(Set("拱", "1", 0)).empty());
    EXPECT_TRUE(m_sink.Contains(hostlink::kMessageError, "荷载[P]：构件\"拱\"段\"\"节点[1(序号)]的构件\"拱\"不存在。"));
    EXPECT_EQ(Set("拱", "1", 0).GetComponent(&m_table, "荷载[P]"), nullptr);
    EXPECT_TRUE(m_sink.Contains(hostlink::kMessageError, "荷载[P]：构件\"拱\"不存在,构件\"拱\"段\"\"节点[1(序号)]。"));
    EXPECT_NE(Set("主梁", "1", 0).GetComponent(&m_table, "荷载[P]"), nullptr);

    CVND_NodeSet empty;
    EXPECT_EQ(empty.GetComponent(&m_table, "支座[Z]"), nullptr);
    EXPECT_TRUE(m_sink.Contains(hostlink::kMessageError, "支座[Z],节点为空，请检查输入。"));
    CVND_NodeSet partOnly;
    partOnly.m_strExpression = "@S1|0@|0";
    EXPECT_EQ(partOnly.GetComponent(&m_table, "支座[Z]"), nullptr);
    EXPECT_TRUE(m_sink.Contains(hostlink::kMessageError, "支座[Z],@S1|0@|0不正确。"));

    EXPECT_TRUE(Ids(Set("主梁", "1", 2)).empty());
    EXPECT_TRUE(m_sink.Contains(hostlink::kMessageError, "当前版本的节点选择仅支持特征名"));
    EXPECT_TRUE(Ids(Set("主梁", "1", 0, "S1")).empty());
    EXPECT_TRUE(m_sink.Contains(hostlink::kMessageError,
                                "荷载[P]：表达式的\"构件\"主梁\"段\"S1\"节点[1(序号)]\"构件\"主梁\"的段\"S1\"不存在。"));
}

TEST(StringNum, RangesExpandAfterTheirPrefix) {
    const struct {
        const char* text;
        std::vector<CString> names;
    } rows[] = {
        {"T1-3,X", {"T1", "T2", "T3", "X"}},
        {"S1-9/4;A-B 1-x -5", {"S1", "S5", "S9", "A-B", "1-x", "-5"}},
        {"C12-10", {"C12", "C11", "C10"}},
        {"", {}},
    };
    for (const auto& row : rows) EXPECT_EQ(Func_StringNum(row.text), row.names) << row.text;
}

}  // namespace
