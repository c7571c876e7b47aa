#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resulthub/records/strengths/ShearStrength.h"
#include "resulthub/records/strengths/StageShearStrength.h"
#include "resulthub/results/file/CVnGraphicDxf.h"
#include "support/AppFolder.h"
#include "support/bytes/DxfContents.h"
#include "support/TempFolder.h"

using VnData::CheckPointShearStrength;
using VnData::CheckPointShearStrengths;
using VnData::StageShearStrength;

namespace {

struct Segment {
    double x1, y1, x2, y2;
    std::string layer;
};

// What the drawing hands the writer, call by call.
class RecordingDxf : public CVnGraphicDxf {
public:
    void AddLayer(const std::string& name, int colour) override { m_vecLayers.emplace_back(name, colour); }
    void AddLine(const CVnLine2D& line, const std::string& layer) const override {
        m_vecLines.push_back({line.m_ptStart.x, line.m_ptStart.y, line.m_ptEnd.x, line.m_ptEnd.y, layer});
    }
    void AddPLine(const std::vector<CVnPoint2D>& points, const std::string& layer, int flag) override {
        m_vecPolylines.push_back({points, layer, flag});
    }
    bool CloseFile() override {
        ++m_nClosed;
        return true;
    }

    struct Polyline {
        std::vector<CVnPoint2D> points;
        std::string layer;
        int flag;
    };
    std::vector<std::pair<std::string, int>> m_vecLayers;
    mutable std::vector<Segment> m_vecLines;
    std::vector<Polyline> m_vecPolylines;
    int m_nClosed = 0;

    std::vector<Segment> On(const std::string& layer) const {
        std::vector<Segment> found;
        for (const Segment& line : m_vecLines) {
            if (line.layer == layer) found.push_back(line);
        }
        return found;
    }
};

// Check points 0, 500 and 1000 whose left cracks end at 450, 900 and 1450
// with the top compressed, H 1000 and c0 190, resisting 2000, 2500, 3000;
// a support at 500 and a span line at 1000.
CheckPointShearStrengths Component() {
    CheckPointShearStrengths component;
    const double xi[] = {450.0, 900.0, 1450.0};
    const double resistance[] = {2000.0, 2500.0, 3000.0};
    for (int i = 0; i < 3; ++i) {
        CheckPointShearStrength& point = component.m_vecXOZ[0].emplace_back(500.0 * i);
        point.m_Left.m_dCompXi = xi[i];
        point.m_Left.m_dSectHeight = 1000.0;
        point.m_Left.m_dCompressHeight = 190.0;
        point.m_Left.m_bUpperCompressed = 1;
        point.m_Left.m_dUltimate = resistance[i];
        component.m_vecSectPos.push_back(500.0 * i);
    }
    component.m_vecSupport = {500.0};
    component.m_vecSpanLine = {1000.0};
    return component;
}

void ExpectSegment(const Segment& line, double x1, double y1, double x2, double y2) {
    EXPECT_NEAR(line.x1, x1, 0.005);
    EXPECT_NEAR(line.y1, y1, 0.005);
    EXPECT_NEAR(line.x2, x2, 0.005);
    EXPECT_NEAR(line.y2, y2, 0.005);
}

}  // namespace

TEST(ShearStrengthDraw, CracksRunFromTheTensionEdgeToBelowTheCompressedEnd) {
    CheckPointShearStrengths component = Component();
    // The right section of the middle point: bottom compressed, its own end.
    CheckPointShearStrength& middle = component.m_vecXOZ[0][1];
    middle.m_Right.m_dCompXi = 80.0;
    middle.m_Right.m_dSectHeight = 1000.0;
    middle.m_Right.m_dCompressHeight = 150.0;
    middle.m_Right.m_bUpperCompressed = -1;
    // A moment without sign marks its point; a failed search draws nothing.
    component.m_vecXOZ[0][2].m_Right.m_dCompXi = 1200.0;
    component.m_vecXOZ[0][2].m_Right.m_dCompressHeight = 120.0;
    component.m_vecXOZ[0][0].m_Right.m_bUpperCompressed = 1;  // its ξ stays -1
    RecordingDxf dxf;
    component.DrawCrack(true, true, true, true, dxf);

    const std::vector<Segment> left = dxf.On("Crack_Left");
    ASSERT_EQ(left.size(), 3u);
    ExpectSegment(left[0], 0.0, 0.0, 450.0, 810.0);
    ExpectSegment(left[1], 500.0, 0.0, 900.0, 810.0);
    ExpectSegment(left[2], 1000.0, 0.0, 1450.0, 810.0);
    const std::vector<Segment> right = dxf.On("Crack_Right");
    ASSERT_EQ(right.size(), 1u);
    ExpectSegment(right[0], 500.0, 1000.0, 80.0, 150.0);
    const std::vector<Segment> marks = dxf.On("Crack_0");
    ASSERT_EQ(marks.size(), 1u);
    ExpectSegment(marks[0], 1000.0, 0.0, 1000.0, 120.0);
    ASSERT_EQ(dxf.On("Support").size(), 1u);
    ExpectSegment(dxf.On("Support")[0], 500.0, 0.0, 500.0, -1000.0);
    ExpectSegment(dxf.On("SpanLine").at(0), 1000.0, 0.0, 1000.0, -1000.0);
    ASSERT_EQ(dxf.m_vecPolylines.size(), 1u);
    EXPECT_EQ(dxf.m_vecPolylines[0].layer, "Bound");
    EXPECT_EQ(dxf.m_vecPolylines[0].flag, 1);
    ASSERT_EQ(dxf.m_vecPolylines[0].points.size(), 5u);
    EXPECT_EQ(dxf.m_vecPolylines[0].points[2].x, 1000.0);
    EXPECT_EQ(dxf.m_vecPolylines[0].points[2].y, 1000.0);
    EXPECT_TRUE(dxf.m_vecLayers.empty());
    EXPECT_EQ(dxf.m_nClosed, 0);

    RecordingDxf none;
    component.DrawCrack(true, true, false, false, none);
    EXPECT_TRUE(none.On("Crack_Left").empty() && none.On("Crack_Right").empty() && none.On("Crack_0").empty());
}

