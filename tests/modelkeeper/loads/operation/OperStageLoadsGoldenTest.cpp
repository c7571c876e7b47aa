// The stored forms of the operation stage and of the load records it holds
// (moving loads with their factors, lanes and transverse lines, influence
// surfaces with their road records, linear and concentrated loads), at the
// newest archive version and at each older one the readers know, against
// the files written by the code before their fields were tables.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "modelkeeper/component/general/CVND_NodeSet.h"
#include "modelkeeper/loads/liveload/CVND_DeckTransLine.h"
#include "modelkeeper/loads/liveload/CVND_HXMovingLoad.h"
#include "modelkeeper/loads/liveload/CVND_InfluSurfArea.h"
#include "modelkeeper/loads/liveload/CVND_InfluenceSurface.h"
#include "modelkeeper/loads/liveload/CVND_SurfObjects.h"
#include "modelkeeper/loads/liveload/CVND_TransLoadMission.h"
#include "modelkeeper/loads/liveload/CVND_ZXMovingLoad.h"
#include "modelkeeper/loads/operation/CVND_OperStage.h"
#include "support/bytes/GoldenFiles.h"
#include "modelkeeper/loads/earthquake/SeismicGoldenFills.h"

// A named namespace, so that the file-local names meet no other test's in
// a batch of the unity build.
namespace oper_loads_golden {

// The golden records are filled from base 100; the records that older files
// and sparse documents are read into hold base 500, so that a field they
// leave alone shows as 5xx.
constexpr int kGolden = 100;
// Small factors shift by less: the first moving-load factor is 0.9 + base / 10000, so it reads
// 0.91 from golden bytes and 0.95 when held. Fields filled with a constant, such as a direction of
// 1, are equal in both and cannot show which side a value came from.
constexpr int kHeld = 500;

// The number goes at the end of the stem, so texts carry the base just as numbers do: stem 纵向 with
// base 100 gives 纵向100, and with base 500 it gives 纵向500.
CString Text(const char* stem, int number) { return CString(std::string(stem) + std::to_string(number)); }

CVND_Position FilledPosition(int base) {
    CVND_Position position;
    // With base 100 this gives 构件100 and 节段100, then bare number texts 101 to 104 around a fixed
    // 1. An empty stem leaves only the digits, so neighbouring text arguments stay distinct and a
    // swapped pair changes the bytes.
    position.SetExpression(Text("构件", base), Text("节段", base), Text("", base + 1), 1, Text("", base + 2),
                           Text("", base + 3), Text("", base + 4));
    return position;
}

// Factors, impact factors and lane edges stay inside the ranges the JSON
// readers check, so that the documents read back.
CVND_HXfbFactor FilledFactor(int base) {
    CVND_HXfbFactor factor;
    factor.m_Pos = FilledPosition(base);
    // Base 100 gives 0.6. Nesting raises the base before it gets here: the held stage passes 550
    // to its transverse load, that passes 570 to a live entry and that passes 572 here, which
    // gives 1.072. Raising an offset on that path raises this value too, and it must stay within
    // the range the reader checks.
    factor.m_dFactor = 0.5 + base / 1000.0;
    return factor;
}

CVND_HXfbLive FilledHxLive(int base) {
    CVND_HXfbLive live;
    live.m_strLiveName = Text("汽车", base);
    live.m_strLiveGuiFan = Text("公路-I级", base);
    // Two entries with different bases make the order of the list visible in the bytes. The
    // comparison test also changes the second factor of the second live entry, so this list needs
    // at least two.
    live.m_FactorList = {FilledFactor(base + 1), FilledFactor(base + 2)};
    return live;
}

CVND_ZXfbLive FilledZxLive(int base) {
    CVND_ZXfbLive live;
    live.m_strLiveName = Text("人群", base);
    live.m_strLiveGuiFan = Text("公路-II级", base);
    live.m_FactorList = {FilledFactor(base + 3)};
    return live;
}

// In the archive a lane takes 24 bytes: its version, the two edges and the value. The cuts for
// older longitudinal loads count on that size.
CVND_Translane FilledLane(int base) {
    CVND_Translane lane;
    lane.m_dStart = base + 0.5;
    lane.m_dEnd = base + 3750.25;
    lane.m_nValue = base + 3;
    return lane;
}

// The bases of the nested records are spread out (base + 10, + 20, + 30, + 40), so a number in the
// bytes points back to the record that holds it: 143 can only be the value of the second lane when
// the base is 100.
CVND_ZXMovingLoad FilledZx(int base) {
    CVND_ZXMovingLoad load;
    load.m_strName = Text("纵向", base);
    load.m_DeckElement = {seismic_golden::FilledConstructSet(base), seismic_golden::FilledConstructSet(base + 10)};
    load.m_dLongDiscountMode = base + 1.5;
    load.m_vecHxfbLive = {FilledZxLive(base + 20)};
    load.m_dImpactFactor = 0.2 + base / 10000.0;
    load.m_dImpactFactor_Ne = 0.3 + base / 10000.0;
    load.m_fSpan = base + 30000.5;
    load.m_strRefLine = Text("道路中线", base);
    load.m_nRefLineID = base + 4;
    load.m_dSingleLane = base + 3500.5;
    load.m_dSpare = base + 5.25;
    // The older-version test works out the size of this list by hand for exactly two lanes. If a
    // lane is added or removed here, the constant there has to follow, and the comparison test
    // needs index 1 to exist.
    load.m_vecTransLane = {FilledLane(base + 30), FilledLane(base + 40)};
    load.m_dFactor1 = 0.9 + base / 10000.0;
    load.m_dFactor2 = 0.8 + base / 10000.0;
    load.m_nID = base + 6;
    return load;
}

CVND_DeckTransSegment FilledSegment(int base) {
    CVND_DeckTransSegment segment;
    segment.m_nType = base + 1;
    segment.m_fLength = base + 2.5;
    segment.m_nExtra = base + 3;
    // The comparison case for the segment flag sets it to true, so it has to be false here for
    // that case to change anything.
    segment.m_bFlag = false;
    return segment;
}

CVND_DeckTransLine FilledLine(int base) {
    CVND_DeckTransLine line;
    line.m_fX1 = base + 0.25;
    line.m_fY1 = base + 1.25;
    line.m_fX2 = base + 2.25;
    line.m_fY2 = base + 3.25;
    line.m_nNum = base + 4;
    // The comparison test alters the second segment, so two are needed. Their values start at base
    // + 10 and base + 20, clear of the line's own numbers, which stay below base + 9.
    line.m_Segments = {FilledSegment(base + 10), FilledSegment(base + 20)};
    line.m_fValue = base + 5.5;
    line.m_fDistance = base + 6.5;
    line.m_vecData = {base + 7.5, base + 8.5};
    // The position is the last thing in a line's archive, and its size depends on its texts. The
    // older-version test therefore measures this very position before cutting it off.
    line.m_Position = FilledPosition(base + 30);
    return line;
}

CVND_HXMovingLoad FilledHx(int base) {
    CVND_HXMovingLoad load;
    load.m_strName = Text("横向", base);
    load.m_DeckElement = {seismic_golden::FilledConstructSet(base + 1)};
    load.m_dTranverseCoffMode = base + 2.5;
    // Two live entries with two factors each. The comparison test reaches into the last factor of
    // the last entry, which shows that the comparison goes beyond the first element on both
    // levels.
    load.m_vecHxfbLive = {FilledHxLive(base + 10), FilledHxLive(base + 20)};
    load.m_vecTransInfo = {FilledLine(base + 30)};
    load.m_dImpactFactor = 0.25 + base / 10000.0;
    load.m_dImpactFactor_Ne = 0.35 + base / 10000.0;
    load.m_dFactor1 = 0.95 + base / 10000.0;
    load.m_dFactor2 = 0.85 + base / 10000.0;
    load.m_nID = base + 7;
    return load;
}

CVND_CurveItem FilledItem(int base) {
    CVND_CurveItem item;
    item.m_dX = base + 0.5;
    item.m_dY = base + 1.5;
    item.m_dRadius = base + 2.5;
    item.m_bArcFlag = 1;
    // This flag takes a number other than 0 and 1, and the comparison case for the item flag sets
    // it to 0, which must count as a difference.
    item.m_bFlag2 = base + 3;
    return item;
}

CVND_SurfPointObjectElement FilledStrip(int base) {
    CVND_SurfPointObjectElement strip;
    strip.m_nType = base + 1;
    strip.m_dWidth = base + 2.5;
    strip.m_nCount = base + 3;
    strip.m_nAlign = base + 4;
    strip.m_dOffset = base + 5.5;
    return strip;
}

CVND_SurfPointObject FilledLayout(int base) {
    CVND_SurfPointObject layout;
    layout.m_dX = base + 0.75;
    layout.m_dY = base + 1.75;
    layout.m_vecElement = {FilledStrip(base + 10), FilledStrip(base + 20)};
    return layout;
}

CVND_SurfLineObject FilledDrawnLine(int base) {
    CVND_SurfLineObject line;
    line.m_nType = base + 1;
    line.m_vecCurveItem = {FilledItem(base + 10), FilledItem(base + 20)};
    line.m_nValue = base + 2;
    // The control line, its id and the offset close the record's archive in this order. The cut
    // for version 1 stores the same three members in the same order to learn how many bytes to
    // drop.
    line.m_strCtrlLine = Text("控制线", base);
    line.m_nCtrlLineID = base + 3;
    line.m_dOffset = base + 4.5;
    return line;
}

CVND_SurfRoadLineObject2 FilledRoadLine(int base) {
    CVND_SurfRoadLineObject2 road;
    road.m_strCtrlLine = Text("道路线", base);
    road.m_dOffset = base + 1.5;
    road.m_dValue = base + 2.5;
    road.m_nCtrlLineID = base + 3;
    return road;
}

// The earlier form of the road line. It is not a member of the surface that FilledSurface builds;
// the tests store it alone, and put its bytes in the road line's place to make a surface of
// version 1.
CVND_SurfRoadLineObject FilledEarlierRoadLine(int base) {
    CVND_SurfRoadLineObject road;
    road.m_vecCurveItem = {FilledItem(base + 10)};
    road.m_dValue = base + 2.5;
    return road;
}

// The work points and the impact factor are left as a new surface has them. The comparison test
// changes both and expects no difference, so they can be altered without the surface counting as
// changed.
CVND_InfluenceSurface FilledSurface(int base) {
    CVND_InfluenceSurface surface;
    surface.m_strName = Text("影响面", base);
    surface.m_DeckElement = {seismic_golden::FilledConstructSet(base + 1)};
    surface.m_RoadLine = FilledRoadLine(base + 10);
    surface.m_vecPointObject = {FilledLayout(base + 20)};
    surface.m_strText1 = Text("公路-I级", base);
    surface.m_strText2 = Text("公路-II级", base);
    surface.m_dValue1 = base + 1.25;
    surface.m_dValue2 = base + 2.25;
    surface.m_dValue3 = base + 3.25;
    surface.m_dValue4 = base + 4.25;
    surface.m_vecLineObject = {FilledDrawnLine(base + 30), FilledDrawnLine(base + 40)};
    surface.m_dValue5 = base + 5.25;
    surface.m_dFactor1 = base + 6.25;
    surface.m_dFactor2 = base + 7.25;
    surface.m_nID = base + 8;
    return surface;
}

CVND_LinearLoad FilledLinear(int base) {
    CVND_LinearLoad load;
    load.m_strName = Text("线荷载", base);
    load.m_strLoadType = Text("风荷载", base);
    load.m_Dir = 1;
    load.m_StartPos = FilledPosition(base + 1);
    load.m_StartLoadValue = base + 2.5;
    load.m_EndPos = FilledPosition(base + 10);
    load.m_EndLoadValue = base + 3.5;
    load.m_strRefLine = Text("参考线", base);
    load.m_dCurveFactor = base + 4.5;
    load.m_CoordType = base + 5;
    // False is the starting point for the comparison case that turns the flag on. The
    // older-version test sets the flag itself in both of its records and does not rely on this
    // value.
    load.m_bCurveLoad = false;
    load.m_nID = base + 6;
    load.m_nRefLineID = base + 7;
    return load;
}

CVND_Concload FilledConcload(int base) {
    CVND_Concload load;
    load.m_strName = Text("集中", base);
    load.m_Position = FilledPosition(base + 1);
    load.m_Fx = base + 0.5;
    load.m_Fy = base + 1.5;
    load.m_Fz = base + 2.5;
    load.m_Mx = base + 3.5;
    load.m_My = base + 4.5;
    load.m_Mz = base + 5.5;
    load.m_CoordType = base + 6;
    load.m_strLoadType = Text("汽车荷载", base);
    load.m_strMemo = Text("说明", base);
    load.m_nID = base + 7;
    return load;
}

// Fills the lists with records at separate bases, while the uniform load, forced displacement,
// gradient and reaction group get only a few members and keep defaults for the rest. Those records
// have complete fills further down, so a change to one of their unfilled members shows in their
// own golden files and not by a filled value here.
CVND_OperStage FilledStage(int base) {
    CVND_OperStage stage;
    stage.m_General.m_nCSDuration = base + 3650;
    stage.m_General.m_dIncreTemp = 19.5;
    stage.m_General.m_dDecreTemp = 25.5;
    stage.m_General.m_bLoadCreep = 1;
    stage.m_vecConcload = {FilledConcload(base), FilledConcload(base + 10)};
    stage.m_vecLinearLoad = {FilledLinear(base + 20)};
    stage.m_vecUniformLoad.resize(1);
    stage.m_vecUniformLoad[0].m_strName = Text("均布", base);
    stage.m_vecUniformLoad[0].m_LoadValue = base + 0.5;
    stage.m_vecForcedDisplace.resize(1);
    stage.m_vecForcedDisplace[0].m_strName = Text("位移", base);
    stage.m_vecForcedDisplace[0].m_Dz = base + 1.5;
    stage.m_vecGradientTemperature.resize(1);
    stage.m_vecGradientTemperature[0].m_strName = Text("梯度", base);
    stage.m_vecGradientTemperature[0].m_sComponent = seismic_golden::FilledConstructSet(base + 30);
    stage.m_vecZxLiveLoad = {FilledZx(base + 40)};
    stage.m_vecHxLiveLoad = {FilledHx(base + 50)};
    stage.m_vecInfluenceSurface = {FilledSurface(base + 60)};
    stage.m_Bucking.m_nModeNum = base + 1;
    stage.m_vecConcurrentReaction.resize(1);
    stage.m_vecConcurrentReaction[0].m_strName = Text("反力", base);
    stage.m_vecConcurrentReaction[0].m_vecSupportName = {Text("支座", base)};
    // The cast is needed because a braced list does not accept an int that is not a constant for
    // an unsigned element.
    stage.m_vecConcurrentReaction[0].m_vecSupportID = {static_cast<unsigned>(base + 2)};
    // These names match loads of the same stage: with base 100 they are 集中100, the first
    // concentrated load, and 线荷载120, the linear load filled at base + 20. They are also the last
    // thing in the stage's archive, which the cut for version 1 depends on.
    stage.m_vecBidirLoadName = {Text("集中", base), Text("线荷载", base + 20)};
    return stage;
}

// Takes the record by value, since the same Serialize also loads and so works on a record it may
// change. Constant fills can be passed, and the caller's record stays as it was. The bytes are at
// the newest version and begin with the version number.
template <class Record>
Bytes Archive(Record record) {
    return StoreBytes([&](CArchive& ar) { record.Serialize(ar); });
}

// What a record holding other values makes of a document without keys and
// of a fresh record's document (nulls and empty lists), by their archives.
template <class Record>
void ExpectReadForms(const std::string& stem, const Record& held, const Record& fresh) {
    // Both reads start from their own copy of held, so nothing the first document sets can leak
    // into the second result.
    Record fromNothing = held;
    // An object with no members, not a null value: the reader gets a valid document in which every
    // key lookup comes up empty.
    fromNothing.FromJsonValue(Json::Value(Json::objectValue));
    golden_files::ExpectGoldenBytes("operstageloads/" + stem + "-absent-read.archive", Archive(fromNothing));
    Record fromNulls = held;
    // Here the keys are present and hold what a new record writes. A reader that treats a missing
    // key and a null alike gives equal results for a list in both files; one that clears the list
    // on null gives different ones, and each behaviour is pinned.
    fromNulls.FromJsonValue(stored_forms::JsonOf(fresh));
    golden_files::ExpectGoldenBytes("operstageloads/" + stem + "-nulls-read.archive", Archive(fromNulls));
}

// Overwrites the first four bytes, where a record stores its version as an int. The length stays
// the same, so offsets into the body still hold. Versions of nested records are not touched, and
// the body must be brought to the older layout separately.
Bytes AsVersion(Bytes bytes, int version) {
    bytes.replace(0, 4, ByteBuilder().Int32(version).bytes());
    return bytes;
}

// Serves versions that differ from the newest only by fields missing at the end. For example, a
// tail of 8 drops one closing double. The tail must not exceed the size of the bytes, because the
// subtraction is unsigned and would wrap round.
Bytes WithoutTail(const Bytes& bytes, std::size_t tail, int version) {
    return AsVersion(bytes.substr(0, bytes.size() - tail), version);
}

// The bytes with the one place that holds part replaced by replacement.
Bytes Replaced(Bytes bytes, const Bytes& part, const Bytes& replacement) {
    // The search goes by content, so the part must be long or distinctive enough to occur once; a
    // bare small number could match inside another field and the cut would land in the wrong
    // place.
    const std::size_t at = bytes.find(part);
    EXPECT_NE(at, Bytes::npos);
    // When the first search fails, at + 1 wraps to 0 and this search covers the whole string again
    // without a match, so only the expectation above reports. Searching from at + 1 also finds a
    // second match that overlaps the first.
    EXPECT_EQ(bytes.find(part, at + 1), Bytes::npos) << "the part is not unique";
    // The expectations do not stop the test, as a function that returns a value cannot use the
    // fatal forms. Without this condition, replace would throw for a position past the end; with
    // it the bytes go back unchanged.
    if (at != Bytes::npos) bytes.replace(at, part.size(), replacement);
    return bytes;
}

// The older bytes kept under stem-older.archive, read into a copy of held;
// what that leaves is stored at the newest version and kept under
// stem-older-read.archive.
template <class Record>
void ExpectOlderVersion(const std::string& stem, const Bytes& older, Record held) {
    // Two separate checks meet in this function. This one guards how the older bytes are built: if
    // a newest layout changes, the cuts made from it no longer give the stored bytes and it fails
    // here, before the reader is judged.
    golden_files::ExpectGoldenBytes(stem + "-older.archive", older);
    // In a checking run the reader gets the stored file, so its result does not depend on whether
    // the bytes just built are right. While the golden files are being written, the bytes just
    // built are used instead.
    const Bytes kept = golden_files::Writing() ? older : golden_files::Golden(stem + "-older.archive");
    // Zero bytes left means that the reader took exactly the older layout. A reader that skipped a
    // dropped field, or one that was cut off too little, would leave a remainder even if the
    // values looked right.
    EXPECT_EQ(LoadBytes(kept, [&](CArchive& ar) { held.Serialize(ar); }), 0u) << stem << ": bytes left unread";
    golden_files::ExpectGoldenBytes(stem + "-older-read.archive", Archive(held));
}

// Nested records are checked through the ones that hold them, so one change can fail several
// files: a lane is part of both zx.archive and stage.archive, a drawn line of surface.archive and
// stage.archive. The smallest failing record is the place to start looking.
TEST(OperStageLoadsGolden, ArchivesAsWrittenBefore) {
    CVND_OperStage stage = FilledStage(kGolden);
    golden_files::ExpectArchiveGolden("operstageloads/stage.archive", stage);
    CVND_ZXMovingLoad zx = FilledZx(kGolden);
    golden_files::ExpectArchiveGolden("operstageloads/zx.archive", zx);
    CVND_HXMovingLoad hx = FilledHx(kGolden);
    golden_files::ExpectArchiveGolden("operstageloads/hx.archive", hx);
    CVND_InfluenceSurface surface = FilledSurface(kGolden);
    golden_files::ExpectArchiveGolden("operstageloads/surface.archive", surface);
    CVND_LinearLoad linear = FilledLinear(kGolden);
    golden_files::ExpectArchiveGolden("operstageloads/linear.archive", linear);
    CVND_Concload concload = FilledConcload(kGolden);
    golden_files::ExpectArchiveGolden("operstageloads/concload.archive", concload);
}

// Each version a reader branches on, made from the newest bytes by taking
// out (or putting in) what that version lacks (or held); the fields it
// lacks keep what the record held, but where the reader sets them.
TEST(OperStageLoadsGolden, OlderVersionsReadAsBefore) {
    // Bytes at the newest version, 5. The four cuts below are all made from this one string, each
    // going further in from the end than the one before.
    const Bytes zx = Archive(FilledZx(kGolden));
    // From the end: factor 2; factor 1; the lanes (a count, then per lane
    // its version, two doubles and an int); the reference line id.
    const std::size_t lanes = 4 + 2 * (4 + 8 + 8 + 4);
    // The cuts add up from the end: 8 for factor 2, then 16 with factor 1, then 16 + 52 = 68 with
    // the lanes (4 + 2 * 24), then 72 with the reference line id. A field added at the end of the
    // newest layout makes every one of these sizes too small by its own size.
    ExpectOlderVersion("operstageloads/zx4", WithoutTail(zx, 8, 4), FilledZx(kHeld));
    ExpectOlderVersion("operstageloads/zx3", WithoutTail(zx, 16, 3), FilledZx(kHeld));
    ExpectOlderVersion("operstageloads/zx2", WithoutTail(zx, 16 + lanes, 2), FilledZx(kHeld));
    ExpectOlderVersion("operstageloads/zx1", WithoutTail(zx, 16 + lanes + 4, 1), FilledZx(kHeld));

    // The newest version is 3, and the two factors close the record as 8 bytes each. Version 2 has
    // factor 1 but not factor 2: the bytes bring 0.96 for the first, while a second factor left
    // alone stays at the held 0.90.
    const Bytes hx = Archive(FilledHx(kGolden));
    ExpectOlderVersion("operstageloads/hx2", WithoutTail(hx, 8, 2), FilledHx(kHeld));
    ExpectOlderVersion("operstageloads/hx1", WithoutTail(hx, 16, 1), FilledHx(kHeld));

    // A segment of version 1 ends before its flag byte, a line of version 1
    // before its position.
    ExpectOlderVersion("operstageloads/segment1", WithoutTail(Archive(FilledSegment(kGolden)), 1, 1),
                       FilledSegment(kHeld));
    const CVND_DeckTransLine line = FilledLine(kGolden);
    // The cut is measured by storing the position alone, which works because a nested record is
    // written with the same bytes as one on its own. A fixed number would break as soon as one of
    // the position's texts changed length.
    ExpectOlderVersion("operstageloads/line1", WithoutTail(Archive(line), Archive(line.m_Position).size(), 1),
                       FilledLine(kHeld));

    // The surface of version 1 holds the earlier road line (here of its own
    // version 1, without its value) where the road line stands, and neither
    // factor; version 2 neither factor, version 3 not the second.
    const CVND_InfluenceSurface surface = FilledSurface(kGolden);
    // The newest version is 4, with factor 1 and factor 2 as the last 16 bytes. The cuts below
    // take 8 of them for version 3 and all 16 for version 2.
    const Bytes surfaceBytes = Archive(surface);
    ExpectOlderVersion("operstageloads/surface3", WithoutTail(surfaceBytes, 8, 3), FilledSurface(kHeld));
    ExpectOlderVersion("operstageloads/surface2", WithoutTail(surfaceBytes, 16, 2), FilledSurface(kHeld));
    // The value is the last field of the earlier road line, so cutting its 8 bytes and writing 1
    // in front gives that record's own version 1. This is a version number inside the surface and
    // separate from the surface's.
    const Bytes earlier = WithoutTail(Archive(FilledEarlierRoadLine(kGolden)), 8, 1);
    // The order of the two steps does not matter for the result, as the road line lies before the
    // factors. The replacement needs the road line's bytes to occur once; its text 道路线110 sets it
    // apart from the rest of the surface.
    ExpectOlderVersion("operstageloads/surface1",
                       WithoutTail(Replaced(surfaceBytes, Archive(surface.m_RoadLine), earlier), 16, 1),
                       FilledSurface(kHeld));
    // Nothing is cut here: the earlier road line is stored at its own newest version, with its
    // value, and read into a held one. Together with the surface above, both of its versions are
    // read.
    ExpectOlderVersion("operstageloads/earlierroad2", Archive(FilledEarlierRoadLine(kGolden)),
                       FilledEarlierRoadLine(kHeld));
    // The road line of version 2 ends before its control-line id, a drawn
    // line of version 1 before its control line, id and offset.
    const CVND_SurfRoadLineObject2 road = FilledRoadLine(kGolden);
    // The four bytes taken off are the control-line id. The bytes no longer contain 103, so the
    // stored result shows whether the reader left the held 503 or set something else.
    ExpectOlderVersion("operstageloads/road2", WithoutTail(Archive(road), 4, 2), FilledRoadLine(kHeld));
    CVND_SurfLineObject drawn = FilledDrawnLine(kGolden);
    // Measured by storing the same three members again, since the control line is a text of
    // variable length. The id and the offset add a fixed 12 bytes to it.
    const std::size_t drawnTail =
        StoreBytes([&](CArchive& ar) { ar << drawn.m_strCtrlLine << drawn.m_nCtrlLineID << drawn.m_dOffset; }).size();
    ExpectOlderVersion("operstageloads/drawn1", WithoutTail(Archive(drawn), drawnTail, 1), FilledDrawnLine(kHeld));

    // The linear load of version 3 ends before its curve flag, which the
    // reader sets from the reference line and the direction; versions 1
    // and 2 hold a text and an int, dropped, before the reference line, and
    // version 1 no reference line id.
    CVND_LinearLoad linear = FilledLinear(kGolden);
    // The flag differs between the two records: true in the bytes, though cut off for the older
    // versions, and false in the record read into. A true flag in one of the stored results can
    // then only have been set by the reader.
    linear.m_bCurveLoad = true;
    CVND_LinearLoad heldLinear = FilledLinear(kHeld);
    heldLinear.m_bCurveLoad = false;
    const Bytes linearBytes = Archive(linear);
    const Bytes refLine = StoreBytes([&](CArchive& ar) { ar << linear.m_strRefLine; });
    // The text and the 77 appear nowhere else in the record. If a reader kept either, it would
    // show in the stored result; if it did not read past them, the reference line and what follows
    // would be taken from the wrong bytes.
    const Bytes dropped = StoreBytes([&](CArchive& ar) { ar << CString("旧文字") << 77; });
    // Puts the two dropped fields straight before the reference line by replacing the line's bytes
    // with the dropped bytes followed by the same line. Versions 1 and 2 are both cut from this
    // string, version 3 from the one without them.
    const Bytes withDropped = Replaced(linearBytes, refLine, dropped + refLine);
    ExpectOlderVersion("operstageloads/linear3", WithoutTail(linearBytes, 1, 3), heldLinear);
    ExpectOlderVersion("operstageloads/linear2", WithoutTail(withDropped, 1, 2), heldLinear);
    // One byte for the flag and four for the reference line id, which stands just before it in the
    // newest layout.
    ExpectOlderVersion("operstageloads/linear1", WithoutTail(withDropped, 1 + 4, 1), heldLinear);

    // The stage of version 1 ends after its concurrent-reaction groups.
    const CVND_OperStage stage = FilledStage(kGolden);
    std::vector<CString> names = stage.m_vecBidirLoadName;
    // Repeats the way the stage writes its names, a count as an int and then the texts, only to
    // learn the size. The names have to be the closing part of the stage for the cut to be right.
    const std::size_t namesSize = StoreBytes([&](CArchive& ar) {
                                      ar << static_cast<int>(names.size());
                                      for (CString& name : names) ar << name;
                                  }).size();
    ExpectOlderVersion("operstageloads/stage1", WithoutTail(Archive(stage), namesSize, 1), FilledStage(kHeld));
}

// A version no reader knows is refused: above the newest, and the earlier
// road line's and the linear load's versions below 1.
TEST(OperStageLoadsGolden, UnknownVersionsAreRefused) {
    // The body is a complete record at the newest version and only the number in front is changed,
    // so the error comes from the version and not from missing data. The record to read into is
    // new and is passed by value.
    const auto refused = [](const Bytes& bytes, auto record) {
        return RaisesArchiveError(bytes, [&](CArchive& ar) { record.Serialize(ar); });
    };
    // Each upper number is the newest version plus one: 5 for this load gives 6, 3 for the
    // transverse load gives 4. When a record gains a version, its number here has to go up, or the
    // test would ask for a version that is now known. The surface is tried with 0 as well.
    EXPECT_TRUE(refused(AsVersion(Archive(FilledZx(kGolden)), 6), CVND_ZXMovingLoad()));
    EXPECT_TRUE(refused(AsVersion(Archive(FilledHx(kGolden)), 4), CVND_HXMovingLoad()));
    EXPECT_TRUE(refused(AsVersion(Archive(FilledLine(kGolden)), 3), CVND_DeckTransLine()));
    EXPECT_TRUE(refused(AsVersion(Archive(FilledSurface(kGolden)), 5), CVND_InfluenceSurface()));
    EXPECT_TRUE(refused(AsVersion(Archive(FilledSurface(kGolden)), 0), CVND_InfluenceSurface()));
    EXPECT_TRUE(refused(AsVersion(Archive(FilledEarlierRoadLine(kGolden)), 0), CVND_SurfRoadLineObject()));
    EXPECT_TRUE(refused(AsVersion(Archive(FilledLinear(kGolden)), 0), CVND_LinearLoad()));
    EXPECT_TRUE(refused(AsVersion(Archive(FilledLinear(kGolden)), 5), CVND_LinearLoad()));
    EXPECT_TRUE(refused(AsVersion(Archive(FilledStage(kGolden)), 3), CVND_OperStage()));
}

// Filled, and as new records: an empty list is written as null.
TEST(OperStageLoadsGolden, DocumentsAsWrittenBefore) {
    // The filled stage document also covers the filled loads inside it. The empty records have
    // files of their own because the loads in that document are filled ones and do not show how a
    // new load is written.
    golden_files::ExpectJsonGolden("operstageloads/stage.json", FilledStage(kGolden));
    golden_files::ExpectJsonGolden("operstageloads/stage-empty.json", CVND_OperStage());
    golden_files::ExpectJsonGolden("operstageloads/zx-empty.json", CVND_ZXMovingLoad());
    golden_files::ExpectJsonGolden("operstageloads/hx-empty.json", CVND_HXMovingLoad());
    golden_files::ExpectJsonGolden("operstageloads/line-empty.json", CVND_DeckTransLine());
    golden_files::ExpectJsonGolden("operstageloads/linear-empty.json", CVND_LinearLoad());
    golden_files::ExpectJsonGolden("operstageloads/concload-empty.json", CVND_Concload());
}

// A document without the keys, and one of a new record (its lists null),
// read into a filled record: the archive of what is left, which holds every
// stored member, the ones without a JSON form too.
TEST(OperStageLoadsGolden, SparseDocumentsReadAsBefore) {
    // Each call checks two files, here stage-absent-read.archive and stage-nulls-read.archive. The
    // held fill comes first and the new record second; exchanged, the test would read a filled
    // document into an empty record and show nothing about fields left alone.
    ExpectReadForms("stage", FilledStage(kHeld), CVND_OperStage());
    ExpectReadForms("zx", FilledZx(kHeld), CVND_ZXMovingLoad());
    ExpectReadForms("hx", FilledHx(kHeld), CVND_HXMovingLoad());
    ExpectReadForms("line", FilledLine(kHeld), CVND_DeckTransLine());
    ExpectReadForms("segment", FilledSegment(kHeld), CVND_DeckTransSegment());
    ExpectReadForms("linear", FilledLinear(kHeld), CVND_LinearLoad());
    ExpectReadForms("concload", FilledConcload(kHeld), CVND_Concload());
}

// What each comparison tells apart: the ids of the moving loads and the
// surface, a segment's flag and a number within its tolerance are not told
// apart, everything else is.
TEST(OperStageLoadsGolden, ComparisonsTellTheirMembersApart) {
    // One row of the table: the text printed on failure, a check to run, and whether the change
    // must be noticed. The check is held in a std::function because the rows work on different
    // record types.
    struct Case {
        const char* what;
        std::function<bool()> differs;
        bool expected;
    };
    // Builds a check that copies the filled record, applies one change to the copy and compares it
    // with the untouched original. Both are captured by value, so rows that use the same record do
    // not affect each other, and a change has to alter the value for a row that expects a
    // difference.
    const auto differs = [](auto filled, auto change) {
        return [filled, change] {
            auto record = filled;
            change(record);
            return !record.IsDataSame(filled);
        };
    };
    const CVND_ZXMovingLoad zx = FilledZx(kGolden);
    const CVND_HXMovingLoad hx = FilledHx(kGolden);
    const CVND_DeckTransLine line = FilledLine(kGolden);
    const CVND_InfluenceSurface surface = FilledSurface(kGolden);
    const CVND_LinearLoad linear = FilledLinear(kGolden);
    const CVND_Concload concload = FilledConcload(kGolden);
    const CVND_OperStage stage = FilledStage(kGolden);
    // The number cases bracket the tolerance: adding 0.9e-6 to the span is not noticed and adding
    // 2e-6 is, so the limit lies between them. The line's data list is stricter, as 1e-9 already
    // counts there. The ids are not treated alike: a linear or concentrated load differs by its
    // id, a moving load or a surface does not.
    const Case cases[] = {
        {"zx id", differs(zx, [](auto& r) { r.m_nID = 0; }), false},
        {"zx span by 1e-6", differs(zx, [](auto& r) { r.m_fSpan += 0.9e-6; }), false},
        {"zx span by 2e-6", differs(zx, [](auto& r) { r.m_fSpan += 2e-6; }), true},
        {"zx reference line id", differs(zx, [](auto& r) { r.m_nRefLineID = 0; }), true},
        {"zx spare", differs(zx, [](auto& r) { r.m_dSpare = 0; }), true},
        {"zx lane value", differs(zx, [](auto& r) { r.m_vecTransLane[1].m_nValue = 0; }), true},
        {"zx lane edge by 1e-7", differs(zx, [](auto& r) { r.m_vecTransLane[1].m_dEnd += 1e-7; }), false},
        {"zx factor position", differs(zx, [](auto& r) { r.m_vecHxfbLive[0].m_FactorList[0].m_Pos = {}; }), true},
        {"zx factor 2", differs(zx, [](auto& r) { r.m_dFactor2 = 1; }), true},
        {"hx id", differs(hx, [](auto& r) { r.m_nID = 0; }), false},
        {"hx mode", differs(hx, [](auto& r) { r.m_dTranverseCoffMode = 0; }), true},
        {"hx factor value", differs(hx, [](auto& r) { r.m_vecHxfbLive[1].m_FactorList[1].m_dFactor += 1e-5; }), true},
        {"hx line", differs(hx, [](auto& r) { r.m_vecTransInfo[0].m_nNum = 0; }), true},
        {"line value", differs(line, [](auto& r) { r.m_fValue = 0; }), true},
        {"line distance", differs(line, [](auto& r) { r.m_fDistance = 0; }), true},
        {"line data", differs(line, [](auto& r) { r.m_vecData[1] += 1e-9; }), true},
        {"line position", differs(line, [](auto& r) { r.m_Position = {}; }), true},
        {"segment extra", differs(line, [](auto& r) { r.m_Segments[1].m_nExtra = 0; }), true},
        {"segment flag", differs(line, [](auto& r) { r.m_Segments[1].m_bFlag = true; }), false},
        {"surface id", differs(surface, [](auto& r) { r.m_nID = 0; }), false},
        {"surface work points", differs(surface, [](auto& r) { r.m_vecWorkPoint.resize(2); }), false},
        {"surface impact factor", differs(surface, [](auto& r) { r.m_dImpactFactor = 0.5; }), false},
        {"surface road id", differs(surface, [](auto& r) { r.m_RoadLine.m_nCtrlLineID = 0; }), true},
        {"surface strip align", differs(surface, [](auto& r) { r.m_vecPointObject[0].m_vecElement[1].m_nAlign = 0; }),
         true},
        {"surface item flag", differs(surface, [](auto& r) { r.m_vecLineObject[1].m_vecCurveItem[0].m_bFlag2 = 0; }),
         true},
        {"surface drawn offset", differs(surface, [](auto& r) { r.m_vecLineObject[0].m_dOffset += 1e-5; }), true},
        {"surface value 5 by 1e-7", differs(surface, [](auto& r) { r.m_dValue5 += 1e-7; }), false},
        {"linear id", differs(linear, [](auto& r) { r.m_nID = 0; }), true},
        {"linear curve flag", differs(linear, [](auto& r) { r.m_bCurveLoad = true; }), true},
        {"linear end by 1e-7", differs(linear, [](auto& r) { r.m_EndLoadValue += 1e-7; }), false},
        {"concload id", differs(concload, [](auto& r) { r.m_nID = 0; }), true},
        {"concload memo", differs(concload, [](auto& r) { r.m_strMemo = ""; }), true},
        {"concload Mz by 2e-6", differs(concload, [](auto& r) { r.m_Mz += 2e-6; }), true},
        {"stage bidirectional names", differs(stage, [](auto& r) { r.m_vecBidirLoadName.pop_back(); }), true},
        {"stage surface", differs(stage, [](auto& r) { r.m_vecInfluenceSurface[0].m_dValue1 = 0; }), true},
        {"stage concurrent reaction",
         differs(stage, [](auto& r) { r.m_vecConcurrentReaction[0].m_vecSupportID.clear(); }), true},
        {"stage model", differs(stage, [](auto& r) { r.SetModel(reinterpret_cast<CVNM_SynModel*>(&r)); }), false},
    };
    // A failed row does not end the loop, so one run lists every comparison that went wrong, each
    // with its text.
    for (const Case& c : cases) EXPECT_EQ(c.differs(), c.expected) << c.what;
}

// ---- The stage's other records ----

CVND_OperStageGeneral FilledGeneral(int base) {
    CVND_OperStageGeneral general;
    general.m_nCSDuration = base + 3650;
    general.m_dIncreTemp = 19.5;
    general.m_dDecreTemp = 25.5;
    general.m_fSpan = base + 40000.5;
    general.m_bLoadCreep = 1;
    general.m_dSpare1 = base + 1.25;
    general.m_dSpare2 = base + 2.25;
    // The base lands after the closing sign of the text, as in 0|主梁|1|0|0|0~100, so the part
    // before it is equal in golden and held records. This text and the next one end the archive,
    // and the cuts for versions 2 and 1 remove them from the back.
    general.m_strFlexibilityPos = Text("0|主梁|1|0|0|0~", base);
    general.m_strEnumStrengthPos = Text("1|主梁|2|1|0|0~", base);
    return general;
}

CVND_UniformLoad FilledUniform(int base) {
    CVND_UniformLoad load;
    load.m_strName = Text("均布", base);
    load.m_Dir = 2;
    load.m_StartPos = FilledPosition(base + 1);
    load.m_EndPos = FilledPosition(base + 10);
    load.m_LoadValue = base + 0.5;
    load.m_CoordType = base + 2;
    load.m_strLoadType = Text("结构重力", base);
    load.m_strMemo = Text("说明", base);
    load.m_nExtra = base + 3;
    load.m_nID = base + 4;
    return load;
}

// The six components run from base + 0.5 to base + 5.5 in the order x, y, z for displacements and
// then rotations. The archive of version 1 that a test writes by hand uses the same order, so two
// exchanged components would show.
CVND_ForcedDisplace FilledForced(int base) {
    CVND_ForcedDisplace displace;
    displace.m_strName = Text("位移", base);
    displace.m_strSupportName = Text("支座", base);
    displace.m_Dx = base + 0.5;
    displace.m_Dy = base + 1.5;
    displace.m_Dz = base + 2.5;
    displace.m_Rx = base + 3.5;
    displace.m_Ry = base + 4.5;
    displace.m_Rz = base + 5.5;
    displace.m_nSupportID = base + 6;
    displace.m_nID = base + 7;
    return displace;
}

CVND_GradientTemperature FilledGradient(int base) {
    CVND_GradientTemperature gradient;
    gradient.m_strName = Text("梯度", base);
    gradient.m_sComponent = seismic_golden::FilledConstructSet(base + 1);
    gradient.m_bVertical = 0;
    gradient.m_strPattern = Text("横向梯度", base);
    // True in golden and held fills alike. The test for version 1 therefore changes the held
    // record to false before reading, and the comparison case also goes from true to false.
    gradient.m_bIsotherm = true;
    gradient.m_nID = base + 2;
    return gradient;
}

CVND_ConcurrentReaction FilledReaction(int base) {
    CVND_ConcurrentReaction reaction;
    reaction.m_strName = Text("反力", base);
    reaction.m_vecSupportName = {Text("支座", base), Text("支座", base + 1)};
    reaction.m_vecElasticLinkName = {Text("弹性连接", base)};
    // The two id lists are unsigned, and a braced list refuses a plain int variable, hence the
    // casts. The support ids follow the support names in number, two of each.
    reaction.m_vecSupportID = {static_cast<unsigned>(base + 2), static_cast<unsigned>(base + 3)};
    reaction.m_vecElasticLinkID = {static_cast<unsigned>(base + 4)};
    return reaction;
}

// The point and the axis are built in place with one entry per list, as they occur only inside an
// item. The comparison test reaches into the first point and the first axis, so those lists must
// not be empty.
CVND_OverturningItem FilledOverturningItem(int base) {
    CVND_OverturningItem item;
    item.m_strName = Text("倾覆", base);
    item.m_strPierName = Text("桥墩", base);
    CVND_OverturningPoint point;
    point.m_strName = Text("点", base);
    point.m_nObjectID = base + 1;
    point.m_bElasticLink = 1;
    item.m_vecPoint = {point};
    // Each entry pairs a text with an unsigned id. The inner braces make that one pair and the
    // outer ones the list.
    item.m_vecRefLine = {{Text("参考线", base), static_cast<unsigned>(base + 2)}};
    item.m_vecElementSet = {seismic_golden::FilledConstructSet(base + 3)};
    item.m_vecSupport = {Text("支座", base)};
    CVND_OverturningAxis axis;
    axis.m_strName = Text("轴", base);
    axis.m_strSupport1 = Text("支座", base + 4);
    axis.m_strSupport2 = Text("支座", base + 5);
    axis.m_vecName = {Text("名", base)};
    axis.m_nID = base + 6;
    item.m_vecAxis = {axis};
    item.m_nID = base + 7;
    return item;
}

CVND_Overturning FilledOverturning(int base) {
    CVND_Overturning overturning;
    overturning.m_nCheckMethod = 1;
    // Two items ten apart. The comparison test changes an axis and a point in the first and the
    // reference lines in the second, which shows that the whole list is compared.
    overturning.m_vecItem = {FilledOverturningItem(base), FilledOverturningItem(base + 10)};
    return overturning;
}

CVND_InfluSurfArea FilledArea(int base) {
    CVND_InfluSurfArea area;
    area.m_strLeftLine = Text("左线", base);
    area.m_dLeftOffset = base + 0.5;
    area.m_strRightLine = Text("右线", base);
    area.m_dRightOffset = base + 1.5;
    area.m_strExtra1 = Text("甲", base);
    area.m_nExtra1 = base + 2;
    area.m_strExtra2 = Text("乙", base);
    area.m_nExtra2 = base + 3;
    area.m_dExtra = base + 4.5;
    // The two line ids are the last 8 bytes of the area's archive, and version 1 is made by
    // cutting just those.
    area.m_nLeftLineID = base + 5;
    area.m_nRightLineID = base + 6;
    return area;
}

// Values climb with the order of the members, from base + 1 to base + 44, so a number in the bytes
// leads back to its member: with base 100, 108.5 is the third eccentric value and 134.5 the live
// load's factor.
CVND_TransLoadMission FilledMission(int base) {
    CVND_TransLoadMission mission;
    mission.m_nMethod = base + 1;
    mission.m_strName = Text("横向分布", base);
    mission.m_vecLeverData = {base + 0.5};
    mission.m_vecEccData1 = {base + 1.5, base + 2.5};
    mission.m_vecEccData2 = {base + 3.5};
    mission.m_dEccValue1 = base + 4.5;
    mission.m_dEccValue2 = base + 5.5;
    // The test for version 1 finds this list in the archive by its bytes, a count of 2 followed by
    // 106.5 and 107.5. The same two values in a row must therefore not be used in another list of
    // the mission.
    mission.m_vecEccData3 = {base + 6.5, base + 7.5};
    mission.m_dEccValue3 = base + 8.5;
    mission.m_vecPlateData1 = {base + 9.5};
    mission.m_vecPlateData2 = {base + 10.5};
    mission.m_vecPlateData3 = {base + 11.5};
    mission.m_vecPlateData4 = {base + 12.5};
    mission.m_vecPlateData5 = {base + 13.5};
    mission.m_vecPlateData6 = {base + 14.5};
    mission.m_vecPlateData7 = {base + 15.5};
    mission.m_vecPlateInt = {base + 16, base + 17};
    mission.m_dPlateValue1 = base + 18.5;
    mission.m_dPlateValue2 = base + 19.5;
    mission.m_GMParams.m_nGMKind = base + 20;
    mission.m_GMParams.m_dGM1 = base + 21.5;
    // The offset is 21.5 + 9, so the parameters numbered between the first and the tenth have room
    // for values that fit the sequence. They are left as a new record has them.
    mission.m_GMParams.m_dGM10 = base + 30.5;
    mission.m_LiveLoad.m_nLoadCode = base + 31;
    mission.m_LiveLoad.m_vecPoint = {CDblPoint(base + 32.5, base + 33.5)};
    mission.m_LiveLoad.m_dFactor = base + 34.5;
    DeckLayoutData row;
    row.m_type = "行车道";
    row.m_width = base + 35.5;
    row.m_car_count = base + 36;
    row.m_dead_load = base + 37.5;
    row.m_isManren = 1;
    mission.m_LiveLoad.m_vecDeckLayout = {row};
    mission.m_LiveLoad.m_dValue = base + 38.5;
    mission.m_LiveLoad.m_nValue = base + 39;
    mission.m_vecTable1 = {{base + 40.5}};
    mission.m_vecList = {base + 41.5};
    mission.m_dNumber1 = base + 42.5;
    mission.m_dNumber2 = base + 43.5;
    mission.m_nScriptValue = base + 44;
    return mission;
}

// Gives the stored size of a text, which is more than its characters because the archive also
// writes its length. Even an empty text takes up bytes, and the cut for the overturning item of
// version 1 counts them.
Bytes TextBytes(const CString& text) {
    CString copy = text;
    return StoreBytes([&](CArchive& ar) { ar << copy; });
}

TEST(OperStageLoadsGolden, OtherRecordsArchiveAsWrittenBefore) {
    CVND_OperStageGeneral general = FilledGeneral(kGolden);
    golden_files::ExpectArchiveGolden("operstageloads/general.archive", general);
    CVND_UniformLoad uniform = FilledUniform(kGolden);
    golden_files::ExpectArchiveGolden("operstageloads/uniform.archive", uniform);
    CVND_ForcedDisplace forced = FilledForced(kGolden);
    golden_files::ExpectArchiveGolden("operstageloads/forced.archive", forced);
    CVND_GradientTemperature gradient = FilledGradient(kGolden);
    golden_files::ExpectArchiveGolden("operstageloads/gradient.archive", gradient);
    CVND_ConcurrentReaction reaction = FilledReaction(kGolden);
    golden_files::ExpectArchiveGolden("operstageloads/reaction.archive", reaction);
    CVND_Overturning overturning = FilledOverturning(kGolden);
    golden_files::ExpectArchiveGolden("operstageloads/overturning.archive", overturning);
    CVND_InfluSurfArea area = FilledArea(kGolden);
    golden_files::ExpectArchiveGolden("operstageloads/area.archive", area);
    CVND_TransLoadMission mission = FilledMission(kGolden);
    golden_files::ExpectArchiveGolden("operstageloads/mission.archive", mission);
}

TEST(OperStageLoadsGolden, OtherRecordsOlderVersionsReadAsBefore) {
    // The general settings of version 2 end before the enumeration text,
    // those of version 1 before both texts.
    const CVND_OperStageGeneral general = FilledGeneral(kGolden);
    // The newest version is 3 and ends with the flexibility text and then the enumeration text.
    // Version 2 loses the last, version 1 both, so the second cut is the sum of the two sizes.
    const Bytes generalBytes = Archive(general);
    const std::size_t enumText = TextBytes(general.m_strEnumStrengthPos).size();
    const std::size_t flexText = TextBytes(general.m_strFlexibilityPos).size();
    ExpectOlderVersion("operstageloads/general2", WithoutTail(generalBytes, enumText, 2), FilledGeneral(kHeld));
    ExpectOlderVersion("operstageloads/general1", WithoutTail(generalBytes, enumText + flexText, 1),
                       FilledGeneral(kHeld));

    // A displacement of version 1 held a node set after its name and a text
    // before its support number, both dropped.
    CVND_ForcedDisplace forced = FilledForced(kGolden);
    CVND_NodeSet nodes;
    nodes.m_strExpression = "旧节点";
    // Written out by hand, since version 1 has extra fields in the middle and not fewer at the
    // end. The leading 1 is the version and goes out as an int, like the one a record writes
    // itself. The order of this chain is the older layout, so moving an entry makes different
    // bytes.
    const Bytes forcedOlder = StoreBytes([&](CArchive& ar) {
        ar << 1 << forced.m_strName;
        nodes.Serialize(ar);
        ar << forced.m_strSupportName << forced.m_Dx << forced.m_Dy << forced.m_Dz << forced.m_Rx << forced.m_Ry
           << forced.m_Rz << CString("旧文字") << forced.m_nSupportID << forced.m_nID;
    });
    ExpectOlderVersion("operstageloads/forced1", forcedOlder, FilledForced(kHeld));

    // A gradient of version 1: after its name, set and direction the mode
    // (now the pattern), a list of text pairs, a text, another list and the
    // id; the isotherm flag keeps its value.
    CVND_GradientTemperature gradient = FilledGradient(kGolden);
    // After the pattern, the 1 is the count of text pairs, 甲 and 乙 are that one pair, 丙 is the
    // single text and the 0 is the count of the empty second list. A reader that passes over these
    // wrongly takes the id, which comes last, from the wrong bytes.
    const Bytes gradientOlder = StoreBytes([&](CArchive& ar) {
        ar << 1 << gradient.m_strName;
        gradient.m_sComponent.Serialize(ar);
        ar << gradient.m_bVertical << gradient.m_strPattern << 1 << CString("甲") << CString("乙") << CString("丙") << 0
           << gradient.m_nID;
    });
    CVND_GradientTemperature heldGradient = FilledGradient(kHeld);
    // FilledGradient gives true, so without this line the value kept from the held record could
    // not be told from one the reader set to true.
    heldGradient.m_bIsotherm = false;
    ExpectOlderVersion("operstageloads/gradient1", gradientOlder, heldGradient);

    // A reaction group of version 1 ends after its support names.
    CVND_ConcurrentReaction reaction = FilledReaction(kGolden);
    // With the three lists empty, each is stored as nothing but its 4-byte count, which makes the
    // tail of version 1 exactly 3 * 4 = 12 bytes. The support names before them stay filled.
    reaction.m_vecElasticLinkName.clear();
    reaction.m_vecSupportID.clear();
    reaction.m_vecElasticLinkID.clear();
    ExpectOlderVersion("operstageloads/reaction1", WithoutTail(Archive(reaction), 3 * 4, 1), FilledReaction(kHeld));

    // The overturning check of version 1 ends before its method; an item of
    // version 2 before its reference lines, of version 1 before its pier
    // name and points as well.
    ExpectOlderVersion("operstageloads/overturning1", WithoutTail(Archive(FilledOverturning(kGolden)), 4, 1),
                       FilledOverturning(kHeld));
    // Emptying a list leaves only its count, so the reference lines at the end shrink to 4 bytes
    // and version 2 is a cut of 4. The held item keeps its own reference lines, so it shows what
    // the reader does with them.
    CVND_OverturningItem item = FilledOverturningItem(kGolden);
    item.m_vecRefLine.clear();
    ExpectOlderVersion("operstageloads/item2", WithoutTail(Archive(item), 4, 2), FilledOverturningItem(kHeld));
    // For version 1 the points and the pier name are emptied as well. The tail is then 4 bytes for
    // the reference lines, 4 for the points and the stored size of an empty text for the pier
    // name, in that order from the end.
    item.m_vecPoint.clear();
    item.m_strPierName.Empty();
    ExpectOlderVersion("operstageloads/item1", WithoutTail(Archive(item), 4 + 4 + TextBytes(CString()).size(), 1),
                       FilledOverturningItem(kHeld));

    ExpectOlderVersion("operstageloads/area1", WithoutTail(Archive(FilledArea(kGolden)), 8, 1), FilledArea(kHeld));

    // A task of version 1 holds the third eccentric value where the first
    // two stand and no third eccentric list; its live load of version 1
    // ends before the factor, which the reader sets to 1.
    const CVND_TransLoadMission mission = FilledMission(kGolden);
    Bytes missionOlder = Archive(mission);
    double third = mission.m_dEccValue3;
    // The only cut by a fixed offset: the two values begin 20 bytes in, after the version and 16
    // more bytes. The 16 bytes of the pair give way to the 8 of one double. A field added ahead of
    // them would move the place and spoil the bytes without an error here.
    missionOlder.replace(4 + 16, 16, StoreBytes([&](CArchive& ar) { ar << third; }));
    std::vector<double> thirdList = mission.m_vecEccData3;
    const Bytes thirdListBytes = StoreBytes([&](CArchive& ar) {
        ar << static_cast<int>(thirdList.size());
        for (double value : thirdList) ar << value;
    });
    // Takes out the list whole, its count and two doubles, 20 bytes. An empty list would still
    // leave a count of 0, which version 1 does not have.
    missionOlder = Replaced(missionOlder, thirdListBytes, Bytes());
    const Bytes live = Archive(mission.m_LiveLoad);
    // The live load carries its own version, so it is turned into its version 1 first and then put
    // back in place of the newest bytes. Its factor is 134.5 in the golden fill and 534.5 in the
    // held one, so a 1 in the result comes from the reader.
    missionOlder = Replaced(missionOlder, live, WithoutTail(live, 8, 1));
    // Together the steps make the bytes 8 + 20 + 8 = 36 shorter than the newest ones. The
    // mission's own version number is written last and touches only the first four bytes.
    ExpectOlderVersion("operstageloads/mission1", AsVersion(missionOlder, 1), FilledMission(kHeld));
}

TEST(OperStageLoadsGolden, OtherRecordsRefuseUnknownVersions) {
    // Works as the check of the same name above: newest bytes with only the leading number
    // changed. The numbers above the newest (4 for the general settings, 3 for the others) must
    // rise with a new version, while the zeros stay.
    const auto refused = [](const Bytes& bytes, auto record) {
        return RaisesArchiveError(bytes, [&](CArchive& ar) { record.Serialize(ar); });
    };
    EXPECT_TRUE(refused(AsVersion(Archive(FilledGeneral(kGolden)), 4), CVND_OperStageGeneral()));
    EXPECT_TRUE(refused(AsVersion(Archive(FilledForced(kGolden)), 3), CVND_ForcedDisplace()));
    EXPECT_TRUE(refused(AsVersion(Archive(FilledGradient(kGolden)), 0), CVND_GradientTemperature()));
    EXPECT_TRUE(refused(AsVersion(Archive(FilledReaction(kGolden)), 0), CVND_ConcurrentReaction()));
    EXPECT_TRUE(refused(AsVersion(Archive(FilledOverturning(kGolden)), 3), CVND_Overturning()));
    EXPECT_TRUE(refused(AsVersion(Archive(FilledOverturningItem(kGolden)), 0), CVND_OverturningItem()));
    EXPECT_TRUE(refused(AsVersion(Archive(FilledArea(kGolden)), 3), CVND_InfluSurfArea()));
    EXPECT_TRUE(refused(AsVersion(Archive(FilledMission(kGolden)), 3), CVND_TransLoadMission()));
    EXPECT_TRUE(refused(AsVersion(Archive(FilledMission(kGolden)), 0), CVND_TransLoadMission()));
}

TEST(OperStageLoadsGolden, OtherRecordsDocumentsAsWrittenBefore) {
    golden_files::ExpectJsonGolden("operstageloads/general.json", FilledGeneral(kGolden));
    golden_files::ExpectJsonGolden("operstageloads/uniform.json", FilledUniform(kGolden));
    golden_files::ExpectJsonGolden("operstageloads/forced.json", FilledForced(kGolden));
    golden_files::ExpectJsonGolden("operstageloads/gradient.json", FilledGradient(kGolden));
    golden_files::ExpectJsonGolden("operstageloads/reaction.json", FilledReaction(kGolden));
    golden_files::ExpectJsonGolden("operstageloads/reaction-empty.json", CVND_ConcurrentReaction());
    // The layout row is written on its own. It belongs to a mission that exists only for this
    // statement, which is long enough, as a temporary lives until the whole call is over.
    golden_files::ExpectJsonGolden("operstageloads/mission-layout.json",
                                   FilledMission(kGolden).m_LiveLoad.m_vecDeckLayout[0]);
    ExpectReadForms("general", FilledGeneral(kHeld), CVND_OperStageGeneral());
    ExpectReadForms("uniform", FilledUniform(kHeld), CVND_UniformLoad());
    ExpectReadForms("forced", FilledForced(kHeld), CVND_ForcedDisplace());
    ExpectReadForms("gradient", FilledGradient(kHeld), CVND_GradientTemperature());
    ExpectReadForms("reaction", FilledReaction(kHeld), CVND_ConcurrentReaction());
}

TEST(OperStageLoadsGolden, OtherRecordsComparisonsTellTheirMembersApart) {
    struct Case {
        const char* what;
        std::function<bool()> differs;
        bool expected;
    };
    const auto differs = [](auto filled, auto change) {
        return [filled, change] {
            auto record = filled;
            change(record);
            return !record.IsDataSame(filled);
        };
    };
    const CVND_OperStageGeneral general = FilledGeneral(kGolden);
    const CVND_UniformLoad uniform = FilledUniform(kGolden);
    const CVND_ForcedDisplace forced = FilledForced(kGolden);
    const CVND_GradientTemperature gradient = FilledGradient(kGolden);
    const CVND_ConcurrentReaction reaction = FilledReaction(kGolden);
    const CVND_Overturning overturning = FilledOverturning(kGolden);
    const CVND_InfluSurfArea area = FilledArea(kGolden);
    // A change of 1e-7 passes for the span, the load value and the offset, while 2e-6 and 1e-5 are
    // noticed. The check method of the overturning record is the one member here that can take
    // another value without a difference, so that comparison cannot be used to detect a change of
    // method.
    const Case cases[] = {
        {"general spare", differs(general, [](auto& r) { r.m_dSpare2 += 1e-5; }), true},
        {"general span by 1e-7", differs(general, [](auto& r) { r.m_fSpan += 1e-7; }), false},
        {"general enumeration text", differs(general, [](auto& r) { r.m_strEnumStrengthPos.Empty(); }), true},
        {"uniform extra", differs(uniform, [](auto& r) { r.m_nExtra = 0; }), true},
        {"uniform id", differs(uniform, [](auto& r) { r.m_nID = 0; }), true},
        {"uniform value by 1e-7", differs(uniform, [](auto& r) { r.m_LoadValue += 1e-7; }), false},
        {"forced support id", differs(forced, [](auto& r) { r.m_nSupportID = 0; }), true},
        {"forced Rz by 2e-6", differs(forced, [](auto& r) { r.m_Rz += 2e-6; }), true},
        {"gradient isotherm", differs(gradient, [](auto& r) { r.m_bIsotherm = false; }), true},
        {"gradient id", differs(gradient, [](auto& r) { r.m_nID = 0; }), true},
        {"reaction link id", differs(reaction, [](auto& r) { r.m_vecElasticLinkID.clear(); }), true},
        {"overturning method", differs(overturning, [](auto& r) { r.m_nCheckMethod = 0; }), false},
        {"overturning reference line", differs(overturning, [](auto& r) { r.m_vecItem[1].m_vecRefLine.clear(); }),
         true},
        {"overturning axis names", differs(overturning, [](auto& r) { r.m_vecItem[0].m_vecAxis[0].m_vecName.clear(); }),
         true},
        {"overturning point", differs(overturning, [](auto& r) { r.m_vecItem[0].m_vecPoint[0].m_bElasticLink = 0; }),
         true},
        {"area right id", differs(area, [](auto& r) { r.m_nRightLineID = 0; }), true},
        {"area offset by 1e-7", differs(area, [](auto& r) { r.m_dLeftOffset += 1e-7; }), false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.differs(), c.expected) << c.what;
}

}  // namespace oper_loads_golden
