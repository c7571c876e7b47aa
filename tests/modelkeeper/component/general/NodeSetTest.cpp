// Node sets and element sets: their expression, stored forms and renamings,
// their resolution into component nodes and elements with its messages,
// and the supports of the construction stages found through them.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <json/value.h>

#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/general/CVND_ConstructSet.h"
#include "modelkeeper/component/general/CVND_NodeSet.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/Func_StringNum.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/stage/table/CVNM_ConstructStage.h"
#include "platform/hostlink/HostLink.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/ByteBuilder.h"
#include "support/CapturingSink.h"
#include "support/bytes/StoredForms.h"

namespace {

CVND_NodeSet NodeSet(const char* component, const char* part, const char* nodes, int nodeKind, int partKind = 0) {
    CVND_NodeSet set;
    set.SetExpression(component, part, nodes, nodeKind, partKind);
    return set;
}

CVND_ConstructSet ElementSet(const char* component, const char* segment, const char* elements, int kind = 0) {
    CVND_ConstructSet set;
    set.SetExpression(component, segment, elements, kind);
    return set;
}

// A fresh set that holds only the expression of the given one.
template <class Set>
Set ExpressionOnly(const Set& set) {
    Set bare;
    bare.m_strExpression = set.m_strExpression;
    return bare;
}

struct NodeParts {
    CString component, part, nodes;
    int nodeKind = -1, partKind = -1;
    bool operator==(const NodeParts&) const = default;
};

NodeParts Split(const CVND_NodeSet& set) {
    NodeParts parts;
    set.SplitExpression(parts.component, parts.part, parts.nodes, parts.nodeKind, parts.partKind);
    return parts;
}

TEST(NodeSet, TheExpressionSplitsBackIntoItsPartsEvenWhenSomeAreEmpty) {
    const NodeParts cases[] = {
        {"", "", "", 0, 0},      {"主梁", "", "", 1, 0},   {"", "默认段", "", 0, 1},
        {"", "", "1-5", 0, 0},   {"主梁", "默认段", "1-5", 0, 0}, {"G", "", "A B;C", 1, 1},
    };
    for (const NodeParts& parts : cases) {
        SCOPED_TRACE((parts.component + "/" + parts.part + "/" + parts.nodes).GetString());
        const CVND_NodeSet set =
            NodeSet(parts.component.GetString(), parts.part.GetString(), parts.nodes.GetString(), parts.nodeKind,
                    parts.partKind);
        EXPECT_EQ(Split(set), parts);
        EXPECT_EQ(Split(ExpressionOnly(set)), parts);
    }
    const CVND_NodeSet girder = NodeSet("主梁", "默认段", "1-5", 0);
    EXPECT_EQ(girder.m_strExpression, CString("主梁@默认段|0@1-5|0"));
    EXPECT_EQ(girder.GetUserExpression(), CString("构件\"主梁\"段\"默认段\"节点[1-5(序号)]"));
    EXPECT_EQ(NodeSet("G", "B", "A", 1, 1).m_strDisplay, CString("构件\"G\"块\"B\"节点[A(特征名)]"));
    EXPECT_EQ(NodeSet("G", "", "A B;C", 1).m_vecNodeName, (std::vector<CString>{"A", "B", "C"}));
    EXPECT_EQ(ExpressionOnly(girder).GetComponentName(), CString("主梁"));

    struct ElementCase {
        const char *component, *segment, *elements;
        int kind;
    } const elementCases[] = {{"", "", "", 0}, {"主梁", "", "", 1}, {"", "S1", "", 0}, {"主梁", "S1", "3,1", 0}};
    for (const ElementCase& row : elementCases) {
        const CVND_ConstructSet set = ExpressionOnly(ElementSet(row.component, row.segment, row.elements, row.kind));
        CString component, segment, elements;
        int kind = -1;
        set.SplitExpression(component, segment, elements, kind);
        EXPECT_EQ(component, CString(row.component));
        EXPECT_EQ(segment, CString(row.segment));
        EXPECT_EQ(elements, CString(row.elements));
        EXPECT_EQ(kind, row.kind);
    }
    const CVND_ConstructSet cons = ElementSet("主梁", "S1", "R", 1);
    EXPECT_EQ(cons.m_strExpression, CString("主梁@S1@R|1"));
    EXPECT_EQ(cons.GetUserExpression(), CString("构件\"主梁\"段\"S1\"单元[R(施工段)]"));
}

TEST(NodeSet, StoresVersionTwoAndReadsVersionOneWithoutNames) {
    CVND_NodeSet set = NodeSet("G", "S", "A,B", 1);
    set.m_nComponentID = 3;
    set.m_nSide = 1;
    const Bytes head = ByteBuilder()
                           .Text("G@S|0@A,B|1").Text("构件\"G\"段\"S\"节点[A,B(特征名)]").Int32(1).Text("G").U32(3)
                           .Text("S").U32(0).Text("A,B").Int32(1).Int32(0);
    const Bytes stored = ByteBuilder().Int32(2).Append(head).Int32(2).Text("A").Text("B");
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { set.Serialize(ar); }), stored);
    CVND_NodeSet back;
    EXPECT_EQ(LoadBytes(stored, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    stored_forms::ExpectSameStoredForms(set, back);
    CVND_NodeSet old;
    EXPECT_EQ(LoadBytes(ByteBuilder().Int32(1).Append(head), [&](CArchive& ar) { old.Serialize(ar); }), 0u);
    EXPECT_TRUE(old.m_vecNodeName.empty());
    EXPECT_EQ(old.m_strNodeList, CString("A,B"));

    CVND_ConstructSet elements = ElementSet("G", "S", "1", 0);
    elements.m_nSegmentID = 2;
    const Bytes elementBytes = ByteBuilder()
                                   .Int32(1).Text("G@S@1|0").Text("构件\"G\"段\"S\"单元[1(序号)]").Text("G").U32(0)
                                   .Text("S").U32(2).Text("1").Int32(0);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { elements.Serialize(ar); }), elementBytes);
    CVND_ConstructSet elementsBack;
    EXPECT_EQ(LoadBytes(elementBytes, [&](CArchive& ar) { elementsBack.Serialize(ar); }), 0u);
    stored_forms::ExpectSameStoredForms(elements, elementsBack);
}

