// The shared editor fixture lays its planes out as later tests expect.
#include <gtest/gtest.h>

#include "platform/arcs/CQVCSLine2.h"
#include "rebardesk/core/RefLineTools.h"
#include "rebardesk/support/SteelEditorFixture.h"

namespace {

TEST(SteelEditorFixture, ElevationLinesAndTheSteppedBottom) {
    for (const bool stepped : {false, true}) {
        SteelEditorFixture editor(stepped);
        const unsigned plane = editor.PlaneOf(editor.AddElevationViewport());
        ASSERT_NE(plane, 0u);
        RefLineCurveMap vertical, horizontal;
        CollectRefLineCurves(*editor.document, plane, true, vertical);
        CollectRefLineCurves(*editor.document, plane, false, horizontal);
        EXPECT_EQ(vertical.size(), 2u);
        EXPECT_EQ(horizontal.size(), 2u);
        // A bar 60 above the bottom after the step lies along it only when
        // the bottom has stepped down to -200.
        const CLine2 bar(CDblPoint(5000, stepped ? -140 : 60), CDblPoint(9000, stepped ? -140 : 60));
        double offset = 0;
        EXPECT_EQ(GetSegmentOffsetFromLine(*editor.document, horizontal, bar, "底缘线", offset), 1) << stepped;
        EXPECT_DOUBLE_EQ(offset, 60) << stepped;
        EXPECT_EQ(editor.document->GetPointLocateType(), 0);
        EXPECT_NE(editor.PlaneOf(editor.AddSectionViewport()), 0u);
    }
}

}  // namespace
