#include "modelkeeper/stage/records/CVND_NodeConnection.h"

#include <limits>
#include <vector>

#include <json/value.h>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnCompare.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "platform/common/ModelRecordRanges.h"
#include "platform/hostlink/HostLink.h"

namespace {

constexpr int kNodeConnectionVersion = 4;
constexpr double kNodeConnectionTolerance = 1e-6;

bool ConnectionNear(double a, double b) { return IsSameDouble(a, b, kNodeConnectionTolerance); }

// The connection is a spring between its nodes (kN/m, kN·m/rad): a
// stiffness below nought is none, which the solution would refuse as a
// spring it cannot use and the stage as a structure it cannot solve.
constexpr double kConnectionStiffnessUnbounded = std::numeric_limits<double>::infinity();
constexpr model_record::FieldRange kNodeConnectionRanges[] = {
    {"m_kDx", 0, kConnectionStiffnessUnbounded, "kN/m"},     {"m_kDy", 0, kConnectionStiffnessUnbounded, "kN/m"},
    {"m_kDz", 0, kConnectionStiffnessUnbounded, "kN/m"},     {"m_kRx", 0, kConnectionStiffnessUnbounded, "kN·m/rad"},
    {"m_kRy", 0, kConnectionStiffnessUnbounded, "kN·m/rad"}, {"m_kRz", 0, kConnectionStiffnessUnbounded, "kN·m/rad"},
};

CVND_CompNode* ConnectionFirstNode(const CVND_NodeSet& set, const CVNM_SynModel* model) {
    if (!model) return nullptr;
    std::vector<CVND_CompNode*> nodes;
    set.GetNodeList(nodes, &model->m_ComponentTable, CString());
    return nodes.empty() ? nullptr : nodes.front();
}

unsigned ConnectionFirstFemNode(const CVND_NodeSet& set, const CVNF_Model& model, const char* missing) {
    const CVNM_SynModel* owner = model.GetModel();
    if (!owner) return 0;
    std::vector<unsigned> ids;
    set.GetFemNodeIdList(ids, &owner->m_ComponentTable, model, CString());
    if (ids.empty()) {
        vn_print_info(hostlink::kMessageError, "%s", missing);
        return 0;
    }
    return ids.front();
}

}  // namespace

void CVND_NodeConnection::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kNodeConnectionVersion);
    if (version < 1) ThrowUnknownVersion(ar);
    SerializeFields(ar, m_sName, m_sLeftNode, m_sRightNode, m_strLeftSeat, m_strRightSeat, m_bGround);
    if (ar.IsStoring()) {
        ar << m_RefPoint;
    } else {
        ar >> m_RefPoint;
    }
    SerializeFields(ar, m_kDx, m_kDy, m_kDz, m_kRx, m_kRy, m_kRz, m_dAngle, m_nRightFemNodeID, m_nFemElement,
                    m_bRigidArm, m_dRigidArmRatio, m_nID);
    if (version >= 2) SerializeFields(ar, m_nLeftSeatSide, m_nRightSeatSide);
    if (version >= 3) SerializeField(ar, m_nLeftFemNodeID);
    if (version >= 4) {
        SerializeFields(ar, m_nLeftFemNodeID_0, m_nRightFemNodeID_0, m_nFemElement_0, m_nLeftFemNodeID_1,
                        m_nRightFemNodeID_1, m_nFemElement_1);
    }
}

void CVND_NodeConnection::ToJsonValue(Json::Value& value) const {
    value["m_sName"] = m_sName.GetString();
    m_sLeftNode.ToJsonValue(value["m_sLeftNode"]);
    m_sRightNode.ToJsonValue(value["m_sRightNode"]);
    value["m_bGround"] = m_bGround;
    DblPoint2Json(value["m_RefPoint"], m_RefPoint);
    value["m_kDx"] = m_kDx;
    value["m_kDy"] = m_kDy;
    value["m_kDz"] = m_kDz;
    value["m_kRx"] = m_kRx;
    value["m_kRy"] = m_kRy;
    value["m_kRz"] = m_kRz;
    value["m_dAngle"] = m_dAngle;
    value["m_nRightFemNodeID"] = m_nRightFemNodeID;
    value["m_nFemElement"] = m_nFemElement;
}

