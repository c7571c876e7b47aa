// The stored forms of the general and cable components' records, against
// the files written by the code before their fields were tables: each
// record's archive and JSON document, what the readers make of each older
// version they branch on, copies that store what their source stores, and
// what each comparison tells apart and what it leaves out.
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "modelkeeper/component/cable/CVND_ElasticLink.h"
#include "modelkeeper/component/cable/CVND_MainCable.h"
#include "modelkeeper/component/cable/CVND_SMCNodeInfo.h"
#include "modelkeeper/component/cable/CVND_SpaceMainCable.h"
#include "modelkeeper/component/general/CVND_Basket.h"
#include "modelkeeper/component/general/CVND_BellyBar.h"
#include "modelkeeper/component/general/CVND_BellyBarNumber.h"
#include "modelkeeper/component/general/CVND_Block.h"
#include "modelkeeper/component/general/CVND_BlockInst.h"
#include "modelkeeper/component/general/CVND_CableGroup.h"
#include "modelkeeper/component/general/CVND_CableNumber.h"
#include "modelkeeper/component/general/CVND_ConsElements.h"
#include "modelkeeper/component/general/CVND_ConsElementsLoadAge.h"
#include "modelkeeper/component/general/CVND_Derrick.h"
#include "modelkeeper/component/general/CVND_DerrickNumber.h"
#include "modelkeeper/component/general/CVND_Segment.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "support/bytes/GoldenFiles.h"

