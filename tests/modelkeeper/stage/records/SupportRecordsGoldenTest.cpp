// The stored forms of the model's support and connection records (supports
// with their stiffness rows, nonlinear supports, master-slave restraints,
// node connections, dampers and freedom releases), of the model's creep
// subdivision rows and component groups, of a construction
// stage's general data, script, tendon batches, cable forces, installed
// sub-sections and form-traveller operations and of an earthquake stage's
// plastic hinges, added masses and rigidity
// points, against the files written by the code
// before their fields were tables: the archive of the newest layout and of
// every older layout the readers take, and the JSON document of each. An
// older layout is the newest one with its version number lowered and the
// fields added later cut out, as the builds of that layout wrote it;
// reading it leaves the later fields as the record held them.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <json/value.h>

#include "modelkeeper/fem/design/CVND_ComponentGroup.h"
#include "modelkeeper/fem/design/CVND_FreedomRelease.h"
#include "modelkeeper/fem/design/CVND_NonlinearSupport.h"
#include "modelkeeper/fem/design/CVND_Restrain.h"
#include "modelkeeper/fem/design/CVND_SubDivItem.h"
#include "modelkeeper/loads/earthquake/CVND_AddedMass.h"
#include "modelkeeper/loads/earthquake/CVND_AnalogDamper.h"
#include "modelkeeper/loads/earthquake/CVND_FinitePoint.h"
#include "modelkeeper/loads/earthquake/CVND_PlasticHinge.h"
#include "modelkeeper/stage/records/CVND_CableForce.h"
#include "modelkeeper/stage/records/CVND_ConsStageGeneral.h"
#include "modelkeeper/stage/records/CVND_InstallSection.h"
#include "modelkeeper/stage/records/CVND_NodeConnection.h"
#include "modelkeeper/stage/records/CVND_StageOperations.h"
#include "modelkeeper/stage/records/CVND_Support.h"
#include "modelkeeper/stage/records/CVND_TendonGroup.h"
#include "support/bytes/GoldenFiles.h"

