#include <gtest/gtest.h>
#include <json/value.h>

#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"
#include "support/bytes/ByteBuilder.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/template/CVND_SectionFeaturePoints.h"
#include "modelkeeper/section/instance/CVND_SectionIsotherm.h"
#include "modelkeeper/section/template/CVND_SectionTorsion.h"
#include "modelkeeper/section/effective/CVND_SectionValidWidth.h"
#include "platform/arcs/CQVCurve.h"

namespace {

// The bytes of a number value in its archive form.
ByteBuilder& NumberValue(ByteBuilder& bytes, double value) { return bytes.Int32(1).Text("").F64(value).Int32(1); }
ByteBuilder& TextValue(ByteBuilder& bytes, const std::string& text) { return bytes.Int32(1).Text(text).F64(0).Int32(0); }

CVND_SectionValidWidth Line(int lineType, int botType) {
    CVND_SectionValidWidth line;
    line.m_nLineType = lineType;
    line.m_nBotType = botType;
    line.m_TopPos.SetValue(10.0);
    line.m_BotPos.SetValue(20.0);
    line.m_BotPosRight.SetValue(30.0);
    return line;
}

TEST(SectionValidWidth, BottomPositionsByLineTypeAndBottomMode) {
    struct Case {
        int lineType;
        int botType;
        double bottom;
        double bottomRight;
    };
    const Case cases[] = {
        {0, 0, 10, 10}, {0, 1, 10, 10}, {0, 2, 20, 20}, {1, 0, 20, 20}, {1, 1, 10, 10},
        {1, 2, 20, 20}, {2, 0, 20, 20}, {2, 1, 10, 10}, {2, 2, 20, 30},
    };
    for (const Case& row : cases) {
        const CVND_SectionValidWidth line = Line(row.lineType, row.botType);
        EXPECT_DOUBLE_EQ(line.GetBotPos(), row.bottom) << row.lineType << "/" << row.botType;
        EXPECT_DOUBLE_EQ(line.GetBotPosRight(), row.bottomRight) << row.lineType << "/" << row.botType;
        EXPECT_EQ(line.IsBotValidRight() != 0, row.lineType == 2 && row.botType == 2);
    }
    CVND_SectionValidWidth web = Line(1, 0);
    web.m_TopFBWidth.SetValue(400.0);
    web.m_BotFBWidth.SetValue(600.0);
    EXPECT_DOUBLE_EQ(web.GetBotFBWidth(), 600);
    web.m_bBotFBWidthSame = 1;
    EXPECT_DOUBLE_EQ(web.GetBotFBWidth(), 400);
}

TEST(SectionValidWidth, ArchiveBytesArePinnedAndOlderVersionsReadDefaults) {
    CVND_SectionValidWidth line;
    line.m_strName = "W1";
    line.m_nLineType = 1;
    line.m_TopPos.SetValue(CString("B/2"));
    line.m_nBotType = 2;
    line.m_nBotRightType = 1;
    line.m_BotPosRight.SetValue(5.0);
    line.m_nWebAlign = 3;
    line.m_nWebAlignOrg = 2;
    line.m_nTBeamFlag = 1;
    line.set_id(7);
    ByteBuilder common;
    common.Int32(3).Text("W1").Int32(1);
    TextValue(common, "B/2").Int32(2);
    TextValue(common, "").Int32(3);
    TextValue(common, "").Int32(0);
    for (int i = 0; i < 5; ++i) TextValue(common, "");
    common.Text("");
    for (int i = 0; i < 3; ++i) TextValue(common, "");
    common.Int32(1).U32(7);
    ByteBuilder expected = common;
    expected.Int32(1);
    NumberValue(expected, 5).Int32(2);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { line.Serialize(ar); }), Bytes(expected));

    CVND_SectionValidWidth back;
    EXPECT_EQ(LoadBytes(expected, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { back.Serialize(ar); }), Bytes(expected)) << "stored again";
    stored_forms::ExpectSameJsonForm(line, back);
    EXPECT_EQ(back.m_nWebAlignOrg, 2);

    // Version 1 has no right-bottom data, version 2 no original alignment.
    Bytes version1 = common;
    version1[0] = 1;
    CVND_SectionValidWidth old;
    EXPECT_EQ(LoadBytes(version1, [&](CArchive& ar) { old.Serialize(ar); }), 0u);
    EXPECT_EQ(old.m_nBotRightType, 0);
    EXPECT_TRUE(old.m_BotPosRight == SectionCoorValue());
    ByteBuilder version2 = common;
    version2.Int32(1);
    NumberValue(version2, 5);
    Bytes version2Bytes = version2;
    version2Bytes[0] = 2;
    CVND_SectionValidWidth second;
    EXPECT_EQ(LoadBytes(version2Bytes, [&](CArchive& ar) { second.Serialize(ar); }), 0u);
    EXPECT_DOUBLE_EQ(second.m_BotPosRight.GetValue(), 5);
    EXPECT_EQ(second.m_nWebAlignOrg, 0);
}