TEST(NodeSet, RenamesFollowTheComponentAndTheFeatureNames) {
    CVND_NodeSet features = NodeSet("主梁", "", "A;B A", 1);
    features.ReplaceComponentNodeFeature("主梁", "A", "C");
    EXPECT_EQ(features.m_strNodeList, CString("C,B,C"));
    EXPECT_EQ(features.m_strExpression, CString("主梁@|0@C,B,C|1"));
    EXPECT_EQ(features.m_vecNodeName, (std::vector<CString>{"C", "B", "C"}));
    CVND_NodeSet numbers = NodeSet("主梁", "", "1", 0);
    numbers.ReplaceComponentNodeFeature("主梁", "1", "2");
    EXPECT_EQ(numbers.m_strNodeList, CString("1")) << "numbers are no feature names";

    CVND_NodeSet other = NodeSet("次梁", "", "1", 0);
    other.m_nComponentID = 5;
    other.ReplaceComponentName("主梁", "新梁", 9);
    EXPECT_EQ(other.m_nComponentID, 5u) << "a set of another component keeps its id";
    features.ReplaceComponentName("主梁", "新梁", 9);
    EXPECT_EQ(Split(ExpressionOnly(features)).component, CString("新梁"));
    EXPECT_EQ(features.m_nComponentID, 9u);

    CVND_ConstructSet elements = ElementSet("主梁", "", "1", 0);
    elements.m_nComponentID = 4;
    elements.ReplaceComponentName("主梁", "新梁", 0xFFFFFFFFu);
    EXPECT_EQ(elements.GetComponentName(), CString("新梁"));
    EXPECT_EQ(elements.m_nComponentID, 4u);
    CVND_ConstructSet cons = ElementSet("主梁", "", "S", 1);
    EXPECT_TRUE(cons.ReplaceStageComponentConsNames(nullptr, "主梁", "S", "T", 6));
    EXPECT_EQ(cons.m_strExpression, CString("主梁@@T|1"));
    EXPECT_EQ(cons.m_nSegmentID, 6u);
    EXPECT_FALSE(cons.ReplaceStageComponentConsNames(nullptr, "次梁", "T", "U", 6));
}