namespace {

using golden_files::ExpectArchiveGolden;
using golden_files::ExpectGoldenBytes;
using golden_files::ExpectJsonGolden;

// Only the expression and the component id vary, so two sets built here differ in a stored form
// just where the caller made them differ. The display text, the segment and the feature fields
// keep what the constructor gives; GoldenFullNodes sets those as well.
CVND_NodeSet GoldenNodes(const char* expression, unsigned component) {
    CVND_NodeSet set;
    set.m_strExpression = expression;
    set.m_strComponentName = "主梁";
    set.m_nComponentID = component;
    set.m_strNodeList = "1,2";
    set.m_nSide = 1;
    set.m_vecNodeName = {"ZD1", "ZD2"};
    return set;
}

// The three coordinates are derived from one number but never equal, so a form that swaps two axes
// gives other bytes. GoldenNode(11, 1.5) holds 1.5, 1.75 and 2.0, and the steps of a quarter are
// exact in binary, so no rounding enters the stored values.
CVND_CompNode GoldenNode(unsigned id, double x) {
    CVND_CompNode node;
    node.m_nID = id;
    node.m_x = x;
    node.m_y = x + 0.25;
    node.m_z = x + 0.5;
    node.m_strCableName = "S1";
    return node;
}

VnCompNodeData GoldenRow(const char* position, double millimetres) {
    VnCompNodeData row;
    row.m_strPos = position;
    row.m_dPos = millimetres;
    row.m_sFeatureName = "ZD";
    row.m_strSectVarName = "h";
    row.m_strLeftSection = "左截面";
    row.m_strRightSection = "右截面";
    row.m_nFitMode = 2;
    row.m_strLeftSectPos = "0.1";
    row.m_strRightSectPos = "0.9";
    row.m_nLeftSectionID = 7;
    row.m_nRightSectionID = 8;
    return row;
}

// The position text stays "L/2" whatever number is passed, so text and number are independent
// here. Callers that need coefficients to differ must change the position or the value.
CVND_Coeff GoldenCoeff(double position, double value) {
    CVND_Coeff coeff;
    coeff.m_dPos = position;
    coeff.m_strPos = "L/2";
    coeff.m_dValue = value;
    coeff.m_NodeSet.m_strExpression = "ZD1";
    return coeff;
}

// The two sides hold lists of different lengths, one entry on the left and two on the right for
// user nodes, node sets and anchor points. A stored form that mixes up the sides or loses an entry
// therefore changes. Changing any value here changes each golden file built from it, including the
// derrick component's and the older-version reads.
CVND_DerrickNumber GoldenDerrickNumber() {
    CVND_DerrickNumber d;
    d.m_strNumber = "S1-10/2";
    d.m_bMain = 1;
    d.m_strMainName = "主塔";
    d.m_bLeftUserNode = 1;
    d.m_vecLeftUserNode = {GoldenNode(11, 1.5)};
    d.m_LeftNode = {GoldenNodes("L1", 21)};
    d.m_bRightUserNode = 2;
    d.m_vecRightUserNode = {GoldenNode(12, 2.5), GoldenNode(13, 3.5)};
    d.m_RightNode = {GoldenNodes("R1", 22), GoldenNodes("R2", 23)};
    d.m_strLeftAnchorFlag = "MD1";
    d.m_strRightAnchorFlag = "MD2";
    d.m_Materail = VND_MatInfo("钢绞线", VND_MAT_CABLE);
    d.m_dArea = 3500.5;
    // Key 2 must stay in this map: the comparison test adds 1e-9 to m_mapArea[2], and operator[]
    // would otherwise insert a new entry, which would test a different size and not a different
    // value.
    d.m_mapArea = {{2, 4000.25}, {4, 4100.75}};
    d.m_nCableForceFlag = 3;
    d.m_strCableGroup = "斜拉索组";
    d.m_nCableType = 2;
    d.m_dL2 = 12.125;
    d.m_mapL2 = {{"S1", 13.5}, {"S3", 14.5}};
    d.m_vecStartDist = {100.5, 200.5};
    d.m_vecEndDist = {300.25};
    d.m_vecLeftAnchorPoint = {CDblPoint3(1.25, 2.25, 3.25)};
    d.m_vecRightAnchorPoint = {CDblPoint3(4.5, 5.5, 6.5), CDblPoint3(7.5, 8.5, 9.5)};
    return d;
}

// As with the derrick number, the left side has one node set and the right two. The cable group
// stores this record twice, so its golden files depend on these values too.
CVND_CableNumber GoldenCableNumber() {
    CVND_CableNumber c;
    c.m_strNumber = "C1-4";
    c.m_bMain = 1;
    c.m_strMainName = "系杆";
    c.m_LeftNode = {GoldenNodes("L1", 31)};
    c.m_RightNode = {GoldenNodes("R1", 32), GoldenNodes("R2", 33)};
    c.m_strLeftAnchorFlag = "MD3";
    c.m_strRightAnchorFlag = "MD4";
    c.m_Materail = VND_MatInfo("钢丝", VND_MAT_CABLE);
    c.m_dArea = 2200.5;
    c.m_mapArea = {{1, 2300.25}, {3, 2400.75}};
    c.m_nOption = 4;
    c.m_strGroupName = "吊杆组";
    c.m_bCableElement = 1;
    // The id lies above 2147483647, the largest signed 32-bit value. Passed through a signed
    // 32-bit int it would turn into -294967295, so a form that treats ids as signed numbers would
    // show up, above all as text in JSON.
    c.m_nSegmentID = 4000000001u;
    return c;
}

// Only name and id are parameters, so the bars "F1" and "F2" of one component share all other
// values. The two ends differ in both expression and component id, 41 against 42.
CVND_BellyBarNumber GoldenBarNumber(const char* name, int id) {
    CVND_BellyBarNumber b;
    b.m_strNumber = name;
    b.m_nNumberID = id;
    b.m_LeftNodeSet = GoldenNodes("上弦1", 41);
    b.m_RightNodeSet = GoldenNodes("下弦1", 42);
    b.m_vecNodeData = {GoldenRow("0", 0), GoldenRow("L", 4500)};
    b.m_dLeftOffset = 15.5;
    b.m_dRightOffset = 16.5;
    b.m_dSpare1 = 1.125;
    b.m_dSpare2 = 2.125;
    b.m_dSpare3 = 3.125;
    // Each coefficient list carries its own number as position and a tenth of it as value, so list
    // 3 stored in the place of list 4 would be noticed. The sixth has two entries because the
    // comparison test changes its element at index 1.
    b.m_vecCoeff1 = {GoldenCoeff(1, 0.1)};
    b.m_vecCoeff2 = {GoldenCoeff(2, 0.2)};
    b.m_vecCoeff3 = {GoldenCoeff(3, 0.3)};
    b.m_vecCoeff4 = {GoldenCoeff(4, 0.4)};
    b.m_vecCoeff5 = {GoldenCoeff(5, 0.5)};
    b.m_vecCoeff6 = {GoldenCoeff(6, 0.6), GoldenCoeff(7, 0.7)};
    b.m_dBeta = 30.5;
    b.m_strSegmentName = "节段1";
    // The empty second name checks that a list keeps an empty string as an entry of its own. The
    // comparison test later sets this same entry to "x", so the list needs at least two names.
    b.m_vecSegmentName = {"节段2", ""};
    return b;
}

CVND_Segment GoldenSegment() {
    CVND_Segment s;
    s.m_strName = "节段A";
    s.m_strDir = "正向";
    // One end is built from a number and the other from a text, so the record's forms are checked
    // for a SectionCoorValue made in either way.
    s.m_dStartX = SectionCoorValue(1.5);
    s.m_dEndX = SectionCoorValue("L-2.5");
    s.m_NodeList = {3, 4000000002u};
    s.m_ElemList = {5};
    s.m_nID = 17;
    return s;
}

// The two positions and the angle are numbers while the origin is a text. The element list ends in
// an id above the signed 32-bit range, as the segment's node list does.
CVND_BlockInst GoldenBlockInst() {
    CVND_BlockInst b;
    b.m_strName = "块A";
    b.m_strOrigin = "L/2";
    b.m_dAngle = 15.25;
    b.m_BlockName = "横梁块";
    b.m_bMirror = 1;
    b.m_nExtraFlag = 6;
    b.m_dStartPos = 1000.5;
    b.m_dEndPos = 2000.5;
    b.m_NodeList = {7, 8};
    b.m_ElemList = {9, 4000000003u};
    return b;
}

// The offset moves the points and the two values but not the flags or the vectors. With offset 0
// the first point starts at 1.5, with offset 100 at 101.5, so two entries of one list can be told
// apart by their numbers as well as by name.
CVND_SMCNodeInfo GoldenNodeInfo(const char* name, double offset) {
    CVND_SMCNodeInfo n;
    n.m_strNodeName = name;
    n.m_ptNode = CDblPoint3(offset + 1.5, offset + 2.5, offset + 3.5);
    n.m_dValue1 = offset + 4.25;
    n.m_nFlag1 = 5;
    n.m_dValue2 = offset + 6.25;
    n.m_nFlag2 = 7;
    n.m_ptNode2 = CDblPoint3(offset + 8.5, offset + 9.5, offset + 10.5);
    n.m_Vector1 = CQVMathLib2::Vector3d(0.5, 0.25, 0.125);
    n.m_Vector2 = CQVMathLib2::Vector3d(-0.5, -0.25, -0.125);
    return n;
}

// The same builder serves two lists of the main cable, the unstressed lengths and the derrick
// infos. The callers pass other names and values for each, "U1" with 100.125 against "D1" with
// 200.25, so the lists cannot be exchanged unseen.
CVND_SMCDerrickInfo GoldenDerrickInfo(const char* first, double value) {
    CVND_SMCDerrickInfo info;
    info.m_strName1 = first;
    info.m_strName2 = "主缆";
    info.m_dDerrickValue = value;
    return info;
}

// Cable name and force are the only differences between items. The numbered parameters each get
// their own value, so two of them written in the wrong order would change the bytes.
CVND_CableForceItem GoldenForceItem(const char* cable, double force) {
    CVND_CableForceItem item;
    item.m_strGroup = "吊索组";
    item.m_strCable = cable;
    item.m_nComponentID = 51;
    item.m_nCableIndex = 2;
    item.m_nParam1 = 3;
    item.m_nParam2 = 4;
    item.m_MatInfo = VND_MatInfo("钢丝绳", VND_MAT_CABLE);
    item.m_nParam3 = 5;
    item.m_dParam1 = 6.5;
    item.m_dParam2 = 7.5;
    item.m_dForce = force;
    item.m_nParam4 = 8;
    item.m_strAdjustType = "索长";
    return item;
}

// Components are filled in place through a reference, and the tests that need a second one use
// Copy. The same filling is used for writing, older reads, copying and comparing, so a value
// changed here reaches the golden files of the main cable and can also turn a comparison around.
void FillGoldenMainCable(CVND_MainCable& m) {
    m.SetName("主缆");
    m.m_Material = VND_MatInfo("平行钢丝", VND_MAT_CABLE);
    m.m_dArea = 98000.5;
    m.m_vecSegmentPos = {0, 120000.5};
    m.m_vecArea = {97000.25, 96000.25};
    m.m_vecMaterial = {VND_MatInfo("钢丝A", VND_MAT_CABLE), VND_MatInfo("钢丝B", VND_MAT_CABLE)};
    m.m_dInitParam = 45000.5;
    m.m_vecInitValue = {1.5, 2.5, 3.5};
    m.m_vecSaddleName = {"鞍座1", "鞍座2"};
    m.m_vecShapePoint = {CDblPoint3(0, 0, 50000), CDblPoint3(60000, 0, 10000.5)};
    m.m_vecExtraValue = {9.75};
    m.m_CableForce.m_vecForceItem = {GoldenForceItem("S1", 1200.5), GoldenForceItem("S2", 1300.5)};
    m.m_strParam1 = "参数1";
    m.m_strParam2 = "参数2";
    m.m_strParam3 = "参数3";
    m.m_strParam4 = "参数4";
    m.m_nParam = 6;
    m.m_dParam1 = 1.0625;
    m.m_dParam2 = 2.0625;
    m.m_dParam3 = 3.0625;
    // This has to differ from 1, because the comparison test sets it to 1 and expects the cable to
    // be found different.
    m.m_bAutoShapeFind = 0;
    m.m_vecUnstressedLength = {GoldenDerrickInfo("U1", 100.125)};
    m.m_bNodeInfoMode = 1;
    m.m_nInitValueType = 2;
    m.m_strNodeInfoParam = "节点参数";
    m.m_dNodeInfoParam = 4.5;
    m.m_vecNodeInfo = {GoldenNodeInfo("塔顶", 0), GoldenNodeInfo("跨中", 100)};
    m.m_vecDerrickInfo = {GoldenDerrickInfo("D1", 200.25), GoldenDerrickInfo("D2", 300.25)};
    // The status is set to a value other than the -1 a fresh cable has. Only so can the copy test
    // tell that Copy leaves the target's status alone: a status that was copied would read 3.
    m.set_mian_cable_shape_finding_status(3);
}

// Two bars are needed, since the comparison test changes the one at index 1. The two doubles
// differ from each other, 1.05 and 12.5, so their order in the stored form matters.
void FillGoldenBellyBar(CVND_BellyBar& b) {
    b.SetName("腹杆");
    b.m_vecBarNumber = {GoldenBarNumber("F1", 1), GoldenBarNumber("F2", 2)};
    b.m_strCheckType = "钢结构";
    b.m_dSelfWeightCoeff = 1.05;
    b.m_dBeta = 12.5;
    b.m_strTemplate = "腹杆模板";
}

// Stores a record through its own Serialize and returns the bytes. The reference is not const
// because Serialize is the same method that loads, so callers keep the record in a named variable.
template <class Record>
Bytes GoldenStore(Record& record) {
    return StoreBytes([&](CArchive& ar) { record.Serialize(ar); });
}

// The bytes with the version int at offset set to version.
Bytes WithVersion(Bytes bytes, int version, std::size_t offset = 0) {
    // The bytes come in by value, so the caller's array stays as it was and can be used again for
    // the next version. The int is written in the machine's own byte order with memcpy, which also
    // allows an offset that is not aligned. Nothing checks the range: offset plus the size of an
    // int must not exceed the length of the bytes.
    std::memcpy(bytes.data() + offset, &version, sizeof version);
    return bytes;
}

// A fresh record reads the bytes (it stops after the version's last field)
// and stores what it read in the newest version: the bytes kept under name.
template <class Record>
void ExpectOlderReadGolden(const std::string& name, const Bytes& older) {
    // The same expectation runs for many files, often from a loop, so the trace puts the golden
    // file's name into a failure message.
    SCOPED_TRACE(name);
    // Starting from a default record means that a field the older version lacks ends up with the
    // constructor's value or one set by the reader. The golden file records that result too, so
    // changing a default changes the outcome here.
    Record reader;
    LoadBytes(older, [&](CArchive& ar) { reader.Serialize(ar); });
    ExpectGoldenBytes(name, GoldenStore(reader));
}

// Both forms are checked for each record because they can break apart from each other: a changed
// order of fields moves bytes in the archive, while a renamed field shows only in the JSON keys.
TEST(ComponentRecordsGolden, NumbersAsWrittenBefore) {
    CVND_DerrickNumber derrick = GoldenDerrickNumber();
    ExpectArchiveGolden("componentrecords/derricknumber.archive", derrick);
    ExpectJsonGolden("componentrecords/derricknumber.json", derrick);
    CVND_CableNumber cable = GoldenCableNumber();
    ExpectArchiveGolden("componentrecords/cablenumber.archive", cable);
    ExpectJsonGolden("componentrecords/cablenumber.json", cable);
    CVND_BellyBarNumber bar = GoldenBarNumber("F1", 1);
    ExpectArchiveGolden("componentrecords/barnumber.archive", bar);
    ExpectJsonGolden("componentrecords/barnumber.json", bar);
}

TEST(ComponentRecordsGolden, PartsAsWrittenBefore) {
    CVND_Segment segment = GoldenSegment();
    ExpectArchiveGolden("componentrecords/segment.archive", segment);
    ExpectJsonGolden("componentrecords/segment.json", segment);
    CVND_BlockInst block = GoldenBlockInst();
    ExpectArchiveGolden("componentrecords/blockinst.archive", block);
    ExpectJsonGolden("componentrecords/blockinst.json", block);
    CVND_SMCNodeInfo info = GoldenNodeInfo("塔顶", 0);
    ExpectArchiveGolden("componentrecords/nodeinfo.archive", info);
    ExpectJsonGolden("componentrecords/nodeinfo.json", info);
}

// The documents of the first forms, without the keys added later: what a
// record that held other values makes of them. (The numbers' material is
// no key a first form could lack: a document without it is refused.)
TEST(ComponentRecordsGolden, FirstDocumentsReadAsBefore) {
    Json::Value derrick;
    derrick["m_strNumber"] = "S2";
    derrick["m_dArea"] = 1500.5;
    // ToJsonValue writes into the reference that operator[] returns, and that call also creates
    // the key in the document.
    VND_MatInfo("高强钢丝", VND_MAT_CABLE).ToJsonValue(derrick["m_Materail"]);
    // The reader starts out full of golden values on purpose. A missing key can then be seen
    // either to keep the old value or to reset it, which a default record could not show. The
    // golden bytes hold whichever of the two happens for each field.
    CVND_DerrickNumber derrickRead = GoldenDerrickNumber();
    derrickRead.FromJsonValue(derrick);
    ExpectGoldenBytes("componentrecords/derricknumber-first.archive", GoldenStore(derrickRead));
    CVND_CableNumber cableRead = GoldenCableNumber();
    // The derrick's document serves here as well, since the cable number uses the same three keys
    // for number, area and material. Changing that document therefore affects two golden files.
    cableRead.FromJsonValue(derrick);
    ExpectGoldenBytes("componentrecords/cablenumber-first.archive", GoldenStore(cableRead));
    CVND_BellyBarNumber barRead = GoldenBarNumber("F1", 1);
    // An object without members is passed, not a null value. The reader gets a document of the
    // right kind in which every key is absent.
    barRead.FromJsonValue(Json::Value(Json::objectValue));
    ExpectGoldenBytes("componentrecords/barnumber-first.archive", GoldenStore(barRead));
    CVND_Segment segmentRead = GoldenSegment();
    segmentRead.FromJsonValue(Json::Value(Json::objectValue));
    ExpectGoldenBytes("componentrecords/segment-first.archive", GoldenStore(segmentRead));
    CVND_BlockInst blockRead = GoldenBlockInst();
    blockRead.FromJsonValue(Json::Value(Json::objectValue));
    ExpectGoldenBytes("componentrecords/blockinst-first.archive", GoldenStore(blockRead));
    CVND_SMCNodeInfo infoRead = GoldenNodeInfo("塔顶", 0);
    infoRead.FromJsonValue(Json::Value(Json::objectValue));
    ExpectGoldenBytes("componentrecords/nodeinfo-first.archive", GoldenStore(infoRead));
}

// Each older version of the numbers ends after its last field.
TEST(ComponentRecordsGolden, OlderNumbersReadAsBefore) {
    CVND_DerrickNumber derrick = GoldenDerrickNumber();
    const Bytes derrickBytes = GoldenStore(derrick);
    // One stored record stands in for all older versions because only the leading int is changed.
    // This works as long as newer fields come after the older ones: with the version set to 2, the
    // reader stops after version 2's last field and the later bytes stay unread. A field inserted
    // in the middle would need bytes built by hand, as the bar's first versions do.
    for (int version = 1; version <= 3; ++version) {
        // The record type has to be named in the call, since neither the file name nor the bytes
        // let the compiler deduce it.
        ExpectOlderReadGolden<CVND_DerrickNumber>(
            "componentrecords/derricknumber-v" + std::to_string(version) + "-read.archive",
            WithVersion(derrickBytes, version));
    }
    CVND_CableNumber cable = GoldenCableNumber();
    ExpectOlderReadGolden<CVND_CableNumber>("componentrecords/cablenumber-v1-read.archive",
                                            WithVersion(GoldenStore(cable), 1));
    CVND_BellyBarNumber bar = GoldenBarNumber("F1", 1);
    const Bytes barBytes = GoldenStore(bar);
    // The loop starts at 3 because versions 1 and 2 keep the bar's ends in another layout. Setting
    // the version int alone could not produce that, so the next test writes those bytes out
    // itself.
    for (int version = 3; version <= 6; ++version) {
        ExpectOlderReadGolden<CVND_BellyBarNumber>(
            "componentrecords/barnumber-v" + std::to_string(version) + "-read.archive",
            WithVersion(barBytes, version));
    }
    // The node info starts its archive with a version int as the numbers do, so the default offset
    // of 0 is right here too.
    CVND_SMCNodeInfo info = GoldenNodeInfo("塔顶", 0);
    const Bytes infoBytes = GoldenStore(info);
    for (int version = 1; version <= 2; ++version) {
        ExpectOlderReadGolden<CVND_SMCNodeInfo>(
            "componentrecords/nodeinfo-v" + std::to_string(version) + "-read.archive",
            WithVersion(infoBytes, version));
    }
}

// Before version 3 a bar's ends were lists of node sets, of which the
// first is the end: version 2, the name, a list of two sets, an empty list,
// the rows, the offsets and the id.
TEST(ComponentRecordsGolden, BarNumberOfNodeSetListsReadsAsBefore) {
    CVND_BellyBarNumber bar = GoldenBarNumber("F1", 1);
    const Bytes older = StoreBytes([&](CArchive& ar) {
        // Plain int literals are written on purpose: each takes four bytes in the archive. A
        // literal of another type, such as 2u or 2L, could pick another overload or width and
        // shift everything after it.
        ar << 2 << bar.m_strNumber;
        // The second set has its own expression and component id, 43 against 41. A reader that
        // took the last set of the list in place of the first would then store other bytes.
        CVND_NodeSet second = GoldenNodes("上弦2", 43);
        ar << 2;
        bar.m_LeftNodeSet.Serialize(ar);
        second.Serialize(ar);
        // A count of zero is the whole right-hand list. The reader has to cope with an end for
        // which there is no first set, although the bar itself has a right node set.
        ar << 0;
        SerializeRecordList(ar, bar.m_vecNodeData);
        // The closing 9 is the id and differs from the bar's own 1, so the golden bytes show that
        // the id came from this stream and not from the bar.
        ar << bar.m_dLeftOffset << bar.m_dRightOffset << 9;
    });
    ExpectOlderReadGolden<CVND_BellyBarNumber>("componentrecords/barnumber-v2-read.archive", older);
    // Version 1 is version 2 without the id. Cutting the last four bytes removes exactly the int 9
    // written above, and the version int at the front is then set to 1. If anything is added after
    // the id in the older bytes, the length cut here has to change with it.
    ExpectOlderReadGolden<CVND_BellyBarNumber>("componentrecords/barnumber-v1-read.archive",
                                               WithVersion(older.substr(0, older.size() - 4), 1));
}

TEST(ComponentRecordsGolden, ComponentsAsWrittenBefore) {
    CVND_BellyBar bar;
    FillGoldenBellyBar(bar);
    ExpectArchiveGolden("componentrecords/bellybar.archive", bar);
    // The component type is given explicitly for the JSON check, while the archive check takes it
    // from the argument.
    ExpectJsonGolden<CVND_BellyBar>("componentrecords/bellybar.json", bar);
    CVND_MainCable cable;
    FillGoldenMainCable(cable);
    ExpectArchiveGolden("componentrecords/maincable.archive", cable);
    ExpectJsonGolden<CVND_MainCable>("componentrecords/maincable.json", cable);
}

// The version of a component's own part follows its base's part.
TEST(ComponentRecordsGolden, OlderComponentsReadAsBefore) {
    CVND_BellyBar bar;
    FillGoldenBellyBar(bar);
    // The qualified call stores the base's part alone, even if Serialize is virtual. Its length is
    // the offset of the component's own version int: a base part of 40 bytes would put the version
    // in bytes 40 to 43. It is measured rather than fixed because it depends on what the base
    // stores, such as the length of the name.
    const std::size_t barBase = StoreBytes([&](CArchive& ar) { bar.CVND_Component::Serialize(ar); }).size();
    const Bytes barBytes = GoldenStore(bar);
    for (int version = 1; version <= 2; ++version) {
        ExpectOlderReadGolden<CVND_BellyBar>("componentrecords/bellybar-v" + std::to_string(version) + "-read.archive",
                                             WithVersion(barBytes, version, barBase));
    }
    CVND_MainCable cable;
    FillGoldenMainCable(cable);
    // The main cable's own part follows that of CVND_CurveComponent. Measuring a base further up
    // would give too small an offset, and the version would be written over bytes of the curve's
    // part.
    const std::size_t cableBase =
        StoreBytes([&](CArchive& ar) { cable.CVND_CurveComponent::Serialize(ar); }).size();
    ExpectOlderReadGolden<CVND_MainCable>("componentrecords/maincable-v1-read.archive",
                                          WithVersion(GoldenStore(cable), 1, cableBase));
}

// A copy onto a component of other values stores what its source stores;
// the cable's shape-finding status stays the target's.
TEST(ComponentRecordsGolden, ComponentCopiesStoreWhatTheirSourceStores) {
    CVND_BellyBar bar;
    FillGoldenBellyBar(bar);
    CVND_BellyBar barCopy;
    // The target gets a bar of its own first, so a Copy that appended would leave three bars where
    // the source has two. The changed beta checks in the same way that a value already set is
    // replaced.
    barCopy.m_vecBarNumber = {GoldenBarNumber("X", 9)};
    barCopy.m_dBeta = 1;
    barCopy.Copy(bar);
    stored_forms::ExpectSameStoredForms<CVND_BellyBar>(bar, barCopy);
    CVND_MainCable cable;
    FillGoldenMainCable(cable);
    CVND_MainCable cableCopy;
    cableCopy.m_vecNodeInfo = {GoldenNodeInfo("X", 5)};
    cableCopy.m_dParam3 = 1;
    cableCopy.Copy(cable);
    stored_forms::ExpectSameStoredForms<CVND_MainCable>(cable, cableCopy);
    // The source's status is 3 and the untouched target's is -1, so -1 after Copy shows that the
    // status was not taken over. It also has to be checked by itself, as the stored forms were
    // just found equal in spite of it.
    EXPECT_EQ(cableCopy.mian_cable_shape_finding_status(), -1);
}

// Changes to a record and whether its comparison still finds it the same.
template <class Record>
using Change = std::pair<const char*, std::function<void(Record&)>>;

// Applies each change to a new copy of the record, so changes do not add up and each result
// belongs to one field. The label is printed on a failure to tell which change it was. The record
// type must be copyable by its constructor; the components' tests go through Copy instead.
template <class Record>
void ExpectComparison(const Record& record, const std::vector<Change<Record>>& changes, bool same) {
    for (const auto& [what, change] : changes) {
        Record other = record;
        change(other);
        EXPECT_EQ(record.IsDataSame(other), same) << what;
    }
}

TEST(ComponentRecordsGolden, NumbersComparisonsAsBefore) {
    using D = CVND_DerrickNumber;
    const D derrick = GoldenDerrickNumber();
    // Changes that must go unnoticed. The area 3500.5 plus 1e-7 stays within the tolerance of
    // 1e-6, yet the step is far larger than a double's spacing at that size, so the number does
    // change. The anchor points are altered outright, by clearing a list or zeroing a coordinate,
    // because they take no part at all.
    ExpectComparison<D>(derrick,
                        {{"area within 1e-6", [](D& d) { d.m_dArea += 1e-7; }},
                         {"L2 within 1e-6", [](D& d) { d.m_dL2 -= 1e-7; }},
                         {"left anchor points", [](D& d) { d.m_vecLeftAnchorPoint.clear(); }},
                         {"right anchor points", [](D& d) { d.m_vecRightAnchorPoint[0].x = 0; }}},
                        true);
    // Changes that must be noticed. Single doubles need a step above the tolerance, so area and L2
    // move by 1e-5. The area map and the start distances are compared exactly, and there 1e-9 is
    // enough. Putting a tolerance on the lists and maps would break those rows.
    ExpectComparison<D>(derrick,
                        {{"number", [](D& d) { d.m_strNumber = "S2"; }},
                         {"main", [](D& d) { d.m_bMain = 0; }},
                         {"main name", [](D& d) { d.m_strMainName = ""; }},
                         {"left user", [](D& d) { d.m_bLeftUserNode = 0; }},
                         {"left user nodes", [](D& d) { d.m_vecLeftUserNode[0].m_x = 0; }},
                         {"left sets", [](D& d) { d.m_LeftNode[0].m_strExpression = "L9"; }},
                         {"right user", [](D& d) { d.m_bRightUserNode = 0; }},
                         {"right user nodes", [](D& d) { d.m_vecRightUserNode.pop_back(); }},
                         {"right sets", [](D& d) { d.m_RightNode.pop_back(); }},
                         {"left anchor", [](D& d) { d.m_strLeftAnchorFlag = ""; }},
                         {"right anchor", [](D& d) { d.m_strRightAnchorFlag = ""; }},
                         {"material", [](D& d) { d.m_Materail = VND_MatInfo(); }},
                         {"area", [](D& d) { d.m_dArea += 1e-5; }},
                         {"area map", [](D& d) { d.m_mapArea[2] += 1e-9; }},
                         {"force flag", [](D& d) { d.m_nCableForceFlag = 1; }},
                         {"group", [](D& d) { d.m_strCableGroup = ""; }},
                         {"type", [](D& d) { d.m_nCableType = 0; }},
                         {"L2", [](D& d) { d.m_dL2 += 1e-5; }},
                         {"L2 map", [](D& d) { d.m_mapL2.erase("S1"); }},
                         {"start distances", [](D& d) { d.m_vecStartDist[0] += 1e-9; }},
                         {"end distances", [](D& d) { d.m_vecEndDist.clear(); }}},
                        false);
    using C = CVND_CableNumber;
    const C cable = GoldenCableNumber();
    // The segment id is set to 0 from a large value and the records still count as the same, so
    // equal here does not mean that all fields are equal.
    ExpectComparison<C>(cable, {{"segment id", [](C& c) { c.m_nSegmentID = 0; }}}, true);
    ExpectComparison<C>(cable,
                        {{"number", [](C& c) { c.m_strNumber = ""; }},
                         {"main name", [](C& c) { c.m_strMainName = ""; }},
                         {"right sets", [](C& c) { c.m_RightNode.pop_back(); }},
                         {"area", [](C& c) { c.m_dArea += 1e-5; }},
                         {"area map", [](C& c) { c.m_mapArea.clear(); }},
                         {"option", [](C& c) { c.m_nOption = 1; }},
                         {"group", [](C& c) { c.m_strGroupName = ""; }},
                         {"cable element", [](C& c) { c.m_bCableElement = 0; }}},
                        false);
    using B = CVND_BellyBarNumber;
    const B bar = GoldenBarNumber("F1", 1);
    ExpectComparison<B>(bar, {{"beta within 1e-6", [](B& b) { b.m_dBeta += 1e-7; }}}, true);
    // Unlike the segment, the bar counts its id as part of its data. The entries changed at index
    // 1 of the sixth coefficient list and of the segment names need the golden bar to hold two of
    // each.
    ExpectComparison<B>(bar,
                        {{"id", [](B& b) { b.m_nNumberID = 0; }},
                         {"left set", [](B& b) { b.m_LeftNodeSet.m_strExpression = ""; }},
                         {"rows", [](B& b) { b.m_vecNodeData.pop_back(); }},
                         {"right offset", [](B& b) { b.m_dRightOffset += 1e-5; }},
                         {"spare 3", [](B& b) { b.m_dSpare3 = 0; }},
                         {"coefficients 6", [](B& b) { b.m_vecCoeff6[1].m_dValue = 0; }},
                         {"segment names", [](B& b) { b.m_vecSegmentName[1] = "x"; }}},
                        false);
}

TEST(ComponentRecordsGolden, PartsComparisonsAsBefore) {
    using S = CVND_Segment;
    // A segment's id is left out of its comparison, so two segments with the same contents and
    // different ids are the same.
    ExpectComparison<S>(GoldenSegment(), {{"id", [](S& s) { s.m_nID = 0; }}}, true);
    ExpectComparison<S>(GoldenSegment(),
                        {{"direction", [](S& s) { s.m_strDir = ""; }},
                         {"end", [](S& s) { s.m_dEndX = SectionCoorValue("L"); }},
                         {"elements", [](S& s) { s.m_ElemList.clear(); }}},
                        false);
    using K = CVND_BlockInst;
    // The end position 2000.5 moves by a tenth of the tolerance and must still match; the table
    // after it moves the angle by ten times the tolerance, which must not.
    ExpectComparison<K>(GoldenBlockInst(), {{"end within 1e-6", [](K& k) { k.m_dEndPos += 1e-7; }}}, true);
    ExpectComparison<K>(GoldenBlockInst(),
                        {{"origin", [](K& k) { k.m_strOrigin = ""; }},
                         {"angle", [](K& k) { k.m_dAngle += 1e-5; }},
                         {"mirror", [](K& k) { k.m_bMirror = 0; }},
                         {"extra flag", [](K& k) { k.m_nExtraFlag = 0; }},
                         {"start", [](K& k) { k.m_dStartPos = 0; }},
                         {"nodes", [](K& k) { k.m_NodeList.pop_back(); }}},
                        false);
    using N = CVND_SMCNodeInfo;
    // Only the first row is a matter of tolerance. The others set the second flag, the second
    // point and both vectors to quite different values, for example 8.5 to 0, so these fields are
    // ignored and not merely rounded.
    ExpectComparison<N>(GoldenNodeInfo("塔顶", 0),
                        {{"point within 1e-6", [](N& n) { n.m_ptNode.z += 1e-7; }},
                         {"second flag", [](N& n) { n.m_nFlag2 = 0; }},
                         {"second point", [](N& n) { n.m_ptNode2.x = 0; }},
                         {"first axis", [](N& n) { n.m_Vector1.x = 0; }},
                         {"second axis", [](N& n) { n.m_Vector2.y = 0; }}},
                        true);
    ExpectComparison<N>(GoldenNodeInfo("塔顶", 0),
                        {{"name", [](N& n) { n.m_strNodeName = ""; }},
                         {"point", [](N& n) { n.m_ptNode.y += 1e-5; }},
                         {"value 1", [](N& n) { n.m_dValue1 += 1e-5; }},
                         {"flag 1", [](N& n) { n.m_nFlag1 = 0; }},
                         {"value 2", [](N& n) { n.m_dValue2 = 0; }}},
                        false);
}

// The components compare their own parts with the tolerance of 1e-6;
// changes are made on copies made by Copy.
TEST(ComponentRecordsGolden, ComponentComparisonsAsBefore) {
    CVND_MainCable cable;
    FillGoldenMainCable(cable);
    // Each call makes a new copy through Copy, changes it and compares the untouched cable with
    // it. What one change does is therefore gone before the next begins.
    const auto cableSame = [&](const std::function<void(CVND_MainCable&)>& change) {
        CVND_MainCable other;
        other.Copy(cable);
        change(other);
        return cable.IsDataSame(other);
    };
    // The unchanged copy is the baseline for the lines that follow. If Copy missed a compared
    // field, every expected difference below would come out as wished for the wrong reason, and
    // this line is the one that would fail.
    EXPECT_TRUE(cableSame([](auto&) {}));
    EXPECT_TRUE(cableSame([](auto& m) { m.m_vecShapePoint[1].z += 1e-7; }));
    EXPECT_TRUE(cableSame([](auto& m) { m.m_dParam2 -= 1e-7; }));
    // The status is no part of the comparison: the copy already has -1 where the cable has 3, and
    // setting it to 0 changes nothing either.
    EXPECT_TRUE(cableSame([](auto& m) { m.set_mian_cable_shape_finding_status(0); }));
    EXPECT_FALSE(cableSame([](auto& m) { m.m_vecShapePoint[1].z += 1e-5; }));
    // Shape points are compared with the tolerance but lists of plain numbers exactly, so 1.5 plus
    // 1e-9 already counts as a change. The same holds for the segment positions.
    EXPECT_FALSE(cableSame([](auto& m) { m.m_vecInitValue[0] += 1e-9; }));
    EXPECT_FALSE(cableSame([](auto& m) { m.m_vecExtraValue.clear(); }));
    EXPECT_FALSE(cableSame([](auto& m) { m.m_vecSegmentPos[1] += 1e-9; }));
    EXPECT_FALSE(cableSame([](auto& m) { m.m_vecMaterial.pop_back(); }));
    EXPECT_FALSE(cableSame([](auto& m) { m.m_CableForce.m_vecForceItem[1].m_dForce += 1; }));
    EXPECT_FALSE(cableSame([](auto& m) { m.m_strParam4 = ""; }));
    EXPECT_FALSE(cableSame([](auto& m) { m.m_bAutoShapeFind = 1; }));
    EXPECT_FALSE(cableSame([](auto& m) { m.m_vecUnstressedLength.clear(); }));
    EXPECT_FALSE(cableSame([](auto& m) { m.m_dNodeInfoParam += 1e-5; }));
    EXPECT_FALSE(cableSame([](auto& m) { m.m_vecNodeInfo[1].m_dValue1 += 1; }));
    EXPECT_FALSE(cableSame([](auto& m) { m.m_vecDerrickInfo.pop_back(); }));
    CVND_BellyBar bar;
    FillGoldenBellyBar(bar);
    const auto barSame = [&](const std::function<void(CVND_BellyBar&)>& change) {
        CVND_BellyBar other;
        other.Copy(bar);
        change(other);
        return bar.IsDataSame(other);
    };
    // As for the cable, the unchanged copy comes first, so the differences expected after it can
    // be put down to the changes alone.
    EXPECT_TRUE(barSame([](auto&) {}));
    EXPECT_TRUE(barSame([](auto& b) { b.m_dSelfWeightCoeff += 1e-7; }));
    EXPECT_FALSE(barSame([](auto& b) { b.m_dBeta += 1e-5; }));
    EXPECT_FALSE(barSame([](auto& b) { b.m_strTemplate = ""; }));
    EXPECT_FALSE(barSame([](auto& b) { b.m_strCheckType = ""; }));
    EXPECT_FALSE(barSame([](auto& b) { b.m_vecBarNumber[1].m_dSpare1 = 0; }));
}

// ---- The sets, the small parts and the other components ---------------

CVND_NodeSet GoldenFullNodes() {
    CVND_NodeSet set;
    set.m_strExpression = "主梁@节段1|1@1,2|0";
    set.m_strDisplay = "构件\"主梁\"";
    set.m_strComponentName = "主梁";
    set.m_nComponentID = 61;
    set.m_strSegmentName = "节段1";
    set.m_nSegmentID = 62;
    set.m_strNodeList = "1,2";
    set.m_bFeatureName = 1;
    set.m_nBlockType = 2;
    set.m_nSide = 0;
    set.m_vecNodeName = {"ZD1", "ZD2"};
    return set;
}

// The ids 71 and 72 and the flag are all nonzero because the comparison test sets each of them to
// 0 and expects a difference.
CVND_ConstructSet GoldenConstructSet() {
    CVND_ConstructSet set;
    set.m_strExpression = "主梁@节段1@1-3|0";
    set.m_strDisplay = "构件\"主梁\"段";
    set.m_strComponentName = "主梁";
    set.m_nComponentID = 71;
    set.m_strSegmentName = "节段1";
    set.m_nSegmentID = 72;
    set.m_strElementList = "1-3";
    set.m_bConsName = 1;
    return set;
}

CVND_ConsElements GoldenConsElements() {
    CVND_ConsElements elements;
    elements.m_strName = "施工段1";
    elements.m_nID = 81;
    elements.m_vecElementID = {1, 4000000004u};
    return elements;
}

// One age has a fraction and the other is whole, and both lists have two entries. The comparison
// test adds 1e-9 to the first age and removes the last check type.
CVND_ConsElementsLoadAge GoldenLoadAge() {
    CVND_ConsElementsLoadAge age;
    age.m_strName = "施工段2";
    age.m_nID = 82;
    age.m_vecLoadAge = {7.5, 28};
    age.m_vecCheckType = {"钢筋混凝土", "预应力混凝土"};
    return age;
}

CVND_Block GoldenBlock() {
    CVND_Block block;
    block.m_strName = "横梁块";
    block.m_NodeSet = GoldenNodes("主梁@ZD1", 0);
    block.m_SegmentList = {"节段1", "节段2"};
    block.m_dRefPos = 1250.5;
    return block;
}

// The rows have two, no and one entries. The empty row in the middle must be stored as a row of
// its own: a form that kept only the numbers 1.5, 2.5 and 3.5 would lose where each row ends.
CVND_BasketScaleCoeff GoldenScaleCoeff(const char* component) {
    CVND_BasketScaleCoeff coeff;
    coeff.m_vecRows = {{1.5, 2.5}, {}, {3.5}};
    coeff.m_strComponent = component;
    return coeff;
}

// Each node set gets its own expression, so sets stored or copied into each other's place are
// noticed. The component id is 0 in all of them, so the expression alone tells them apart.
void FillGoldenBasket(CVND_Basket& b) {
    b.SetName("挂篮");
    b.m_bThrust = 1;
    b.m_ConstructSet = GoldenConstructSet();
    b.m_dVerticalOffset = 350.5;
    b.m_nDirection = 0;
    b.m_NodeSetA = GoldenNodes("A", 0);
    b.m_FrontSupport = GoldenNodes("前支点", 0);
    b.m_RearSupport = GoldenNodes("后支点", 0);
    b.m_dValueB = 1.25;
    b.m_dValueC = 2.25;
    b.m_nValueD = 3;
    b.m_strTemplateName = "挂篮模板";
    b.m_vecPoint = {CDblPoint3(1, 2, 3), CDblPoint3(4, 5, 6.5)};
    b.m_strWorkComponent = "主梁";
    b.m_strBeamComponent = "挂篮梁";
    b.m_nValueE = 4;
    b.m_NodeSetF = GoldenNodes("F", 0);
    b.m_NodeSetG = GoldenNodes("G", 0);
    b.m_NodeSetH = GoldenNodes("H", 0);
    b.m_strTextI = "文字I";
    b.m_nValueJ = 5;
    b.m_NodeSetK = GoldenNodes("K", 0);
    b.m_vecPosition = {10000, 3500, -3500.5};
    b.m_vecTextL = {"L1", "L2"};
    b.m_vecScaleCoeff = {GoldenScaleCoeff("主梁"), GoldenScaleCoeff("边梁")};
    b.m_ThrustPoint = GoldenNodes("推力点", 0);
    b.m_dValueM = 6.75;
    // The comparison test sets this flag to true and expects a difference, so it must be false
    // here.
    b.m_bSameDirection = false;
}

// Uses the same node and derrick infos as the main cable but with other offsets and values, so the
// golden files of the two components do not repeat each other's lists.
void FillGoldenSpaceMainCable(CVND_SpaceMainCable& c) {
    c.SetName("空间主缆");
    c.m_CableMatInfo = VND_MatInfo("平行钢丝", VND_MAT_CABLE);
    c.m_dParam1 = 1.5;
    c.m_nParam1 = 0;
    c.m_nParam2 = 2;
    c.m_strParam = "参数";
    c.m_dParam2 = 2.5;
    c.m_vecNodeInfo = {GoldenNodeInfo("塔顶", 0), GoldenNodeInfo("锚点", 50)};
    c.m_vecDerrickInfo = {GoldenDerrickInfo("D1", 10.5)};
}

// The two sets and the scale coefficients are checked by archive alone, while the other parts are
// checked as JSON documents too.
TEST(ComponentRecordsGolden, SetsAndSmallPartsAsWrittenBefore) {
    CVND_NodeSet nodes = GoldenFullNodes();
    ExpectArchiveGolden("componentrecords/nodeset.archive", nodes);
    CVND_ConstructSet construct = GoldenConstructSet();
    ExpectArchiveGolden("componentrecords/constructset.archive", construct);
    CVND_ConsElements elements = GoldenConsElements();
    ExpectArchiveGolden("componentrecords/conselements.archive", elements);
    ExpectJsonGolden("componentrecords/conselements.json", elements);
    CVND_ConsElementsLoadAge age = GoldenLoadAge();
    ExpectArchiveGolden("componentrecords/loadage.archive", age);
    ExpectJsonGolden("componentrecords/loadage.json", age);
    CVND_Block block = GoldenBlock();
    ExpectArchiveGolden("componentrecords/block.archive", block);
    ExpectJsonGolden("componentrecords/block.json", block);
    CVND_BasketScaleCoeff coeff = GoldenScaleCoeff("主梁");
    ExpectArchiveGolden("componentrecords/scalecoeff.archive", coeff);
    CVND_SMCDerrickInfo derrick = GoldenDerrickInfo("D1", 10.5);
    ExpectArchiveGolden("componentrecords/derrickinfo.archive", derrick);
    ExpectJsonGolden("componentrecords/derrickinfo.json", derrick);
}

// The first versions, without the names or the ids; the documents without
// the keys, read into records of other values.
TEST(ComponentRecordsGolden, OlderSetsAndSmallPartsReadAsBefore) {
    CVND_NodeSet nodes = GoldenFullNodes();
    ExpectOlderReadGolden<CVND_NodeSet>("componentrecords/nodeset-v1-read.archive",
                                        WithVersion(GoldenStore(nodes), 1));
    CVND_ConsElements elements = GoldenConsElements();
    ExpectOlderReadGolden<CVND_ConsElements>("componentrecords/conselements-v1-read.archive",
                                             WithVersion(GoldenStore(elements), 1));
    CVND_ConsElementsLoadAge age = GoldenLoadAge();
    ExpectOlderReadGolden<CVND_ConsElementsLoadAge>("componentrecords/loadage-v1-read.archive",
                                                    WithVersion(GoldenStore(age), 1));
    const Json::Value empty(Json::objectValue);
    // These records still hold their golden values, as storing them above changed nothing, so the
    // bytes show what a document without keys does to a filled record. Using new records here
    // would hide whether old values are kept.
    elements.FromJsonValue(empty);
    ExpectGoldenBytes("componentrecords/conselements-empty.archive", GoldenStore(elements));
    age.FromJsonValue(empty);
    ExpectGoldenBytes("componentrecords/loadage-empty.archive", GoldenStore(age));
    // A block's name is no key its document may lack: null is refused.
    Json::Value named(Json::objectValue);
    named["m_strName"] = "块";
    CVND_Block block = GoldenBlock();
    block.FromJsonValue(named);
    ExpectGoldenBytes("componentrecords/block-empty.archive", GoldenStore(block));
    CVND_SMCDerrickInfo derrick = GoldenDerrickInfo("D1", 10.5);
    derrick.FromJsonValue(empty);
    ExpectGoldenBytes("componentrecords/derrickinfo-empty.archive", GoldenStore(derrick));
}

TEST(ComponentRecordsGolden, OtherComponentsAsWrittenBefore) {
    CVND_Basket basket;
    FillGoldenBasket(basket);
    ExpectArchiveGolden("componentrecords/basket.archive", basket);
    CVND_SpaceMainCable space;
    FillGoldenSpaceMainCable(space);
    ExpectArchiveGolden("componentrecords/spacemaincable.archive", space);
    ExpectJsonGolden<CVND_SpaceMainCable>("componentrecords/spacemaincable.json", space);
    CVND_CableGroup group;
    group.SetName("吊杆");
    // The two numbers differ only in the text set on the next line, which is enough to make their
    // order in the group visible.
    group.m_vecCableNumber = {GoldenCableNumber(), GoldenCableNumber()};
    group.m_vecCableNumber[1].m_strNumber = "C5-8";
    ExpectArchiveGolden("componentrecords/cablegroup.archive", group);
    ExpectJsonGolden<CVND_CableGroup>("componentrecords/cablegroup.json", group);
    CVND_Derrick derrick;
    derrick.SetName("斜拉索");
    derrick.m_DerrickNumber = GoldenDerrickNumber();
    ExpectArchiveGolden("componentrecords/derrick.archive", derrick);
    ExpectJsonGolden<CVND_Derrick>("componentrecords/derrick.json", derrick);
}

// A traveller of version 1 lacks the thrust point and value M, one of
// version 2 the same-direction flag: each reads as its older default.
TEST(ComponentRecordsGolden, OlderBasketsReadAsBefore) {
    CVND_Basket basket;
    FillGoldenBasket(basket);
    const std::size_t base = StoreBytes([&](CArchive& ar) { basket.CVND_Component::Serialize(ar); }).size();
    const Bytes bytes = GoldenStore(basket);
    for (int version = 1; version <= 2; ++version) {
        SCOPED_TRACE(version);
        CVND_Basket reader;
        // The reader is filled before loading, unlike the new record in ExpectOlderReadGolden. A
        // field that an older version lacks would keep 6.75 or the golden flag if the reader did
        // not set it, so the bytes show the values that reading itself gives.
        FillGoldenBasket(reader);
        LoadBytes(WithVersion(bytes, version, base), [&](CArchive& ar) { reader.Serialize(ar); });
        ExpectGoldenBytes("componentrecords/basket-v" + std::to_string(version) + "-read.archive",
                          GoldenStore(reader));
    }
}

TEST(ComponentRecordsGolden, OtherCopiesStoreWhatTheirSourceStores) {
    CVND_Basket basket;
    FillGoldenBasket(basket);
    CVND_Basket basketCopy;
    // A list with a foreign entry in the target checks that Copy replaces the texts: appending
    // would store three where the source has two.
    basketCopy.m_vecTextL = {"X"};
    basketCopy.Copy(basket);
    stored_forms::ExpectSameStoredForms<CVND_Basket>(basket, basketCopy);
    CVND_SpaceMainCable space;
    FillGoldenSpaceMainCable(space);
    CVND_SpaceMainCable spaceCopy;
    spaceCopy.m_nParam1 = 9;
    spaceCopy.Copy(space);
    stored_forms::ExpectSameStoredForms<CVND_SpaceMainCable>(space, spaceCopy);
    CVND_Block block = GoldenBlock();
    CVND_Block blockCopy;
    blockCopy.Copy(block);
    stored_forms::ExpectSameStoredForms(block, blockCopy);
}

TEST(ComponentRecordsGolden, SetsComparisonsAsBefore) {
    using S = CVND_NodeSet;
    // Every field changed here counts, the ids and the display text included, so two sets with the
    // same expression can still be different. Each row changes one field on its own copy.
    ExpectComparison<S>(GoldenFullNodes(),
                        {{"expression", [](S& s) { s.m_strExpression = ""; }},
                         {"display", [](S& s) { s.m_strDisplay = ""; }},
                         {"component", [](S& s) { s.m_strComponentName = ""; }},
                         {"component id", [](S& s) { s.m_nComponentID = 0; }},
                         {"segment", [](S& s) { s.m_strSegmentName = ""; }},
                         {"segment id", [](S& s) { s.m_nSegmentID = 0; }},
                         {"nodes", [](S& s) { s.m_strNodeList = ""; }},
                         {"feature names", [](S& s) { s.m_bFeatureName = 0; }},
                         {"block type", [](S& s) { s.m_nBlockType = 0; }},
                         {"side", [](S& s) { s.m_nSide = -1; }},
                         {"names", [](S& s) { s.m_vecNodeName.pop_back(); }}},
                        false);
    using C = CVND_ConstructSet;
    ExpectComparison<C>(GoldenConstructSet(),
                        {{"expression", [](C& c) { c.m_strExpression = ""; }},
                         {"display", [](C& c) { c.m_strDisplay = ""; }},
                         {"component id", [](C& c) { c.m_nComponentID = 0; }},
                         {"segment id", [](C& c) { c.m_nSegmentID = 0; }},
                         {"elements", [](C& c) { c.m_strElementList = ""; }},
                         {"kind", [](C& c) { c.m_bConsName = 0; }}},
                        false);
    using A = CVND_ConsElementsLoadAge;
    ExpectComparison<A>(GoldenLoadAge(),
                        {{"ages exactly", [](A& a) { a.m_vecLoadAge[0] += 1e-9; }},
                         {"id", [](A& a) { a.m_nID = 0; }},
                         {"check types", [](A& a) { a.m_vecCheckType.pop_back(); }}},
                        false);
    using D = CVND_SMCDerrickInfo;
    // The same field is moved once below and once above the tolerance: 10.5 plus 1e-7 is the same,
    // and with 1e-5 in the next call it is not.
    ExpectComparison<D>(GoldenDerrickInfo("D1", 10.5), {{"value within 1e-6", [](D& d) { d.m_dDerrickValue += 1e-7; }}},
                        true);
    ExpectComparison<D>(GoldenDerrickInfo("D1", 10.5), {{"value", [](D& d) { d.m_dDerrickValue += 1e-5; }}}, false);
}

// The traveller's point list takes no part in its comparison.
TEST(ComponentRecordsGolden, BasketComparisonAsBefore) {
    CVND_Basket basket;
    FillGoldenBasket(basket);
    // Works as the helpers for the cable and the bar do, but calls IsBasketDataSame, the basket's
    // own comparison.
    const auto same = [&](const std::function<void(CVND_Basket&)>& change) {
        CVND_Basket other;
        other.Copy(basket);
        change(other);
        return basket.IsBasketDataSame(other);
    };
    EXPECT_TRUE(same([](auto&) {}));
    EXPECT_TRUE(same([](auto& b) { b.m_vecPoint.clear(); }));
    EXPECT_TRUE(same([](auto& b) { b.m_dValueM += 1e-7; }));
    EXPECT_FALSE(same([](auto& b) { b.m_dValueM += 1e-5; }));
    EXPECT_FALSE(same([](auto& b) { b.m_ConstructSet.m_nSegmentID = 0; }));
    EXPECT_FALSE(same([](auto& b) { b.m_vecPosition[2] += 1e-9; }));
    EXPECT_FALSE(same([](auto& b) { b.m_vecScaleCoeff[1].m_vecRows.pop_back(); }));
    EXPECT_FALSE(same([](auto& b) { b.m_NodeSetK.m_strExpression = ""; }));
    EXPECT_FALSE(same([](auto& b) { b.m_bSameDirection = true; }));
    CVND_SpaceMainCable space;
    FillGoldenSpaceMainCable(space);
    CVND_SpaceMainCable spaceCopy;
    spaceCopy.Copy(space);
    EXPECT_TRUE(space.IsDataSame(spaceCopy));
    // From here the changes to this copy add up. The shift by 1e-7 is still there when the derrick
    // infos are cleared, but the line between has shown it to be ignored, so the last difference
    // comes from the cleared list.
    spaceCopy.m_dParam2 += 1e-7;
    EXPECT_TRUE(space.IsDataSame(spaceCopy));
    spaceCopy.m_vecDerrickInfo.clear();
    EXPECT_FALSE(space.IsDataSame(spaceCopy));
}

// The stiffnesses, lengths and points are all different from 0, except for the first point, so a
// document that sets the values to 0 leaves a visible mark.
void FillGoldenElasticLink(CVND_ElasticLink& link) {
    link.SetName("弹性连接");
    link.m_kDx = 1.5e6;
    link.m_kDy = 2.5e6;
    link.m_kDz = 3.5e6;
    link.m_kRx = 4.5e8;
    link.m_kRy = 5.5e8;
    link.m_kRz = 6.5e8;
    link.m_L1 = 1200.5;
    link.m_L2 = 800.25;
    link.m_3dcurve.m_vecPoint3D = {CVND_3DPoint(0, 0, 0), CVND_3DPoint(1000, 250.5, -30)};
}

// The polyline takes no part in the comparison; a document without the
// values reads them as 0.
TEST(ComponentRecordsGolden, ElasticLinkAsWrittenBefore) {
    CVND_ElasticLink link;
    FillGoldenElasticLink(link);
    ExpectArchiveGolden("componentrecords/elasticlink.archive", link);
    ExpectJsonGolden<CVND_ElasticLink>("componentrecords/elasticlink.json", link);
    CVND_ElasticLink copy;
    copy.m_L1 = 3;
    copy.Copy(link);
    stored_forms::ExpectSameStoredForms<CVND_ElasticLink>(link, copy);
    copy.m_3dcurve.m_vecPoint3D.clear();
    // The step is small against 6.5e8: neighbouring doubles there lie about 1.2e-7 apart, so
    // adding 1e-7 moves the value by one such step. That is still below the tolerance of 1e-6. A
    // much smaller step would be rounded away and would check nothing.
    copy.m_kRz += 1e-7;
    EXPECT_TRUE(link.IsDataSame(copy));
    // This copy already has an emptied polyline and a shifted stiffness, which were just found to
    // make no difference. The order of these lines matters, because only then is the 1e-5 on this
    // length what makes the links differ.
    copy.m_L2 += 1e-5;
    EXPECT_FALSE(link.IsDataSame(copy));
    CVND_ElasticLink read;
    // The link is filled first so that zeros in the stored result can only come from reading the
    // empty document, not from a link that had no values yet.
    FillGoldenElasticLink(read);
    read.FromJsonValue(Json::Value(Json::objectValue));
    ExpectGoldenBytes("componentrecords/elasticlink-empty.archive", GoldenStore(read));
}

}  // namespace
