#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "platform/afx/CodePage.h"
#include "platform/drawkit/CGraph.h"
#include "platform/drawkit/DxfLayerName.h"
#include "platform/hostlink/HostLink.h"
#include "support/CapturingSink.h"
#include "support/bytes/DxfContents.h"
#include "support/bytes/FileBytes.h"
#include "support/TempFolder.h"

namespace {

// A GBK name: the drawing's text bytes are GBK.
const CString kLayer = "截面轮廓";

CString PathOf(const std::filesystem::path& path) { return CString(codepage::Utf8ToGbk(path.string())); }

void DrawOneOfEach(CGraph& graph) {
    graph.AddLayer(kLayer, 1, "Continuous", 0);
    graph.AddLayer("文字", 3, "Continuous", 0);
    CDrawObjFactory& draw = *graph.GetObjFactory();
    draw.AddLine(CDblPoint(0, 0), CDblPoint(3, 4), kLayer);
    draw.AddText("主梁 A", CDblPoint(1, 2), 2.5, 30.0, "文字", "");
    draw.AddDonut(CDblPoint(5, 5), 0.0, 0.4, kLayer);
    draw.AddDonut(CDblPoint(0, 0), 0.2, 0.5, kLayer);
    draw.AddLWPLine(CDblPointArray{{0, 0}, {1, 0}, {1, 1}}, 1, 0.0, kLayer);
}

DxfContents Exported(const CGraph& graph, const TempFolder& folder) {
    const std::filesystem::path file = folder / "drawing.dxf";
    EXPECT_TRUE(graph.ExportToDXF(PathOf(file)));
    DxfContents contents;
    EXPECT_TRUE(ReadDxf(file, contents));
    return contents;
}

TEST(DrawKit, LayersCarryNameColourAndLineType) {
    TempFolder folder;
    CGraph graph;
    DrawOneOfEach(graph);
    graph.AddLayer("文字", 5, "Continuous", 0);  // declared again: the colour changes
    const DxfContents contents = Exported(graph, folder);
    EXPECT_EQ(contents.codePage, "ANSI_936");
    ASSERT_NE(contents.Layer("0"), nullptr);
    const DxfLayer* outline = contents.Layer(kLayer.GetString());
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->colour, 1);
    EXPECT_EQ(outline->lineType, "Continuous");
    ASSERT_NE(contents.Layer("文字"), nullptr);
    EXPECT_EQ(contents.Layer("文字")->colour, 5);
    EXPECT_EQ(contents.layers.size(), 3u);
}

TEST(DrawKit, LinesAndTextsKeepTheirPlaceSizeAndLayer) {
    TempFolder folder;
    CGraph graph;
    DrawOneOfEach(graph);
    const DxfContents contents = Exported(graph, folder);
    ASSERT_EQ(contents.lines.size(), 1u);
    EXPECT_EQ(contents.lines[0].first, kLayer.GetString());
    EXPECT_DOUBLE_EQ(contents.lines[0].second.x2, 3);
    EXPECT_DOUBLE_EQ(contents.lines[0].second.y2, 4);

    ASSERT_EQ(contents.texts.size(), 1u);
    const auto& [layer, text] = contents.texts[0];
    EXPECT_EQ(layer, "文字");
    EXPECT_EQ(text.text, "主梁 A");  // GBK bytes, as drawn
    EXPECT_DOUBLE_EQ(text.ipx, 1);
    EXPECT_DOUBLE_EQ(text.ipy, 2);
    EXPECT_DOUBLE_EQ(text.height, 2.5);
    EXPECT_NEAR(text.angle, std::numbers::pi / 6, 1e-9);  // dxflib gives radians
    EXPECT_EQ(text.style, "Standard");
}

