// Node connections: the slots of their finite-element ids, the older
// archive layouts and what takes part in the JSON form and the comparison.
#include <gtest/gtest.h>
#include <json/value.h>

#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/stage/records/CVND_NodeConnection.h"
#include "support/bytes/ArchiveBytes.h"

namespace {

CVND_NodeConnection Connection() {
    CVND_NodeConnection connection;
    connection.m_sName = "连接1";
    connection.m_sLeftNode.SetExpression("主梁", "", "3", 0, 0);
    connection.m_sRightNode.SetExpression("墩1", "", "1", 0, 0);
    connection.m_strLeftSeat = "S1";
    connection.m_RefPoint = CDblPoint3(1.0, 2.0, 3.0);
    connection.m_kDz = 1e6;
    connection.m_dAngle = 15.0;
    connection.set_id(4);
    return connection;
}

// The fields every layout writes first, up to the id.
void StoreConnectionHead(CArchive& ar, int version, CVND_NodeConnection& connection) {
    ar << version << connection.m_sName;
    connection.m_sLeftNode.Serialize(ar);
    connection.m_sRightNode.Serialize(ar);
    ar << connection.m_strLeftSeat << connection.m_strRightSeat << connection.m_bGround << connection.m_RefPoint;
    ar << connection.m_kDx << connection.m_kDy << connection.m_kDz << connection.m_kRx << connection.m_kRy
       << connection.m_kRz << connection.m_dAngle << 21u << 31u << connection.m_bRigidArm
       << connection.m_dRigidArmRatio << connection.id();
}

CVND_NodeConnection HeldIds() {
    CVND_NodeConnection held;
    held.m_nLeftSeatSide = held.m_nRightSeatSide = 9;
    held.m_nLeftFemNodeID = 90;
    held.SetFemElmentID(91, 0);
    held.SetLeftFemNodeID(92, 1);
    return held;
}

}  // namespace

TEST(NodeConnection, TheModelsPushOverBaseValueSelectsTheSlot) {
    CVND_NodeConnection connection;
    EXPECT_EQ(connection.m_dRigidArmRatio, 0.5);
    EXPECT_FALSE(connection.IsRigidArmMethod());
    connection.SetFemElmentID(7, 2);
    connection.SetFemElmentID(7, -1);
    connection.SetFemElmentID(9, 1);
    EXPECT_EQ(connection.m_nFemElement, 7u);
    EXPECT_EQ(connection.m_nFemElement_0, 0u);

    CVNF_Model fresh;
    CVNF_Model strength;
    strength.SetPushOverType(1);
    EXPECT_EQ(fresh.GetPushOverType(), -1);
    EXPECT_EQ(connection.GetFemElementID(strength), 9u);
    EXPECT_EQ(connection.GetFemElementID(fresh), 7u);

    // A grounded connection's left node is the stored one of the slot.
    connection.m_bGround = 1;
    connection.SetLeftFemNodeID(11, 0);
    connection.SetLeftFemNodeID(12, -1);
    CVNF_Model displacement;
    displacement.SetPushOverType(0);
    EXPECT_EQ(connection.GetLeftFemNodeID(displacement), 11u);
    EXPECT_EQ(connection.GetLeftFemNodeID(fresh), 12u);
}

TEST(NodeConnection, OlderLayoutsLeaveTheFieldsTheyLackAsTheyWere) {
    CVND_NodeConnection written = Connection();
    written.m_nLeftSeatSide = 2;
    const Bytes first = StoreBytes([&](CArchive& ar) { StoreConnectionHead(ar, 1, written); });
    CVND_NodeConnection read = HeldIds();
    EXPECT_EQ(LoadBytes(first, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    EXPECT_EQ(read.m_sName, "连接1");
    EXPECT_EQ(read.m_nRightFemNodeID, 21u);
    EXPECT_EQ(read.m_nFemElement, 31u);
    EXPECT_EQ(read.m_nLeftSeatSide, 9);
    EXPECT_EQ(read.m_nRightSeatSide, 9);
    EXPECT_EQ(read.m_nLeftFemNodeID, 90u);
    EXPECT_EQ(read.m_nFemElement_0, 91u);
    EXPECT_EQ(read.m_nLeftFemNodeID_1, 92u);

    const Bytes third = StoreBytes([&](CArchive& ar) {
        StoreConnectionHead(ar, 3, written);
        ar << written.m_nLeftSeatSide << written.m_nRightSeatSide << 41u;
    });
    read = HeldIds();
    EXPECT_EQ(LoadBytes(third, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    EXPECT_EQ(read.m_nLeftSeatSide, 2);
    EXPECT_EQ(read.m_nLeftFemNodeID, 41u);
    EXPECT_EQ(read.m_nFemElement_0, 91u);
    EXPECT_EQ(read.m_nLeftFemNodeID_1, 92u);

    const Bytes fifth = StoreBytes([&](CArchive& ar) { StoreConnectionHead(ar, 5, written); });
    EXPECT_TRUE(RaisesArchiveError(fifth, [&](CArchive& ar) { read.Serialize(ar); }));

    CVND_NodeConnection full = HeldIds();
    const CVND_NodeConnection back = ArchiveRoundTrip<CVND_NodeConnection>(
        full, [](CVND_NodeConnection& connection, CArchive& ar) { connection.Serialize(ar); });
    EXPECT_EQ(back.m_nFemElement_0, 91u);
    EXPECT_EQ(back.m_nLeftFemNodeID_1, 92u);
}

TEST(NodeConnection, JsonCarriesOnlyTheMainSlotAndTheReferencePointIsNotCompared) {
    CVND_NodeConnection written = Connection();
    written.m_nRightFemNodeID = 21;
    written.m_nFemElement = 31;
    written.m_nLeftFemNodeID = 41;
    written.SetFemElmentID(51, 1);
    Json::Value json;
    written.ToJsonValue(json);
    CVND_NodeConnection read;
    read.FromJsonValue(json);
    EXPECT_EQ(read.m_sName, "连接1");
    EXPECT_EQ(read.m_sLeftNode.m_strExpression, written.m_sLeftNode.m_strExpression);
    EXPECT_DOUBLE_EQ(read.m_RefPoint.z, 3.0);
    EXPECT_DOUBLE_EQ(read.m_kDz, 1e6);
    EXPECT_EQ(read.m_nRightFemNodeID, 21u);
    EXPECT_EQ(read.m_nFemElement, 31u);
    EXPECT_EQ(read.m_nLeftFemNodeID, 0u);
    EXPECT_EQ(read.m_nFemElement_1, 0u);
    // The seats and the rigid arm go with the document: a project written as
    // JSON that lost them came back another structure.
    EXPECT_EQ(read.m_strLeftSeat, written.m_strLeftSeat);
    EXPECT_EQ(read.m_bRigidArm, written.m_bRigidArm);

    CVND_NodeConnection moved = written;
    moved.m_RefPoint = CDblPoint3(9.0, 9.0, 9.0);
    moved.SetFemElmentID(77, 0);
    EXPECT_TRUE(moved.IsDataSame(written));
    moved.m_nLeftFemNodeID = 42;
    EXPECT_FALSE(moved.IsDataSame(written));
}