TEST(NodeSet, NamesWithNumberRangesExpand) {
    struct Case {
        const char* text;
        std::vector<CString> names;
    } const cases[] = {
        {"T1-3,X", {"T1", "T2", "T3", "X"}},
        {"S1-9/4 A-B;1-x -5", {"S1", "S5", "S9", "A-B", "1-x", "-5"}},
        {"C12", {"C12"}},
        {"T1-2000000", {}},
    };
    for (const Case& row : cases) EXPECT_EQ(Func_StringNum(row.text), row.names) << row.text;
}

// A stay cable as far as the sets see it: its kind.
class StayCable : public CVND_Component {
public:
    DComponentType GetComponentType() const override { return COMPONENT_DERRICK; }
};

// Girder "主梁" (id 1): nodes 1-5 ("跨中" at 2, "A" at 4), elements 1-4
// between them, segment "S1" over nodes 1-3 and elements 1-2, block
// instance "B1" over nodes 4-5 and element 4, construction segments "S"
// (elements 1, 2) and "R" (3, 4). Stay cable "斜拉索" (id 2): nodes 1-4 of
// cables 12, 12, 13, 13. "空": an entry without component data.
class SetResolution : public ::testing::Test {
protected:
    SetResolution() {
        m_girder = Add<CVND_Component>("主梁", 1);
        const char* features[] = {"", "跨中", "", "A", ""};
        for (unsigned id = 1; id <= 5; ++id) AddNode(*m_girder, id, features[id - 1], "");
        for (unsigned id = 1; id <= 4; ++id) m_girder->AddCompElement(std::make_unique<CVND_CompElement>(id, id, id + 1));
        auto segment = std::make_unique<CVND_Segment>();
        segment->m_strName = "S1";
        segment->m_nID = 1;
        segment->m_NodeList = {3, 1, 2};
        segment->m_ElemList = {1, 2};
        m_girder->m_vecSegment.push_back(std::move(segment));
        auto block = std::make_unique<CVND_BlockInst>();
        block->m_strName = "B1";
        block->m_NodeList = {4, 5};
        block->m_ElemList = {4};
        m_girder->m_vecBlockInst.push_back(std::move(block));
        m_girder->m_vecConsElements = {Cons("S", 1, {1, 2}), Cons("R", 2, {3, 4})};
        m_girder->SetComponentPointer();

        auto* cable = Add<StayCable>("斜拉索", 2);
        const char* cables[] = {"12", "12", "13", "13"};
        for (unsigned id = 1; id <= 4; ++id) AddNode(*cable, id, "", cables[id - 1]);
        cable->SetComponentPointer();

        auto* empty = new CVNM_Component;
        empty->SetName("空");
        empty->set_id(3);
        m_model.m_ComponentTable.push_back(empty);
    }

    template <class Kind>
    Kind* Add(const char* name, unsigned id) {
        auto* entry = new CVNM_Component;
        auto design = std::make_unique<Kind>();
        Kind* kind = design.get();
        entry->SetComponent(std::move(design));
        entry->SetName(name);
        entry->set_id(id);
        m_model.m_ComponentTable.push_back(entry);
        kind->SetModel(&m_model);
        return kind;
    }

