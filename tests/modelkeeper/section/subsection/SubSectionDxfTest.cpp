// Sub-sections and their effective-section items drawn into DXF files and
// read back: what sits on which layer, with which sizes and texts.
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <set>

#include <gtest/gtest.h>

#include "curveworks/section/CMesh_SubSection.h"
#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/material/CVND_Material.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "modelkeeper/section/kinds/CVND_SubSection_CoordItem.h"
#include "modelkeeper/section/kinds/LiteCoordSection.h"
#include "modelkeeper/section/subsection/SectionPolygonEdges.h"
#include "modelkeeper/section/template/VnSectionFeatureParameters.h"
#include "modelkeeper/section/subsection/VnSectionMeshEx.h"
#include "platform/afx/CodePage.h"
#include "platform/drawkit/CGraph.h"
#include "platform/hostlink/HostLink.h"
#include "support/CapturingSink.h"
#include "support/bytes/DxfAudit.h"
#include "support/bytes/DxfContents.h"
#include "support/TempFolder.h"

namespace {

// A 15.2 mm strand: 140 mm² of steel.
constexpr double kStrandArea = 140;

CVND_SectionStressPoint StressPoint(const char* name, double x, double y) {
    CVND_SectionStressPoint point;
    point.m_strName = name;
    point.m_X = SectionCoorValue(x);
    point.m_Y = SectionCoorValue(y);
    return point;
}

CVND_SubSectionSteel Bar(double x, double y, double diameter, int materialId) {
    CVND_SubSectionSteel bar;
    bar.m_Point = CDblPoint(x, y);
    bar.m_dDiameter = diameter;
    bar.m_nMaterialId = materialId;
    return bar;
}

CVND_SubSectionTendon Tendon(double x, double y, double area, const char* material) {
    CVND_SubSectionTendon tendon;
    tendon.m_Point = CDblPoint(x, y);
    tendon.m_dStrandArea = area;
    tendon.m_MatInfo = VND_MatInfo(material, VND_MAT_PRESTRESS);
    return tendon;
}

// Closed by its first point, as the edge builder takes outlines.
CVnPolygon2D Box(double x0, double y0, double x1, double y1) {
    return CVnPolygon2D({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}}, true);
}

std::unique_ptr<CVND_SubSection_CoordItem> Item(const char* name, const CVnPolygon2D& box) {
    auto item = std::make_unique<CVND_SubSection_CoordItem>();
    item->m_strName = name;
    Polygon2DList2CoordEdges(item->m_CoorList, item->m_EdgeList, {box}, {});
    return item;
}

// The layer names of the drawing of one prefix.
std::vector<std::string> LayersOf(const std::string& prefix) {
    std::vector<std::string> layers{prefix};
    for (const char* suffix : {"_mesh", "_mesh_text", "_steel", "_steel_text", "_steel_r", "_steel_r_text", "_tendon",
                               "_tendon_text", "_tendon_r", "_tendon_r_text", "_checkpoint"}) {
        layers.push_back(prefix + suffix);
    }
    return layers;
}

std::map<std::string, int> Count(const DxfContents& contents) {
    std::map<std::string, int> count;
    for (const auto& line : contents.lines) ++count[line.first];
    for (const auto& circle : contents.circles) ++count[circle.first];
    for (const auto& text : contents.texts) ++count[text.first];
    return count;
}

std::vector<const DL_CircleData*> CirclesOn(const DxfContents& contents, const std::string& layer) {
    std::vector<const DL_CircleData*> circles;
    for (const auto& [on, circle] : contents.circles) {
        if (on == layer) circles.push_back(&circle);
    }
    return circles;
}

std::vector<const DL_TextData*> TextsOn(const DxfContents& contents, const std::string& layer) {
    std::vector<const DL_TextData*> texts;
    for (const auto& [on, text] : contents.texts) {
        if (on == layer) texts.push_back(&text);
    }
    return texts;
}

