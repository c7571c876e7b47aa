#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <json/value.h>

#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "platform/hostlink/HostLink.h"
#include "platform/shapes/CVnAxis3D.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/CapturingSink.h"
#include "support/bytes/XmlText.h"
#include "support/bytes/StoredForms.h"

namespace {

// Exposes the protected installation helpers and answers the relation and
// export queries so that the table entry's forwarding shows.
class ProbeComponent : public CVND_Component {
public:
    explicit ProbeComponent(DComponentType kind = COMPONENT_BASE) : m_eKind(kind) {}
    DComponentType GetComponentType() const override { return m_eKind; }
    int GetRelationMoFlag(CVNMObject* object) const override { return object == m_pRelated ? 1 : 0; }
    void ExportXmlFile(CXmlFileWriter* writer) const override { writer->WriteItem("构件", m_strName); }
    using CVND_Component::BuildNodeIndexMap;
    using CVND_Component::UpdateNodeSectionInst;

    CVNMObject* m_pRelated = nullptr;

private:
    DComponentType m_eKind;
};

// A chain of count + 1 nodes 1000 mm apart and count elements; element i
// carries instance 2i - 1 at its start and 2i at its end.
void FillChain(CVND_Component& component, unsigned count, const CString& feature = "") {
    for (unsigned id = 1; id <= count + 1; ++id) {
        auto node = std::make_unique<CVND_CompNode>();
        node->m_nID = id;
        node->m_x = node->m_xStart = 1000.0 * (id - 1);
        node->m_data.m_sFeatureName = feature;
        component.AddCompNode(std::move(node));
    }
    for (unsigned id = 1; id <= count; ++id) {
        auto element = std::make_unique<CVND_CompElement>(id, id, id + 1);
        element->m_LeftSection = 2 * id - 1;
        element->m_RightSection = 2 * id;
        component.AddCompElement(std::move(element));
        component.SetSectionInst(2 * id - 1, std::make_unique<CVND_SectionInst>());
        component.SetSectionInst(2 * id, std::make_unique<CVND_SectionInst>());
    }
}

std::unique_ptr<CVND_Segment> Segment(const CString& name, double start, double end) {
    auto segment = std::make_unique<CVND_Segment>();
    segment->m_strName = name;
    segment->m_strDir = "正向";
    segment->m_dStartX = SectionCoorValue(start);
    segment->m_dEndX = SectionCoorValue(end);
    segment->m_NodeList = {1, 2};
    segment->m_nID = 4;
    return segment;
}

TEST(ComponentLinks, CopyCarriesSegmentsAndBlockInstancesWhichTakePartInTheComparison) {
    ProbeComponent component;
    component.m_strName = "主梁";
    component.m_vecSegment.push_back(Segment("默认段", 0, 2000));
    component.m_vecSegment.push_back(nullptr);
    auto block = std::make_unique<CVND_BlockInst>();
    block->m_strName = "B1";
    block->m_bMirror = 1;
    component.m_vecBlockInst.push_back(std::move(block));
    FillChain(component, 1);
    component.Copy(component);
    EXPECT_EQ(component.m_vecSegment.size(), 2u) << "a copy onto itself changes nothing";

    std::unique_ptr<CVND_Component> copy(component.Clone());
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->m_vecSegment.size(), 1u) << "an absent segment is not copied";
    EXPECT_NE(copy->m_vecSegment[0].get(), component.m_vecSegment[0].get());
    EXPECT_EQ(copy->m_vecSegment[0]->GetComponent(), copy.get());
    EXPECT_EQ(copy->m_vecSegment[0]->m_strDir, "正向");
    EXPECT_EQ(copy->m_vecSegment[0]->m_nID, 4u);
    ASSERT_EQ(copy->m_vecBlockInst.size(), 1u);
    EXPECT_EQ(copy->m_vecBlockInst[0]->GetComponent(), copy.get());