// Scale 0.1 × 1000 / 3000 over the base line max(1000 + 100, 6 × 1000).
TEST(ShearStrengthDraw, TheResistanceDiagramStandsOnItsBaseLineAboveTheElevation) {
    const CheckPointShearStrengths component = Component();
    RecordingDxf dxf;
    component.DrawStrength(true, true, dxf);
    const std::vector<Segment> lines = dxf.On("Crack_Left");
    ASSERT_EQ(lines.size(), 3u);
    ExpectSegment(lines[0], 0.0, 6000.0, 0.0, 6066.67);
    ExpectSegment(lines[1], 500.0, 6000.0, 500.0, 6083.33);
    ExpectSegment(lines[2], 1000.0, 6000.0, 1000.0, 6100.0);
    ASSERT_EQ(dxf.m_vecPolylines.size(), 2u);
    EXPECT_EQ(dxf.m_vecPolylines[0].layer, "Crack_Left");
    EXPECT_EQ(dxf.m_vecPolylines[0].flag, 0);
    EXPECT_NEAR(dxf.m_vecPolylines[0].points.at(2).y, 6100.0, 1e-9);
    EXPECT_EQ(dxf.m_vecPolylines[1].layer, "Bound");
    EXPECT_EQ(dxf.m_vecPolylines[1].points.at(2).y, 6001.0);
    ExpectSegment(dxf.On("Support").at(0), 500.0, 6000.0, 500.0, 5000.0);

    // Without resistances the lines keep their (zero) lengths.
    CheckPointShearStrengths unresisted = component;
    for (CheckPointShearStrength& point : unresisted.m_vecXOZ[0]) point.m_Left.m_dUltimate = 0.0;
    RecordingDxf flat;
    unresisted.DrawStrength(true, true, flat);
    for (const Segment& line : flat.On("Crack_Left")) EXPECT_EQ(line.y2, 6000.0);
}

// The file holds each layer once, the cracks unless the setting turns them
// off, and nothing at all for a block without check points.
TEST(ShearStrengthDraw, TheBlockWritesItsFirstComponentIntoOneFile) {
    AppFolder app;
    TempFolder folder;
    StageShearStrength block;
    block.m_mapCheckPoint["主梁"] = Component();
    const std::filesystem::path drawing = folder / "shear.dxf";
    block.OnDraw(CString(drawing.string()));
    DxfContents contents;
    ASSERT_TRUE(ReadDxf(drawing, contents));
    std::vector<std::string> layers;
    for (const DxfLayer& layer : contents.layers) {
        if (layer.name != "0") layers.push_back(layer.name);
    }
    EXPECT_EQ(layers, (std::vector<std::string>{"Bound", "Crack_Left", "Crack_Right", "Crack_0", "Support",
                                                "SpanLine"}));
    auto count = [&](const std::string& layer) {
        int lines = 0;
        for (const auto& [name, line] : contents.lines) lines += name == layer ? 1 : 0;
        return lines;
    };
    EXPECT_EQ(count("Crack_Left"), 6);  // three cracks and three diagram lines
    EXPECT_EQ(count("Support"), 2);

    app.WriteConfig("VnResultHub.ini", "[文件标记]\n抗剪图形=0\n");
    const std::filesystem::path diagram = folder / "diagram.dxf";
    EXPECT_TRUE(block.DrawCrack("主梁", true, true, true, true, CString(diagram.string())));
    DxfContents only;
    ASSERT_TRUE(ReadDxf(diagram, only));
    int cracks = 0;
    for (const auto& [name, line] : only.lines) cracks += name == "Crack_Left" ? 1 : 0;
    EXPECT_EQ(cracks, 3);

    EXPECT_FALSE(block.DrawCrack("桥墩", true, true, true, true, CString((folder / "none.dxf").string())));
    StageShearStrength empty;
    empty.OnDraw(CString((folder / "empty.dxf").string()));
    EXPECT_FALSE(std::filesystem::exists(folder / "none.dxf"));
    EXPECT_FALSE(std::filesystem::exists(folder / "empty.dxf"));
}
