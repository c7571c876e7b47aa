#include "modelkeeper/stage/records/CVND_NodeConnection.h"

#include <limits>

#include <json/value.h>

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/fem/design/NodeSetEnds.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "platform/common/ModelRecordRanges.h"

namespace {

constexpr int kNodeConnectionVersion = 4;
constexpr double kNodeConnectionTolerance = 1e-6;

// The fields in the archive's order. The JSON form holds the name, the
// node sets, the ground flag, the reference point, the stiffnesses, the
// angle and the main slot's right node and element, an absent key read as
// 0 or empty, and the seats, their sides, the rigid arm and the id, which
// a document written before them leaves as the connection holds them; the
// comparison leaves out the reference point and slots 0 and 1.
const auto& NodeConnectionFields() {
    using record_fields::Field;
    using record_fields::kCompare;
    using record_fields::kJson;
    using C = CVND_NodeConnection;
    static const auto table = record_fields::Fields(
        Field("m_sName", &C::m_sName).AbsentReadsNull(), Field("m_sLeftNode", &C::m_sLeftNode).AbsentReadsNull(),
        Field("m_sRightNode", &C::m_sRightNode).AbsentReadsNull(), Field("m_strLeftSeat", &C::m_strLeftSeat),
        Field("m_strRightSeat", &C::m_strRightSeat), Field("m_bGround", &C::m_bGround).AbsentReadsNull(),
        Field("m_RefPoint", &C::m_RefPoint).Without(kCompare).AbsentReadsNull(),
        Field("m_kDx", &C::m_kDx).AbsentReadsNull(), Field("m_kDy", &C::m_kDy).AbsentReadsNull(),
        Field("m_kDz", &C::m_kDz).AbsentReadsNull(), Field("m_kRx", &C::m_kRx).AbsentReadsNull(),
        Field("m_kRy", &C::m_kRy).AbsentReadsNull(), Field("m_kRz", &C::m_kRz).AbsentReadsNull(),
        Field("m_dAngle", &C::m_dAngle).AbsentReadsNull(),
        Field("m_nRightFemNodeID", &C::m_nRightFemNodeID).AbsentReadsNull(),
        Field("m_nFemElement", &C::m_nFemElement).AbsentReadsNull(), Field("m_bRigidArm", &C::m_bRigidArm),
        Field("m_dRigidArmRatio", &C::m_dRigidArmRatio), Field("m_nID", &C::m_nID),
        Field("m_nLeftSeatSide", &C::m_nLeftSeatSide).Since(2),
        Field("m_nRightSeatSide", &C::m_nRightSeatSide).Since(2),
        Field("m_nLeftFemNodeID", &C::m_nLeftFemNodeID).Since(3).Without(kJson),
        Field("m_nLeftFemNodeID_0", &C::m_nLeftFemNodeID_0).Since(4).Without(kJson | kCompare),
        Field("m_nRightFemNodeID_0", &C::m_nRightFemNodeID_0).Since(4).Without(kJson | kCompare),
        Field("m_nFemElement_0", &C::m_nFemElement_0).Since(4).Without(kJson | kCompare),
        Field("m_nLeftFemNodeID_1", &C::m_nLeftFemNodeID_1).Since(4).Without(kJson | kCompare),
        Field("m_nRightFemNodeID_1", &C::m_nRightFemNodeID_1).Since(4).Without(kJson | kCompare),
        Field("m_nFemElement_1", &C::m_nFemElement_1).Since(4).Without(kJson | kCompare));
    return table;
}

// The connection is a spring between its nodes (kN/m, kN·m/rad): a
// stiffness below nought is none, which the solution would refuse as a
// spring it cannot use and the stage as a structure it cannot solve.
constexpr double kConnectionStiffnessUnbounded = std::numeric_limits<double>::infinity();
constexpr model_record::FieldRange kNodeConnectionRanges[] = {
    {"m_kDx", 0, kConnectionStiffnessUnbounded, "kN/m"},     {"m_kDy", 0, kConnectionStiffnessUnbounded, "kN/m"},
    {"m_kDz", 0, kConnectionStiffnessUnbounded, "kN/m"},     {"m_kRx", 0, kConnectionStiffnessUnbounded, "kN·m/rad"},
    {"m_kRy", 0, kConnectionStiffnessUnbounded, "kN·m/rad"}, {"m_kRz", 0, kConnectionStiffnessUnbounded, "kN·m/rad"},
};

}  // namespace