    component.m_vecSegment.pop_back();
    stored_forms::ExpectSameStoredForms<CVND_Component>(component, *copy);
    // Only the design data counts: generated data, ids and segment ids not.
    copy->ClearCompElements();
    copy->ClearCompSections();
    copy->set_id(8);
    copy->m_vecSegment[0]->m_nID = 9;
    EXPECT_TRUE(copy->IsDataSame(component));
    const struct {
        const char* what;
        void (*change)(CVND_Component&);
    } differences[] = {
        {"segment end", [](CVND_Component& c) { c.m_vecSegment[0]->m_dEndX = SectionCoorValue(2100.0); }},
        {"segment nodes", [](CVND_Component& c) { c.m_vecSegment[0]->m_NodeList.push_back(3); }},
        {"segment direction", [](CVND_Component& c) { c.m_vecSegment[0]->m_strDir = "反向"; }},
        {"mirror", [](CVND_Component& c) { c.m_vecBlockInst[0]->m_bMirror = 0; }},
        {"block range", [](CVND_Component& c) { c.m_vecBlockInst[0]->m_dEndPos = 2e-6; }},
        {"block count", [](CVND_Component& c) { c.ClearBlockInsts(); }},
        {"cached segments", [](CVND_Component& c) { c.m_vecConsElements.push_back({"S1", 1, {1}}); }},
    };
    for (const auto& difference : differences) {
        std::unique_ptr<CVND_Component> changed(copy->Clone());
        difference.change(*changed);
        EXPECT_FALSE(changed->IsDataSame(component)) << difference.what;
    }
    std::unique_ptr<CVND_Component> close(copy->Clone());
    close->m_vecBlockInst[0]->m_dAngle = 1e-6;
    EXPECT_TRUE(close->IsDataSame(component)) << "1e-6 is still the same angle";
}

TEST(ComponentLinks, RecordCopiesKeepTheirOwnSectionLinks) {
    CVND_SectionInst mine;
    CVND_SectionInst theirs;
    theirs.set_id(5);
    CVND_CompNode node;
    node.set_left_section(&mine);
    CVND_CompNode source;
    source.m_nID = 3;
    source.set_left_section(&theirs);
    node = source;
    EXPECT_EQ(node.m_nID, 3u);
    EXPECT_EQ(node.GetSectionInst(1), &mine);

    CVND_CompElement element;
    element.set_right_section(&mine);
    CVND_CompElement other(2, 1, 2);
    other.set_right_section(&theirs);
    other.m_bBranchPipe = 1;
    element = other;
    EXPECT_EQ(element.right_section(), &mine);
    EXPECT_EQ(element.m_RightSection, 5u) << "the id is the other's";
    EXPECT_EQ(element.m_bBranchPipe, 1);
}

TEST(ComponentLinks, ACacheLoadLinksNodesAndElementsByTheirIds) {
    CVND_Component written;
    FillChain(written, 2);
    written.m_vecCompNode[0]->m_vecCompSection = {1};
    written.m_vecCompNode[1]->m_vecCompSection = {2, 3};
    written.m_vecCompNode[2]->m_vecCompSection = {4, 9};  // 9 holds no instance
    const Bytes cache = StoreBytes([&](CArchive& ar) { written.SerializeCacheData(ar); });

    CVND_Component read;
    ASSERT_EQ(LoadBytes(cache, [&](CArchive& ar) { read.SerializeCacheData(ar); }), 0u);
    const CVND_CompNode& first = *read.m_vecCompNode[0];
    const CVND_CompNode& inner = *read.m_vecCompNode[1];
    const CVND_CompNode& last = *read.m_vecCompNode[2];
    EXPECT_EQ(first.GetSectionInst(1), read.GetSectionInst(1)) << "one id: both sides";
    EXPECT_EQ(first.GetSectionInst(0), read.GetSectionInst(1));
    EXPECT_EQ(inner.GetSectionInst(1), read.GetSectionInst(2)) << "two ids: left the first";
    EXPECT_EQ(inner.GetSectionInst(0), read.GetSectionInst(3)) << "two ids: right the second";
    EXPECT_EQ(last.GetSectionInst(0), nullptr) << "an id without an instance gives none";
    for (const auto& element : read.m_vecCompElement) {
        EXPECT_EQ(element->GetComponent(), &read);
        EXPECT_EQ(element->GetLeftCompNode(), read.m_vecCompNode[element->m_LeftNode - 1].get());
        EXPECT_EQ(element->left_section(), read.GetSectionInst(element->m_LeftSection));
        EXPECT_EQ(element->right_section(), read.GetSectionInst(element->m_RightSection));
        EXPECT_NE(element->right_section(), nullptr);
    }
}