// A web 200 × 400, meshed, with bars, tendons and two stress points; its
// component's model lists concrete as the first material and the bar
// material, id 1, as the second, so that a bar found by position would be
// named wrongly.
class SubSectionDxf : public testing::Test {
protected:
    void SetUp() override {
        CVND_SubSection_Coord::clear_coord_meshes();
        ClearLiteSectionMeshes();
        AddMaterial("C50", VND_MAT_CONCRETE, 2);
        AddMaterial("HRB400", VND_MAT_BAR, 1);
        m_component.SetModel(&m_model);

        m_web.m_strName = "腹板";
        m_web.m_nTriangleNum = 30;
        const double corners[][2] = {{0, 0}, {200, 0}, {200, 400}, {0, 400}};
        for (int i = 0; i < 4; ++i) m_web.AddCoor(i + 1, corners[i][0], corners[i][1]);
        m_web.AddArea({1, 2, 3, 4}, true);
        VnModelPreprocessingOptions options;
        options.m_bSectionMesh = true;
        ASSERT_TRUE(m_web.CalcProperties(options, CMesh_SubSection(), nullptr, nullptr));
        // Outside a section instance the mesh is kept only in the kind's cache.
        VnSectionFeatureParameters key;
        m_web.GetSectionFeatureParameters(key);
        VnSectionMeshEx meshed;
        ASSERT_TRUE(CVND_SubSection_Coord::GetCoordMesh(key, meshed));
        m_web.m_Mesh = meshed.m_Mesh;
        ASSERT_FALSE(m_web.m_Mesh.m_vecTriangle.empty());

        m_web.SetComponent(&m_component);
        m_web.m_ThroughtSteels = {Bar(50, 50, 0, 1)};
        m_web.m_ThroughtSteels2 = {Bar(150, 50, 25, 1)};
        m_web.m_ThroughtTendons = {Tendon(100, 80, kStrandArea, "钢绞线")};
        m_web.m_ThroughtTendons2 = {Tendon(100, 120, 0, "钢绞线")};
        m_web.m_StressPointList = {StressPoint("上缘", 100, 400), StressPoint("下缘", 100, 0)};
    }
    void TearDown() override {
        CVND_SubSection_Coord::clear_coord_meshes();
        ClearLiteSectionMeshes();
    }

    void AddMaterial(const char* name, VND_MatType type, unsigned id) {
        auto* material = new CVND_Material;
        material->m_MatInfo = VND_MatInfo(name, type);
        material->m_MatInfo.set_id(id);
        material->set_id(id);
        m_model.m_Material.AddMaterial(material);
    }

    std::filesystem::path File(const char* name) const { return m_folder / name; }
    static CString PathOf(const std::filesystem::path& path) { return CString(codepage::Utf8ToGbk(path.string())); }

    DxfContents Drawn(const CGraph& graph, const char* name = "web.dxf") const {
        EXPECT_TRUE(graph.ExportToDXF(PathOf(File(name))));
        DxfContents contents;
        EXPECT_TRUE(ReadDxf(File(name), contents));
        return contents;
    }

    TempFolder m_folder;
    CVNM_SynModel m_model;
    CVND_Component m_component;
    CVND_SubSection_Coord m_web;
};

}  // namespace

