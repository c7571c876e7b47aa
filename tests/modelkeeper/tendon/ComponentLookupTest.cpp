#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Rect.h"
#include "modelkeeper/steel/table/CVNM_Steel.h"
#include "modelkeeper/tendon/CVNM_Tendon.h"
#include "platform/hostlink/HostLink.h"
#include "support/CapturingSink.h"
#include "support/models/ModelMaterials.h"

namespace {

// Nodes 1, 2, … at the stations, and elements from each node to the next
// whose left node is in starts (all of them when starts is empty).
void FillStations(CVND_Component& component, std::initializer_list<double> stations,
                  std::vector<unsigned> starts = {}) {
    unsigned id = 0;
    for (double station : stations) {
        auto node = std::make_unique<CVND_CompNode>();
        node->m_nID = ++id;
        node->m_xStart = node->m_x = station;
        component.AddCompNode(std::move(node));
    }
    if (starts.empty())
        for (unsigned left = 1; left < id; ++left) starts.push_back(left);
    for (unsigned left : starts) component.AddCompElement(std::make_unique<CVND_CompElement>(left, left, left + 1));
    component.SetComponentPointer();
}

// Records the installations that the look-ups ask for.
class InstallRecorder : public CVND_Component {
public:
    void Install(const VnModelPreprocessingOptions& options) override {
        ++m_nInstalls;
        m_lastOptions = options;
    }
    double GetSelfWeightCoeff() const override { return m_dWeightCoeff; }

