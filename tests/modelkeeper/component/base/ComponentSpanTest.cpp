#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/component/base/CVNM_CompTemplate.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/MutiCompSpanInfo.h"
#include "modelkeeper/fem/design/CVND_ComponentGroup.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"

namespace {

// A girder of a given length with nodes (position, support, free end).
class SpanGirder : public CVND_CurveComponent {
public:
    explicit SpanGirder(double length) : m_dLength(length) {}
    double GetLength(COMP_LENGTH_TYPE) const override { return m_dLength; }

private:
    double m_dLength;
};

struct NodeRow {
    double position;
    int support;
    int freeEnd;
};

class ComponentSpanTest : public ::testing::Test {
protected:
    SpanGirder* Add(const char* name, double length, const std::vector<NodeRow>& rows) {
        auto girder = std::make_unique<SpanGirder>(length);
        girder->SetName(name);
        unsigned id = 1;
        for (const NodeRow& row : rows) {
            CVND_CompNode& node = *girder->AddCompNode(std::make_unique<CVND_CompNode>());
            node.m_nID = id++;
            node.m_xStart = row.position;
            node.m_data.m_bSpanLine = row.support;
            node.m_data.m_nXBFlag = row.freeEnd;
        }
        for (unsigned element = 1; element < id - 1; ++element)
            girder->AddCompElement(std::make_unique<CVND_CompElement>(element, element, element + 1));
        girder->SetComponentPointer();
        SpanGirder* added = girder.get();
        auto* entry = new CVNM_Component;
        entry->SetName(name);
        entry->SetComponent(std::move(girder));
        m_model.m_ComponentTable.push_back(entry);
        added->SetModel(&m_model);
        return added;
    }

    // The component group "主梁" of the members, in the order given.
    void AddGroup(std::vector<CString> members) {
        CVND_ComponentGroup group;
        group.m_strName = "主梁";
        group.m_vecComponent = std::move(members);
        m_model.GetSynModelGeneral().m_General.m_vecComponentGroup.push_back(group);
    }

    // "边跨" (supports at 0 and 30 m) and "中跨" (supports at 0 and 40 m,
    // its end at 50 m free) in the group "主梁", which lists "中跨" first.
    std::pair<SpanGirder*, SpanGirder*> AddChain() {
        SpanGirder* side = Add("边跨", 30000, {{0, 1, 0}, {10000, 0, 0}, {30000, 1, 0}});
        SpanGirder* middle = Add("中跨", 50000, {{0, 1, 0}, {40000, 1, 0}, {50000, 0, 1}});
        AddGroup({"中跨", "边跨"});
        return {side, middle};
    }

    CVNM_SynModel m_model;
};

}  // namespace

TEST_F(ComponentSpanTest, GroupSpansRunAlongTheChainInTableOrder) {
    const auto [first, second] = AddChain();

    MutiCompSpanInfo spans;
    second->GetSpan(spans);
    // The joint at 30 m is a boundary twice and counts once; the last span
    // ends at the free cantilever end.
    EXPECT_EQ(spans.m_vecSpanLength, (std::vector<double>{30000, 40000, 10000}));
    EXPECT_EQ(spans.m_vecXBSpan, std::vector<int>{3});
    EXPECT_DOUBLE_EQ(spans.m_dSpanStart, 0);
    EXPECT_DOUBLE_EQ(spans.m_dSpanEnd, 80000);
    EXPECT_DOUBLE_EQ(spans.m_dCompStart, 30000);
    EXPECT_DOUBLE_EQ(spans.m_dCompEnd, 80000);

    first->GetSpan(spans);
    EXPECT_DOUBLE_EQ(spans.m_dCompStart, 0);
    EXPECT_DOUBLE_EQ(spans.m_dCompEnd, 30000);
    EXPECT_EQ(spans.m_vecSpanLength.size(), 3u);
}

// The first member's last support lies past its 20 m length, so the
// second's first support comes 10 m behind it along the chain: no span of
// negative length.
TEST_F(ComponentSpanTest, ASupportBehindTheOneBeforeItStartsNoSpan) {
    Add("边跨", 20000, {{0, 1, 0}, {30000, 1, 0}});
    SpanGirder* second = Add("中跨", 40000, {{0, 1, 0}, {40000, 1, 0}});
    AddGroup({"边跨", "中跨"});
    MutiCompSpanInfo spans;
    second->GetSpan(spans);
    EXPECT_EQ(spans.m_vecSpanLength, (std::vector<double>{30000, 40000}));
    EXPECT_DOUBLE_EQ(spans.m_dSpanStart, 0);
    EXPECT_DOUBLE_EQ(spans.m_dSpanEnd, 70000);
}