void CVND_NodeConnection::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kNodeConnectionVersion);
    if (version < 1) ThrowUnknownVersion(ar);
    record_fields::ArchiveFields(ar, *this, NodeConnectionFields(), version);
}

void CVND_NodeConnection::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, NodeConnectionFields());
}

void CVND_NodeConnection::FromJsonValue(const Json::Value& value) {
    model_record::CheckJson("节点连接", value, kNodeConnectionRanges);
    record_fields::ReadJsonFields(value, *this, NodeConnectionFields());
}

bool CVND_NodeConnection::IsDataSame(const CVND_NodeConnection& other) const {
    return record_fields::SameFields(*this, other, NodeConnectionFields(),
                                     record_fields::NumbersAtMost{kNodeConnectionTolerance});
}

CVND_CompNode* CVND_NodeConnection::GetLeftCompNode(const CVNM_SynModel* model) const {
    return FirstCompNode(m_sLeftNode, model, "节点连接左节点找不到");
}

CVND_CompNode* CVND_NodeConnection::GetRightCompNode(const CVNM_SynModel* model) const {
    return FirstCompNode(m_sRightNode, model, nullptr);
}

unsigned CVND_NodeConnection::GetLeftFemNodeID_Pre(const CVNF_Model& model) const {
    return FirstFemNode(m_sLeftNode, model, "节点连接左节点号找不到");
}

unsigned CVND_NodeConnection::GetRightFemNodeID_Pre(const CVNF_Model& model) const {
    return FirstFemNode(m_sRightNode, model, "节点连接右节点号找不到");
}

unsigned CVND_NodeConnection::GetLeftFemNodeID(const CVNF_Model& model) const {
    if (!m_bGround) return GetLeftFemNodeID_Pre(model);
    return SlotValue(model.GetPushOverType(), m_nLeftFemNodeID, m_nLeftFemNodeID_0, m_nLeftFemNodeID_1);
}

unsigned CVND_NodeConnection::GetRightFemNodeID(const CVNF_Model& model) const { return GetRightFemNodeID_Pre(model); }

unsigned CVND_NodeConnection::GetFemElementID(const CVNF_Model& model) const {
    return SlotValue(model.GetPushOverType(), m_nFemElement, m_nFemElement_0, m_nFemElement_1);
}

void CVND_NodeConnection::SetLeftFemNodeID(unsigned id, int slot) { SlotLeft(slot) = id; }

void CVND_NodeConnection::SetRightFemNodeID(unsigned id, int slot) { SlotRight(slot) = id; }

void CVND_NodeConnection::SetFemElmentID(unsigned id, int slot) { SlotElement(slot) = id; }

unsigned& CVND_NodeConnection::SlotLeft(int slot) {
    return slot == 0 ? m_nLeftFemNodeID_0 : slot == 1 ? m_nLeftFemNodeID_1 : m_nLeftFemNodeID;
}

unsigned& CVND_NodeConnection::SlotRight(int slot) {
    return slot == 0 ? m_nRightFemNodeID_0 : slot == 1 ? m_nRightFemNodeID_1 : m_nRightFemNodeID;
}

unsigned& CVND_NodeConnection::SlotElement(int slot) {
    return slot == 0 ? m_nFemElement_0 : slot == 1 ? m_nFemElement_1 : m_nFemElement;
}

unsigned CVND_NodeConnection::SlotValue(int slot, unsigned main, unsigned first, unsigned second) const {
    return slot == 0 ? first : slot == 1 ? second : main;
}
