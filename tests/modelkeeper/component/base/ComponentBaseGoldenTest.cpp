// The stored forms of a component's base records, against the files written
// by the code before their fields were tables: a node row, an installed
// node and element, a component template, the component base with every
// list it holds, and its model entry; what the readers make of the older
// versions they branch on; and copies that store what their source stores.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "modelkeeper/component/base/CVND_Coeff.h"
#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/base/CVNM_CompTemplate.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "support/bytes/GoldenFiles.h"

namespace {

using golden_files::ExpectArchiveGolden;
using golden_files::ExpectGoldenBytes;
using golden_files::ExpectJsonGolden;

// Kept ASCII and unlike any other text of the row, so that its bytes can be
// found and taken out for the versions before it was stored.
constexpr const char* kSectComponent = "sect-component";

// Every stored member a value of its own.
VnCompNodeData BaseGoldenRow() {
    VnCompNodeData row;
    row.m_strPos = "12.5";
    row.m_sFeatureName = "ZD1";
    row.m_sConsStageName = "节段1";
    row.m_sConsStageName2 = "节段2";
    row.m_strJointFlag = "J1";
    row.m_strBorderFlag = "B1";
    row.m_strOutputFlag = "O1";
    row.m_bSpanLine = 1;
    row.m_bMomentDisCount = 2;
    row.m_dSuppordWidth = 300.5;
    row.m_dSuppordWidth2 = 400.5;
    row.m_nRowSwitch = 3;
    row.m_bLocCoordSys = 4;
    row.m_ptLocOrigin = CDblPoint3(1.5, 2.5, 3.5);
    row.m_vLocAxisX = CQVMathLib2::Vector3d(0.6, 0.8, 0);
    row.m_vLocAxisY = CQVMathLib2::Vector3d(-0.8, 0.6, 0);
    row.m_nXBFlag = 5;
    row.m_strSectVarName = "x1";
    row.m_nConsDirection = 6;
    row.m_nBlockMirrorX = 7;
    row.m_vecSectPosVariable = {CVND_SectPosVariable("h", 1800.5), CVND_SectPosVariable("b", 900.5)};
    row.m_strLeftSection = "端截面";
    row.m_strRightSection = "跨中截面";
    row.m_nFitMode = 8;
    row.m_dPos = 12500.5;
    row.m_bInBlockL = 9;
    row.m_bInBlockR = 10;
    row.m_strAuxText = "辅助";
    row.m_strSectComponent = kSectComponent;
    row.m_dBlockPos = 700.5;
    row.m_bBlockMirror = 11;
    row.m_dWeightDeduct = 12.5;
    row.m_dWeightSide = -1.5;
    row.m_strLeftSectPos = "左";
    row.m_strRightSectPos = "右";
    row.m_nRowNo = 12;
    row.m_nLeftSectionID = 13;
    row.m_nRightSectionID = 14;
    row.m_nAuxInt1 = 15;
    row.m_nAuxInt2 = 16;
    row.m_dAuxValue = 17.5;
    row.m_dLeftBeta = 18.5;
    row.m_dRightBeta = 19.5;
    row.m_vecPolyPoint = {CDblPoint(1, 2), CDblPoint(3, 4)};
    row.m_ptAddGravity = CDblPoint(500, -20);
    row.m_vecAddGravity = {CDblPoint(1200, -5)};
    row.m_dClampWeight = -30.5;
    return row;
}

template <class... Fields>
std::size_t StoredSize(Fields&... fields) {
    return StoreBytes([&](CArchive& ar) { SerializeFields(ar, fields...); }).size();
}

// The row's bytes as an older version wrote them: the members that version
// did not have taken out, the version number set.
Bytes BaseGoldenOlderRow(int version) {
    VnCompNodeData row = BaseGoldenRow();
    Bytes bytes = StoreBytes([&](CArchive& ar) { row.Serialize(ar); });
    std::size_t trailing = 0;
    if (version < 7) trailing += StoredSize(row.m_ptAddGravity, row.m_vecAddGravity, row.m_dClampWeight);
    if (version < 6) trailing += StoredSize(row.m_vecPolyPoint);
    if (version < 4) trailing += StoredSize(row.m_dLeftBeta, row.m_dRightBeta);
    if (version < 3) trailing += StoredSize(row.m_dAuxValue);
    if (version < 2) trailing += StoredSize(row.m_nLeftSectionID, row.m_nRightSectionID, row.m_nAuxInt1, row.m_nAuxInt2);
    bytes.resize(bytes.size() - trailing);
    if (version < 5) {
        const Bytes text = ByteBuilder().Text(kSectComponent);
        const std::size_t at = bytes.find(text);
        EXPECT_NE(at, Bytes::npos);
        EXPECT_EQ(bytes.find(text, at + 1), Bytes::npos);
        bytes.erase(at, text.size());
    }
    bytes[0] = static_cast<char>(version);
    return bytes;
}

CVND_CompElement BaseGoldenElement() {
    CVND_CompElement element(3, 1, 2);
    element.m_dLeftPos = 1000.5;
    element.m_dRightPos = 2000.5;
    element.m_LeftSection = 5;
    element.m_RightSection = 6;
    element.m_sFeatureName = "E3";
    element.m_sConsStageName = "节段1";
    element.m_nFemID = 30;
    element.m_nElementType = 9;
    element.m_strCableGroup = "索组";
    element.m_strCableNumber = "C7";
    element.m_dCableArea = 1400.5;
    element.m_dNonStrsL = 20000.5;
    element.m_strOriginName = "原名";
    element.m_bBranchPipe = 1;
    element.m_strTubeName = "支管";
    element.m_nBranchType = 2;
    element.m_dSectionBeta = 12.5;
    element.m_strCheckType = "拉杆";
    element.m_strSegmentName = "S2";
    return element;
}

CVND_CompNode BaseGoldenNode() {
    CVND_CompNode node;
    node.m_nID = 4;
    node.m_x = 100.5;
    node.m_y = 200.5;
    node.m_z = 300.5;
    node.m_xStart = 400.5;
    node.m_data = BaseGoldenRow();
    node.m_vecCompElement = {3, 4};
    node.m_vecCompSection = {5, 6, 7};
    node.m_strRefComponent = "墩";
    node.m_nRefCompNode = 2;
    node.m_strCableName = "索1";
    node.m_strOwnerName = "主梁";
    node.m_strTubeName = "主管";
    node.m_nRefComponentID = 8;
    node.m_nRefAux = 1;
    node.m_nFemID = 40;
    return node;
}

void BaseGoldenTemplate(CVNM_CompTemplate& item) {
    item.SetName("组合梁");
    item.m_strElementKind = "梁单元";
    item.m_bShearArea = 1;
    item.m_nSwitch2 = 2;
    item.m_nSwitch3 = 3;
    item.m_bTempGradient = 4;
    item.m_strCheckPlane = "双向独立";
    item.m_strGoverningForce = "轴力";
    item.m_nSwitch5 = 5;
    item.m_nSwitch6 = 6;
    item.m_nSwitch7 = 7;
    item.m_bCompositeBeam = 8;
    item.m_nSwitch9 = 9;
    item.m_nSwitch10 = 10;
}

// A chain of three nodes and two elements over two section instances, two
// segments, a block instance and every list of the base filled.
void BaseGoldenFill(CVND_Component& component) {
    component.m_strName = "主梁";
    for (unsigned id = 1; id <= 3; ++id) {
        CVND_CompNode node = BaseGoldenNode();
        node.m_nID = id;
        node.m_xStart = 1000.0 * (id - 1);
        node.m_vecCompElement.clear();
        node.m_vecCompSection = {5, 6};
        component.AddCompNode(std::make_unique<CVND_CompNode>(node));
    }
    for (unsigned id = 1; id <= 2; ++id) {
        CVND_CompElement element = BaseGoldenElement();
        element.m_nID = id;
        element.m_LeftNode = id;
        element.m_RightNode = id + 1;
        component.AddCompElement(std::make_unique<CVND_CompElement>(element));
    }
    component.SetSectionInst(5, std::make_unique<CVND_SectionInst>());
    component.SetSectionInst(6, std::make_unique<CVND_SectionInst>());
    for (unsigned id = 1; id <= 2; ++id) {
        auto segment = std::make_unique<CVND_Segment>();
        segment->m_strName = id == 1 ? "S1" : "S2";
        segment->m_strDir = "正向";
        segment->SetStartEndX(1000.0 * (id - 1), 1000.0 * id);
        segment->m_NodeList = {id, id + 1};
        segment->m_ElemList = {id};
        segment->m_nID = id;
        component.m_vecSegment.push_back(std::move(segment));
    }
    auto block = std::make_unique<CVND_BlockInst>();
    block->m_strName = "K1";
    block->m_strOrigin = "L/2";
    block->m_BlockName = "0#块";
    block->m_bMirror = 1;
    block->m_dStartPos = 1000;
    block->m_dEndPos = 2000;
    block->m_NodeList = {2, 3};
    block->m_ElemList = {2};
    component.m_vecBlockInst.push_back(std::move(block));
    CVND_ConsElementsLoadAge ages;
    ages.m_strName = "J1";
    ages.m_nID = 1;
    ages.m_vecLoadAge = {28, 7.5};
    ages.m_vecCheckType = {"钢筋混凝土构件"};
    component.m_vecConsElementsLoadAge = {ages};
    component.m_vecConsElements = {CVND_ConsElements{"S1", 1, {1, 2}}};
    component.m_Setting.m_nFirst = 1;
    component.m_Setting.m_dValue = 2.5;
    component.m_Setting.m_nSecond = 3;
    component.m_Setting.m_nThird = 4;
    component.set_id(17);
    component.m_strCheckType = "钢筋混凝土梁";
    component.SetComponentPointer();
}

template <class Record>
Bytes BaseGoldenStore(Record& record) {
    return StoreBytes([&](CArchive& ar) { record.Serialize(ar); });
}

// The record reads the older bytes and stores what it read in the newest
// version: the bytes kept under name.
template <class Record>
void ExpectOlderReadGolden(const std::string& name, const Bytes& older) {
    SCOPED_TRACE(name);
    Record reader;
    EXPECT_EQ(LoadBytes(older, [&](CArchive& ar) { reader.Serialize(ar); }), 0u);
    ExpectGoldenBytes(name, BaseGoldenStore(reader));
}

TEST(ComponentBaseGolden, RecordsAsWrittenBefore) {
    VnCompNodeData row = BaseGoldenRow();
    ExpectArchiveGolden("componentbase/row.archive", row);
    ExpectJsonGolden("componentbase/row.json", row);
    CVND_CompElement element = BaseGoldenElement();
    ExpectArchiveGolden("componentbase/element.archive", element);
    ExpectJsonGolden("componentbase/element.json", element);
    CVND_CompNode node = BaseGoldenNode();
    ExpectArchiveGolden("componentbase/node.archive", node);
    ExpectJsonGolden("componentbase/node.json", node);
    CVNM_CompTemplate item;
    BaseGoldenTemplate(item);
    ExpectArchiveGolden("componentbase/template.archive", item);
    ExpectJsonGolden("componentbase/template.json", item);
}

// A coefficient row and its first version, without the node set.
TEST(ComponentBaseGolden, CoefficientRowAsWrittenBefore) {
    CVND_Coeff row;
    row.m_dPos = 2500.5;
    row.m_dValue = 0.85;
    row.m_strPos = "2.5";
    row.m_NodeSet.m_strExpression = "主梁@ZD1";
    ExpectArchiveGolden("componentbase/coeff.archive", row);
    ExpectJsonGolden("componentbase/coeff.json", row);
    Bytes older = BaseGoldenStore(row);
    older.resize(older.size() - StoreBytes([&](CArchive& ar) { row.m_NodeSet.Serialize(ar); }).size());
    older[0] = 1;
    ExpectOlderReadGolden<CVND_Coeff>("componentbase/coeff-v1-read.archive", older);
}

// Each older version lacks the members added after it; a row before
// version 5 lacks the section component in the middle of its bytes.
TEST(ComponentBaseGolden, OlderRecordsReadAsBefore) {
    for (int version = 1; version <= 6; ++version) {
        ExpectOlderReadGolden<VnCompNodeData>("componentbase/row-v" + std::to_string(version) + "-read.archive",
                                              BaseGoldenOlderRow(version));
    }
    CVND_CompElement element = BaseGoldenElement();
    const Bytes elementBytes = BaseGoldenStore(element);
    const std::size_t segmentSize = StoredSize(element.m_strSegmentName);
    const std::size_t checkTypeSize = StoredSize(element.m_strCheckType);
    const std::size_t betaSize = StoredSize(element.m_dSectionBeta);
    const std::size_t cuts[] = {segmentSize + checkTypeSize + betaSize, segmentSize + checkTypeSize, segmentSize};
    for (int version = 1; version <= 3; ++version) {
        Bytes older = elementBytes.substr(0, elementBytes.size() - cuts[version - 1]);
        older[0] = static_cast<char>(version);
        ExpectOlderReadGolden<CVND_CompElement>("componentbase/element-v" + std::to_string(version) + "-read.archive",
                                                older);
    }
    CVND_CompNode node = BaseGoldenNode();
    Bytes nodeBytes = BaseGoldenStore(node);
    nodeBytes.resize(nodeBytes.size() - StoredSize(node.m_nRefComponentID, node.m_nRefAux));
    nodeBytes[0] = 1;
    ExpectOlderReadGolden<CVND_CompNode>("componentbase/node-v1-read.archive", nodeBytes);
    CVNM_CompTemplate item;
    BaseGoldenTemplate(item);
    Bytes itemBytes = BaseGoldenStore(item);
    const Bytes header = StoreBytes([&](CArchive& ar) { item.CVNMObject::Serialize(ar); });
    itemBytes.resize(itemBytes.size() - StoredSize(item.m_nSwitch10));
    itemBytes[header.size()] = 1;
    ExpectOlderReadGolden<CVNM_CompTemplate>("componentbase/template-v1-read.archive", itemBytes);
}

TEST(ComponentBaseGolden, ComponentAsWrittenBefore) {
    CVND_Component component;
    BaseGoldenFill(component);
    ExpectArchiveGolden("componentbase/component.archive", component);
    ExpectArchiveGolden<CVND_Component>(
        "componentbase/component-cache.archive", component,
        [](CVND_Component& record, CArchive& ar) { record.SerializeCacheData(ar); });
    ExpectJsonGolden("componentbase/component.json", component);

    CVNM_Component entry;
    entry.SetName("主梁");
    auto design = std::make_unique<CVND_Component>();
    BaseGoldenFill(*design);
    entry.SetComponent(std::move(design));
    entry.m_mapNodeFeatureNames = {{1, {"A", "B"}}, {3, {"跨中"}}};
    entry.m_mapConsNames = {{{1, 2}, {"S1"}}};
    entry.m_mapPointPairs = {{7, {CDblPoint3(1, 2, 3), CDblPoint3(4, 5, 6)}}};
    // Loading marks the entry modified, which its header stores: the
    // entry's bytes are kept as an entry that read them once stores them.
    CVNM_Component settled;
    EXPECT_EQ(LoadBytes(BaseGoldenStore(entry), [&](CArchive& ar) { settled.Serialize(ar); }), 0u);
    ExpectArchiveGolden("componentbase/entry.archive", settled);
    ExpectJsonGolden("componentbase/entry.json", entry);
}

// A first-version entry ends before the point pairs: it reads as the
// entry without them, a document read with a list that is no array leaves
// the component as it was.
TEST(ComponentBaseGolden, OlderEntryAndDamagedDocumentReadAsBefore) {
    CVNM_Component entry;
    entry.SetName("主梁");
    auto design = std::make_unique<CVND_Component>();
    BaseGoldenFill(*design);
    entry.SetComponent(std::move(design));
    entry.m_mapNodeFeatureNames = {{1, {"A", "B"}}};
    entry.m_mapPointPairs = {{7, {CDblPoint3(1, 2, 3), CDblPoint3(4, 5, 6)}}};
    Bytes older = BaseGoldenStore(entry);
    // The point pairs: a count of one, the key and six doubles.
    older.resize(older.size() - (4 + 4 + 6 * 8));
    const Bytes header = StoreBytes([&](CArchive& ar) { entry.CVNMObject::Serialize(ar); });
    older[header.size()] = 1;
    CVNM_Component read;
    EXPECT_EQ(LoadBytes(older, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    EXPECT_TRUE(read.m_mapPointPairs.empty());
    entry.m_mapPointPairs.clear();
    entry.SetModifiedFlag(1);
    EXPECT_TRUE(BaseGoldenStore(read) == BaseGoldenStore(entry));

    CVND_Component component;
    BaseGoldenFill(component);
    const Bytes before = BaseGoldenStore(component);
    Json::Value damaged = stored_forms::JsonOf(component);
    damaged["m_strName"] = "改名";
    damaged["m_vecConsElements"] = 5;
    EXPECT_THROW(component.FromJsonValue(damaged), Json::LogicError);
    EXPECT_TRUE(BaseGoldenStore(component) == before);
}

// Copies store what the records they came from store.
TEST(ComponentBaseGolden, CopiesStoreWhatTheirSourceStores) {
    const CVND_CompElement element = BaseGoldenElement();
    CVND_CompElement copiedElement;
    copiedElement.Copy(element);
    stored_forms::ExpectSameStoredForms(element, copiedElement);
    const CVND_CompNode node = BaseGoldenNode();
    CVND_CompNode copiedNode;
    copiedNode.Copy(node);
    stored_forms::ExpectSameStoredForms(node, copiedNode);
    CVNM_CompTemplate item;
    BaseGoldenTemplate(item);
    CVNM_CompTemplate copiedItem;
    copiedItem.Copy(item);
    stored_forms::ExpectSameStoredForms(item, copiedItem);
    CVND_Component component;
    BaseGoldenFill(component);
    CVND_Component copiedComponent;
    copiedComponent.Copy(component);
    stored_forms::ExpectSameStoredForms(component, copiedComponent);
    stored_forms::ExpectSameStoredForms<CVND_Component>(
        component, copiedComponent, [](CVND_Component& record, CArchive& ar) { record.SerializeCacheData(ar); });
}

}  // namespace
