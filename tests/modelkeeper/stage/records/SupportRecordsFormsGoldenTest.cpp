// What a document without a key leaves of the support and connection
// records, the construction stages' and the earthquake stages' records, and
// which fields each comparison tells apart (see SupportRecordsGolden.h).
#include "modelkeeper/stage/records/SupportRecordsGolden.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <json/value.h>

// Inside the fixtures' namespace, so that the fixtures' names are found
// before a neighbour's file-local ones in a batch of sources.
namespace support_records_golden {
namespace {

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
    // form with the first two host values and the hoop ratio, within 1e-6,
    // and by its strength character: a hinge whose strength push-over
    // character changed was taken as current, its push-over results stale.
    const CVND_PlasticHinge hinge = GoldenHinge();
    EXPECT_TRUE(differs(hinge, [](auto& r) { r.m_ys = 0; }));
    EXPECT_TRUE(differs(hinge, [](auto& r) { r.m_dMaxPermAngle += 2e-6; }));
    EXPECT_FALSE(differs(hinge, [](auto& r) { r.m_dMaxPermAngle += 5e-7; }));
    EXPECT_TRUE(differs(hinge, [](auto& r) { r.m_dAuxValue2 += 2e-6; }));
    EXPECT_TRUE(differs(hinge, [](auto& r) { r.m_dVolumeHoopingRate += 2e-6; }));
    EXPECT_FALSE(differs(hinge, [](auto& r) { r.m_dAuxValue3 = 0; }));
    EXPECT_TRUE(differs(hinge, [](auto& r) { r.m_strength_hinge_feature = 0; }));
    EXPECT_TRUE(differs(hinge, [](auto& r) { r.m_strength_My0 += 2e-6; }));
    EXPECT_FALSE(differs(hinge, [](auto& r) { r.m_strength_My0 += 5e-7; }));
    EXPECT_TRUE(differs(hinge, [](auto& r) { r.m_strength_b = 0; }));
    EXPECT_FALSE(differs(hinge, [](auto& r) { r.m_nPushoverBase = 0; }));
    EXPECT_FALSE(differs(hinge, [](auto& r) { r.m_bAuxFlag = false; }));
    EXPECT_TRUE(differs(CVND_SubDivItem(365, 12), [](auto& r) { r.m_nSubDivNum = 11; }));
    EXPECT_TRUE(differs(CVND_SubDivItem(365, 12), [](auto& r) { r.m_nDays = 364; }));
    CVND_ComponentGroup group;
    group.m_strName = "下部结构";
    group.m_vecComponent = {"墩1"};
    EXPECT_TRUE(differs(group, [](auto& r) { r.m_vecComponent.push_back("墩2"); }));
    EXPECT_TRUE(differs(group, [](auto& r) { r.m_strName = ""; }));

    // A cable force by its names, ids, material, first number, force, last
    // integer and adjusted quantity, the numbers strictly within 1e-6: a
    // cable whose material changed was taken as current.
    const CVND_CableForceItem cable = GoldenCableForce();
    EXPECT_TRUE(differs(cable, [](auto& r) { r.m_nCableIndex = 0; }));
    EXPECT_TRUE(differs(cable, [](auto& r) { r.m_dForce += 2e-6; }));
    EXPECT_FALSE(differs(cable, [](auto& r) { r.m_dParam1 += 5e-7; }));
    EXPECT_TRUE(differs(cable, [](auto& r) { r.m_strAdjustType = ""; }));
    EXPECT_FALSE(differs(cable, [](auto& r) { r.m_nParam1 = r.m_nParam2 = r.m_nParam3 = 0; }));
    EXPECT_FALSE(differs(cable, [](auto& r) { r.m_dParam2 = 0; }));
    EXPECT_TRUE(differs(cable, [](auto& r) { r.m_MatInfo = VND_MatInfo("C40", VND_MAT_CONCRETE); }));
    EXPECT_TRUE(differs(cable, [](auto& r) { r.m_MatInfo.set_id(96); }));
    EXPECT_FALSE(differs(cable, [](auto& r) { r.m_bMark = true; }));

