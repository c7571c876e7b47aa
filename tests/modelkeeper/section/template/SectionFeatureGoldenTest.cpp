// The stored forms of a section template's feature lines and feature points
// (seats, cable anchors, reference points, stress points, construction
// joints), against the files written by the code before their fields were
// tables: the archive and the JSON document of each.
#include <gtest/gtest.h>

#include "modelkeeper/section/effective/CVND_SectionValidWidth.h"
#include "modelkeeper/section/template/CVND_SectionFeaturePoints.h"
#include "support/bytes/GoldenFiles.h"

namespace {

using golden_files::ExpectArchiveGolden;
using golden_files::ExpectJsonGolden;

SectionCoorValue Number(double value) { return SectionCoorValue(value); }
SectionCoorValue Formula(const char* text) { return SectionCoorValue(text); }

CVND_SectionValidWidth GoldenLine() {
    CVND_SectionValidWidth line;
    line.m_strName = "分梁线";
    line.m_nLineType = 2;
    line.m_TopPos = Formula("B/2");
    line.m_nBotType = 3;
    line.m_BotPos = Number(101.5);
    line.m_nBotRightType = 4;
    line.m_BotPosRight = Number(102.5);
    line.m_nWebAlign = 5;
    line.m_TopFBWidth = Formula("W1");
    line.m_bBotFBWidthSame = 6;
    line.m_BotFBWidth = Number(103.5);
    line.m_WebLeftTop = Formula("按规范计算");
    line.m_WebRightTop = Number(104.5);
    line.m_WebLeftBot = Formula("T1");
    line.m_WebRightBot = Number(105.5);
    line.m_strApplySubSect = "A, B";
    line.m_lTct = Number(106.5);
    line.m_hTct = Formula("H/4");
    line.m_hTdb = Number(107.5);
    line.m_nTBeamFlag = 7;
    line.set_id(108);
    line.m_nWebAlignOrg = 9;
    return line;
}

CVND_SectionSeat GoldenSeat() {
    CVND_SectionSeat seat;
    seat.m_Name = "支座1";
    seat.m_X = Formula("B/3");
    seat.m_Y = Number(201.5);
    seat.set_id(202);
    return seat;
}

CVND_SectionCableAnchorPoint GoldenAnchor() {
    CVND_SectionCableAnchorPoint anchor;
    anchor.m_Identi = "锚1";
    anchor.m_X = Number(301.5);
    anchor.m_Y = Formula("H-0.2");
    anchor.m_YMethod = "竖直";
    anchor.set_id(302);
    return anchor;
}

CVND_SectionSteelReferPoint GoldenReferPoint() {
    CVND_SectionSteelReferPoint refer;
    refer.m_Name = "参考点";
    refer.m_Type = 1;
    refer.m_X = Number(401.5);
    refer.m_Y = Formula("H/2");
    refer.m_strAngle = "15";
    refer.set_id(402);
    return refer;
}

CVND_SectionStressPoint GoldenStressPoint() {
    CVND_SectionStressPoint point;
    point.m_strName = "上缘";
    point.m_ApplySect = "主截面";
    point.m_X = Formula("B/2");
    point.m_Y = Number(501.5);
    point.m_nPointFlag = 0;
    point.m_strWebWidth = "300";
    point.m_nShearWebMode = 1;
    point.set_id(502);
    return point;
}

CVND_SectionConsPoint GoldenJoint() {
    CVND_SectionConsPoint joint;
    joint.m_strName = "J1";
    joint.m_Pos = Formula("B/4");
    joint.m_nPart = 1;
    joint.m_nSide = 1;
    joint.m_Material = VND_MatInfo("C50", VND_MAT_CONCRETE);
    joint.m_Material.set_id(601);
    joint.m_strExtra = "后浇";
    joint.set_id(602);
    return joint;
}

TEST(SectionFeatureGolden, ArchivesAsWrittenBefore) {
    CVND_SectionValidWidth line = GoldenLine();
    ExpectArchiveGolden("sectionfeatures/line.archive", line);
    CVND_SectionSeat seat = GoldenSeat();
    ExpectArchiveGolden("sectionfeatures/seat.archive", seat);
    CVND_SectionCableAnchorPoint anchor = GoldenAnchor();
    ExpectArchiveGolden("sectionfeatures/anchor.archive", anchor);
    CVND_SectionSteelReferPoint refer = GoldenReferPoint();
    ExpectArchiveGolden("sectionfeatures/refer.archive", refer);
    CVND_SectionStressPoint point = GoldenStressPoint();
    ExpectArchiveGolden("sectionfeatures/stresspoint.archive", point);
    CVND_SectionConsPoint joint = GoldenJoint();
    ExpectArchiveGolden("sectionfeatures/joint.archive", joint);
}

TEST(SectionFeatureGolden, DocumentsAsWrittenBefore) {
    ExpectJsonGolden("sectionfeatures/line.json", GoldenLine());
    ExpectJsonGolden("sectionfeatures/seat.json", GoldenSeat());
    ExpectJsonGolden("sectionfeatures/anchor.json", GoldenAnchor());
    ExpectJsonGolden("sectionfeatures/refer.json", GoldenReferPoint());
    ExpectJsonGolden("sectionfeatures/stresspoint.json", GoldenStressPoint());
    ExpectJsonGolden("sectionfeatures/joint.json", GoldenJoint());
}

// The archive holds every field, so that each record reads back the same
// data; each comparison tells apart a record that differs in one field.
template <class Record>
void ExpectArchiveReadsBack(const std::string& name, const Record& expected) {
    Record back;
    EXPECT_EQ(LoadBytes(golden_files::Golden(name), [&](CArchive& ar) { back.Serialize(ar); }), 0u) << name;
    EXPECT_TRUE(back.IsDataSame(expected)) << name;
}

TEST(SectionFeatureGolden, ArchivesReadBackIntoTheirFields) {
    if (golden_files::Writing()) GTEST_SKIP();
    ExpectArchiveReadsBack("sectionfeatures/line.archive", GoldenLine());
    ExpectArchiveReadsBack("sectionfeatures/seat.archive", GoldenSeat());
    ExpectArchiveReadsBack("sectionfeatures/anchor.archive", GoldenAnchor());
    ExpectArchiveReadsBack("sectionfeatures/refer.archive", GoldenReferPoint());
    ExpectArchiveReadsBack("sectionfeatures/stresspoint.archive", GoldenStressPoint());
    ExpectArchiveReadsBack("sectionfeatures/joint.archive", GoldenJoint());

    CVND_SectionValidWidth line;
    ASSERT_EQ(LoadBytes(golden_files::Golden("sectionfeatures/line.archive"), [&](CArchive& ar) { line.Serialize(ar); }),
              0u);
    EXPECT_EQ(line.m_nWebAlignOrg, 9);  // archived, though not compared
}

// What each comparison looks at: every field, the line's original web
// alignment aside.
TEST(SectionFeatureGolden, ComparisonsTellEveryFieldApart) {
    const auto differs = [](auto record, auto change) {
        auto other = record;
        change(other);
        return !record.IsDataSame(other);
    };
    const CVND_SectionValidWidth line = GoldenLine();
    EXPECT_TRUE(differs(line, [](auto& r) { r.m_strName = "x"; }));
    EXPECT_TRUE(differs(line, [](auto& r) { r.m_BotPosRight = Number(1); }));
    EXPECT_TRUE(differs(line, [](auto& r) { r.m_nTBeamFlag = 0; }));
    EXPECT_TRUE(differs(line, [](auto& r) { r.set_id(1); }));
    EXPECT_FALSE(differs(line, [](auto& r) { r.m_nWebAlignOrg = 0; }));
    EXPECT_TRUE(differs(GoldenSeat(), [](auto& r) { r.set_id(1); }));
    EXPECT_TRUE(differs(GoldenAnchor(), [](auto& r) { r.m_YMethod = "x"; }));
    EXPECT_TRUE(differs(GoldenReferPoint(), [](auto& r) { r.m_strAngle = "x"; }));
    EXPECT_TRUE(differs(GoldenStressPoint(), [](auto& r) { r.m_nShearWebMode = 0; }));
    // A joint's material by its name, type and id, where the material's own
    // equality takes an absent type for any.
    EXPECT_TRUE(differs(GoldenJoint(), [](auto& r) { r.m_Material.m_MatType = VND_MAT_NONE; }));
    EXPECT_TRUE(differs(GoldenJoint(), [](auto& r) { r.m_Material.set_id(1); }));
}

}  // namespace