TEST_F(SubSectionDxf, EveryLayerHoldsWhatItIsFor) {
    m_web.ExportToDxf(PathOf(File("web.dxf")));
    DxfContents contents;
    ASSERT_TRUE(ReadDxf(File("web.dxf"), contents));
    EXPECT_EQ(contents.codePage, "ANSI_936");
    const CVnSectMesh& mesh = m_web.m_Mesh;
    std::set<int> used;
    for (const auto& triangle : mesh.m_vecTriangle) used.insert({triangle.node1, triangle.node2, triangle.node3});

    std::map<std::string, int> count = Count(contents);
    EXPECT_EQ(count["腹板"], 4);  // one line per outline edge
    EXPECT_EQ(count["腹板_mesh"], 3 * static_cast<int>(mesh.m_vecTriangle.size()));
    EXPECT_EQ(count["腹板_mesh_text"], static_cast<int>(used.size() + mesh.m_vecTriangle.size()));
    for (const std::string& layer : LayersOf("腹板")) EXPECT_GT(count[layer], 0) << layer;
    EXPECT_EQ(count.size(), 12u);

    // Each node's number once, at the node.
    std::map<std::string, int> numbers;
    for (const DL_TextData* text : TextsOn(contents, "腹板_mesh_text")) {
        double x = 0;
        double y = 0;
        if (mesh.GetNode(std::stoi(text->text), x, y) && x == text->ipx && y == text->ipy) ++numbers[text->text];
    }
    EXPECT_EQ(numbers.size(), used.size());
    for (const auto& [number, times] : numbers) EXPECT_EQ(times, 1) << number;

    // The bar without a diameter is drawn with radius 10, its material found by id.
    const struct {
        const char* layer;
        double x, y, radius;
        const char* name;
    } marks[] = {
        {"腹板_steel", 50, 50, 10, "HRB400"},
        {"腹板_steel_r", 150, 50, 12.5, "HRB400"},
        {"腹板_tendon", 100, 80, std::sqrt(kStrandArea / std::numbers::pi), "钢绞线"},
        {"腹板_tendon_r", 100, 120, 10, "钢绞线"},
    };
    for (const auto& mark : marks) {
        const auto circles = CirclesOn(contents, mark.layer);
        ASSERT_EQ(circles.size(), 1u) << mark.layer;
        EXPECT_DOUBLE_EQ(circles[0]->cx, mark.x);
        EXPECT_DOUBLE_EQ(circles[0]->cy, mark.y);
        EXPECT_NEAR(circles[0]->radius, mark.radius, 1e-12) << mark.layer;
        const auto texts = TextsOn(contents, std::string(mark.layer) + "_text");
        ASSERT_EQ(texts.size(), 1u) << mark.layer;
        EXPECT_EQ(texts[0]->text, mark.name);
        EXPECT_DOUBLE_EQ(texts[0]->ipx, mark.x);
        EXPECT_NEAR(texts[0]->ipy, mark.y + mark.radius, 1e-12);
    }

    const auto points = CirclesOn(contents, "腹板_checkpoint");
    ASSERT_EQ(points.size(), 2u);
    for (const DL_CircleData* circle : points) EXPECT_DOUBLE_EQ(circle->radius, 10);
    const auto labels = TextsOn(contents, "腹板_checkpoint");
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0]->text, "腹板_上缘");
    EXPECT_DOUBLE_EQ(labels[0]->ipy, 400);
    EXPECT_EQ(labels[1]->text, "腹板_下缘");
    for (const auto& [layer, text] : contents.texts) {
        EXPECT_DOUBLE_EQ(text.height, 10);
        EXPECT_DOUBLE_EQ(text.angle, 0);
    }
}

TEST_F(SubSectionDxf, ASecondReaderAuditsTheDrawingAndDecodesItsLayers) {
    if (!DxfAuditAvailable()) GTEST_SKIP() << "python3 with ezdxf is not installed";
    m_web.ExportToDxf(PathOf(File("web.dxf")));
    EXPECT_EQ(AuditDxf(File("web.dxf"), LayersOf("腹板")), DxfAudit::Sound);
}

TEST_F(SubSectionDxf, NamesAreCleanedIntoLayersAndAnEmptyNameDrawsOnTheMainLayer) {
    const struct {
        const char* name;
        const char* layer;
    } cases[] = {{" a/b ", "ab"}, {"", "主截面"}, {"/?*", "主截面"}, {"淺腹板", "淺腹板"}};
    for (const auto& c : cases) {
        m_web.m_strName = c.name;
        CGraph graph;
        m_web.ExportToDxfGraph(&graph);
        std::map<std::string, int> count = Count(Drawn(graph));
        EXPECT_EQ(count[c.layer], 4) << c.name;
        EXPECT_GT(count[std::string(c.layer) + "_mesh"], 0) << c.name;
    }
}

