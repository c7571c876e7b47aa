// The stored form of a plane curve.
#include <gtest/gtest.h>

#include "modelkeeper/core/CurveArchive.h"
#include "platform/arcs/CQVCSArc2.h"
#include "platform/arcs/CQVCSLine2.h"
#include "platform/arcs/CQVCurve.h"
#include "support/bytes/ArchiveBytes.h"

namespace {

TEST(CurveArchive, LinesAndArcsRoundTripWithTheirNames) {
    CQVCurve curve;
    curve.SetName("中线");
    curve.AddCurveSegment(new CQVCSLine2("line", CDblPoint(0, 0), CDblPoint(100, 0)), CString(), 1);
    curve.AddCurveSegment(new CQVCSArc2("arc", CDblPoint(100, 50), 50, -1.5707963267948966, 1.5), CString(), 1);
    const Bytes bytes = StoreBytes([&](CArchive& ar) { SerializeCurve(ar, curve); });
    const Bytes head = ByteBuilder().Int32(1).Text("中线").Int32(2).Int32(0).Text("line").Double(0).bytes();
    EXPECT_EQ(bytes.substr(0, head.size()), head);
    CQVCurve back;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { SerializeCurve(ar, back); }), 0u);
    EXPECT_EQ(back.GetName(), CString("中线"));
    ASSERT_EQ(back.GetSegmentCount(), 2);
    EXPECT_EQ(back.GetSegment(1)->GetName(), CString("arc"));
    EXPECT_NEAR(back.Length(), curve.Length(), 1e-12);
    EXPECT_EQ(back.EndPoint(), curve.EndPoint());
}

TEST(CurveArchive, AnUnknownSegmentKindOrAHugeCountIsACorruptedFile) {
    CQVCurve curve;
    curve.AddCurveSegment(new CQVCSLine2("line", CDblPoint(0, 0), CDblPoint(1, 0)), CString(), 1);
    const Bytes unknownKind = ByteBuilder().Int32(1).Text("").Int32(1).Int32(5).Text("x").bytes();
    EXPECT_TRUE(RaisesArchiveError(unknownKind, [&](CArchive& ar) { SerializeCurve(ar, curve); }));
    const Bytes hugeCount = ByteBuilder().Int32(1).Text("").Int32(1000001).bytes();
    EXPECT_TRUE(RaisesArchiveError(hugeCount, [&](CArchive& ar) { SerializeCurve(ar, curve); }));
    // The curve held before is kept.
    EXPECT_EQ(curve.GetSegmentCount(), 1);
}

}  // namespace