void CVND_NodeConnection::FromJsonValue(const Json::Value& value) {
    model_record::CheckJson("节点连接", value, kNodeConnectionRanges);
    // A missing key reads as 0 or empty; the members outside the JSON form
    // keep their values.
    m_sName = JsonText(value.get("m_sName", ""));
    m_sLeftNode.FromJsonValue(value["m_sLeftNode"]);
    m_sRightNode.FromJsonValue(value["m_sRightNode"]);
    m_bGround = value.get("m_bGround", 0).asInt();
    Json2DblPoint(value["m_RefPoint"], m_RefPoint);
    m_kDx = value.get("m_kDx", 0.0).asDouble();
    m_kDy = value.get("m_kDy", 0.0).asDouble();
    m_kDz = value.get("m_kDz", 0.0).asDouble();
    m_kRx = value.get("m_kRx", 0.0).asDouble();
    m_kRy = value.get("m_kRy", 0.0).asDouble();
    m_kRz = value.get("m_kRz", 0.0).asDouble();
    m_dAngle = value.get("m_dAngle", 0.0).asDouble();
    m_nRightFemNodeID = value.get("m_nRightFemNodeID", 0u).asUInt();
    m_nFemElement = value.get("m_nFemElement", 0u).asUInt();
}

bool CVND_NodeConnection::IsDataSame(const CVND_NodeConnection& other) const {
    return m_sName == other.m_sName && m_sLeftNode.IsDataSame(other.m_sLeftNode) &&
           m_sRightNode.IsDataSame(other.m_sRightNode) && m_strLeftSeat == other.m_strLeftSeat &&
           m_strRightSeat == other.m_strRightSeat && m_nLeftSeatSide == other.m_nLeftSeatSide &&
           m_nRightSeatSide == other.m_nRightSeatSide && m_bGround == other.m_bGround &&
           ConnectionNear(m_kDx, other.m_kDx) && ConnectionNear(m_kDy, other.m_kDy) &&
           ConnectionNear(m_kDz, other.m_kDz) && ConnectionNear(m_kRx, other.m_kRx) &&
           ConnectionNear(m_kRy, other.m_kRy) && ConnectionNear(m_kRz, other.m_kRz) &&
           ConnectionNear(m_dAngle, other.m_dAngle) && m_bRigidArm == other.m_bRigidArm &&
           ConnectionNear(m_dRigidArmRatio, other.m_dRigidArmRatio) && m_nLeftFemNodeID == other.m_nLeftFemNodeID &&
           m_nRightFemNodeID == other.m_nRightFemNodeID && m_nFemElement == other.m_nFemElement &&
           m_nID == other.m_nID;
}

CVND_CompNode* CVND_NodeConnection::GetLeftCompNode(const CVNM_SynModel* model) const {
    CVND_CompNode* node = ConnectionFirstNode(m_sLeftNode, model);
    if (model && !node) vn_print_info(hostlink::kMessageError, "%s", "节点连接左节点找不到");
    return node;
}

CVND_CompNode* CVND_NodeConnection::GetRightCompNode(const CVNM_SynModel* model) const {
    return ConnectionFirstNode(m_sRightNode, model);
}

unsigned CVND_NodeConnection::GetLeftFemNodeID_Pre(const CVNF_Model& model) const {
    return ConnectionFirstFemNode(m_sLeftNode, model, "节点连接左节点号找不到");
}

unsigned CVND_NodeConnection::GetRightFemNodeID_Pre(const CVNF_Model& model) const {
    return ConnectionFirstFemNode(m_sRightNode, model, "节点连接右节点号找不到");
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