    static void AddNode(CVND_Component& component, unsigned id, const char* feature, const char* cable) {
        auto node = std::make_unique<CVND_CompNode>();
        node->m_nID = id;
        node->m_xStart = node->m_x = 1000.0 * id;
        node->m_data.m_sFeatureName = feature;
        node->m_strCableName = cable;
        component.AddCompNode(std::move(node));
    }

    static CVND_ConsElements Cons(const char* name, int id, std::vector<unsigned> elements) {
        CVND_ConsElements segment;
        segment.m_strName = name;
        segment.m_nID = id;
        segment.m_vecElementID = std::move(elements);
        return segment;
    }

    const CVNM_ComponentTable* Table() const { return &m_model.m_ComponentTable; }

    std::vector<unsigned> NodeIds(const CVND_NodeSet& set, const CString& prefix = "P") const {
        std::vector<CVND_CompNode*> nodes;
        set.GetNodeList(nodes, Table(), prefix);
        std::vector<unsigned> ids;
        for (const CVND_CompNode* node : nodes) ids.push_back(node->m_nID);
        return ids;
    }

    std::vector<unsigned> ElementIds(const CVND_ConstructSet& set, const CString& prefix = "P", int kind = 0) const {
        std::vector<CVND_CompElement*> elements;
        set.Func_GetElementList(elements, Table(), kind, prefix);
        std::vector<unsigned> ids;
        for (const CVND_CompElement* element : elements) ids.push_back(element->m_nID);
        return ids;
    }

    // The message texts, "$U" standing for the set's user expression.
    static std::vector<CString> Expand(const std::vector<std::string>& texts, const CString& user) {
        std::vector<CString> out;
        for (std::string text : texts) {
            if (const size_t at = text.find("$U"); at != std::string::npos) text.replace(at, 2, user.GetString());
            out.emplace_back(text);
        }
        return out;
    }

    CapturingSink m_sink;
    CVNM_SynModel m_model;
    CVND_Component* m_girder = nullptr;
};

TEST_F(SetResolution, NodeSetsResolveThroughPartsFeaturesNumbersAndEnds) {
    struct Case {
        CVND_NodeSet set;
        std::vector<unsigned> nodes;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {NodeSet("主梁", "", "跨中,A 跨中", 1), {2, 4, 2}, {}},
        {NodeSet("主梁", "", "3,1", 0), {3, 1}, {}},
        {NodeSet("主梁", "", "", 0), {1, 2, 3, 4, 5}, {}},
        {NodeSet("主梁", "S1", "", 0), {1, 2, 3}, {}},
        {NodeSet("主梁", "S1", "L", 1), {1}, {}},
        {NodeSet("主梁", "S1", "R", 1), {3}, {}},
        {NodeSet("主梁", "B1", "R", 1, 1), {5}, {}},
        {NodeSet("主梁", "", "X.L", 1), {1}, {}},
        {NodeSet("斜拉索", "", "12.R", 1), {2}, {}},
        {NodeSet("斜拉索", "", "13.L", 1), {3}, {}},
        {NodeSet("斜拉索", "", "R", 1), {}, {"P：$U找不到对应的节点。"}},
        {NodeSet("斜拉索", "", "14.R", 1), {}, {"P：$U找不到对应的节点。"}},
        {NodeSet("主梁", "", "0", 0), {}, {"P：$U找不到对应的节点。"}},
        {NodeSet("主梁", "", "1-2000000", 0), {}, {"P：$U找不到对应的节点。"}},
        {NodeSet("主梁", "", "跨中", 2), {}, {"当前版本的节点选择仅支持特征名", "P：$U找不到对应的节点。"}},
        {NodeSet("主梁", "S9", "", 0), {}, {"构件\"主梁\"段\"S9\"不存在。", "P：表达式的\"$U\"构件\"主梁\"的段\"S9\"不存在。"}},
        {NodeSet("主梁", "B9", "", 0, 1), {}, {"P：表达式的\"$U\"构件\"主梁\"的块\"B9\"不存在。"}},
        {NodeSet("无", "", "1", 0), {}, {"P：$U的构件\"无\"不存在。"}},
        {NodeSet("空", "", "1", 0), {}, {"P：$U的构件\"空\"的数据不存在。"}},
        {NodeSet("", "S1", "1", 0), {}, {}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.set.m_strExpression.GetString());
        m_sink.Clear();
        EXPECT_EQ(NodeIds(row.set), row.nodes);
        EXPECT_EQ(m_sink.Texts(hostlink::kMessageError), Expand(row.messages, row.set.GetUserExpression()));
        EXPECT_EQ(NodeIds(ExpressionOnly(row.set)), row.nodes) << "through the expression alone";
    }
}

