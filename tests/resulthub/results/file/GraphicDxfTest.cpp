#include <gtest/gtest.h>

#include "platform/afx/CodePage.h"
#include "platform/hostlink/HostLink.h"
#include "resulthub/results/file/CVnGraphicDxf.h"
#include "resulthub/results/effects/Infp_SectValue.h"
#include "support/CapturingSink.h"
#include "support/bytes/DxfContents.h"
#include "support/TempFolder.h"

namespace {

std::string PathOf(const std::filesystem::path& path) { return codepage::Utf8ToGbk(path.string()); }

void DrawSection(CVnGraphicDxf& dxf) {
    dxf.AddLayer("轮廓", 2);
    dxf.AddLine(CVnLine2D({0, 0}, {2, 0}), "轮廓");
    dxf.AddText({0.5, -1}, "截面1", "轮廓", 0.3);
    dxf.AddCircle({1, 1}, 0.05, "钢筋");
    dxf.AddPLine({{0, 0}, {2, 0}, {2, 1}, {0, 1}}, "轮廓", 1);
}

TEST(CVnGraphicDxf, TheFileIsWrittenByCloseAlone) {
    TempFolder folder;
    const std::filesystem::path file = folder / "section.dxf";
    {
        CVnGraphicDxf dxf;
        dxf.CreateFileA(PathOf(file));
        DrawSection(dxf);
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    EXPECT_FALSE(std::filesystem::exists(file));  // destroyed without closing

    CVnGraphicDxf dxf;
    dxf.CreateFileA(PathOf(file));
    DrawSection(dxf);
    ASSERT_TRUE(dxf.CloseFile());
    DxfContents contents;
    ASSERT_TRUE(ReadDxf(file, contents));
    ASSERT_NE(contents.Layer("轮廓"), nullptr);
    EXPECT_EQ(contents.Layer("轮廓")->colour, 2);
    EXPECT_EQ(contents.Layer("轮廓")->lineType, "Continuous");
    ASSERT_EQ(contents.lines.size(), 1u);
    ASSERT_EQ(contents.texts.size(), 1u);
    EXPECT_EQ(contents.texts[0].second.text, "截面1");
    EXPECT_DOUBLE_EQ(contents.texts[0].second.height, 0.3);
    EXPECT_EQ(contents.texts[0].second.angle, 0);
    ASSERT_EQ(contents.polylines.size(), 2u);
    // The circle's size is the disc's radius: its outer edge lies 0.05 from
    // the centre.
    const DxfPolyline& disc = contents.polylines[0];
    EXPECT_EQ(disc.layer, "钢筋");
    EXPECT_EQ(disc.flags, 1);
    ASSERT_EQ(disc.vertices.size(), 2u);
    EXPECT_NEAR(disc.vertices[1].x - 1 + disc.width / 2, 0.05, 1e-12);
    EXPECT_NEAR(disc.width, 0.05, 1e-12);
    EXPECT_EQ(contents.polylines[1].flags, 1);
    EXPECT_EQ(contents.polylines[1].vertices.size(), 4u);
}

TEST(CVnGraphicDxf, ClosingWithoutAPathFailsWithAMessage) {
    CapturingSink sink;
    CVnGraphicDxf dxf;
    DrawSection(dxf);
    EXPECT_FALSE(dxf.CloseFile());
    EXPECT_EQ(sink.Texts(hostlink::kMessageError).size(), 1u);
}

TEST(CVnGraphicDxf, AnEmptyDrawingAndTheInfluenceDrawingAreValidFiles) {
    TempFolder folder;
    CVnGraphicDxf dxf;
    dxf.CreateFileA(PathOf(folder / "empty.dxf"));
    ASSERT_TRUE(dxf.CloseFile());
    DxfContents empty;
    ASSERT_TRUE(ReadDxf(folder / "empty.dxf", empty));
    EXPECT_EQ(empty.codePage, "ANSI_936");

    VnData::Infp_SectValue section;
    section.m_vecValue[1] = {{0, 0, -2.5, 1, 1}};
    section.DrawDxf(1, CString(PathOf(folder / "influence.dxf")));
    DxfContents drawn;
    ASSERT_TRUE(ReadDxf(folder / "influence.dxf", drawn));
    EXPECT_TRUE(drawn.polylines.empty() && drawn.lines.empty());
    section.DrawDxf(6, CString(PathOf(folder / "none.dxf")));
    EXPECT_FALSE(std::filesystem::exists(folder / "none.dxf"));
}

}  // namespace