TEST_F(ComponentSpanTest, AComponentOutsideAnyGroupIsItsOwnChain) {
    SpanGirder* girder = Add("引桥", 25000, {{0, 1, 0}, {5000, 0, 1}, {25000, 1, 0}});
    MutiCompSpanInfo spans;
    spans.m_vecSpanLength = {1, 2};
    girder->GetSpan(spans);
    EXPECT_EQ(spans.m_vecSpanLength, (std::vector<double>{5000, 20000}));
    EXPECT_EQ(spans.m_vecXBSpan, (std::vector<int>{1, 2}));
    EXPECT_DOUBLE_EQ(spans.m_dSpanEnd, 25000);

    // Without a model nothing is known; the base class leaves the record.
    SpanGirder loose(10000);
    loose.GetSpan(spans);
    EXPECT_TRUE(spans.m_vecSpanLength.empty());
    EXPECT_DOUBLE_EQ(spans.m_dSpanEnd, 0);
    spans.m_vecSpanLength = {7};
    CVND_Component().GetSpan(spans);
    EXPECT_EQ(spans.m_vecSpanLength, std::vector<double>{7});
}

TEST_F(ComponentSpanTest, CompositeBeamFollowsTheTemplate) {
    SpanGirder* girder = Add("钢混梁", 30000, {});
    EXPECT_FALSE(girder->IsCompositeBeam());
    auto* composite = new CVNM_CompTemplate;
    composite->SetName("组合梁模板");
    composite->m_bCompositeBeam = 1;
    m_model.m_CompTemplateTable.push_back(composite);
    girder->m_General.m_strCompTemplate = "组合梁模板";
    EXPECT_TRUE(girder->IsCompositeBeam());
    girder->m_General.m_strCompTemplate = "无此模板";
    EXPECT_FALSE(girder->IsCompositeBeam());
}

namespace {

struct ElementSpan {
    double span;
    bool overhang;
    bool operator==(const ElementSpan&) const = default;
};

std::vector<ElementSpan> ElementSpans(const CVND_Component& component) {
    std::vector<ElementSpan> spans;
    for (const auto& element : component.m_vecCompElement) {
        bool overhang = false;
        const double span = component.GetSpan(element.get(), &overhang);
        spans.push_back({span, overhang});
    }
    return spans;
}

}  // namespace

TEST_F(ComponentSpanTest, ElementSpansFollowTheGroupsSupports) {
    const auto [first, second] = AddChain();
    EXPECT_EQ(ElementSpans(*first), (std::vector<ElementSpan>{{30000, false}, {30000, false}}));
    // The second girder's stations lie 30 m along the chain; its element
    // past the last support is an overhang of 10 m.
    EXPECT_EQ(ElementSpans(*second), (std::vector<ElementSpan>{{40000, false}, {20000, true}}));
}

TEST_F(ComponentSpanTest, OverhangsAndSingleSupports) {
    SpanGirder* cantilever = Add("挑臂", 25000, {{0, 0, 0}, {5000, 1, 0}, {25000, 1, 0}});
    EXPECT_EQ(ElementSpans(*cantilever), (std::vector<ElementSpan>{{10000, true}, {20000, false}}));
    SpanGirder* single = Add("独柱", 20000, {{0, 0, 0}, {10000, 1, 0}, {20000, 0, 0}});
    EXPECT_EQ(ElementSpans(*single), (std::vector<ElementSpan>{{0, false}, {0, false}}));
    SpanGirder* none = Add("无支座", 20000, {{0, 0, 0}, {20000, 0, 0}});
    EXPECT_EQ(ElementSpans(*none), (std::vector<ElementSpan>{{0, false}}));
}

// A group that names a component the table lacks still joins only its own
// members, however many names it lists.
TEST_F(ComponentSpanTest, AGroupJoinsOnlyTheComponentsItNames) {
    SpanGirder* girder = Add("边跨", 30000, {{0, 1, 0}, {30000, 1, 0}});
    Add("引桥", 20000, {{0, 1, 0}, {20000, 1, 0}});
    AddGroup({"边跨", "已删除"});
    MutiCompSpanInfo spans;
    girder->GetSpan(spans);
    EXPECT_EQ(spans.m_vecSpanLength, std::vector<double>{30000});
    EXPECT_EQ(ElementSpans(*girder), (std::vector<ElementSpan>{{30000, false}}));
}
