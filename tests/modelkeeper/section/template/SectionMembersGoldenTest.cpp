// The stored forms of a section template's member records (torsion data,
// basic data and its sub-section overrides, varying variables and their
// points, script, corrugated webs, isotherms, sectional properties with
// their stress-point torsion values, and a folded plate's computed
// geometry), against the files written by the code before their fields
// were tables: each archive and JSON document, what the readers make of
// every older version they branch on, and what a document without keys
// leaves of a filled record.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "modelkeeper/section/foldedplate/MasterPlateGeometry.h"
#include "modelkeeper/section/instance/CVND_SectionIsotherm.h"
#include "modelkeeper/section/instance/CVND_SectionalProperties.h"
#include "modelkeeper/section/template/CVND_CorrugatedSteelWeb.h"
#include "modelkeeper/section/template/CVND_SectVariable.h"
#include "modelkeeper/section/template/CVND_SectionBasic.h"
#include "modelkeeper/section/template/CVND_SectionScript.h"
#include "modelkeeper/section/template/CVND_SectionTorsion.h"
#include "platform/arcs/CQVCSLine2.h"
#include "support/bytes/GoldenFiles.h"

namespace {

using golden_files::ExpectArchiveGolden;
using golden_files::ExpectGoldenBytes;
using golden_files::ExpectJsonGolden;

SectionCoorValue Number(double value) { return SectionCoorValue(value); }
SectionCoorValue Formula(const char* text) { return SectionCoorValue(text); }

VND_MatInfo Material(const char* name, VND_MatType type, unsigned id) {
    VND_MatInfo material(name, type);
    material.set_id(id);
    return material;
}

CVND_SectionTorsion GoldenTorsion() {
    CVND_SectionTorsion t;
    t.m_nType = 1;
    t.m_Height = Formula("H");
    t.m_Width = Number(101.5);
    t.m_TopThickness = Formula("T1");
    t.m_BottomThickness = Number(102.5);
    t.m_WebThickness = Formula("T2+5");
    t.m_CoreWidth = Number(103.5);
    t.m_CoreHeight = Formula("H-120");
    t.m_StirrupMat = Material("HRB400", VND_MAT_BAR, 104);
    t.m_LongBarMat = Material("HPB300", VND_MAT_BAR, 105);
    t.m_StirrupDia = Number(106.5);
    t.m_StirrupSpace = Formula("S");
    t.m_vecLongBarDia = {Number(107.5), Formula("D2")};
    t.m_vecLongBarNum = {Number(108.5), Number(109.5), Formula("N3")};
    return t;
}

CVND_SectionBasic_subsection GoldenOverride(const char* name, double perimeter) {
    CVND_SectionBasic_subsection o;
    o.m_strName = name;
    o.m_MatInfo = Material("C50", VND_MAT_CONCRETE, 201);
    o.m_strInstallOrder = "2,3";
    o.m_ValidWidthMode = "全部有效";
    o.m_nSubFlag = 202;
    o.m_nAutoStressPoint = 203;
    o.m_dPerimeterLen = perimeter;
    o.m_nSubOption = 204;
    return o;
}

CVND_SectionBasic GoldenBasic() {
    CVND_SectionBasic b;
    b.m_beamLineX = "X线";
    b.m_beamLineY = "Y线";
    b.m_bVertSection = 301;
    b.m_stressCalcPoint = 302;
    b.m_roofThickness = 303.5;
    b.m_pavingThickness = 304.5;
    b.m_temGradientMode = "竖向梯度";
    b.m_horTemGradientMode = "横向梯度";
    b.m_nWeatherCode = 305;
    b.m_dBoxRoomWidth = 306.5;
    b.m_vecParam = {CVND_SectPosVariable("P1", 307.5), CVND_SectPosVariable("P2", 308.5)};
    b.m_AlignType = 309;
    b.m_X = Formula("B/2");
    b.m_Y = Number(310.5);
    b.m_ValidWidthMode = "模式一";
    b.m_ValidWidthMode2 = "模式二";
    b.m_strMode2SubSect = "顶板,底板";
    b.m_dBasicValue = 311.5;
    b.m_nSectType = 312;
    b.m_vecSubSectBasic = {GoldenOverride("顶板", 313.5), GoldenOverride("腹板", 314.5)};
    b.m_nSortType = 315;
    b.m_bSplit = 316;
    b.m_bAutoSplit = 317;
    b.m_nSplitOption = 318;
    b.m_strName = "箱梁";
    return b;
}

CVND_SectVarValue GoldenPoint(const char* position, double at, double value, const char* type, int tag) {
    CVND_SectVarValue p;
    p.m_strPos = position;
    p.m_dPos = at;
    p.m_dValue = value;
    p.m_strType = type;
    p.m_strFunc = "1,2.5";
    p.m_nTag = tag;
    return p;
}

CVND_SectVariable GoldenVariable() {
    CVND_SectVariable v("H", 401.5);
    v.m_Values = {GoldenPoint("0", 0, 402.5, "直线", 403), GoldenPoint("L/2", 12.5, 404.5, "抛物线", 405)};
    return v;
}

CVND_SectionScript GoldenScript() {
    CVND_SectionScript s;
    s.m_vecScript = {"a = 1", "b = a + 2", ""};
    s.m_mapText = {{"文本", "值"}, {"t2", "v2"}};
    s.m_mapValue = {{"数", 501.5}, {"n2", -502.5}};
    s.m_mapGroup["组一"] = {{"键", "值"}};
    s.m_mapGroup["组二"] = {{"k1", "v1"}, {"k2", "v2"}};
    return s;
}

CVND_CorrugatedSteelWeb GoldenWeb() {
    CVND_CorrugatedSteelWeb w;
    w.m_strName = "波形腹板";
    w.m_b0 = Number(601.5);
    w.m_h0 = Formula("H0");
    w.m_t3 = Number(602.5);
    w.m_t4 = Formula("T4");
    w.m_tw = Number(603.5);
    w.m_hw = Number(604.5);
    w.m_aw = Formula("AW");
    w.m_bw = Number(605.5);
    w.m_cw = Number(606.5);
    w.m_dw = Formula("DW");
    w.m_nWebCount = 607;
    w.m_Material = Material("Q345", VND_MAT_STEEL, 608);
    w.m_TopWebDist = Number(609.5);
    w.m_BotWebDist = Number(610.5);
    w.m_FirstWebT = Number(611.5);
    w.m_FirstWebH = Number(612.5);
    w.m_LastWebT = Number(613.5);
    w.m_LastWebH = Number(614.5);
    w.set_id(615);
    w.m_vecWebPlate = {CDblPoint(616.5, 16), CDblPoint(617.5, 18)};
    return w;
}

CVND_SectionIsotherm GoldenIsotherm() {
    CVND_SectionIsotherm i;
    i.m_strName = "等温线";
    i.m_strHeatName = "升温";
    i.m_dHeatTemp = 701.5;
    i.m_strCoolName = "降温";
    i.m_dCoolTemp = -702.5;
    i.m_vecPointText = {{"0", "H"}, {"B/2", "H-100"}};
    i.set_id(703);
    i.m_vecPoint = {CDblPoint(704.5, 705.5), CDblPoint(706.5, 707.5)};
    return i;
}

CVND_StressPointTorsion GoldenPointTorsion(const char* name, double base) {
    CVND_StressPointTorsion t;
    t.m_strPointName = name;
    t.m_strSubSection = "顶板";
    t.m_dX = base + 0.5;
    t.m_dY = base + 1.5;
    t.m_dTaoxy = base + 2.5;
    t.m_dTaoxz = base + 3.5;
    t.m_dW = base + 4.5;
    t.m_dWarpTao1 = base + 5.5;
    t.m_dWarpTao2 = base + 6.5;
    t.m_dWarpTao3 = base + 7.5;
    t.m_dWarpTao4 = base + 8.5;
    return t;
}

CVND_SectionalProperties GoldenProperties() {
    CVND_SectionalProperties p;
    p.m_fArea = 801.5;
    p.m_fAreaM = 802.5;
    p.m_fIy = 803.5;
    p.m_fIz = 804.5;
    p.m_fJ = 805.5;
    p.m_fShearAreaY = 806.5;
    p.m_fShearAreaZ = 807.5;
    p.m_fTheoryThickness = 808.5;
    p.m_fxC = 809.5;
    p.m_fyC = 810.5;
    p.m_fXs = 811.5;
    p.m_fYs = 812.5;
    p.m_fIww = 813.5;
    p.m_vecStressPointTorsion = {GoldenPointTorsion("上缘", 820), GoldenPointTorsion("下缘", 830)};
    return p;
}

MasterPlateGeometry GoldenGeometry() {
    MasterPlateGeometry g;
    g.m_bPlate = 1;
    g.m_nType = 2;
    g.m_dThickness = 901.5;
    g.m_MidLine.AddCurveSegment(new CQVCSLine2("mid", CDblPoint(0, 0), CDblPoint(902.5, 903.5)), CString(), 1);
    g.m_vecFaceLines1 = {CLine2(1, 2, 3, 4), CLine2(3, 4, 5, 6)};
    g.m_vecFaceLines2 = {CLine2(7, 8, 9, 10)};
    g.m_vecStrip = {{904.5, CLine2(11, 12, 13, 14)}, {905.5, CLine2(15, 16, 17, 18)}};
    g.m_vecOutline = {CDblPoint(19, 20), CDblPoint(21, 22), CDblPoint(23, 24)};
    g.m_strName = "腹板一";
    g.m_bMirrored = 1;
    return g;
}

template <class Record>
Bytes Store(Record& record) {
    return StoreBytes([&](CArchive& ar) { record.Serialize(ar); });
}

// The bytes with another version in the record's leading version word.
Bytes WithVersion(Bytes bytes, int version) {
    std::memcpy(bytes.data(), &version, sizeof version);
    return bytes;
}

// Each older version: the newest bytes under that version, which the
// reader ends early on; the reader holds values of its own in the fields
// the version lacks and what it makes of the bytes is kept.
template <class Record>
void ExpectOlderReads(const std::string& stem, Record newest, int firstVersion, int lastVersion, const Record& reader) {
    const Bytes bytes = Store(newest);
    for (int version = firstVersion; version <= lastVersion; ++version) {
        const std::string name = stem + "-v" + std::to_string(version) + "-read.archive";
        SCOPED_TRACE(name);
        Record read = reader;
        LoadBytes(WithVersion(bytes, version), [&](CArchive& ar) { read.Serialize(ar); });
        ExpectGoldenBytes(name, Store(read));
    }
}

// What a document holding none of the record's keys leaves of a filled
// record, kept as its archive.
template <class Record>
void ExpectAbsentKeysRead(const std::string& name, Record filled) {
    filled.FromJsonValue(Json::Value(Json::objectValue));
    ExpectGoldenBytes(name, Store(filled));
}

TEST(SectionMembersGolden, ArchivesAsWrittenBefore) {
    CVND_SectionTorsion torsion = GoldenTorsion();
    ExpectArchiveGolden("sectionmembers/torsion.archive", torsion);
    CVND_SectionBasic basic = GoldenBasic();
    ExpectArchiveGolden("sectionmembers/basic.archive", basic);
    CVND_SectVariable variable = GoldenVariable();
    ExpectArchiveGolden("sectionmembers/variable.archive", variable);
    CVND_SectionScript script = GoldenScript();
    ExpectArchiveGolden("sectionmembers/script.archive", script);
    CVND_CorrugatedSteelWeb web = GoldenWeb();
    ExpectArchiveGolden("sectionmembers/web.archive", web);
    CVND_SectionIsotherm isotherm = GoldenIsotherm();
    ExpectArchiveGolden("sectionmembers/isotherm.archive", isotherm);
    CVND_SectionalProperties properties = GoldenProperties();
    ExpectArchiveGolden("sectionmembers/properties.archive", properties);
    MasterPlateGeometry geometry = GoldenGeometry();
    ExpectArchiveGolden("sectionmembers/geometry.archive", geometry);
}

TEST(SectionMembersGolden, DocumentsAsWrittenBefore) {
    ExpectJsonGolden("sectionmembers/torsion.json", GoldenTorsion());
    ExpectJsonGolden("sectionmembers/torsion-empty.json", CVND_SectionTorsion());
    ExpectJsonGolden("sectionmembers/basic.json", GoldenBasic());
    ExpectJsonGolden("sectionmembers/variable.json", GoldenVariable());
    ExpectJsonGolden("sectionmembers/variable-empty.json", CVND_SectVariable());
}

TEST(SectionMembersGolden, DocumentsWithoutKeysReadAsBefore) {
    ExpectAbsentKeysRead("sectionmembers/torsion-absent-read.archive", GoldenTorsion());
    ExpectAbsentKeysRead("sectionmembers/basic-absent-read.archive", GoldenBasic());
    ExpectAbsentKeysRead("sectionmembers/variable-absent-read.archive", GoldenVariable());
    ExpectAbsentKeysRead("sectionmembers/point-absent-read.archive", GoldenPoint("L", 1.5, 2.5, "圆弧", 7));
}

TEST(SectionMembersGolden, OlderArchivesReadAsBefore) {
    CVND_SectionBasic basicReader;
    basicReader.m_bSplit = 91;
    basicReader.m_bAutoSplit = 92;
    basicReader.m_nSplitOption = 93;
    ExpectOlderReads("sectionmembers/basic", GoldenBasic(), 1, 3, basicReader);
    ExpectOlderReads("sectionmembers/point", GoldenPoint("L", 1.5, 2.5, "圆弧", 7), 1, 1,
                     GoldenPoint("", 0, 0, "", 94));
    CVND_CorrugatedSteelWeb webReader;
    webReader.m_TopWebDist = Number(95);
    webReader.m_BotWebDist = Number(96);
    webReader.m_FirstWebT = Number(97);
    webReader.m_LastWebH = Number(98);
    webReader.m_vecWebPlate = {CDblPoint(99, 99)};
    ExpectOlderReads("sectionmembers/web", GoldenWeb(), 1, 4, webReader);
    CVND_SectionIsotherm isothermReader;
    isothermReader.m_vecPoint = {CDblPoint(99, 98)};
    ExpectOlderReads("sectionmembers/isotherm", GoldenIsotherm(), 1, 1, isothermReader);
    CVND_SectionalProperties propertiesReader;
    propertiesReader.m_fAreaM = 99;
    propertiesReader.m_vecStressPointTorsion = {GoldenPointTorsion("保留", 90)};
    ExpectOlderReads("sectionmembers/properties", GoldenProperties(), 1, 2, propertiesReader);
    MasterPlateGeometry geometryReader;
    geometryReader.m_bMirrored = 1;
    ExpectOlderReads("sectionmembers/geometry", GoldenGeometry(), 1, 1, geometryReader);
}

// What each comparison looks at: every stored field but the ones named, the
// numbers of the basic data, the variables and the isotherms within 1e-6
// (strictly), the value records within 0.001, a web's plates exactly.
TEST(SectionMembersGolden, ComparisonsTellFieldsApart) {
    const auto differs = [](auto record, auto change) {
        auto other = record;
        change(other);
        return !record.IsDataSame(other);
    };
    const CVND_SectionTorsion torsion = GoldenTorsion();
    EXPECT_TRUE(differs(torsion, [](auto& r) { r.m_nType = 0; }));
    EXPECT_TRUE(differs(torsion, [](auto& r) { r.m_CoreHeight = Number(1); }));
    EXPECT_TRUE(differs(torsion, [](auto& r) { r.m_LongBarMat.set_id(1); }));
    EXPECT_TRUE(differs(torsion, [](auto& r) { r.m_vecLongBarNum[2] = Number(1); }));
    EXPECT_TRUE(differs(torsion, [](auto& r) { r.m_vecLongBarDia.pop_back(); }));
    EXPECT_FALSE(differs(torsion, [](auto& r) { r.m_StirrupDia.m_dValue += 5e-4; }));

    const CVND_SectionBasic basic = GoldenBasic();
    EXPECT_TRUE(differs(basic, [](auto& r) { r.m_beamLineY = "Y2"; }));
    EXPECT_TRUE(differs(basic, [](auto& r) { r.m_dBoxRoomWidth += 2e-6; }));
    EXPECT_FALSE(differs(basic, [](auto& r) { r.m_dBoxRoomWidth += 5e-7; }));
    EXPECT_TRUE(differs(basic, [](auto& r) { r.m_vecParam[1].m_dValue += 1; }));
    EXPECT_TRUE(differs(basic, [](auto& r) { r.m_vecSubSectBasic[1].m_nSubOption = 1; }));
    EXPECT_TRUE(differs(basic, [](auto& r) { r.m_vecSubSectBasic[0].m_dPerimeterLen += 2e-6; }));
    EXPECT_FALSE(differs(basic, [](auto& r) { r.m_vecSubSectBasic[0].m_dPerimeterLen += 5e-7; }));
    EXPECT_TRUE(differs(basic, [](auto& r) { r.m_nSortType = 1; }));
    EXPECT_TRUE(differs(basic, [](auto& r) { r.m_bSplit = 0; }));
    EXPECT_FALSE(differs(basic, [](auto& r) {
        r.m_bAutoSplit = 0;
        r.m_nSplitOption = 0;
        r.m_strName = "另一个";
    }));

    const CVND_SectVariable variable = GoldenVariable();
    EXPECT_TRUE(differs(variable, [](auto& r) { r.m_strDefault += 2e-6; }));
    EXPECT_FALSE(differs(variable, [](auto& r) { r.m_strDefault += 5e-7; }));
    EXPECT_TRUE(differs(variable, [](auto& r) { r.m_Values[1].m_nTag = 1; }));
    EXPECT_TRUE(differs(variable, [](auto& r) { r.m_Values[0].m_dPos += 2e-6; }));
    EXPECT_FALSE(differs(variable, [](auto& r) { r.m_Values[0].m_dValue += 5e-7; }));
    EXPECT_TRUE(differs(variable, [](auto& r) { r.m_Values[1].m_strFunc = "0,2"; }));

    const CVND_CorrugatedSteelWeb web = GoldenWeb();
    EXPECT_TRUE(differs(web, [](auto& r) { r.m_LastWebH = Number(1); }));
    EXPECT_TRUE(differs(web, [](auto& r) { r.set_id(1); }));
    EXPECT_TRUE(differs(web, [](auto& r) { r.m_vecWebPlate[1].y += 1e-9; }));
    EXPECT_TRUE(differs(web, [](auto& r) { r.m_Material.m_strName = "Q235"; }));

    const CVND_SectionIsotherm isotherm = GoldenIsotherm();
    EXPECT_TRUE(differs(isotherm, [](auto& r) { r.m_dCoolTemp += 2e-6; }));
    EXPECT_FALSE(differs(isotherm, [](auto& r) { r.m_dCoolTemp += 5e-7; }));
    EXPECT_TRUE(differs(isotherm, [](auto& r) { r.m_vecPointText[1].second = "H"; }));
    EXPECT_TRUE(differs(isotherm, [](auto& r) { r.set_id(1); }));
    EXPECT_FALSE(differs(isotherm, [](auto& r) { r.m_vecPoint.clear(); }));
}

}  // namespace