TEST_F(SetResolution, NodeSetComponentLookupReportsEmptyAndIncompleteSets) {
    struct Case {
        CVND_NodeSet set;
        bool found;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {NodeSet("主梁", "", "1", 0), true, {}},
        {NodeSet("", "", "", 0), false, {"P,节点为空，请检查输入。"}},
        {NodeSet("", "S1", "", 0), false, {"P,$U不正确。"}},
        {NodeSet("无", "", "1", 0), false, {"P：构件\"无\"不存在,$U。"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.set.m_strExpression.GetString());
        m_sink.Clear();
        EXPECT_EQ(row.set.GetComponent(Table(), "P") != nullptr, row.found);
        EXPECT_EQ(m_sink.Texts(hostlink::kMessageError), Expand(row.messages, row.set.GetUserExpression()));
    }
}

TEST_F(SetResolution, ElementSetsResolveNumbersSegmentsAndConstructionSegments) {
    struct Case {
        CVND_ConstructSet set;
        std::vector<unsigned> elements;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {ElementSet("主梁", "", "3,1,3", 0), {1, 3}, {}},
        {ElementSet("主梁", "", "", 0), {1, 2, 3, 4}, {}},
        {ElementSet("主梁", "S1", "", 0), {1, 2}, {}},
        {ElementSet("主梁", "S1", "2", 0), {2}, {}},
        {ElementSet("主梁", "", "S", 1), {1, 2}, {}},
        {ElementSet("主梁", "", "L-R", 1), {3, 4}, {}},
        {ElementSet("主梁", "", "0", 0), {}, {"P：\"$U\"找不到对应的单元。"}},
        {ElementSet("主梁", "", "5", 0), {}, {"P：\"$U\"找不到对应的单元。"}},
        {ElementSet("", "", "", 0), {}, {"P,单元为空，请检查输入。"}},
        {ElementSet("", "S1", "", 0), {}, {"P,$U不正确。"}},
        {ElementSet("", "", "1", 0), {}, {"P：构件名不能为空。"}},
        {ElementSet("无", "", "1", 0), {}, {"P：构件\"无\"不存在。"}},
        {ElementSet("空", "", "1", 0), {}, {"构件\"空\"的数据不存在"}},
        {ElementSet("主梁", "S9", "1", 0), {}, {"构件\"主梁\"段\"S9\"不存在。", "P：表达式的\"$U\"构件\"主梁\"的段\"S9\"不存在。"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.set.m_strExpression.GetString());
        m_sink.Clear();
        EXPECT_EQ(ElementIds(row.set), row.elements);
        EXPECT_EQ(m_sink.Texts(hostlink::kMessageError), Expand(row.messages, row.set.GetUserExpression()));
        m_sink.Clear();
        ElementIds(row.set, CVND_ConstructSet::kSilentPrefix);
        // A missing segment is reported by the component's own look-up.
        if (row.set.m_strSegmentName != "S9") {
            EXPECT_TRUE(m_sink.Messages().empty()) << "the clean-up is silent";
        }
    }
    m_sink.Clear();
    EXPECT_TRUE(ElementIds(ElementSet("主梁", "", "1", 0), "P", 9999).empty()) << "another design-code type";
    // The design code of a bare model reports itself missing; the set adds
    // nothing of its own.
    for (const CString& text : m_sink.Texts(hostlink::kMessageError)) EXPECT_LT(text.Find("P："), 0);
    m_sink.Clear();
    EXPECT_EQ(ElementSet("主梁", "", "1", 0).IsValidComponent(Table()), 1);
    EXPECT_EQ(ElementSet("无", "", "1", 0).IsValidComponent(Table()), 0);
    EXPECT_TRUE(m_sink.Messages().empty());
}

TEST_F(SetResolution, ASetReadFromJsonResolvesTheExpressionItRead) {
    CVND_NodeSet nodes = NodeSet("主梁", "S1", "1", 0);
    nodes.m_nComponentID = 1;
    nodes.m_nSegmentID = 1;
    nodes.m_nSide = 0;
    Json::Value value;
    NodeSet("斜拉索", "", "3", 0).ToJsonValue(value);
    EXPECT_EQ(value.getMemberNames(), std::vector<std::string>{"m_strExpression"});
    nodes.FromJsonValue(value);
    EXPECT_EQ(NodeIds(nodes), std::vector<unsigned>{3});
    ASSERT_NE(nodes.GetFirstNode(Table(), "P"), nullptr);
    EXPECT_EQ(nodes.GetFirstNode(Table(), "P")->GetComponent()->GetComponentType(), COMPONENT_DERRICK);
    EXPECT_EQ(nodes.m_nSide, 0) << "the owner's side stays";

    CVND_ConstructSet elements = ElementSet("主梁", "", "R", 1);
    elements.m_nComponentID = 1;
    EXPECT_TRUE(elements.IsEqual("主梁", "R"));
    Json::Value elementValue;
    ElementSet("主梁", "", "1", 0).ToJsonValue(elementValue);
    elements.FromJsonValue(elementValue);
    EXPECT_EQ(ElementIds(elements), std::vector<unsigned>{1});
    EXPECT_FALSE(elements.IsEqual("主梁", "R")) << "the cache went with the JSON read";
    elements.FromJsonValue(Json::Value());
    EXPECT_TRUE(elements.m_strExpression.IsEmpty());
}

TEST_F(SetResolution, ANodeHasASupportWhenAStageSupportStandsOnIt) {
    auto* first = new CVNM_ConstructStage;
    CVND_Support missing;
    missing.m_strName = "Z0";
    missing.m_NodeSet = NodeSet("无", "", "1", 0);
    first->GetVNDConstructStage().m_vecSupportConstrian.push_back(missing);
    m_model.m_ConsStageTable.push_back(first);
    auto* second = new CVNM_ConstructStage;
    CVND_Support bearing;
    bearing.m_strName = "Z1";
    bearing.m_NodeSet = NodeSet("主梁", "", "跨中", 1);
    second->GetVNDConstructStage().m_vecSupportConstrian.push_back(bearing);
    m_model.m_ConsStageTable.push_back(second);

    m_sink.Clear();
    EXPECT_TRUE(m_girder->GetCompNode(2u)->HasSupport());
    EXPECT_FALSE(m_girder->GetCompNode(3u)->HasSupport());
    const CString reported = "支座[Z0]：" + missing.m_NodeSet.GetUserExpression() + "的构件\"无\"不存在。";
    EXPECT_TRUE(m_sink.Contains(hostlink::kMessageError, reported));
    EXPECT_EQ(bearing.GetCompNode_Pre(&m_model, "阶段1"), m_girder->GetCompNode(2u));
    EXPECT_EQ(bearing.GetCompNode_Pre(nullptr, ""), nullptr);
    CVND_CompNode loose;
    EXPECT_FALSE(loose.HasSupport());
}

}  // namespace
