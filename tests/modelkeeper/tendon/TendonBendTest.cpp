// Tendon bends as records: what an edit marks, couplers and their mirror
// images, the control-point order check, the end-for-end mirror and the
// stored forms.
#include <gtest/gtest.h>

#include "modelkeeper/tendon/CVnTendonWan.h"
#include "platform/arcs/CQVCurveServices.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"
#include "support/CapturingSink.h"

namespace {

CVnTendonSegment BendTestSegment(const char* kind, const char* line1, double offset1, const char* line2, double offset2) {
    CVnTendonSegment segment;
    segment.m_strKind = kind;
    segment.m_strRefLine1 = line1;
    segment.m_dOffset1 = offset1;
    segment.m_strRefLine2 = line2;
    segment.m_dOffset2 = offset2;
    return segment;
}

LJQInfo BendTestCoupler(const char* name, const char* line, double offset, int direction) {
    LJQInfo coupler;
    coupler.m_strName = name;
    coupler.m_strRefLine = line;
    coupler.m_dOffset = offset;
    coupler.m_nDirection = direction;
    return coupler;
}

CVnTendonWan BendTestBend() {
    CVnTendonWan bend;
    bend.SetName("SW1");
    bend.SetSegments({BendTestSegment("LL", "左端线", 0, "底缘线", 600), BendTestSegment("LL", "左端线", 15000, "底缘线", 150)});
    bend.SetLJQInfo({BendTestCoupler("LJQ1", "左端线", 8000, 0)});
    bend.SetModifyFlag(0);
    return bend;
}

TEST(TendonBendEdits, TheReplacementFlagTellsShapeFromOtherData) {
    const CVnTendonWan base = BendTestBend();
    CVnTendonWan radius = base;
    std::vector<CVnTendonSegment> segments = base.GetSegments();
    segments[1].m_dRadius = 5000;
    radius.SetSegments(segments);
    CVnTendonWan named = base;
    named.SetName("SW2");
    CVnTendonWan both = radius;
    both.SetName("SW2");
    CVnTendonWan nearlySame = base;
    segments = base.GetSegments();
    segments[0].m_dOffset2 += 1e-7;
    nearlySame.SetSegments(segments);
    CVnTendonWan coupled = base;
    coupled.SetLJQInfo({BendTestCoupler("LJQ1", "左端线", 8000, 1)});
    // The pieces of a cut tendon name the couplers they end at.
    CVnTendonWan couplerRenamed = base;
    couplerRenamed.SetLJQInfo({BendTestCoupler("LJQ2", "左端线", 8000, 0)});
    const struct {
        const CVnTendonWan& other;
        unsigned flag;
    } rows[] = {{radius, 1}, {named, 2}, {both, 3}, {base, 0}, {nearlySame, 0}, {coupled, 2}, {couplerRenamed, 2}};
    for (const auto& row : rows) EXPECT_EQ(CVnTendonWan::GetMofifyFlag(base, row.other), row.flag);
    // Setters mark the flag; the computed data do not.
    CVnTendonWan edited = base;
    edited.SetDxPoints({{0, 0}});
    EXPECT_EQ(edited.GetModifyFlag(), 0u);
    edited.SetSegments({});
    EXPECT_EQ(edited.GetModifyFlag(), 1u);
    EXPECT_FALSE(edited.IsValid());
    edited.SetName("x");
    EXPECT_EQ(edited.GetModifyFlag(), 3u);
}

TEST(TendonBendCouplers, AMarkedNameOnASymmetricBendFindsTheOtherHalf) {
    CVnTendonWan bend = BendTestBend();
    LJQInfo found;
    int mirrored = -1;
    EXPECT_EQ(bend.FindLJQInfo("LJQ1$MI#", found, mirrored), 0);
    EXPECT_EQ(mirrored, 0);
    ASSERT_EQ(bend.FindLJQInfo("LJQ1", found, mirrored), 1);
    EXPECT_EQ(found.m_nDirection, 0);

    bend.SetSysLine(CQVCSLine2("跨中", {15000, 0}, {15000, 1200}));
    ASSERT_EQ(bend.FindLJQInfo("LJQ1$MI#", found, mirrored), 1);
    EXPECT_EQ(mirrored, 1);
    EXPECT_EQ(found.m_strName, CString("LJQ1"));
    EXPECT_EQ(found.m_nDirection, 1);
    EXPECT_EQ(bend.FindLJQInfo("LJQ9$MI#", found, mirrored), 0);
}

TEST(TendonBendCheck, ABackwardPointIsListedByItsNumber) {
    CapturingSink sink;
    CVnTendonWan bend = BendTestBend();
    bend.SetDxPoints({{0, 0}, {10, 0}, {9, 0}, {20, 0}});
    bend.DataCheck();
    EXPECT_EQ(sink.Texts(0), std::vector<CString>{"名称为  SW1的钢束 数据有误钢束:第3,段出现回头或打折，请检查数据！"});
    sink.Clear();
    bend.SetDxPoints({{0, 0}, {10, 0}, {10 - 5e-5, 0}, {20, 0}});
    bend.DataCheck();
    EXPECT_TRUE(sink.Messages().empty());
}

TEST(TendonBendMirror, ReversingMovesTheTieToTheThirdLineOneCornerBack) {
    CVnTendonWan bend = BendTestBend();
    CVnTendonSegment tied = BendTestSegment("R", "左端线", 10000, "底缘线", 150);
    tied.m_strRefLine3 = "底缘线";
    tied.m_dOffset3 = 200;
    tied.m_dAngle = 0.1;
    bend.SetSegments({BendTestSegment("LL", "左端线", 0, "底缘线", 600), tied, BendTestSegment("LL", "右端线", -10, "底缘线", 600)});
    bend.SetTensionEnd(0);
    bend.DisposeMirrorSW();
    const std::vector<CVnTendonSegment>& segments = bend.GetSegments();
    ASSERT_EQ(segments.size(), 3u);
    EXPECT_EQ(segments[0].m_strKind, CString("LL"));
    EXPECT_EQ(segments[0].m_dOffset1, 10);
    EXPECT_EQ(segments[1].m_strKind, CString("LL"));
    EXPECT_EQ(segments[1].m_dOffset1, -10000);
    EXPECT_EQ(segments[1].m_dAngle, -0.1);
    EXPECT_EQ(segments[1].m_dOffset2, 200);
    EXPECT_EQ(segments[2].m_strKind, CString("R"));
    EXPECT_EQ(segments[2].m_strRefLine3, CString("底缘线"));
    EXPECT_EQ(segments[2].m_dOffset3, 200);
    EXPECT_EQ(bend.GetTensionEnd(), 1);
    EXPECT_EQ(bend.GetLJQInfo()[0].m_dOffset, -8000);
    EXPECT_EQ(bend.GetLJQInfo()[0].m_nDirection, 1);

    // A plan bend reversed end for end exchanges its end lines.
    CVnTendonWan plan;
    plan.SetSegments({BendTestSegment("LL", "TL", 0, "基线", 100), BendTestSegment("LL", "TR", 0, "基线", 100)});
    plan.DisposeMirrorPWEx();
    EXPECT_EQ(plan.GetSegments()[0].m_strRefLine1, CString("TL"));
    EXPECT_EQ(plan.GetSegments()[1].m_strRefLine1, CString("TR"));
    EXPECT_EQ(plan.GetTensionEnd(), 2);
}

TEST(TendonBendArchive, BendsRoundTripAndOldFormsRead) {
    CVnTendonWan bend = BendTestBend();
    bend.SetMaterial(NameIDStruc("15-7", 4));
    bend.SetDxPoints({{0, 600}, {15000, 150}});
    bend.SetSysLine(CQVCSLine2("跨中", {15000, 0}, {15000, 1200}));
    CVnTendonWan back = ArchiveRoundTrip<CVnTendonWan>(bend, [](CVnTendonWan& b, CArchive& ar) { b.Serialize(ar); });
    EXPECT_EQ(CVnTendonWan::GetMofifyFlag(bend, back), 0u);
    EXPECT_EQ(back.GetDxPoints(), bend.GetDxPoints());
    EXPECT_EQ(back.GetLJQInfo()[0].m_strName, CString("LJQ1"));
    stored_forms::ExpectStoredFormsKept(bend);
    CQVCurve curve;
    curve.AddCurveSegment(new CQVCSLine2("0", {0, 600}, {15000, 150}), "0", 1);
    bend.SetCurve(curve);
    back = ArchiveRoundTrip<CVnTendonWan>(bend, [](CVnTendonWan& b, CArchive& ar) { b.SerializeCacheData(ar); });
    EXPECT_EQ(back.GetCurve().Length(), curve.Length());
    stored_forms::ExpectArchiveStable<CVnTendonWan>(bend, [](CVnTendonWan& b, CArchive& ar) { b.SerializeCacheData(ar); });

    const auto segmentBytes = StoreBytes([&](CArchive& ar) { CVnTendonSegment(bend.GetSegments()[0]).Serialize(ar); });
    const Bytes lineBytes = StoreBytes([](CArchive& ar) {
        CQVCSLine2 line;
        qv::Serialize(ar, line);
    });
    // Version 1: the material's name without its id.
    const Bytes version1 = ByteBuilder().Int32(1).Text("SW7").Int32(0).Int32(0).Text("").Text("15-7").Int32(1).Text("")
                               .Int32(1).bytes() +
                           segmentBytes + ByteBuilder().Int32(0).Int32(0).bytes() + lineBytes;
    CVnTendonWan old;
    EXPECT_EQ(LoadBytes(version1, [&](CArchive& ar) { old.Serialize(ar); }), 0u);
    EXPECT_EQ(old.GetName(), CString("SW7"));
    EXPECT_EQ(old.GetMaterial().m_strName, CString("15-7"));
    EXPECT_EQ(old.GetMaterial().m_nID, NameIDStruc::kNoID);
    EXPECT_EQ(old.GetTensionEnd(), 1);
    ASSERT_EQ(old.GetSegments().size(), 1u);
    EXPECT_EQ(old.GetSegments()[0], bend.GetSegments()[0]);

    // A version this build does not know is refused, for bends and couplers.
    EXPECT_TRUE(RaisesArchiveError(ByteBuilder().Int32(3).Text("SW7").bytes(), [](CArchive& ar) {
        CVnTendonWan unknown;
        unknown.Serialize(ar);
    }));
    EXPECT_TRUE(RaisesArchiveError(ByteBuilder().Int32(3).Text("PHT").bytes(), [](CArchive& ar) {
        LJQInfo unknown;
        unknown.Serialize(ar);
    }));
    // A coupler of version 1 carries a text and a number that are dropped.
    const Bytes coupler1 =
        ByteBuilder().Int32(1).Text("旧").Text("PHT").Double(-30).Int32(0).Double(9).Text("LJQ2").Double(1).Double(2).bytes();
    LJQInfo coupler;
    EXPECT_EQ(LoadBytes(coupler1, [&](CArchive& ar) { coupler.Serialize(ar); }), 0u);
    EXPECT_EQ(coupler.m_strRefLine, CString("PHT"));
    EXPECT_EQ(coupler.m_dOffset, -30);
    EXPECT_EQ(coupler.m_strName, CString("LJQ2"));
    EXPECT_EQ(coupler.m_Position, CDblPoint(1, 2));
}

}  // namespace