TEST(SectionFeaturePoints, JsonKeepsWhatTheUserEntered) {
    CVND_SectionValidWidth line = Line(2, 2);
    line.m_strName = "分梁";
    line.m_WebLeftTop.SetValue(CString("按规范计算"));
    line.m_strApplySubSect = "A, B";
    Json::Value lineJson;
    line.ToJsonValue(lineJson);
    CVND_SectionValidWidth lineBack;
    lineBack.FromJsonValue(lineJson);
    stored_forms::ExpectSameDocument(lineJson, stored_forms::JsonOf(lineBack));

    CVND_SectionConsPoint joint;
    joint.m_strName = "J1";
    joint.m_Pos.SetValue(CString("B/4"));
    joint.m_nPart = 1;
    joint.m_nSide = 1;
    joint.m_Material = VND_MatInfo("C50", VND_MAT_CONCRETE);
    joint.m_strExtra = "后浇";
    Json::Value jointJson;
    joint.ToJsonValue(jointJson);
    CVND_SectionConsPoint jointBack;
    jointBack.FromJsonValue(jointJson);
    stored_forms::ExpectSameDocument(jointJson, stored_forms::JsonOf(jointBack));

    CVND_SectionStressPoint point;
    point.m_strName = "上缘";
    point.m_ApplySect = "主截面";
    point.m_nPointFlag = 0;
    point.m_strWebWidth = "300";
    point.m_nShearWebMode = 1;
    Json::Value pointJson;
    point.ToJsonValue(pointJson);
    CVND_SectionStressPoint pointBack;
    pointBack.FromJsonValue(pointJson);
    stored_forms::ExpectSameDocument(pointJson, stored_forms::JsonOf(pointBack));

    // The older forms: empty for joints and lines, three keys for points.
    CVND_SectionConsPoint emptyJoint;
    emptyJoint.FromJsonValue(Json::Value(Json::objectValue));
    stored_forms::ExpectSameStoredForms(CVND_SectionConsPoint(), emptyJoint);
    Json::Value olderPoint;
    olderPoint["m_ApplySect"] = "主截面";
    CVND_SectionStressPoint olderBack;
    olderBack.FromJsonValue(olderPoint);
    EXPECT_EQ(olderBack.m_nPointFlag, 1);
    EXPECT_EQ(olderBack.m_ApplySect, CString("主截面"));
}

TEST(SectionFeaturePoints, OlderRecordsReadTheirDefaults) {
    const Bytes joint1 = [] {
        ByteBuilder bytes;
        bytes.Int32(1).Text("J1");
        NumberValue(bytes, 2).Int32(1).Int32(0);
        bytes.Int32(2).Text("C50").Int32(1).U32(3).U32(4);
        return Bytes(bytes);
    }();
    CVND_SectionConsPoint joint;
    EXPECT_EQ(LoadBytes(joint1, [&](CArchive& ar) { joint.Serialize(ar); }), 0u);
    EXPECT_TRUE(joint.m_strExtra.IsEmpty());
    EXPECT_DOUBLE_EQ(joint.GetPos(), 2);
    EXPECT_EQ(joint.id(), 4u);
    EXPECT_EQ(joint.m_Material.id(), 3u);

    CVND_SectionSteelReferPoint both;
    both.m_Type = 2;
    EXPECT_TRUE(both.IsHorizontal() && both.IsVertical());
    EXPECT_EQ(CVND_SectionTorsion().m_nType, 2);
}