namespace {

using golden_files::ExpectArchiveGolden;
using golden_files::ExpectJsonGolden;
using stored_forms::ExpectSameStoredForms;

CVND_NodeSet NodeSet(const char* component, const char* node, int side) {
    CVND_NodeSet set;
    set.SetExpression(component, "", node, 0, 0);
    set.set_side(side);
    return set;
}

CVND_SpringCoeff Row(double first) {
    CVND_SpringCoeff row;
    row.m_X = first;
    row.m_Y = first + 0.125;
    row.m_Z = first + 0.25;
    row.m_SX = first + 0.375;
    row.m_SY = first + 0.5;
    row.m_SZ = first + 0.625;
    return row;
}

CVND_Support GoldenSupport() {
    CVND_Support support;
    support.m_strName = "支座Z1";
    support.m_NodeSet = NodeSet("主梁", "3", 1);
    support.m_strSeatName = "左座";
    support.m_nSeatID = 2;
    support.m_bSpring = 1;
    support.m_bFx = 1;
    support.m_bFy = 2;
    support.m_bFz = 3;
    support.m_bMx = 4;
    support.m_bMy = 5;
    support.m_bMz = 6;
    support.m_nFxDir = -1;
    support.m_nFyDir = 1;
    support.m_nFzDir = -2;
    support.m_nMxDir = 2;
    support.m_nMyDir = -3;
    support.m_nMzDir = 3;
    support.m_bLaunchFx = 7;
    support.m_bLaunchFy = 8;
    support.m_bLaunchFz = 9;
    support.m_bLaunchMx = 10;
    support.m_bLaunchMy = 11;
    support.m_bLaunchMz = 12;
    support.m_X = Row(100);
    support.m_Y = Row(200);
    support.m_Z = Row(300);
    support.m_SX = Row(400);
    support.m_SY = Row(500);
    support.m_SZ = Row(600);
    support.m_CoordType = 13;
    support.m_nReserved1 = 14;
    support.m_nReserved2 = 15;
    support.m_nRightFemNodeID = 16;
    support.m_nFemElement = 17;
    support.m_nID = 18;
    return support;
}

CVND_NonlinearSupport GoldenNonlinearSupport() {
    CVND_NonlinearSupport support;
    support.m_strName = "非线性1";
    support.m_LeftNodeSet = NodeSet("主梁", "4", 0);
    support.m_RightNodeSet = NodeSet("墩1", "1", 1);
    support.m_strLeftSeatName = "左座";
    support.m_strRightSeatName = "右座";
    support.m_nLeftSeatID = 2;
    support.m_nRightSeatID = 3;
    support.m_bRightNodeFixed = 0;
    support.m_RefPoint = CDblPoint3(1.5, 2.5, 3.5);
    for (int law = 0; law < 6; ++law) {
        support.m_Laws[law] = {law + 1, 100 + law + 0.25, 200 + law + 0.5, 300 + law + 0.75};
    }
    support.m_dAngle = 12.5;
    support.m_bRigidArm = 1;
    support.m_dRigidArmRatio = 0.25;
    support.m_nExtParam = 7;
    for (int parameter = 0; parameter < 8; ++parameter) support.m_dExtParams[parameter] = parameter + 1.125;
    support.m_nRightFemNodeID = 41;
    support.m_nFemElementID = 42;
    support.m_nID = 43;
    support.m_nLeftFemNodeID = 44;
    return support;
}

CVND_Restrain GoldenRestrain() {
    CVND_Restrain restrain;
    restrain.m_name = "主从1";
    restrain.m_nMasterNode = NodeSet("主梁", "5", 0);
    restrain.m_nSlaveNode = NodeSet("墩2", "1", 1);
    restrain.m_strMasterSeatName = "上";
    restrain.m_strSlaveSeatName = "下";
    restrain.m_nMasterSeatID = 2;
    restrain.m_nSlaveSeatID = 3;
    // The JSON form keeps a direction as a boolean: 1 only.
    restrain.m_bFx = 1;
    restrain.m_bFy = 0;
    restrain.m_bFz = 1;
    restrain.m_bMx = 1;
    restrain.m_bMy = 0;
    restrain.m_bMz = 1;
    restrain.m_CoordType = 4;
    restrain.m_dStiffness = 2.5e7;
    restrain.m_nID = 51;
    restrain.m_nMasterFemNodeID = 52;
    restrain.m_nSlaveFemNodeID = 53;
    restrain.m_nFemElementID = 54;
    return restrain;
}

CVND_NodeConnection GoldenConnection() {
    CVND_NodeConnection connection;
    connection.m_sName = "连接1";
    connection.m_sLeftNode = NodeSet("主梁", "6", 0);
    connection.m_sRightNode = NodeSet("墩3", "1", 1);
    connection.m_strLeftSeat = "S1";
    connection.m_strRightSeat = "S2";
    connection.m_nLeftSeatSide = 2;
    connection.m_nRightSeatSide = 3;
    connection.m_bGround = 1;
    connection.m_RefPoint = CDblPoint3(4.5, 5.5, 6.5);
    connection.m_kDx = 1.25e6;
    connection.m_kDy = 2.25e6;
    connection.m_kDz = 3.25e6;
    connection.m_kRx = 4.25e6;
    connection.m_kRy = 5.25e6;
    connection.m_kRz = 6.25e6;
    connection.m_dAngle = 15.5;
    connection.m_bRigidArm = 1;
    connection.m_dRigidArmRatio = 0.75;
    connection.m_nLeftFemNodeID = 61;
    connection.m_nRightFemNodeID = 62;
    connection.m_nFemElement = 63;
    connection.m_nID = 64;
    connection.m_nLeftFemNodeID_0 = 65;
    connection.m_nRightFemNodeID_0 = 66;
    connection.m_nFemElement_0 = 67;
    connection.m_nLeftFemNodeID_1 = 68;
    connection.m_nRightFemNodeID_1 = 69;
    connection.m_nFemElement_1 = 70;
    return connection;
}

CVND_AnalogDamper GoldenDamper() {
    CVND_AnalogDamper damper;
    damper.m_name = "阻尼器1";
    damper.m_sLeftNode = NodeSet("主梁", "7", 0);
    damper.m_sRightNode = NodeSet("台1", "1", 1);
    damper.m_strLeftSeat = "A";
    damper.m_strRightSeat = "B";
    damper.m_nLeftSeatSide = 2;
    damper.m_nRightSeatSide = 3;
    damper.m_bGround = 1;
    damper.m_RefPoint = CDblPoint3(7.5, 8.5, 9.5);
    damper.m_dStiffCoeff = 1.5e5;
    damper.m_dDamperCoeff = 2500.5;
    damper.m_dDamperExponent = 0.35;
    damper.m_bRigidArm = 1;
    damper.m_dRigidArmRatio = 0.125;
    damper.m_dAuxValue = 9.75;
    damper.m_nLeftFemNodeID = 71;
    damper.m_nRightFemNodeID = 72;
    damper.m_nFemElement = 73;
    return damper;
}

CVND_Position Position(const char* component, const char* node) {
    CVND_Position position;
    position.SetExpression(component, "", node, 0, "100", "200", "300");
    return position;
}

CVND_NodeQuality GoldenNodeMass() {
    CVND_NodeQuality mass;
    mass.m_Pos = Position("主梁", "8");
    mass.m_M = 12.5;
    mass.m_sAuxText = "aux1";
    return mass;
}

CVND_CompQuality GoldenComponentMass() {
    CVND_CompQuality mass;
    mass.m_sComponent.SetExpression("主梁", "", "1-5", 0);
    mass.m_StartPos = Position("主梁", "1");
    mass.m_StartLoadValue = 1.25;
    mass.m_EndPos = Position("主梁", "5");
    mass.m_EndLoadValue = 2.75;
    mass.m_sAuxText = "aux2";
    return mass;
}

CVND_FreedomRelease GoldenRelease() {
    CVND_FreedomRelease release;
    release.m_strName = "释放1";
    release.m_NodeSet = NodeSet("主梁", "9", 2);
    release.m_nReleaseFlags = {1, 0, 1, 0, 1, 1, 0, 1, 0};
    release.set_id(81);
    return release;
}

CVND_ConsStageGeneral GoldenStageGeneral() {
    CVND_ConsStageGeneral general;
    general.m_nDurationDay = 28;
    general.m_dIncreTemp = 12.5;
    general.m_dDecreTemp = -8.25;
    general.m_dAvarageTemp = 15.75;
    general.m_strRemarks = "合龙";
    general.m_nOption = 3;
    return general;
}

CVND_ConsStageScript GoldenStageScript() {
    CVND_ConsStageScript script;
    script.m_nScriptFlag = 2;
    script.m_strScript = "run 1";
    return script;
}

CVND_TendonGroup GoldenTendonBatch() {
    CVND_TendonGroup batch;
    batch.m_strTendon = "主梁";
    batch.m_strTendonGroup = "边跨底板束1";
    batch.m_nValue1 = 4;
    batch.m_nValue2 = 5;
    batch.m_nValue3 = 6;
    return batch;
}

CVND_CableForceItem GoldenCableForce() {
    CVND_CableForceItem item;
    item.m_strGroup = "G1";
    item.m_strCable = "C12";
    item.m_nComponentID = 91;
    item.m_nCableIndex = 92;
    item.m_nParam1 = 93;
    item.m_nParam2 = 94;
    item.m_MatInfo = VND_MatInfo("C50", VND_MAT_CONCRETE);
    item.m_MatInfo.set_id(95);
    item.m_nParam3 = 96;
    item.m_dParam1 = 97.5;
    item.m_dParam2 = 98.5;
    item.m_dForce = 2500.25;
    item.m_nParam4 = 99;
    item.m_strAdjustType = "adj";
    return item;
}

CVND_InstallSection GoldenInstallSection() {
    CVND_InstallSection install;
    install.m_Element.SetExpression("主梁", "", "3-4", 0);
    install.m_strSubSection = "湿接缝";
    install.m_nInsType = 2;
    install.m_dLoadAge = 7.5;
    return install;
}

CVND_ConstructSet ElementSet(const char* component, const char* elements) {
    CVND_ConstructSet set;
    set.SetExpression(component, "", elements, 0);
    return set;
}

CVND_BasketOper GoldenTravellerLists() {
    CVND_BasketOper oper;
    oper.m_vecInstall = {"挂篮1", "挂篮2"};
    oper.m_vecPour = {"挂篮1"};
    oper.m_vecKind4 = {"K4"};
    oper.m_vecRemove = {"挂篮2", "挂篮3"};
    oper.m_vecForward = {"F1", "F2", "F3"};
    return oper;
}

CVND_BasketInstall GoldenTravellerInstall() {
    CVND_BasketInstall install;
    install.m_Basket = ElementSet("挂篮1", "1-4");
    install.m_Cable = ElementSet("吊带", "2");
    install.m_Hanging1 = CDblPoint(1250.5, -300.25);
    install.m_Hanging1Offset = 3;
    return install;
}

CVND_BasketLoad GoldenTravellerLoad() {
    CVND_BasketLoad load;
    load.m_Element = ElementSet("主梁", "5-6");
    load.m_dScaleCoeff = 1.25;
    return load;
}

CVND_BasketOperOld GoldenOlderTravellerOperation() {
    CVND_BasketOperOld oper;
    oper.m_strBasket = "挂篮1";
    oper.m_vecElement = {ElementSet("主梁", "1"), ElementSet("主梁", "2-3")};
    oper.m_nOperation = 4;
    oper.m_vecValue = {0.5, 1.5, 2.5};
    return oper;
}

// Every double of the hinge in declaration order, each its own value.
template <class Hinge>
std::vector<double*> HingeDoubles(Hinge& h) {
    return {&h.m_P0, &h.m_Pt, &h.m_My0, &h.m_Mz0, &h.m_a1, &h.m_a2, &h.m_a3, &h.m_b1, &h.m_b2, &h.m_b3, &h.m_a,
            &h.m_b, &h.m_pushover_P0, &h.m_pushover_Pt, &h.m_pushover_My0, &h.m_pushover_Mz0, &h.m_pushover_a1,
            &h.m_pushover_a2, &h.m_pushover_a3, &h.m_pushover_b1, &h.m_pushover_b2, &h.m_pushover_b3,
            &h.m_pushover_a, &h.m_pushover_b, &h.m_Kii1, &h.m_Kii2, &h.m_Kii3, &h.m_Kii4, &h.m_Kii5, &h.m_Kii6,
            &h.m_Ke_extra_coe, &h.m_dEquiLength, &h.m_dMaxPermAngle, &h.m_dAuxValue1, &h.m_dAuxValue2,
            &h.m_dVolumeHoopingRate, &h.m_dAuxValue3, &h.m_dAuxValue4, &h.m_dAuxValue5, &h.m_dAuxValue6,
            &h.m_strength_P0, &h.m_strength_Pt, &h.m_strength_My0, &h.m_strength_Mz0, &h.m_strength_a1,
            &h.m_strength_a2, &h.m_strength_a3, &h.m_strength_b1, &h.m_strength_b2, &h.m_strength_b3,
            &h.m_strength_a, &h.m_strength_b};
}

CVND_PlasticHinge GoldenHinge() {
    CVND_PlasticHinge hinge;
    hinge.m_name = "塑性铰1";
    hinge.m_Element.SetExpression("墩1", "", "1", 0);
    hinge.m_Node = NodeSet("墩1", "1", 1);
    hinge.m_HingeCharacter = 2;
    hinge.m_ys = 3;
    hinge.m_pushover_hinge_feature = 4;
    hinge.m_strength_hinge_feature = 5;
    hinge.m_nPushoverBase = 1;
    hinge.m_bAuxFlag = true;
    double value = 1.0;
    for (double* field : HingeDoubles(hinge)) *field = (value += 1.125);
    return hinge;
}

TEST(SupportRecordsGolden, ArchivesAsWrittenBefore) {
    CVND_Support support = GoldenSupport();
    ExpectArchiveGolden("supportrecords/support.archive", support);
    CVND_SpringCoeff row = Row(700);
    ExpectArchiveGolden("supportrecords/springrow.archive", row);
    CVND_NonlinearSupport nonlinear = GoldenNonlinearSupport();
    ExpectArchiveGolden("supportrecords/nonlinear.archive", nonlinear);
    CVND_Restrain restrain = GoldenRestrain();
    ExpectArchiveGolden("supportrecords/restrain.archive", restrain);
    CVND_NodeConnection connection = GoldenConnection();
    ExpectArchiveGolden("supportrecords/connection.archive", connection);
    CVND_AnalogDamper damper = GoldenDamper();
    ExpectArchiveGolden("supportrecords/damper.archive", damper);
    CVND_NodeQuality nodeMass = GoldenNodeMass();
    ExpectArchiveGolden("supportrecords/nodemass.archive", nodeMass);
    CVND_CompQuality componentMass = GoldenComponentMass();
    ExpectArchiveGolden("supportrecords/componentmass.archive", componentMass);
    CVND_FinitePoint point(1.5, 0.875);
    ExpectArchiveGolden("supportrecords/finitepoint.archive", point);
    CVND_FreedomRelease release = GoldenRelease();
    ExpectArchiveGolden("supportrecords/release.archive", release);
    CVND_ConsStageGeneral general = GoldenStageGeneral();
    ExpectArchiveGolden("supportrecords/stagegeneral.archive", general);
    CVND_ConsStageScript script = GoldenStageScript();
    ExpectArchiveGolden("supportrecords/stagescript.archive", script);
    CVND_TendonGroup batch = GoldenTendonBatch();
    ExpectArchiveGolden("supportrecords/tendonbatch.archive", batch);
    CVND_CableForceItem cable = GoldenCableForce();
    ExpectArchiveGolden("supportrecords/cableforce.archive", cable);
    CVND_InstallSection install = GoldenInstallSection();
    ExpectArchiveGolden("supportrecords/installsection.archive", install);
    CVND_BasketOper lists = GoldenTravellerLists();
    ExpectArchiveGolden("supportrecords/travellerlists.archive", lists);
    CVND_BasketInstall traveller = GoldenTravellerInstall();
    ExpectArchiveGolden("supportrecords/travellerinstall.archive", traveller);
    CVND_BasketLoad load = GoldenTravellerLoad();
    ExpectArchiveGolden("supportrecords/travellerload.archive", load);
    CVND_BasketRemove removed;
    removed.m_Basket = ElementSet("挂篮2", "1-2");
    ExpectArchiveGolden("supportrecords/travellerremove.archive", removed);
    CVND_BasketTransAnchor anchor;
    anchor.m_Basket = ElementSet("挂篮3", "3");
    ExpectArchiveGolden("supportrecords/travelleranchor.archive", anchor);
    CVND_BasketOperOld older = GoldenOlderTravellerOperation();
    ExpectArchiveGolden("supportrecords/travellerolder.archive", older);
    CVND_PlasticHinge hinge = GoldenHinge();
    ExpectArchiveGolden("supportrecords/hinge.archive", hinge);
    CVND_SubDivItem subdivision(365, 12);
    ExpectArchiveGolden("supportrecords/subdivision.archive", subdivision);
    CVND_ComponentGroup group;
    group.m_strName = "下部结构";
    group.m_vecComponent = {"墩1", "墩2", "台1"};
    ExpectArchiveGolden("supportrecords/componentgroup.archive", group);
}

TEST(SupportRecordsGolden, DocumentsAsWrittenBefore) {
    ExpectJsonGolden("supportrecords/support.json", GoldenSupport());
    ExpectJsonGolden("supportrecords/springrow.json", Row(700));
    ExpectJsonGolden("supportrecords/nonlinear.json", GoldenNonlinearSupport());
    ExpectJsonGolden("supportrecords/restrain.json", GoldenRestrain());
    ExpectJsonGolden("supportrecords/connection.json", GoldenConnection());
    ExpectJsonGolden("supportrecords/damper.json", GoldenDamper());
    ExpectJsonGolden("supportrecords/nodemass.json", GoldenNodeMass());
    ExpectJsonGolden("supportrecords/componentmass.json", GoldenComponentMass());
    ExpectJsonGolden("supportrecords/finitepoint.json", CVND_FinitePoint(1.5, 0.875));
    ExpectJsonGolden("supportrecords/stagegeneral.json", GoldenStageGeneral());
    ExpectJsonGolden("supportrecords/tendonbatch.json", GoldenTendonBatch());
    ExpectJsonGolden("supportrecords/installsection.json", GoldenInstallSection());
    ExpectJsonGolden("supportrecords/travellerinstall.json", GoldenTravellerInstall());
    ExpectJsonGolden("supportrecords/travellerload.json", GoldenTravellerLoad());
    CVND_BasketRemove removed;
    removed.m_Basket = ElementSet("挂篮2", "1-2");
    ExpectJsonGolden("supportrecords/travellerremove.json", removed);
    CVND_BasketTransAnchor anchor;
    anchor.m_Basket = ElementSet("挂篮3", "3");
    ExpectJsonGolden("supportrecords/travelleranchor.json", anchor);
    ExpectJsonGolden("supportrecords/hinge.json", GoldenHinge());
}

// The archive holds every field: each record read back stores what the
// record written stores.
TEST(SupportRecordsGolden, ArchivesReadBackIntoTheirFields) {
    if (golden_files::Writing()) GTEST_SKIP();
    const auto readsBack = [](const std::string& name, const auto& expected) {
        std::decay_t<decltype(expected)> back;
        EXPECT_EQ(LoadBytes(golden_files::Golden(name), [&](CArchive& ar) { back.Serialize(ar); }), 0u) << name;
        ExpectSameStoredForms(expected, back);
    };
    // Without a JSON form: by the archive alone.
    const auto archiveReadsBack = [](const std::string& name, const auto& expected) {
        std::decay_t<decltype(expected)> back;
        const Bytes kept = golden_files::Golden(name);
        EXPECT_EQ(LoadBytes(kept, [&](CArchive& ar) { back.Serialize(ar); }), 0u) << name;
        EXPECT_TRUE(StoreBytes([&](CArchive& ar) { back.Serialize(ar); }) == kept) << name;
    };
    readsBack("supportrecords/support.archive", GoldenSupport());
    readsBack("supportrecords/springrow.archive", Row(700));
    readsBack("supportrecords/nonlinear.archive", GoldenNonlinearSupport());
    readsBack("supportrecords/restrain.archive", GoldenRestrain());
    readsBack("supportrecords/connection.archive", GoldenConnection());
    readsBack("supportrecords/damper.archive", GoldenDamper());
    readsBack("supportrecords/nodemass.archive", GoldenNodeMass());
    readsBack("supportrecords/componentmass.archive", GoldenComponentMass());
    readsBack("supportrecords/finitepoint.archive", CVND_FinitePoint(1.5, 0.875));
    archiveReadsBack("supportrecords/release.archive", GoldenRelease());
    readsBack("supportrecords/stagegeneral.archive", GoldenStageGeneral());
    archiveReadsBack("supportrecords/stagescript.archive", GoldenStageScript());
    readsBack("supportrecords/tendonbatch.archive", GoldenTendonBatch());
    archiveReadsBack("supportrecords/cableforce.archive", GoldenCableForce());
    readsBack("supportrecords/installsection.archive", GoldenInstallSection());
    archiveReadsBack("supportrecords/travellerlists.archive", GoldenTravellerLists());
    readsBack("supportrecords/travellerinstall.archive", GoldenTravellerInstall());
    readsBack("supportrecords/travellerload.archive", GoldenTravellerLoad());
    archiveReadsBack("supportrecords/travellerolder.archive", GoldenOlderTravellerOperation());
    readsBack("supportrecords/hinge.archive", GoldenHinge());
}

// An older layout of a record: its file, its version and the bytes of the
// fields added after it, at the newest layout's end and, where it lacks
// fields amid the others too, from the given offset.
struct OlderLayout {
    const char* name;
    int version;
    std::size_t laterBytes;
    std::size_t amidOffset = 0;
    std::size_t amidBytes = 0;
};

// The newest layout kept under newest, as a build of the older layout wrote
// it: the version lowered and the later fields cut.
Bytes OlderBytes(const std::string& newest, const OlderLayout& older) {
    Bytes bytes = golden_files::Golden(newest);
    if (bytes.size() < 4 + older.laterBytes) return Bytes();
    bytes.replace(0, 4, ByteBuilder().Int32(older.version).bytes());
    bytes.resize(bytes.size() - older.laterBytes);
    if (older.amidBytes > 0) bytes.erase(older.amidOffset, older.amidBytes);
    return bytes;
}

// Reads each older file into prior and expects the record read to store
// what expected(version) stores: the golden record with the later fields
// as prior held them.
template <class Record>
void ExpectOlderLayoutsRead(const std::string& newest, const std::vector<OlderLayout>& layouts, const Record& prior,
                            const std::function<Record(int)>& expected) {
    for (const OlderLayout& layout : layouts) {
        const std::string name = std::string("supportrecords/") + layout.name;
        golden_files::ExpectGoldenBytes(name, OlderBytes(newest, layout));
        if (golden_files::Writing()) continue;
        Record back = prior;
        EXPECT_EQ(LoadBytes(golden_files::Golden(name), [&](CArchive& ar) { back.Serialize(ar); }), 0u) << name;
        SCOPED_TRACE(name);
        ExpectSameStoredForms(expected(layout.version), back);
    }
}

constexpr std::size_t kInt = 4;
constexpr std::size_t kDouble = 8;
constexpr std::size_t kLaw = kInt + 3 * kDouble;

TEST(SupportRecordsGolden, OlderArchivesLeaveTheLaterFieldsAsTheyWere) {
    {
        CVND_Support prior;
        prior.m_nSeatID = -1;
        ExpectOlderLayoutsRead<CVND_Support>("supportrecords/support.archive", {{"support-v1.archive", 1, kInt}},
                                             prior, [&](int) {
                                                 CVND_Support expected = GoldenSupport();
                                                 expected.m_nSeatID = prior.m_nSeatID;
                                                 return expected;
                                             });
    }
    {
        CVND_NonlinearSupport prior;
        prior.m_nLeftSeatID = prior.m_nRightSeatID = -1;
        prior.m_nLeftFemNodeID = 90;
        for (auto& law : prior.m_Laws) law = {9, 9.5, 9.25, 9.125};
        prior.m_nExtParam = 91;
        prior.m_dExtParams.fill(92.5);
        // Version 3 lacks the last block; 2 besides it the left node id and
        // laws 1 to 5; 1 besides them the seat ids.
        const std::size_t lastBlock = kInt + 8 * kDouble;
        const std::size_t laws = kInt + 5 * kLaw;
        ExpectOlderLayoutsRead<CVND_NonlinearSupport>(
            "supportrecords/nonlinear.archive",
            {{"nonlinear-v3.archive", 3, lastBlock},
             {"nonlinear-v2.archive", 2, lastBlock + laws},
             {"nonlinear-v1.archive", 1, lastBlock + laws + 2 * kInt}},
            prior, [&](int version) {
                CVND_NonlinearSupport expected = GoldenNonlinearSupport();
                expected.m_nExtParam = prior.m_nExtParam;
                expected.m_dExtParams = prior.m_dExtParams;
                if (version < 3) {
                    expected.m_nLeftFemNodeID = prior.m_nLeftFemNodeID;
                    for (int law = 1; law < 6; ++law) expected.m_Laws[law] = prior.m_Laws[law];
                }
                if (version < 2) expected.m_nLeftSeatID = expected.m_nRightSeatID = -1;
                return expected;
            });
    }
    {
        CVND_Restrain prior;
        prior.m_nMasterSeatID = prior.m_nSlaveSeatID = -1;
        prior.m_nMasterFemNodeID = 90;
        prior.m_nSlaveFemNodeID = 91;
        prior.m_nFemElementID = 92;
        ExpectOlderLayoutsRead<CVND_Restrain>(
            "supportrecords/restrain.archive",
            {{"restrain-v2.archive", 2, 3 * kInt}, {"restrain-v1.archive", 1, 5 * kInt}}, prior, [&](int version) {
                CVND_Restrain expected = GoldenRestrain();
                expected.m_nMasterFemNodeID = 90;
                expected.m_nSlaveFemNodeID = 91;
                expected.m_nFemElementID = 92;
                if (version < 2) expected.m_nMasterSeatID = expected.m_nSlaveSeatID = -1;
                return expected;
            });
    }
    {
        CVND_NodeConnection prior;
        prior.m_nLeftSeatSide = prior.m_nRightSeatSide = 9;
        prior.m_nLeftFemNodeID = 90;
        prior.SetLeftFemNodeID(91, 0);
        prior.SetRightFemNodeID(92, 0);
        prior.SetFemElmentID(93, 0);
        prior.SetLeftFemNodeID(94, 1);
        prior.SetRightFemNodeID(95, 1);
        prior.SetFemElmentID(96, 1);
        ExpectOlderLayoutsRead<CVND_NodeConnection>(
            "supportrecords/connection.archive",
            {{"connection-v3.archive", 3, 6 * kInt},
             {"connection-v2.archive", 2, 7 * kInt},
             {"connection-v1.archive", 1, 9 * kInt}},
            prior, [&](int version) {
                CVND_NodeConnection expected = GoldenConnection();
                expected.m_nLeftFemNodeID_0 = 91;
                expected.m_nRightFemNodeID_0 = 92;
                expected.m_nFemElement_0 = 93;
                expected.m_nLeftFemNodeID_1 = 94;
                expected.m_nRightFemNodeID_1 = 95;
                expected.m_nFemElement_1 = 96;
                if (version < 3) expected.m_nLeftFemNodeID = 90;
                if (version < 2) expected.m_nLeftSeatSide = expected.m_nRightSeatSide = 9;
                return expected;
            });
    }
    {
        CVND_AnalogDamper prior;
        prior.m_nLeftSeatSide = prior.m_nRightSeatSide = 9;
        prior.m_dAuxValue = 90.5;
        prior.m_nLeftFemNodeID = 91;
        ExpectOlderLayoutsRead<CVND_AnalogDamper>(
            "supportrecords/damper.archive",
            {{"damper-v2.archive", 2, kDouble + kInt}, {"damper-v1.archive", 1, kDouble + 3 * kInt}}, prior,
            [&](int version) {
                CVND_AnalogDamper expected = GoldenDamper();
                expected.m_dAuxValue = 90.5;
                expected.m_nLeftFemNodeID = 91;
                if (version < 2) expected.m_nLeftSeatSide = expected.m_nRightSeatSide = 9;
                return expected;
            });
    }
    {
        CVND_TendonGroup prior;
        prior.m_nValue2 = prior.m_nValue3 = 9;
        ExpectOlderLayoutsRead<CVND_TendonGroup>("supportrecords/tendonbatch.archive",
                                                 {{"tendonbatch-v1.archive", 1, 2 * kInt}}, prior, [](int) {
                                                     CVND_TendonGroup expected = GoldenTendonBatch();
                                                     expected.m_nValue2 = expected.m_nValue3 = 9;
                                                     return expected;
                                                 });
    }
    // A cable force's version 2 lacks the adjusted quantity at the end (a
    // length byte and 3 bytes); version 1 besides it the component id and
    // cable index after the two names (at 4 + 3 + 4 bytes).
    {
        CVND_CableForceItem prior;
        prior.m_nComponentID = 81;
        prior.m_nCableIndex = 82;
        prior.m_strAdjustType = "own";
        ExpectOlderLayoutsRead<CVND_CableForceItem>(
            "supportrecords/cableforce.archive",
            {{"cableforce-v2.archive", 2, 4}, {"cableforce-v1.archive", 1, 4, 4 + 3 + 4, 2 * kInt}}, prior,
            [](int version) {
                CVND_CableForceItem expected = GoldenCableForce();
                expected.m_strAdjustType = "own";
                if (version < 2) {
                    expected.m_nComponentID = 81;
                    expected.m_nCableIndex = 82;
                }
                return expected;
            });
    }
    // A hinge's version 4 lacks the host flag (one byte), 3 besides it the
    // push-over base, 2 besides them the host values 3 to 6 and the
    // strength character, and 1 besides them the hoop ratio. A file before
    // the strength character takes the displacement one for it.
    {
        CVND_PlasticHinge prior;
        prior.m_bAuxFlag = false;
        prior.m_nPushoverBase = 0;
        prior.m_dVolumeHoopingRate = 0.25;
        prior.m_dAuxValue3 = prior.m_dAuxValue4 = prior.m_dAuxValue5 = prior.m_dAuxValue6 = 0.5;
        prior.m_strength_hinge_feature = 7;
        prior.m_strength_P0 = prior.m_strength_b = 0.75;
        const std::size_t strength = 4 * kDouble + kInt + 12 * kDouble;
        ExpectOlderLayoutsRead<CVND_PlasticHinge>(
            "supportrecords/hinge.archive",
            {{"hinge-v4.archive", 4, 1},
             {"hinge-v3.archive", 3, 1 + kInt},
             {"hinge-v2.archive", 2, 1 + kInt + strength},
             {"hinge-v1.archive", 1, 1 + kInt + strength + kDouble}},
            prior, [&](int version) {
                CVND_PlasticHinge expected = GoldenHinge();
                expected.m_bAuxFlag = false;
                if (version < 4) expected.m_nPushoverBase = 0;
                if (version < 3) {
                    const std::vector<double*> doubles = HingeDoubles(expected);
                    const std::vector<double*> priors = HingeDoubles(prior);
                    // From m_dAuxValue3 on: the host values and the strength
                    // character's parameters.
                    for (std::size_t index = 36; index < doubles.size(); ++index) *doubles[index] = *priors[index];
                    expected.m_strength_hinge_feature = expected.m_pushover_hinge_feature;
                }
                if (version < 2) expected.m_dVolumeHoopingRate = 0.25;
                return expected;
            });
    }
    // Version 1 of a mass has no host text (here a length byte and 4 bytes).
    {
        CVND_NodeQuality prior;
        prior.m_sAuxText = "own";
        ExpectOlderLayoutsRead<CVND_NodeQuality>("supportrecords/nodemass.archive", {{"nodemass-v1.archive", 1, 5}},
                                                 prior, [](int) {
                                                     CVND_NodeQuality expected = GoldenNodeMass();
                                                     expected.m_sAuxText = "own";
                                                     return expected;
                                                 });
    }
    {
        CVND_CompQuality prior;
        prior.m_sAuxText = "own";
        ExpectOlderLayoutsRead<CVND_CompQuality>("supportrecords/componentmass.archive",
                                                 {{"componentmass-v1.archive", 1, 5}}, prior, [](int) {
                                                     CVND_CompQuality expected = GoldenComponentMass();
                                                     expected.m_sAuxText = "own";
                                                     return expected;
                                                 });
    }
}

// A document without a key: the keys of the record's first JSON form read
// as 0, 0.0, "", an empty node set or the origin; the keys added later (a
// support's name, seat and launch flags, a restraint's seats) keep their
// members, and so does every member outside the JSON form. A null document
// reads as one without keys.
TEST(SupportRecordsGolden, AbsentKeysReadAsBefore) {
    for (const Json::Value& document : {Json::Value(Json::objectValue), Json::Value()}) {
        SCOPED_TRACE(document.isNull() ? "null" : "{}");
        {
            CVND_Support read = GoldenSupport();
            read.FromJsonValue(document);
            CVND_Support expected = GoldenSupport();
            expected.m_NodeSet = CVND_NodeSet();
            expected.m_NodeSet.set_side(1);
            expected.m_bSpring = expected.m_bFx = expected.m_bFy = expected.m_bFz = 0;
            expected.m_bMx = expected.m_bMy = expected.m_bMz = 0;
            expected.m_nFxDir = expected.m_nFyDir = expected.m_nFzDir = 0;
            expected.m_nMxDir = expected.m_nMyDir = expected.m_nMzDir = 0;
            expected.m_X = expected.m_Y = expected.m_Z = CVND_SpringCoeff();
            expected.m_SX = expected.m_SY = expected.m_SZ = CVND_SpringCoeff();
            expected.m_CoordType = 0;
            expected.m_nRightFemNodeID = expected.m_nFemElement = 0;
            ExpectSameStoredForms(expected, read);
        }
        {
            CVND_NonlinearSupport read = GoldenNonlinearSupport();
            read.FromJsonValue(document);
            CVND_NonlinearSupport expected = GoldenNonlinearSupport();
            expected.m_LeftNodeSet = CVND_NodeSet();
            expected.m_LeftNodeSet.set_side(0);
            expected.m_RightNodeSet = CVND_NodeSet();
            expected.m_RightNodeSet.set_side(1);
            // Not the new record's 1.
            expected.m_bRightNodeFixed = 0;
            expected.m_RefPoint = CDblPoint3();
            expected.m_Laws[0] = {0, 0.0, 0.0, 0.0};
            expected.m_dAngle = 0.0;
            ExpectSameStoredForms(expected, read);
        }
        {
            CVND_Restrain read = GoldenRestrain();
            read.FromJsonValue(document);
            CVND_Restrain expected = GoldenRestrain();
            expected.m_name = "";
            expected.m_nMasterNode = CVND_NodeSet();
            expected.m_nMasterNode.set_side(0);
            expected.m_nSlaveNode = CVND_NodeSet();
            expected.m_nSlaveNode.set_side(1);
            expected.m_bFx = expected.m_bFy = expected.m_bFz = expected.m_bMx = expected.m_bMy = expected.m_bMz = 0;
            expected.m_CoordType = 0;
            // Not the new record's 1e8.
            expected.m_dStiffness = 0.0;
            ExpectSameStoredForms(expected, read);
        }
        {
            CVND_NodeConnection read = GoldenConnection();
            read.FromJsonValue(document);
            CVND_NodeConnection expected = GoldenConnection();
            expected.m_sName = "";
            expected.m_sLeftNode = CVND_NodeSet();
            expected.m_sLeftNode.set_side(0);
            expected.m_sRightNode = CVND_NodeSet();
            expected.m_sRightNode.set_side(1);
            expected.m_bGround = 0;
            expected.m_RefPoint = CDblPoint3();
            expected.m_kDx = expected.m_kDy = expected.m_kDz = expected.m_kRx = expected.m_kRy = expected.m_kRz = 0;
            expected.m_dAngle = 0.0;
            expected.m_nRightFemNodeID = expected.m_nFemElement = 0;
            ExpectSameStoredForms(expected, read);
        }
        {
            CVND_AnalogDamper read = GoldenDamper();
            read.FromJsonValue(document);
            CVND_AnalogDamper expected = GoldenDamper();
            expected.m_name = "";
            expected.m_sLeftNode = CVND_NodeSet();
            expected.m_sLeftNode.set_side(0);
            expected.m_sRightNode = CVND_NodeSet();
            expected.m_sRightNode.set_side(1);
            expected.m_bGround = 0;
            expected.m_RefPoint = CDblPoint3();
            expected.m_dStiffCoeff = expected.m_dDamperCoeff = expected.m_dDamperExponent = 0.0;
            expected.m_nRightFemNodeID = expected.m_nFemElement = 0;
            ExpectSameStoredForms(expected, read);
        }
        // A position reads only its expression, an element set the whole of
        // itself.
        {
            CVND_NodeQuality read = GoldenNodeMass();
            read.FromJsonValue(document);
            CVND_NodeQuality expected = GoldenNodeMass();
            expected.m_Pos.m_strExpression = "";
            expected.m_M = 0.0;
            ExpectSameStoredForms(expected, read);
        }
        {
            CVND_CompQuality read = GoldenComponentMass();
            read.FromJsonValue(document);
            CVND_CompQuality expected = GoldenComponentMass();
            expected.m_sComponent = CVND_ConstructSet();
            expected.m_StartPos.m_strExpression = expected.m_EndPos.m_strExpression = "";
            expected.m_StartLoadValue = expected.m_EndLoadValue = 0.0;
            ExpectSameStoredForms(expected, read);
        }
        {
            CVND_FinitePoint read(1.5, 0.875);
            read.FromJsonValue(document);
            ExpectSameStoredForms(CVND_FinitePoint(), read);
        }
        // A hinge's characters and parameters of its JSON form read as 0,
        // and its name and sets as empty; the others keep their members.
        {
            CVND_PlasticHinge read = GoldenHinge();
            read.FromJsonValue(document);
            CVND_PlasticHinge expected = GoldenHinge();
            expected.m_name = "";
            expected.m_Element = CVND_ConstructSet();
            expected.m_Node = CVND_NodeSet();
            expected.m_Node.set_side(1);
            expected.m_HingeCharacter = expected.m_ys = expected.m_pushover_hinge_feature = 0;
            const std::vector<double*> doubles = HingeDoubles(expected);
            for (std::size_t index = 0; index < 33; ++index) *doubles[index] = 0.0;
            ExpectSameStoredForms(expected, read);
        }
        // A stage's general data keeps every member a document lacks.
        {
            CVND_ConsStageGeneral read = GoldenStageGeneral();
            read.FromJsonValue(document);
            ExpectSameStoredForms(GoldenStageGeneral(), read);
        }
        {
            CVND_TendonGroup read = GoldenTendonBatch();
            read.FromJsonValue(document);
            ExpectSameStoredForms(GoldenTendonBatch(), read);
        }
        {
            CVND_InstallSection read = GoldenInstallSection();
            read.FromJsonValue(document);
            ExpectSameStoredForms(GoldenInstallSection(), read);
        }
        {
            CVND_BasketInstall read = GoldenTravellerInstall();
            read.FromJsonValue(document);
            ExpectSameStoredForms(GoldenTravellerInstall(), read);
            CVND_BasketLoad load = GoldenTravellerLoad();
            load.FromJsonValue(document);
            ExpectSameStoredForms(GoldenTravellerLoad(), load);
        }
    }
}

// What each comparison looks at. Numbers within 1e-6 are the same.
TEST(SupportRecordsGolden, ComparisonsTellTheirFieldsApart) {
    const auto differs = [](auto record, auto change) {
        auto other = record;
        change(other);
        return !record.IsDataSame(other);
    };
    const CVND_Support support = GoldenSupport();
    EXPECT_TRUE(differs(support, [](auto& r) { r.m_nSeatID = 0; }));
    EXPECT_TRUE(differs(support, [](auto& r) { r.m_bLaunchMz = 0; }));
    EXPECT_TRUE(differs(support, [](auto& r) { r.m_SZ.m_SZ += 2e-6; }));
    EXPECT_FALSE(differs(support, [](auto& r) { r.m_SZ.m_SZ += 5e-7; }));
    EXPECT_TRUE(differs(support, [](auto& r) { r.m_nReserved2 = 0; }));
    EXPECT_TRUE(differs(support, [](auto& r) { r.m_nID = 0; }));

    const CVND_NonlinearSupport nonlinear = GoldenNonlinearSupport();
    EXPECT_TRUE(differs(nonlinear, [](auto& r) { r.m_Laws[5].m_Xy_a += 2e-6; }));
    EXPECT_FALSE(differs(nonlinear, [](auto& r) { r.m_Laws[5].m_Xy_a += 5e-7; }));
    EXPECT_TRUE(differs(nonlinear, [](auto& r) { r.m_nFemElementID = 0; }));
    EXPECT_TRUE(differs(nonlinear, [](auto& r) { r.m_nLeftFemNodeID = 0; }));
    EXPECT_FALSE(differs(nonlinear, [](auto& r) { r.m_RefPoint = CDblPoint3(); }));
    EXPECT_FALSE(differs(nonlinear, [](auto& r) { r.m_nExtParam = 0; }));
    EXPECT_FALSE(differs(nonlinear, [](auto& r) { r.m_dExtParams[7] = 0; }));

    const CVND_Restrain restrain = GoldenRestrain();
    EXPECT_TRUE(differs(restrain, [](auto& r) { r.m_bMz = 0; }));
    EXPECT_TRUE(differs(restrain, [](auto& r) { r.m_nFemElementID = 0; }));
    EXPECT_TRUE(differs(restrain, [](auto& r) { r.m_dStiffness += 2e-6; }));
    EXPECT_FALSE(differs(restrain, [](auto& r) { r.m_dStiffness += 5e-7; }));

    const CVND_NodeConnection connection = GoldenConnection();
    EXPECT_TRUE(differs(connection, [](auto& r) { r.m_nRightSeatSide = 0; }));
    EXPECT_TRUE(differs(connection, [](auto& r) { r.m_dRigidArmRatio += 2e-6; }));
    EXPECT_FALSE(differs(connection, [](auto& r) { r.m_dRigidArmRatio += 5e-7; }));
    EXPECT_TRUE(differs(connection, [](auto& r) { r.m_nID = 0; }));
    EXPECT_FALSE(differs(connection, [](auto& r) { r.m_RefPoint = CDblPoint3(); }));
    EXPECT_FALSE(differs(connection, [](auto& r) { r.m_nFemElement_0 = 0; }));
    EXPECT_FALSE(differs(connection, [](auto& r) { r.m_nLeftFemNodeID_1 = 0; }));

    const CVND_AnalogDamper damper = GoldenDamper();
    EXPECT_TRUE(differs(damper, [](auto& r) { r.m_dAuxValue += 2e-6; }));
    EXPECT_FALSE(differs(damper, [](auto& r) { r.m_dAuxValue += 5e-7; }));
    EXPECT_TRUE(differs(damper, [](auto& r) { r.m_RefPoint.z += 2e-6; }));
    EXPECT_FALSE(differs(damper, [](auto& r) { r.m_RefPoint.z += 5e-7; }));
    EXPECT_FALSE(differs(damper, [](auto& r) { r.m_nLeftFemNodeID = 0; }));
    EXPECT_FALSE(differs(damper, [](auto& r) { r.m_nFemElement = 0; }));

    const CVND_NodeQuality nodeMass = GoldenNodeMass();
    EXPECT_TRUE(differs(nodeMass, [](auto& r) { r.m_Pos = Position("主梁", "9"); }));
    EXPECT_TRUE(differs(nodeMass, [](auto& r) { r.m_M += 2e-6; }));
    EXPECT_FALSE(differs(nodeMass, [](auto& r) { r.m_M += 5e-7; }));
    EXPECT_FALSE(differs(nodeMass, [](auto& r) { r.m_sAuxText = ""; }));
    const CVND_CompQuality componentMass = GoldenComponentMass();
    EXPECT_TRUE(differs(componentMass, [](auto& r) { r.m_sComponent.m_bConsName = 1; }));
    EXPECT_TRUE(differs(componentMass, [](auto& r) { r.m_EndPos = Position("主梁", "6"); }));
    EXPECT_TRUE(differs(componentMass, [](auto& r) { r.m_EndLoadValue += 2e-6; }));
    EXPECT_FALSE(differs(componentMass, [](auto& r) { r.m_StartLoadValue += 5e-7; }));
    EXPECT_FALSE(differs(componentMass, [](auto& r) { r.m_sAuxText = ""; }));
    EXPECT_TRUE(differs(CVND_FinitePoint(1.5, 0.875), [](auto& r) { r.m_dvalue += 2e-6; }));
    EXPECT_FALSE(differs(CVND_FinitePoint(1.5, 0.875), [](auto& r) { r.m_x += 5e-7; }));

    EXPECT_TRUE(differs(GoldenRelease(), [](auto& r) { r.m_nReleaseFlags[8] = 2; }));
    EXPECT_TRUE(differs(GoldenRelease(), [](auto& r) { r.set_id(1); }));
    // A stage's temperatures strictly within 1e-6.
    const CVND_ConsStageGeneral general = GoldenStageGeneral();
    EXPECT_TRUE(differs(general, [](auto& r) { r.m_dDecreTemp += 2e-6; }));
    EXPECT_FALSE(differs(general, [](auto& r) { r.m_dAvarageTemp += 5e-7; }));
    EXPECT_TRUE(differs(general, [](auto& r) { r.m_nOption = 0; }));
    EXPECT_TRUE(differs(GoldenStageScript(), [](auto& r) { r.m_strScript = ""; }));
    EXPECT_TRUE(differs(GoldenTendonBatch(), [](auto& r) { r.m_nValue3 = 0; }));
    EXPECT_TRUE(differs(GoldenTravellerLists(), [](auto& r) { r.m_vecKind4.clear(); }));
    EXPECT_TRUE(differs(GoldenTravellerLists(), [](auto& r) { r.m_vecForward[2] = "F4"; }));
    // A hinge by its name, sets, characters and the parameters of its JSON
    // form with the first two host values and the hoop ratio, within 1e-6.
    const CVND_PlasticHinge hinge = GoldenHinge();
    EXPECT_TRUE(differs(hinge, [](auto& r) { r.m_ys = 0; }));
    EXPECT_TRUE(differs(hinge, [](auto& r) { r.m_dMaxPermAngle += 2e-6; }));
    EXPECT_FALSE(differs(hinge, [](auto& r) { r.m_dMaxPermAngle += 5e-7; }));
    EXPECT_TRUE(differs(hinge, [](auto& r) { r.m_dAuxValue2 += 2e-6; }));
    EXPECT_TRUE(differs(hinge, [](auto& r) { r.m_dVolumeHoopingRate += 2e-6; }));
    EXPECT_FALSE(differs(hinge, [](auto& r) { r.m_dAuxValue3 = 0; }));
    EXPECT_FALSE(differs(hinge, [](auto& r) { r.m_strength_hinge_feature = 0; }));
    EXPECT_FALSE(differs(hinge, [](auto& r) { r.m_strength_b = 0; }));
    EXPECT_FALSE(differs(hinge, [](auto& r) { r.m_nPushoverBase = 0; }));
    EXPECT_FALSE(differs(hinge, [](auto& r) { r.m_bAuxFlag = false; }));
    EXPECT_TRUE(differs(CVND_SubDivItem(365, 12), [](auto& r) { r.m_nSubDivNum = 11; }));
    EXPECT_TRUE(differs(CVND_SubDivItem(365, 12), [](auto& r) { r.m_nDays = 364; }));
    CVND_ComponentGroup group;
    group.m_strName = "下部结构";
    group.m_vecComponent = {"墩1"};
    EXPECT_TRUE(differs(group, [](auto& r) { r.m_vecComponent.push_back("墩2"); }));
    EXPECT_TRUE(differs(group, [](auto& r) { r.m_strName = ""; }));

    // A cable force by its names, ids, first number, force, last integer
    // and adjusted quantity, the numbers strictly within 1e-6.
    const CVND_CableForceItem cable = GoldenCableForce();
    EXPECT_TRUE(differs(cable, [](auto& r) { r.m_nCableIndex = 0; }));
    EXPECT_TRUE(differs(cable, [](auto& r) { r.m_dForce += 2e-6; }));
    EXPECT_FALSE(differs(cable, [](auto& r) { r.m_dParam1 += 5e-7; }));
    EXPECT_TRUE(differs(cable, [](auto& r) { r.m_strAdjustType = ""; }));
    EXPECT_FALSE(differs(cable, [](auto& r) { r.m_nParam1 = r.m_nParam2 = r.m_nParam3 = 0; }));
    EXPECT_FALSE(differs(cable, [](auto& r) { r.m_dParam2 = 0; }));
    EXPECT_FALSE(differs(cable, [](auto& r) { r.m_MatInfo = VND_MatInfo(); }));
    EXPECT_FALSE(differs(cable, [](auto& r) { r.m_bMark = true; }));

    const CVND_InstallSection install = GoldenInstallSection();
    EXPECT_TRUE(differs(install, [](auto& r) { r.m_nInsType = 0; }));
    EXPECT_TRUE(differs(install, [](auto& r) { r.m_dLoadAge += 2e-6; }));
    EXPECT_FALSE(differs(install, [](auto& r) { r.m_dLoadAge += 5e-7; }));
}

}  // namespace