TEST(DrawKit, DonutsAreClosedWidthPolylinesOfTwoHalfCircles) {
    TempFolder folder;
    CGraph graph;
    DrawOneOfEach(graph);
    const DxfContents contents = Exported(graph, folder);
    ASSERT_EQ(contents.polylines.size(), 3u);
    struct Case {
        double centreX, diameterOfPath, width;
    };
    // A disc of radius 0.4 is a path of radius 0.2 drawn 0.4 wide; a ring
    // from 0.2 to 0.5 a path of radius 0.35 drawn 0.3 wide.
    const Case cases[] = {{5, 0.4, 0.4}, {0, 0.7, 0.3}};
    for (std::size_t i = 0; i < 2; ++i) {
        const DxfPolyline& donut = contents.polylines[i];
        EXPECT_EQ(donut.layer, kLayer.GetString());
        EXPECT_EQ(donut.flags, 1);
        EXPECT_NEAR(donut.width, cases[i].width, 1e-12);
        ASSERT_EQ(donut.vertices.size(), 2u);
        EXPECT_DOUBLE_EQ(donut.vertices[0].bulge, 1);
        EXPECT_DOUBLE_EQ(donut.vertices[1].bulge, 1);
        EXPECT_NEAR(donut.vertices[1].x - donut.vertices[0].x, cases[i].diameterOfPath, 1e-12);
        EXPECT_NEAR((donut.vertices[1].x + donut.vertices[0].x) / 2, cases[i].centreX, 1e-12);
    }
    const DxfPolyline& outline = contents.polylines[2];
    EXPECT_EQ(outline.flags, 1);
    EXPECT_EQ(outline.width, 0);
    ASSERT_EQ(outline.vertices.size(), 3u);
    EXPECT_DOUBLE_EQ(outline.vertices[2].y, 1);
}

TEST(DrawKit, CirclesKeepTheirCentreRadiusAndLayer) {
    TempFolder folder;
    CGraph graph;
    graph.GetObjFactory()->AddCircle(CDblPoint(3, -4), 10, "钢筋");
    graph.GetObjFactory()->AddCircle(CDblPoint(0, 0), 0.5, kLayer);
    const DxfContents contents = Exported(graph, folder);
    ASSERT_EQ(contents.circles.size(), 2u);
    EXPECT_EQ(contents.circles[0].first, "钢筋");
    EXPECT_DOUBLE_EQ(contents.circles[0].second.cx, 3);
    EXPECT_DOUBLE_EQ(contents.circles[0].second.cy, -4);
    EXPECT_DOUBLE_EQ(contents.circles[0].second.radius, 10);
    EXPECT_EQ(contents.circles[1].first, kLayer.GetString());
    EXPECT_DOUBLE_EQ(contents.circles[1].second.radius, 0.5);
    ASSERT_NE(contents.Layer("钢筋"), nullptr);  // made on first use
}

TEST(DrawKit, LayerNamesLoseReservedCharactersButKeepTwoByteCharacters) {
    const struct {
        const char* given;
        const char* cleaned;
    } cases[] = {
        {" a/b ", "ab"},
        {"\\/:*?\"<>|=`", ""},
        {"", ""},
        {"  ", ""},
        {"腹板=1", "腹板1"},
        {"淺", "淺"},  // GBK 9C 5C: the second byte is no backslash
        {"深淺\\", "深淺"},
        {"腹板;1,2", "腹板12"},
        {"顶板\n2\t\r\x7F", "顶板2"},
    };
    for (const auto& c : cases) EXPECT_EQ(drawkit::CleanLayerName(c.given), CString(c.cleaned)) << c.given;
    EXPECT_EQ(CString("淺").GetLength(), 2);
    EXPECT_EQ(static_cast<unsigned char>(CString("淺").GetAt(1)), 0x5C);
}