TEST(ComponentLinks, NodeIndexesNeverHoldANodeTheComponentNoLongerOwns) {
    // Indexed nodes 1..3 at 0, 1000, 2000; then the node list is replaced by
    // a cache, a copy and a JSON form whose node 2 stands elsewhere.
    CVND_Component other;
    FillChain(other, 1);
    other.m_vecCompNode[1]->m_nID = 2;
    other.m_vecCompNode[1]->m_xStart = 7777;
    const Bytes cache = StoreBytes([&](CArchive& ar) { other.SerializeCacheData(ar); });
    Json::Value json;
    other.ToJsonValue(json);
    const struct {
        const char* how;
        void (*replace)(ProbeComponent&, const CVND_Component&, const Bytes&, const Json::Value&);
    } replacements[] = {
        {"cache", [](ProbeComponent& c, const CVND_Component&, const Bytes& bytes, const Json::Value&) {
             LoadBytes(bytes, [&](CArchive& ar) { c.SerializeCacheData(ar); });
         }},
        {"copy", [](ProbeComponent& c, const CVND_Component& from, const Bytes&, const Json::Value&) { c.Copy(from); }},
        {"json", [](ProbeComponent& c, const CVND_Component&, const Bytes&, const Json::Value& value) {
             c.FromJsonValue(value);
         }},
        {"clear", [](ProbeComponent& c, const CVND_Component&, const Bytes&, const Json::Value&) {
             c.ClearCompNodes();
         }},
    };
    for (const auto& replacement : replacements) {
        SCOPED_TRACE(replacement.how);
        ProbeComponent component(COMPONENT_CURVE);
        FillChain(component, 2, "");
        component.m_vecCompNode[2]->m_data.m_sFeatureName = "跨中";
        component.BuildNodeIndexMap();
        replacement.replace(component, other, cache, json);
        const CVND_CompNode* node = component.GetCompNode(2u);
        if (component.m_vecCompNode.empty()) {
            EXPECT_EQ(node, nullptr);
        } else {
            ASSERT_NE(node, nullptr);
            EXPECT_EQ(node, component.m_vecCompNode[1].get());
            EXPECT_EQ(component.m_vecCompElement[0]->GetRightCompNode(), node);
        }
        EXPECT_EQ(component.GetCompNode(3u), nullptr);
        EXPECT_EQ(component.GetCompNodeByFeature("跨中"), nullptr);
    }
}

TEST(ComponentLinks, NodesTakeTheSectionsOfTheElementsBesideThem) {
    for (const unsigned count : {1u, 3u}) {
        SCOPED_TRACE(count);
        ProbeComponent component;
        FillChain(component, count);
        component.UpdateNodeSectionInst();
        auto section = [&](unsigned id) { return component.GetSectionInst(id); };
        const auto& nodes = component.m_vecCompNode;
        EXPECT_EQ(nodes.front()->GetSectionInst(1), section(1));
        EXPECT_EQ(nodes.front()->GetSectionInst(0), section(1));
        EXPECT_EQ(nodes.back()->GetSectionInst(1), section(2 * count));
        EXPECT_EQ(nodes.back()->GetSectionInst(0), section(2 * count));
        for (unsigned inner = 1; inner < count; ++inner) {
            EXPECT_EQ(nodes[inner]->GetSectionInst(1), section(2 * inner)) << "end of the element before";
            EXPECT_EQ(nodes[inner]->GetSectionInst(0), section(2 * inner + 1)) << "start of the element after";
        }
    }
    ProbeComponent empty;
    empty.UpdateNodeSectionInst();
}