    int m_nInstalls = 0;
    VnModelPreprocessingOptions m_lastOptions;
    double m_dWeightCoeff = 0;
};

std::unique_ptr<CVND_SubSection_Rect> Part(const char* name, double width, double height, const char* material,
                                           VND_MatType type) {
    auto rect = std::make_unique<CVND_SubSection_Rect>();
    rect->m_strName = name;
    rect->m_l = SectionCoorValue(width);
    rect->m_h = SectionCoorValue(height);
    rect->m_fArea = width * height;  // as its properties give it once built
    model_materials::UseMaterial(*rect, material, type == VND_MAT_CONCRETE ? 1 : 2, type);
    return rect;
}

struct PartRow {
    const char* name;
    double width, height;
    const char* material;
    VND_MatType type;
};

std::unique_ptr<CVND_SectionInst> Section(std::initializer_list<PartRow> parts) {
    auto section = std::make_unique<CVND_SectionInst>();
    for (const PartRow& part : parts)
        section->AddSubSection(Part(part.name, part.width, part.height, part.material, part.type));
    return section;
}

// Two nodes 10 m apart in space with one element between them, its start
// section under id 1 and its end section under id 2.
void FillElement(CVND_Component& component, std::unique_ptr<CVND_SectionInst> start,
                 std::unique_ptr<CVND_SectionInst> end) {
    FillStations(component, {0, 6000});
    component.m_vecCompNode[1]->m_y = 8000;
    component.m_vecCompNode[0]->m_vecCompSection = {1};
    component.m_vecCompNode[1]->m_vecCompSection = {2};
    component.m_vecCompElement[0]->m_LeftSection = 1;
    component.m_vecCompElement[0]->m_RightSection = 2;
    component.SetSectionInst(1, std::move(start));
    component.SetSectionInst(2, std::move(end));
    component.SetComponentPointer();
}

unsigned IdOf(const CVND_CompElement* element) { return element ? element->m_nID : 0; }

TEST(ComponentLookup, ElementAtADistanceAndItsPlaceOnIt) {
    const struct {
        std::initializer_list<double> stations;
        std::vector<unsigned> starts;
        double distance;
        unsigned element;  // 0: none
        double relative;   // -1: left as it was
    } rows[] = {
        {{0, 1000, 2000}, {}, -0.0005, 1, 0.0},    // just before the first node: its element, at its start
        {{0, 1000, 2000}, {}, 1000, 1, 1.0},       // a shared node belongs to the element before it
        {{0, 1000, 2000}, {}, 1500, 2, 0.5},
        {{0, 1000, 2000}, {}, 2000.0008, 2, 1.0},  // clamped at the end
        {{0, 1000, 2000}, {}, 2001, 0, -1},
        {{0, 1000, 2000}, {}, -0.002, 0, -1},
        {{0, 0, 1000}, {}, 0, 0, -1},              // two nodes at one station
        {{0, 0.0005, 1000}, {}, 0.0002, 1, 0.4},   // closer than the bracket, still an element
        {{0, 1000, 2000}, {2}, 500, 0, 0.5},       // no element starts at node 1: the place is still given
    };
    for (const auto& row : rows) {
        CVND_Component component;
        FillStations(component, row.stations, row.starts);
        double relative = -1;
        EXPECT_EQ(IdOf(component.GetCompElement(relative, row.distance)), row.element) << row.distance;
        EXPECT_NEAR(relative, row.relative, 1e-12) << row.distance;
    }
}

TEST(ComponentLookup, NodesAndElementsById) {
    CVND_Component component;
    FillStations(component, {0, 1000, 2000, 3000});
    // Places 1, 2, 3, 4 hold ids 1, 5, 0, 1.
    component.m_vecCompNode[1]->m_nID = 5;
    component.m_vecCompNode[2]->m_nID = 0;
    component.m_vecCompNode[3]->m_nID = 1;
    const std::vector<std::unique_ptr<CVND_CompNode>>& nodes = component.m_vecCompNode;
    EXPECT_EQ(component.GetCompNode(1u), nodes[0].get()) << "the place before a search";
    EXPECT_EQ(component.GetCompNode(0u), nodes[2].get()) << "id 0 has no place and is searched for";
    EXPECT_EQ(component.GetCompNode(5u), nodes[1].get());
    EXPECT_EQ(component.GetCompNode(2u), nullptr);
    EXPECT_EQ(component.GetNextCompNode(5), nodes[2].get());
    EXPECT_EQ(component.GetNextCompNode(1), nodes[1].get()) << "after the first node of the id";
    EXPECT_EQ(component.GetNextCompNode(9), nullptr);
    component.m_vecCompNode[3]->m_nID = 4;
    EXPECT_EQ(component.GetNextCompNode(4), nullptr) << "the last node";

    // Elements 1 (nodes 1-2), 2 (2-3), 3 (3-4) with their ids out of place.
    component.m_vecCompElement[0]->m_nID = 3;
    component.m_vecCompElement[2]->m_nID = 1;
    EXPECT_EQ(IdOf(component.GetCompElement(1u)), 1u);
    EXPECT_EQ(component.GetCompElement(1u), component.m_vecCompElement[2].get());
    EXPECT_EQ(component.GetCompElement(2u), component.m_vecCompElement[1].get()) << "at its place";
    EXPECT_EQ(component.GetCompElement(4u), nullptr);
    EXPECT_EQ(component.GetCompElement(2u, 1), component.m_vecCompElement[1].get()) << "starts at node 2";
    EXPECT_EQ(component.GetCompElement(2u, 0), component.m_vecCompElement[0].get()) << "ends at node 2";
    EXPECT_EQ(component.GetCompElement(1u, 0), nullptr);
    EXPECT_EQ(component.GetCompNode(static_cast<const CVND_CompElement*>(nullptr), 1), nullptr);
    EXPECT_EQ(component.GetCompNode(component.m_vecCompElement[0].get(), 1), nodes[0].get());
}

TEST(ComponentLookup, SegmentsByNameThenByIdElseReported) {
    CapturingSink sink;
    CVND_Component component;
    component.m_strName = "主梁";
    for (const auto& [name, id] : {std::pair{"A", 2u}, {"B", 1u}, {"C", 7u}}) {
        auto segment = std::make_unique<CVND_Segment>();
        segment->m_strName = name;
        segment->m_nID = id;
        component.m_vecSegment.push_back(std::move(segment));
    }
    auto block = std::make_unique<CVND_BlockInst>();
    block->m_strName = "横梁";
    component.m_vecBlockInst.push_back(std::move(block));

    const struct {
        const char* name;
        unsigned id;
        int found;  // place of the segment, -1 none
    } rows[] = {
        {"C", 1, 2},   // the name wins over the id
        {"X", 1, 1},   // place 0 holds id 2: searched
        {"X", 2, 0},
        {"X", 7, -1},  // beyond the count, although C carries it
        {"X", 0, -1},
        {"c", 0, -1},  // names match exactly
    };
    for (const auto& row : rows) {
        sink.Clear();
        CVND_Segment* found = component.GetSegment(row.name, row.id);
        EXPECT_EQ(found, row.found < 0 ? nullptr : component.m_vecSegment[row.found].get()) << row.name << row.id;
        const std::vector<CString> expected =
            row.found < 0 ? std::vector<CString>{"构件\"主梁\"段\"" + CString(row.name) + "\"不存在。"}
                          : std::vector<CString>{};
        EXPECT_EQ(sink.Texts(hostlink::kMessageError), expected) << row.name << row.id;
    }
    sink.Clear();
    EXPECT_EQ(component.GetBlockInst("横梁"), component.m_vecBlockInst[0].get());
    EXPECT_EQ(component.GetBlockInst("横"), nullptr);
    EXPECT_TRUE(sink.Messages().empty()) << "a block instance that is missing is not reported";
}

TEST(ComponentLookup, ListsInstallWithTheDefaultOptionsFirst) {
    InstallRecorder component;
    FillStations(component, {0, 1000, 2000});
    component.m_vecCompNode[0]->m_vecCompSection = {1};
    component.m_vecCompNode[1]->m_vecCompSection = {1, 2};
    component.m_vecCompNode[2]->m_vecCompSection = {2, 3};
    component.SetSectionInst(1, Section({{"顶板", 1, 1, "C50", VND_MAT_CONCRETE}, {"腹板", 1, 1, "C50", VND_MAT_CONCRETE}}));
    component.SetSectionInst(2, Section({{"腹板", 1, 1, "C50", VND_MAT_CONCRETE}, {"底板", 1, 1, "C50", VND_MAT_CONCRETE}}));
    component.SetSectionInst(3, nullptr);
    component.SetComponentPointer();

    std::vector<CVND_CompNode*> nodes;
    std::vector<CVND_CompElement*> elements;
    std::vector<CString> names{"旧"};
    component.GetCompNode(1u);
    double relative = 0;
    component.GetCompElement(relative, 500.0);
    std::as_const(component).GetNodeList(nodes);
    EXPECT_EQ(component.m_nInstalls, 0) << "the other look-ups read what is there";

    component.GetNodeList(nodes);
    component.GetElementList(elements);
    component.GetSubSectionNames(names);
    EXPECT_EQ(component.m_nInstalls, 3);
    const VnModelPreprocessingOptions& options = component.m_lastOptions;
    EXPECT_FALSE(options.m_bReinstallAll || options.m_bInstallSteel || options.m_bInstallTendon ||
                 options.m_bOption4 || options.m_bValidSection || options.m_bSectionMesh ||
                 options.m_bStirrupRegionMesh || options.m_bValidSectionProperty);
    EXPECT_EQ(nodes.size(), 3u);
    EXPECT_EQ(elements, (std::vector<CVND_CompElement*>{component.m_vecCompElement[0].get(),
                                                         component.m_vecCompElement[1].get()}));
    EXPECT_EQ(names, (std::vector<CString>{"顶板", "腹板", "底板"}));
}

TEST(ComponentLookup, ElementEndThatCarriesAnInstance) {
    CVND_Component component;
    FillStations(component, {0, 1000, 2000, 3000});
    // Element 1 from instance 1 to 2, element 2 from 2 to 3, element 3 without instances.
    for (unsigned id = 1; id <= 3; ++id) component.SetSectionInst(id, std::make_unique<CVND_SectionInst>());
    component.m_vecCompElement[0]->m_LeftSection = 1;
    component.m_vecCompElement[0]->m_RightSection = 2;
    component.m_vecCompElement[1]->m_LeftSection = 2;
    component.m_vecCompElement[1]->m_RightSection = 3;
    component.SetComponentPointer();
    CVND_SectionInst foreign;

    const struct {
        const CVND_SectionInst* section;
        int result;
        unsigned element;
        int side;
    } rows[] = {
        {component.GetSectionInst(1), 1, 1, 1},
        {component.GetSectionInst(2), 1, 1, 0},  // the first element's end comes before the next one's start
        {component.GetSectionInst(3), 1, 2, 0},
        {&foreign, 0, 0, 1},                     // not at element 3, whose ends hold no instance
        {nullptr, 0, 0, 1},
    };
    for (const auto& row : rows) {
        unsigned element = 99;
        int side = 99;
        EXPECT_EQ(component.GetSectionElement(element, side, row.section), row.result) << row.element;
        EXPECT_EQ(element, row.element);
        EXPECT_EQ(side, row.side);
    }
    EXPECT_EQ(component.GetSectionInstByDist(1500), component.GetSectionInst(2));
    EXPECT_EQ(component.GetSectionInstByDist(4000), nullptr);
}

// A model whose concrete "C50" weighs 26 kN/m3 and whose steel "Q345" 78.5.
class VolumeTest : public ::testing::Test {
protected:
    VolumeTest() {
        model_materials::AddMaterial(m_model, "C50", 1, VND_MAT_CONCRETE, 34500);
        model_materials::AddMaterial(m_model, "Q345", 2, VND_MAT_STEEL, 206000);
        m_model.GetMaterial().GetMaterial(VND_MatInfo("C50", VND_MAT_CONCRETE), "")->m_fGama = 26;
        m_model.GetMaterial().GetMaterial(VND_MatInfo("Q345", VND_MAT_STEEL), "")->m_fGama = 78.5;
        m_component.SetModel(&m_model);
        m_component.m_dWeightCoeff = 1;
    }