    const CVND_InstallSection install = GoldenInstallSection();
    EXPECT_TRUE(differs(install, [](auto& r) { r.m_nInsType = 0; }));
    EXPECT_TRUE(differs(install, [](auto& r) { r.m_dLoadAge += 2e-6; }));
    EXPECT_FALSE(differs(install, [](auto& r) { r.m_dLoadAge += 5e-7; }));
}


// A project written as JSON and opened again rebuilt its node connections,
// dampers and non-linear supports without their bearing seats and rigid
// arms (and the supports without their names): a link that had stood on a
// seat through a rigid arm came back as a direct element between the
// nodes, another structure, without a word. Their documents hold them now.
TEST(SupportRecordsGolden, ConnectionsDampersAndNonlinearSupportsKeepTheirSeatsAndRigidArmsThroughJson) {
    const CVND_NodeConnection connection = GoldenConnection();
    Json::Value connectionDocument;
    connection.ToJsonValue(connectionDocument);
    CVND_NodeConnection connectionBack;
    connectionBack.FromJsonValue(connectionDocument);
    EXPECT_EQ(connectionBack.m_strLeftSeat, connection.m_strLeftSeat);
    EXPECT_EQ(connectionBack.m_strRightSeat, connection.m_strRightSeat);
    EXPECT_EQ(connectionBack.m_nLeftSeatSide, connection.m_nLeftSeatSide);
    EXPECT_EQ(connectionBack.m_nRightSeatSide, connection.m_nRightSeatSide);
    EXPECT_EQ(connectionBack.m_bRigidArm, connection.m_bRigidArm);
    EXPECT_EQ(connectionBack.m_dRigidArmRatio, connection.m_dRigidArmRatio);

    const CVND_NonlinearSupport support = GoldenNonlinearSupport();
    Json::Value supportDocument;
    support.ToJsonValue(supportDocument);
    CVND_NonlinearSupport supportBack;
    supportBack.FromJsonValue(supportDocument);
    EXPECT_EQ(supportBack.m_strName, support.m_strName);
    EXPECT_EQ(supportBack.m_strLeftSeatName, support.m_strLeftSeatName);
    EXPECT_EQ(supportBack.m_strRightSeatName, support.m_strRightSeatName);
    EXPECT_EQ(supportBack.m_bRigidArm, support.m_bRigidArm);
    EXPECT_EQ(supportBack.m_dRigidArmRatio, support.m_dRigidArmRatio);

    const CVND_AnalogDamper damper = GoldenDamper();
    Json::Value damperDocument;
    damper.ToJsonValue(damperDocument);
    CVND_AnalogDamper damperBack;
    damperBack.FromJsonValue(damperDocument);
    EXPECT_EQ(damperBack.m_strLeftSeat, damper.m_strLeftSeat);
    EXPECT_EQ(damperBack.m_strRightSeat, damper.m_strRightSeat);
    EXPECT_EQ(damperBack.m_nLeftSeatSide, damper.m_nLeftSeatSide);
    EXPECT_EQ(damperBack.m_nRightSeatSide, damper.m_nRightSeatSide);
    EXPECT_EQ(damperBack.m_bRigidArm, damper.m_bRigidArm);
    EXPECT_EQ(damperBack.m_dRigidArmRatio, damper.m_dRigidArmRatio);

    // A document written before these keys leaves a new record's values.
    for (const char* key : {"m_strLeftSeat", "m_strRightSeat", "m_nLeftSeatSide", "m_nRightSeatSide", "m_bRigidArm",
                            "m_dRigidArmRatio"})
        connectionDocument.removeMember(key);
    CVND_NodeConnection older;
    older.FromJsonValue(connectionDocument);
    EXPECT_EQ(older.m_bRigidArm, 0);
    EXPECT_EQ(older.m_dRigidArmRatio, 0.5);
    EXPECT_TRUE(older.m_strLeftSeat.IsEmpty());
}

template <class Record>
Record ThroughJson(const Record& record) {
    Json::Value document;
    record.ToJsonValue(document);
    Record back;
    back.FromJsonValue(document);
    return back;
}

// A project written as JSON came back with every non-linear support but
// its first spring law reset and without its seats' ids, and its supports,
// restraints and connections without their ids, and its dampers without
// their left node's id while the right one's came back: a support of six
// laws became a support of one, and its results those of another structure.
TEST(SupportRecordsGolden, NonlinearSupportKeepsEveryLawAndTheRecordsTheirIdsThroughJson) {
    EXPECT_EQ(ThroughJson(GoldenSupport()).m_nID, GoldenSupport().m_nID);
    EXPECT_EQ(ThroughJson(GoldenDamper()).left_fem_node_id(), GoldenDamper().left_fem_node_id());
    EXPECT_EQ(ThroughJson(GoldenRestrain()).id(), GoldenRestrain().id());
    EXPECT_EQ(ThroughJson(GoldenConnection()).m_nID, GoldenConnection().m_nID);

    const CVND_NonlinearSupport support = GoldenNonlinearSupport();
    Json::Value document;
    support.ToJsonValue(document);
    CVND_NonlinearSupport back;
    back.FromJsonValue(document);
    for (std::size_t law = 0; law < support.m_Laws.size(); ++law) {
        SCOPED_TRACE(law);
        EXPECT_EQ(back.m_Laws[law].m_Dir, support.m_Laws[law].m_Dir);
        EXPECT_EQ(back.m_Laws[law].m_K_Ks, support.m_Laws[law].m_K_Ks);
        EXPECT_EQ(back.m_Laws[law].m_Kp_c, support.m_Laws[law].m_Kp_c);
        EXPECT_EQ(back.m_Laws[law].m_Xy_a, support.m_Laws[law].m_Xy_a);
    }
    EXPECT_EQ(back.id(), support.id());
    EXPECT_EQ(back.m_nLeftSeatID, support.m_nLeftSeatID);
    EXPECT_EQ(back.m_nRightSeatID, support.m_nRightSeatID);

    // A document written before the later laws leaves them as the record
    // holds them, and one holding fewer leaves those past its end.
    CVND_NonlinearSupport kept = GoldenNonlinearSupport();
    Json::Value older = document;
    older.removeMember("m_LaterLaws");
    kept.FromJsonValue(older);
    EXPECT_EQ(kept.m_Laws[5].m_Xy_a, support.m_Laws[5].m_Xy_a);
    Json::Value shorter = document;
    shorter["m_LaterLaws"].resize(1);
    shorter["m_LaterLaws"][0]["m_Xy_a"] = 9.5;
    kept.FromJsonValue(shorter);
    EXPECT_EQ(kept.m_Laws[1].m_Xy_a, 9.5);
    EXPECT_EQ(kept.m_Laws[2].m_Xy_a, support.m_Laws[2].m_Xy_a);

    Json::Value damaged = document;
    damaged["m_LaterLaws"] = 3;
    EXPECT_THROW(CVND_NonlinearSupport().FromJsonValue(damaged), Json::LogicError);
}

}  // namespace
}  // namespace support_records_golden