TEST(ComponentLinks, RepeatedFeatureNamesAreReportedOncePerRepetition) {
    struct Case {
        DComponentType kind;
        bool indexed;
    } const cases[] = {{COMPONENT_CURVE, true}, {COMPONENT_MAIN_CABLE, true}, {COMPONENT_BASKET, false},
                       {COMPONENT_BASE, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        CapturingSink sink;
        ProbeComponent component(c.kind);
        component.m_strName = "主梁";
        FillChain(component, 2, "A");
        component.BuildNodeIndexMap();
        const std::vector<CString> repeated(c.indexed ? 2 : 0, "构件[主梁]存在重名的节点, 其特征名为[A]");
        EXPECT_EQ(sink.Texts(hostlink::kMessageError), repeated);
        EXPECT_EQ(component.GetCompNodeByFeature("A"), component.m_vecCompNode[c.indexed ? 2 : 0].get());
    }
}

TEST(ComponentLinks, ARepeatedNodeIdFindsTheLastNodeOfThatId) {
    ProbeComponent component;
    FillChain(component, 3);
    const unsigned ids[] = {3, 1, 3, 2};
    for (size_t index = 0; index < 4; ++index) component.m_vecCompNode[index]->m_nID = ids[index];
    component.BuildNodeIndexMap();
    const auto& nodes = component.m_vecCompNode;
    EXPECT_EQ(component.GetCompNode(1u), nodes[1].get());
    EXPECT_EQ(component.GetCompNode(2u), nodes[3].get());
    EXPECT_EQ(component.GetCompNode(3u), nodes[2].get());
    EXPECT_EQ(component.GetCompNode(4u), nullptr);
}

TEST(ComponentLinks, FeatureNamesAndLocalAxesOfTheBase) {
    CVND_Component component;
    FillChain(component, 3);
    const char* features[] = {"支点", "", "跨中", "支点"};
    for (size_t index = 0; index < 4; ++index) component.m_vecCompNode[index]->m_data.m_sFeatureName = features[index];
    std::vector<CString> names{"旧"};
    component.GetFeatureName(names);
    EXPECT_EQ(names.size(), 2u);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));

    component.m_vecCompNode[1]->m_data.m_bLocCoordSys = 1;
    component.m_vecCompNode[1]->m_data.m_vLocAxisY = {0, 0, 1};
    CVnAxis3D axis;
    EXPECT_TRUE(component.GetLocalAxis(2, 0.0, axis));
    EXPECT_EQ(axis.m_ptAxisZ, CVnPoint3D(0, -1, 0));
    EXPECT_FALSE(component.GetLocalAxis(9, 0.0, axis));
    EXPECT_EQ(axis, CVnAxis3D());
}

TEST(ComponentLinks, TheEntryAsksItsDesignObjectForRelationsAndExport) {
    CVNM_Component related;
    CVNM_Component entry;
    EXPECT_EQ(entry.IsRelationObject(&related), 0) << "no design object";
    EXPECT_EQ(XmlBody([&](CXmlFileWriter& writer) { entry.ExportXml(&writer); }), "");

    auto design = std::make_unique<ProbeComponent>();
    design->m_pRelated = &related;
    entry.SetComponent(std::move(design));
    entry.SetName("主梁");
    EXPECT_EQ(entry.IsRelationObject(&related), 1);
    EXPECT_EQ(entry.IsRelationObject(&entry), 0);
    EXPECT_EQ(XmlBody([&](CXmlFileWriter& writer) { entry.ExportXml(&writer); }), "<构件>主梁</构件>\n");
}

}  // namespace