    CVNM_SynModel m_model;
    InstallRecorder m_component;
};

TEST_F(VolumeTest, MatchingPartsAsFrustumsOrAlongTheWholeElement) {
    const VND_MatInfo concrete("C50", VND_MAT_CONCRETE);
    const VND_MatInfo steel("Q345", VND_MAT_STEEL);
    // The element is 10 m long; the start's concrete is 2 m2, the end's 1 m2.
    const double frustum = (std::sqrt(2.0) + 2 + 1) * 10 / 3;
    const struct {
        const char* what;
        bool endHasSteel;
        VND_MatInfo material;
        double volume;
    } rows[] = {
        {"first of two parts matches: a frustum", true, concrete, frustum},
        {"second of two parts matches", true, steel, 0.1 * 10},
        {"unlike ends: the start's part along the element", false, concrete, 2.0 * 10},
        {"unlike ends: the start's steel", false, steel, 0.1 * 10},
        {"no part of that material", true, VND_MatInfo("C40", VND_MAT_CONCRETE), 0},
    };
    for (const auto& row : rows) {
        m_component.ClearCompNodes();
        m_component.ClearCompElements();
        m_component.ClearCompSections();
        auto end = row.endHasSteel ? Section({{"砼", 1000, 1000, "C50", VND_MAT_CONCRETE}, {"钢", 100, 1000, "Q345", VND_MAT_STEEL}})
                                   : Section({{"砼", 1000, 1000, "C50", VND_MAT_CONCRETE}});
        FillElement(m_component,
                    Section({{"砼", 1000, 2000, "C50", VND_MAT_CONCRETE}, {"钢", 100, 1000, "Q345", VND_MAT_STEEL}}),
                    std::move(end));
        double volume = -1, weight = -1;
        m_component.GetSubVolumeAndWeight(row.material, volume, weight);
        EXPECT_NEAR(volume, row.volume, 1e-12) << row.what;
        const double gamma = row.material == steel ? 78.5 : 26;
        EXPECT_NEAR(weight, row.volume * gamma * 1000 / 9.8, 1e-9) << row.what;
    }
    m_component.m_dWeightCoeff = 0;
    double volume = -1, weight = -1;
    m_component.GetSubVolumeAndWeight(steel, volume, weight);
    EXPECT_NEAR(volume, 1.0, 1e-12);
    EXPECT_EQ(weight, 0.0) << "the base kind weighs nothing";

    m_component.m_vecCompElement[0]->m_RightSection = 9;
    m_component.m_vecCompElement[0]->set_right_section(nullptr);
    m_component.GetSubVolumeAndWeight(steel, volume, weight);
    EXPECT_EQ(volume, 0.0) << "an element without both end sections is skipped";
}

TEST(ComponentLookup, SteelAndTendonEntriesThatRunThroughTheComponent) {
    CVNM_SynModel model;
    CVND_Component component;
    component.m_strName = "主梁";
    const std::vector<std::vector<CString>> lists = {{"桥墩", "主梁"}, {}, {"主梁1"}, {"主梁"}};
    std::vector<CVNM_Steel*> steels;
    std::vector<CVNM_Tendon*> tendons;
    for (size_t index = 0; index < lists.size(); ++index) {
        auto* steel = new CVNM_Steel;
        auto* tendon = new CVNM_Tendon;
        if (index != 1) {
            auto bars = std::make_unique<CVnSteel>();
            bars->SetComponentList(lists[index]);
            steel->SetSteel(std::move(bars));
            auto strands = std::make_unique<CVnTendon>();
            strands->SetComponentList(lists[index]);
            tendon->SetTendon(std::move(strands));
        }
        model.m_SteelTable.push_back(steel);
        model.m_TendonTable.push_back(tendon);
        steels.push_back(steel);
        tendons.push_back(tendon);
    }
    model.m_SteelTable.push_back(new CVNM_Tendon);  // of another kind: skipped

    std::vector<CVNM_Steel*> foundSteels{steels[1]};
    std::vector<CVNM_Tendon*> foundTendons{tendons[1]};
    component.GetSteelBarList(foundSteels);
    component.GetTendonList(foundTendons);
    EXPECT_TRUE(foundSteels.empty()) << "emptied without a model";
    EXPECT_TRUE(foundTendons.empty());

    component.SetModel(&model);
    component.GetSteelBarList(foundSteels);
    component.GetTendonList(foundTendons);
    EXPECT_EQ(foundSteels, (std::vector<CVNM_Steel*>{steels[0], steels[3]}));
    EXPECT_EQ(foundTendons, (std::vector<CVNM_Tendon*>{tendons[0], tendons[3]}));
}

}  // namespace
