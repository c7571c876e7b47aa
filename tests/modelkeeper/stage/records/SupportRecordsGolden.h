/*
 * Builds one sample record per type, with fixed values that the archive and JSON golden files must
 * match, so changing a value here means those files no longer agree. The small builders at the top
 * turn short arguments into node sets, stiffness rows, positions and element sets, and the larger
 * ones assemble whole records from them. Each builder returns a new object by value and shares no
 * state, so a test may alter its copy. The older-layout tests cut bytes by fixed counts and
 * offsets, so some string lengths here matter as much as the values.
 */
#pragma once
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

// The records filled with a value of their own in every stored field, and
// the helpers that build them, shared by the archive tests and the
// document and comparison tests.
namespace support_records_golden {


using golden_files::ExpectArchiveGolden;
using golden_files::ExpectJsonGolden;
using stored_forms::ExpectSameStoredForms;

// The side is set last, so the argument stands whatever SetExpression does to it.
inline CVND_NodeSet NodeSet(const char* component, const char* node, int side) {
    CVND_NodeSet set;
    set.SetExpression(component, "", node, 0, 0);
    set.set_side(side);
    return set;
}

// Six values an eighth apart, starting at first: Row(100) holds 100, 100.125 and so on up to
// 100.625. Eighths are exact in binary, so no rounding enters the stored forms.
inline CVND_SpringCoeff Row(double first) {
    CVND_SpringCoeff row;
    row.m_X = first;
    row.m_Y = first + 0.125;
    row.m_Z = first + 0.25;
    row.m_SX = first + 0.375;
    row.m_SY = first + 0.5;
    row.m_SZ = first + 0.625;
    return row;
}

inline CVND_Support GoldenSupport() {
    CVND_Support support;
    support.m_strName = "支座Z1";
    support.m_NodeSet = NodeSet("主梁", "3", 1);
    support.m_strSeatName = "左座";
    // The last int of the newest archive, absent from version 1. The older-layout test preloads -1
    // and expects it to survive the read, so the value here must differ from -1 for the test to
    // tell a kept field from a read one.
    support.m_nSeatID = 2;
    support.m_bSpring = 1;
    support.m_bFx = 1;
    support.m_bFy = 2;
    support.m_bFz = 3;
    support.m_bMx = 4;
    support.m_bMy = 5;
    support.m_bMz = 6;
    // Six different signed values, so a lost sign or two exchanged directions change the stored
    // form.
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
    // The rows start 100 apart and each spans only 0.625, so no number occurs in two of them and a
    // coefficient stored in the wrong row is noticed.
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

inline CVND_NonlinearSupport GoldenNonlinearSupport() {
    CVND_NonlinearSupport support;
    support.m_strName = "非线性1";
    support.m_LeftNodeSet = NodeSet("主梁", "4", 0);
    support.m_RightNodeSet = NodeSet("墩1", "1", 1);
    support.m_strLeftSeatName = "左座";
    support.m_strRightSeatName = "右座";
    // Version 1 archives have neither seat id. Their test starts from -1 in both, which 2 and 3
    // must not equal.
    support.m_nLeftSeatID = 2;
    support.m_nRightSeatID = 3;
    support.m_bRightNodeFixed = 0;
    support.m_RefPoint = CDblPoint3(1.5, 2.5, 3.5);
    for (int law = 0; law < 6; ++law) {
        // One int and three doubles per law, 28 bytes in the archive. Law 2, for example, gets 3,
        // 102.25, 202.5 and 302.75. Archives of versions 1 and 2 hold only law 0, so the test
        // expects laws 1 to 5 to stay as they were before the read.
        support.m_Laws[law] = {law + 1, 100 + law + 0.25, 200 + law + 0.5, 300 + law + 0.75};
    }
    support.m_dAngle = 12.5;
    support.m_bRigidArm = 1;
    support.m_dRigidArmRatio = 0.25;
    support.m_nExtParam = 7;
    // Gives 1.125 up to 8.125. Together with m_nExtParam these eight doubles form the last 68
    // bytes of the archive, which versions 1 to 3 lack.
    for (int parameter = 0; parameter < 8; ++parameter) support.m_dExtParams[parameter] = parameter + 1.125;
    support.m_nRightFemNodeID = 41;
    support.m_nFemElementID = 42;
    support.m_nID = 43;
    // Stored only from version 3 on, along with laws 1 to 5, though the other ids of this record
    // are in the older layouts too.
    support.m_nLeftFemNodeID = 44;
    return support;
}

inline CVND_Restrain GoldenRestrain() {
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
    // These three ids are the last 12 bytes of the archive and are missing from versions 1 and 2.
    // Version 1 also lacks the two seat ids, 20 bytes in all.
    restrain.m_nMasterFemNodeID = 52;
    restrain.m_nSlaveFemNodeID = 53;
    restrain.m_nFemElementID = 54;
    return restrain;
}

inline CVND_NodeConnection GoldenConnection() {
    CVND_NodeConnection connection;
    connection.m_sName = "连接1";
    connection.m_sLeftNode = NodeSet("主梁", "6", 0);
    connection.m_sRightNode = NodeSet("墩3", "1", 1);
    connection.m_strLeftSeat = "S1";
    connection.m_strRightSeat = "S2";
    // Both sides are absent from version 1, where the test expects the preloaded 9 to remain.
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
    // Added in version 3, unlike the right node id and the element id, which the test expects from
    // version 1 as well.
    connection.m_nLeftFemNodeID = 61;
    connection.m_nRightFemNodeID = 62;
    connection.m_nFemElement = 63;
    connection.m_nID = 64;
    // The two suffixed triples make up the last 24 bytes of the archive and are missing from
    // versions 1 to 3. Six different numbers show an exchange between the triples or within one.
    connection.m_nLeftFemNodeID_0 = 65;
    connection.m_nRightFemNodeID_0 = 66;
    connection.m_nFemElement_0 = 67;
    connection.m_nLeftFemNodeID_1 = 68;
    connection.m_nRightFemNodeID_1 = 69;
    connection.m_nFemElement_1 = 70;
    return connection;
}

inline CVND_AnalogDamper GoldenDamper() {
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
    // This double and m_nLeftFemNodeID close the archive with 12 bytes that versions 1 and 2 lack.
    // Version 1 also lacks the two seat sides, which makes 20.
    damper.m_dAuxValue = 9.75;
    damper.m_nLeftFemNodeID = 71;
    damper.m_nRightFemNodeID = 72;
    damper.m_nFemElement = 73;
    return damper;
}

// The last three arguments are passed as text, not as numbers.
inline CVND_Position Position(const char* component, const char* node) {
    CVND_Position position;
    position.SetExpression(component, "", node, 0, "100", "200", "300");
    return position;
}

inline CVND_NodeQuality GoldenNodeMass() {
    CVND_NodeQuality mass;
    mass.m_Pos = Position("主梁", "8");
    mass.m_M = 12.5;
    // Must stay four single-byte characters: the version 1 layout is made by cutting 5 bytes, a
    // length byte and this text, off the end of the archive.
    mass.m_sAuxText = "aux1";
    return mass;
}

inline CVND_CompQuality GoldenComponentMass() {
    CVND_CompQuality mass;
    mass.m_sComponent.SetExpression("主梁", "", "1-5", 0);
    mass.m_StartPos = Position("主梁", "1");
    mass.m_StartLoadValue = 1.25;
    mass.m_EndPos = Position("主梁", "5");
    mass.m_EndLoadValue = 2.75;
    // Bound to four single-byte characters for the same 5-byte cut as the node mass's text.
    mass.m_sAuxText = "aux2";
    return mass;
}

inline CVND_FreedomRelease GoldenRelease() {
    CVND_FreedomRelease release;
    release.m_strName = "释放1";
    release.m_NodeSet = NodeSet("主梁", "9", 2);
    // The pattern is not symmetric, so flags stored in reverse order would not match.
    release.m_nReleaseFlags = {1, 0, 1, 0, 1, 1, 0, 1, 0};
    release.set_id(81);
    return release;
}

inline CVND_ConsStageGeneral GoldenStageGeneral() {
    CVND_ConsStageGeneral general;
    general.m_nDurationDay = 28;
    general.m_dIncreTemp = 12.5;
    general.m_dDecreTemp = -8.25;
    general.m_dAvarageTemp = 15.75;
    general.m_strRemarks = "合龙";
    general.m_nOption = 3;
    return general;
}

inline CVND_ConsStageScript GoldenStageScript() {
    CVND_ConsStageScript script;
    script.m_nScriptFlag = 2;
    script.m_strScript = "run 1";
    return script;
}

inline CVND_TendonGroup GoldenTendonBatch() {
    CVND_TendonGroup batch;
    batch.m_strTendon = "主梁";
    batch.m_strTendonGroup = "边跨底板束1";
    batch.m_nValue1 = 4;
    // This value and m_nValue3 are the final 8 bytes, absent from version 1. The test preloads 9
    // in both.
    batch.m_nValue2 = 5;
    batch.m_nValue3 = 6;
    return batch;
}

inline CVND_CableForceItem GoldenCableForce() {
    CVND_CableForceItem item;
    // The lengths of both names are fixed by the version 1 test, which cuts the component id and
    // cable index at offset 11: 4 bytes of version, 3 for "G1" with its length byte and 4 for
    // "C12" with its own.
    item.m_strGroup = "G1";
    item.m_strCable = "C12";
    item.m_nComponentID = 91;
    item.m_nCableIndex = 92;
    item.m_nParam1 = 93;
    item.m_nParam2 = 94;
    item.m_MatInfo = VND_MatInfo("C50", VND_MAT_CONCRETE);
    // Set on the member after the assignment, so that 95 stands whatever id the assigned object
    // carried.
    item.m_MatInfo.set_id(95);
    item.m_nParam3 = 96;
    item.m_dParam1 = 97.5;
    item.m_dParam2 = 98.5;
    item.m_dForce = 2500.25;
    item.m_nParam4 = 99;
    // Three characters and a length byte are the 4 bytes cut for versions 1 and 2. The text must
    // also differ from "own", which the test expects to keep.
    item.m_strAdjustType = "adj";
    return item;
}

inline CVND_InstallSection GoldenInstallSection() {
    CVND_InstallSection install;
    install.m_Element.SetExpression("主梁", "", "3-4", 0);
    install.m_strSubSection = "湿接缝";
    install.m_nInsType = 2;
    install.m_dLoadAge = 7.5;
    return install;
}

// Also called directly by the tests for the remove and anchor records, which have no builder here.
inline CVND_ConstructSet ElementSet(const char* component, const char* elements) {
    CVND_ConstructSet set;
    set.SetExpression(component, "", elements, 0);
    return set;
}

inline CVND_BasketOper GoldenTravellerLists() {
    CVND_BasketOper oper;
    // No two of the five lists are equal, so storing one in another's place shows up. Names may
    // still recur between lists, as the first one does in m_vecPour.
    oper.m_vecInstall = {"挂篮1", "挂篮2"};
    oper.m_vecPour = {"挂篮1"};
    oper.m_vecKind4 = {"K4"};
    oper.m_vecRemove = {"挂篮2", "挂篮3"};
    oper.m_vecForward = {"F1", "F2", "F3"};
    return oper;
}

inline CVND_BasketInstall GoldenTravellerInstall() {
    CVND_BasketInstall install;
    install.m_Basket = ElementSet("挂篮1", "1-4");
    install.m_Cable = ElementSet("吊带", "2");
    install.m_Hanging1 = CDblPoint(1250.5, -300.25);
    install.m_Hanging1Offset = 3;
    return install;
}

inline CVND_BasketLoad GoldenTravellerLoad() {
    CVND_BasketLoad load;
    load.m_Element = ElementSet("主梁", "5-6");
    load.m_dScaleCoeff = 1.25;
    return load;
}

inline CVND_BasketOperOld GoldenOlderTravellerOperation() {
    CVND_BasketOperOld oper;
    oper.m_strBasket = "挂篮1";
    // Two sets here against three values below, so the counts of the two lists cannot be confused
    // unnoticed.
    oper.m_vecElement = {ElementSet("主梁", "1"), ElementSet("主梁", "2-3")};
    oper.m_nOperation = 4;
    oper.m_vecValue = {0.5, 1.5, 2.5};
    return oper;
}

// Every double of the hinge in declaration order, each its own value.
template <class Hinge>
inline std::vector<double*> HingeDoubles(Hinge& h) {
    // The order is relied on by index: the older-layout test copies everything from index 36,
    // m_dAuxValue3, to the end for versions 1 and 2. A field inserted or moved before that point
    // shifts the boundary, and m_dVolumeHoopingRate must stay at 35, since version 2 still stores
    // it. The pointers lead into the caller's hinge, so they are valid only while it lives, and a
    // const hinge does not compile.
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

inline CVND_PlasticHinge GoldenHinge() {
    CVND_PlasticHinge hinge;
    hinge.m_name = "塑性铰1";
    hinge.m_Element.SetExpression("墩1", "", "1", 0);
    hinge.m_Node = NodeSet("墩1", "1", 1);
    hinge.m_HingeCharacter = 2;
    hinge.m_ys = 3;
    hinge.m_pushover_hinge_feature = 4;
    // Must differ from the push-over feature: reading versions 1 and 2 is expected to copy that
    // one, 4, into this field, replacing both the preloaded 7 and the 5 set here.
    hinge.m_strength_hinge_feature = 5;
    hinge.m_nPushoverBase = 1;
    // Stored as the single last byte, which versions 1 to 4 lack. The test preloads false, so true
    // is the value that tells the two apart.
    hinge.m_bAuxFlag = true;
    double value = 1.0;
    // The step is added before the value is stored, so the first field gets 2.125, the second 3.25
    // and the last of the 52 gets 59.5. All are exact in binary and above the 0.25, 0.5 and 0.75
    // that the older-layout test preloads.
    for (double* field : HingeDoubles(hinge)) *field = (value += 1.125);
    return hinge;
}

}  // namespace support_records_golden