// Names given by users reach the file only as the format allows them: a line
// break would end the name's line and leave the rest as a group code.
TEST(DrawKit, LineBreaksAndSemicolonsNeverReachTheFile) {
    TempFolder folder;
    CGraph graph;
    graph.GetObjFactory()->AddLine(CDblPoint(0, 0), CDblPoint(1, 0), "腹板;1");
    graph.GetObjFactory()->AddCircle(CDblPoint(0, 0), 1, "顶板\n2");
    graph.GetObjFactory()->AddText("第一行\n第二行", CDblPoint(0, 0), 5, 0, "\n", "");
    const std::filesystem::path file = folder / "names.dxf";
    ASSERT_TRUE(graph.ExportToDXF(PathOf(file)));
    DxfContents contents;
    ASSERT_TRUE(ReadDxf(file, contents));
    ASSERT_EQ(contents.lines.size(), 1u);
    EXPECT_EQ(contents.lines[0].first, "腹板1");
    ASSERT_EQ(contents.circles.size(), 1u);
    EXPECT_EQ(contents.circles[0].first, "顶板2");
    ASSERT_EQ(contents.texts.size(), 1u);
    EXPECT_EQ(contents.texts[0].first, "0");
    EXPECT_EQ(contents.texts[0].second.text, "第一行 第二行");
    EXPECT_NE(contents.Layer("腹板1"), nullptr);
    EXPECT_NE(contents.Layer("顶板2"), nullptr);
    EXPECT_EQ(ReadBytes(file).find(";"), std::string::npos);
    if (std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") != 0) GTEST_SKIP() << "ezdxf is not installed";
    const std::string script =
        "import sys, ezdxf\n"
        "doc = ezdxf.readfile(sys.argv[1])\n"
        "auditor = doc.audit()\n"
        "names = sorted(layer.dxf.name for layer in doc.layers)\n"
        "sys.exit(0 if not auditor.has_errors and '\\u8179\\u677f1' in names and '\\u9876\\u677f2' in names else 1)\n";
    WriteBytes(folder / "names.py", script);
    const std::string command = "/usr/bin/python3 '" + (folder / "names.py").string() + "' '" + file.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST(DrawKit, AnEmptyDrawingIsAValidFile) {
    TempFolder folder;
    const DxfContents contents = Exported(CGraph(), folder);
    EXPECT_EQ(contents.codePage, "ANSI_936");
    EXPECT_EQ(contents.layers.size(), 1u);
    EXPECT_TRUE(contents.lines.empty() && contents.texts.empty() && contents.polylines.empty());
}

TEST(DrawKit, AnUndeclaredLayerIsDeclaredByTheExport) {
    TempFolder folder;
    CGraph graph;
    graph.GetObjFactory()->AddLine(CDblPoint(0, 0), CDblPoint(1, 0), "辅助线");
    const DxfContents contents = Exported(graph, folder);
    ASSERT_NE(contents.Layer("辅助线"), nullptr);
    EXPECT_EQ(contents.Layer("辅助线")->lineType, "Continuous");
}

TEST(DrawKit, AFailedExportSaysWhyAndLeavesTheOldFile) {
    TempFolder folder;
    CGraph graph;
    DrawOneOfEach(graph);
    CapturingSink sink;
    EXPECT_FALSE(graph.ExportToDXF(""));
    EXPECT_FALSE(graph.ExportToDXF(PathOf(folder / "missing" / "a.dxf")));
    EXPECT_EQ(sink.Texts(hostlink::kMessageError).size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));

    // A file is replaced whole.
    const std::filesystem::path file = folder / "a.dxf";
    WriteBytes(file, "old");
    EXPECT_TRUE(graph.ExportToDXF(PathOf(file)));
    DxfContents contents;
    ASSERT_TRUE(ReadDxf(file, contents));
    EXPECT_EQ(contents.polylines.size(), 3u);
    std::size_t entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) entries += entry.is_regular_file();
    EXPECT_EQ(entries, 1u);
}

// ezdxf (the Debian package), where it is installed, audits the file as a CAD program would.
TEST(DrawKit, AnotherReaderFindsTheFileSound) {
    if (std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") != 0) GTEST_SKIP() << "ezdxf is not installed";
    TempFolder folder;
    CGraph graph;
    DrawOneOfEach(graph);
    const std::filesystem::path file = folder / "audit.dxf";
    ASSERT_TRUE(graph.ExportToDXF(PathOf(file)));
    const std::string script =
        "import sys, ezdxf\n"
        "doc = ezdxf.readfile(sys.argv[1])\n"
        "auditor = doc.audit()\n"
        "msp = doc.modelspace()\n"
        "texts = [e.dxf.text for e in msp.query('TEXT')]\n"
        "discs = [e for e in msp.query('LWPOLYLINE') if e.closed and e.dxf.const_width > 0]\n"
        "ok = not auditor.has_errors and texts == ['\\u4e3b\\u6881 A'] and len(discs) == 2\n"
        "sys.exit(0 if ok else 1)\n";
    WriteBytes(folder / "audit.py", script);
    const std::string command = "/usr/bin/python3 '" + (folder / "audit.py").string() + "' '" + file.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

}  // namespace