CVND_SectionIsotherm Isotherm(std::vector<std::pair<CString, CString>> texts) {
    CVND_SectionIsotherm isotherm;
    isotherm.m_strName = "T1";
    isotherm.m_strHeatName = "升温";
    isotherm.m_dHeatTemp = 20;
    isotherm.m_vecPointText = std::move(texts);
    return isotherm;
}

TEST(SectionIsotherm, EvaluatesPlacesAndCompares) {
    CVND_Section section;
    section.m_VarList = {CVND_SectVariable("B", 1000)};
    section.InitVarList();
    CVND_SectionIsotherm isotherm = Isotherm({{"0", "-100"}, {"B/2", "-100"}, {"B", "0"}});
    isotherm.DoEval(&section);
    isotherm.DoEval(&section);
    ASSERT_EQ(isotherm.m_vecPoint.size(), 3u);
    EXPECT_EQ(isotherm.m_vecPoint[1], CDblPoint(500, -100));
    CQVCurve curve;
    isotherm.GetCurve(curve);
    EXPECT_EQ(curve.GetSegmentCount(), 2);

    CVND_SectionIsotherm moved = isotherm;
    moved.Move(10, 5);
    EXPECT_EQ(moved.m_vecPoint[2], CDblPoint(1010, 5));
    moved.MirrorX(0);
    EXPECT_EQ(moved.m_vecPoint[2], CDblPoint(-1010, 5));
    EXPECT_FALSE(moved.IsEqual(isotherm));
    EXPECT_TRUE(moved.IsDataSame(isotherm));

    CVND_SectionIsotherm warmer = isotherm;
    warmer.m_dHeatTemp = 20.0005;
    EXPECT_TRUE(warmer.IsEqual(isotherm));
    EXPECT_FALSE(warmer.IsDataSame(isotherm));

    CVND_SectionIsotherm single = Isotherm({{"1", "2"}});
    single.DoEval(nullptr);
    single.GetCurve(curve);
    EXPECT_TRUE(curve.IsEmpty());
    EXPECT_EQ(single.m_vecPoint[0], CDblPoint(1, 2));
}

TEST(SectionIsotherm, ArchiveRoundTripAndDamagedPointCount) {
    CVND_SectionIsotherm isotherm = Isotherm({{"0", "1"}, {"2", "3"}});
    isotherm.DoEval(nullptr);
    isotherm.set_id(9);
    CVND_SectionIsotherm back = ArchiveRoundTrip<CVND_SectionIsotherm>(
        isotherm, [](CVND_SectionIsotherm& record, CArchive& ar) { record.Serialize(ar); });
    stored_forms::ExpectStoredFormsKept(isotherm);
    EXPECT_TRUE(back.IsEqual(isotherm));

    const Bytes damaged = ByteBuilder().Int32(2).Text("T1").Text("").F64(0).Text("").F64(0).Int32(
        2000000);
    CVND_SectionIsotherm target = isotherm;
    EXPECT_TRUE(RaisesArchiveError(damaged, [&](CArchive& ar) { target.Serialize(ar); }));
}

TEST(SectionTorsion, EvaluatesOnceAndArchives) {
    CVND_Section section;
    section.m_VarList = {CVND_SectVariable("H", 2000)};
    section.InitVarList();
    CVND_SectionTorsion torsion;
    torsion.m_nType = 1;
    torsion.m_Height.SetValue(CString("H"));
    torsion.m_StirrupDia.SetValue(CString("12"));
    torsion.m_vecLongBarDia = {SectionCoorValue("H/100")};
    torsion.m_vecLongBarNum = {SectionCoorValue(8.0)};
    torsion.DoEval(&section);
    EXPECT_DOUBLE_EQ(torsion.m_Height.m_dValue, 2000);
    EXPECT_DOUBLE_EQ(torsion.m_vecLongBarDia[0].m_dValue, 20);
    const CVND_SectionTorsion once = torsion;
    section.m_mapVarValue["H"] = 1;
    torsion.DoEval(&section);
    stored_forms::ExpectSameStoredForms(once, torsion);
    CVND_SectionTorsion back = ArchiveRoundTrip<CVND_SectionTorsion>(
        torsion, [](CVND_SectionTorsion& record, CArchive& ar) { record.Serialize(ar); });
    stored_forms::ExpectStoredFormsKept(torsion);
}

}  // namespace