TEST_F(SubSectionDxf, AGivenPrefixIsTakenAsItIsAndCarriesTheEffectiveItems) {
    m_web.m_vecValidItem.push_back(Item("腹板_左", Box(0, 0, 100, 400)));
    m_web.m_vecValidItem.push_back(Item("", Box(100, 0, 200, 400)));
    CGraph graph;
    m_web.ExportToDxfGraph(&graph, "桥 1");
    const DxfContents contents = Drawn(graph);
    std::map<std::string, int> count = Count(contents);
    EXPECT_EQ(count["桥 1"], 4);
    EXPECT_EQ(count["桥 1_有效截面"], 8);  // both items under the prefix
    EXPECT_EQ(count["桥 1_steel_text"], 1);
    EXPECT_EQ(TextsOn(contents, "桥 1_steel_text")[0]->text, "HRB400");  // by id here too

    // The sub-section's own drawing puts each item on its name.
    CGraph own;
    m_web.ExportToDxfGraph(&own);
    count = Count(Drawn(own, "own.dxf"));
    EXPECT_EQ(count["腹板_左"], 4);
    EXPECT_EQ(count["主截面有效截面"], 4);
    EXPECT_EQ(count["桥 1_有效截面"], 0);
}

TEST_F(SubSectionDxf, AnItemDrawsAloneOnItsLayerOrItsName) {
    const auto item = Item("翼缘/左", Box(0, 0, 100, 20));
    item->ExportToDxf(PathOf(File("item.dxf")));
    DxfContents contents;
    ASSERT_TRUE(ReadDxf(File("item.dxf"), contents));
    EXPECT_EQ(Count(contents)["翼缘左"], 4);

    CGraph graph;
    item->ExportToDxfGraph(&graph, "有效:1");
    item->ExportToDxfGraph(nullptr, "有效");
    EXPECT_EQ(Count(Drawn(graph))["有效1"], 4);
}

TEST_F(SubSectionDxf, ShortPolygonsUnnamedPointsAndMissingMaterialsLeaveThingsOut) {
    CVND_SubSection_Coord line;
    line.m_strName = "线";
    line.AddCoor(1, 0, 0);
    line.AddCoor(2, 100, 0);
    line.AddArea({1, 2}, true);
    line.m_StressPointList = {StressPoint("", 0, 0)};
    line.m_ThroughtSteels = {Bar(0, 0, 20, 7)};  // the model has no material 7
    CGraph graph;
    line.ExportToDxfGraph(&graph);
    line.ExportToDxfGraph(nullptr);
    line.ExportToDxfGraph(nullptr, "线");
    std::map<std::string, int> count = Count(Drawn(graph));
    EXPECT_EQ(count["线"], 1);  // no closing line
    EXPECT_EQ(count["线_checkpoint"], 1);  // the circle, no label
    EXPECT_EQ(count["线_steel"], 1);
    EXPECT_EQ(count["线_steel_text"], 0);  // no component, no model
    line.SetComponent(&m_component);
    CGraph again;
    line.ExportToDxfGraph(&again);
    EXPECT_EQ(Count(Drawn(again, "again.dxf"))["线_steel_text"], 0);
}

// A stored mesh may name nodes it lacks: such a triangle is left out, said,
// and the others keep their numbers.
TEST_F(SubSectionDxf, ATriangleWithAMissingNodeIsLeftOutAndReported) {
    CVND_SubSection_Coord part;
    part.m_strName = "块";
    part.m_Mesh.m_vecNode = {{1, 0, 0}, {2, 10, 0}, {3, 10, 10}, {4, 0, 10}};
    part.m_Mesh.m_vecTriangle = {{1, 1, 2, 99}, {2, 1, 3, 4}};
    CapturingSink sink;
    CGraph graph;
    part.ExportToDxfGraph(&graph);
    const DxfContents contents = Drawn(graph);
    EXPECT_EQ(Count(contents)["块_mesh"], 3);
    std::set<std::string> texts;
    for (const DL_TextData* text : TextsOn(contents, "块_mesh_text")) texts.insert(text->text);
    EXPECT_EQ(texts, (std::set<std::string>{"1", "3", "4", "2"}));  // nodes 1, 3, 4 and triangle 2
    EXPECT_EQ(TextsOn(contents, "块_mesh_text").size(), 4u);
    EXPECT_EQ(sink.Texts(hostlink::kMessageWarning).size(), 1u);
}
