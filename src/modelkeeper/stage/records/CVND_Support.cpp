#include "modelkeeper/stage/records/CVND_Support.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <json/value.h>

#include "modelkeeper/component/base/CVND_CompNode.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnCompare.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "platform/common/ModelRecordRanges.h"
#include "platform/hostlink/HostLink.h"
#include "platform/shapes/VnMath.h"

namespace {

constexpr int SupportVersion = 2;
constexpr double SupportTolerance = 1e-6;
// A stiffness at or below this counts as none.
constexpr double SupportStiffnessFloor = 1e-10;
constexpr double SupportRigidRowZero = 1e-30;
// Seat ids: 0 and -1 unset; -2 agrees with no unset seat.
constexpr int SupportSeatIdUnset = -1;
constexpr int SupportSeatIdNone = -2;
constexpr int SupportEarthquakeStage = 4;

// A spring's own stiffness along or about each axis, the diagonal of its
// rows that the solution takes (kN/m, kN·m/rad): none is below nought. The
// solution would refuse such a spring as one it cannot use and the stage as
// a structure it cannot solve, far from the stage file that gave it.
constexpr double SupportStiffnessUnbounded = std::numeric_limits<double>::infinity();
constexpr model_record::FieldRange SupportSpringDiagonals[] = {
    {"m_X", 0, SupportStiffnessUnbounded, "kN/m"},      {"m_Y", 0, SupportStiffnessUnbounded, "kN/m"},
    {"m_Z", 0, SupportStiffnessUnbounded, "kN/m"},      {"m_SX", 0, SupportStiffnessUnbounded, "kN·m/rad"},
    {"m_SY", 0, SupportStiffnessUnbounded, "kN·m/rad"}, {"m_SZ", 0, SupportStiffnessUnbounded, "kN·m/rad"},
};

// Raises model_record::OutOfRange for the first diagonal term of the JSON
// form's rows that lies below nought, named as m_Z.m_Z.
void CheckSpringDiagonals(const Json::Value& value) {
    if (!value.isObject()) return;
    const std::string record = model_record::NamedRecord("支座", value);
    for (const model_record::FieldRange& row : SupportSpringDiagonals) {
        if (!value.isMember(row.field) || !value[row.field].isObject()) continue;
        const Json::Value& term = value[row.field].get(row.field, Json::Value());
        if (!term.isNumeric()) continue;
        const std::string field = std::string(row.field) + "." + row.field;
        model_record::FieldRange diagonal = row;
        diagonal.field = field.c_str();
        const std::string reason = model_record::Violation(record.c_str(), diagonal, term.asDouble());
        if (!reason.empty()) throw model_record::OutOfRange(reason);
    }
}

bool SupportSeatUnset(int seat) { return seat == 0 || seat == SupportSeatIdUnset; }

// The six fixities, their directions and the diagonal stiffness of each
// direction's row, in the order Dx, Dy, Dz, Rx, Ry, Rz.
std::array<int, 6> SupportFixities(const CVND_Support& s) { return {s.m_bFx, s.m_bFy, s.m_bFz, s.m_bMx, s.m_bMy, s.m_bMz}; }
std::array<int, 6> SupportDirections(const CVND_Support& s) {
    return {s.m_nFxDir, s.m_nFyDir, s.m_nFzDir, s.m_nMxDir, s.m_nMyDir, s.m_nMzDir};
}
std::array<double, 6> SupportDiagonal(const CVND_Support& s) {
    return {s.m_X.m_X, s.m_Y.m_Y, s.m_Z.m_Z, s.m_SX.m_SX, s.m_SY.m_SY, s.m_SZ.m_SZ};
}
std::array<const CVND_SpringCoeff*, 6> SupportRows(const CVND_Support& s) {
    return {&s.m_X, &s.m_Y, &s.m_Z, &s.m_SX, &s.m_SY, &s.m_SZ};
}

// The keys of the integer members, beside the members.
template <class Support>
auto SupportIntegerMembers(Support& s) {
    return std::array{std::pair{"m_bSpring", &s.m_bSpring}, std::pair{"m_bFx", &s.m_bFx},
                      std::pair{"m_bFy", &s.m_bFy},         std::pair{"m_bFz", &s.m_bFz},
                      std::pair{"m_bMx", &s.m_bMx},         std::pair{"m_bMy", &s.m_bMy},
                      std::pair{"m_bMz", &s.m_bMz},         std::pair{"m_nFxDir", &s.m_nFxDir},
                      std::pair{"m_nFyDir", &s.m_nFyDir},   std::pair{"m_nFzDir", &s.m_nFzDir},
                      std::pair{"m_nMxDir", &s.m_nMxDir},   std::pair{"m_nMyDir", &s.m_nMyDir},
                      std::pair{"m_nMzDir", &s.m_nMzDir}};
}

template <class Support>
auto SupportLaunchMembers(Support& s) {
    return std::array{std::pair{"m_bLaunchFx", &s.m_bLaunchFx}, std::pair{"m_bLaunchFy", &s.m_bLaunchFy},
                      std::pair{"m_bLaunchFz", &s.m_bLaunchFz}, std::pair{"m_bLaunchMx", &s.m_bLaunchMx},
                      std::pair{"m_bLaunchMy", &s.m_bLaunchMy}, std::pair{"m_bLaunchMz", &s.m_bLaunchMz}};
}

template <class Support>
auto SupportRowMembers(Support& s) {
    return std::array{std::pair{"m_X", &s.m_X},   std::pair{"m_Y", &s.m_Y},   std::pair{"m_Z", &s.m_Z},
                      std::pair{"m_SX", &s.m_SX}, std::pair{"m_SY", &s.m_SY}, std::pair{"m_SZ", &s.m_SZ}};
}

}  // namespace

void CVND_SpringCoeff::Serialize(CArchive& ar) {
    int version = 1;
    SerializeField(ar, version);
    SerializeFields(ar, m_X, m_Y, m_Z, m_SX, m_SY, m_SZ);
}

void CVND_SpringCoeff::ToJsonValue(Json::Value& value) const {
    value["m_X"] = m_X;
    value["m_Y"] = m_Y;
    value["m_Z"] = m_Z;
    value["m_SX"] = m_SX;
    value["m_SY"] = m_SY;
    value["m_SZ"] = m_SZ;
}

void CVND_SpringCoeff::FromJsonValue(const Json::Value& value) {
    m_X = value.get("m_X", 0.0).asDouble();
    m_Y = value.get("m_Y", 0.0).asDouble();
    m_Z = value.get("m_Z", 0.0).asDouble();
    m_SX = value.get("m_SX", 0.0).asDouble();
    m_SY = value.get("m_SY", 0.0).asDouble();
    m_SZ = value.get("m_SZ", 0.0).asDouble();
}

bool CVND_SpringCoeff::IsDataSame(const CVND_SpringCoeff& other) const {
    return IsSameDouble(m_X, other.m_X, SupportTolerance) && IsSameDouble(m_Y, other.m_Y, SupportTolerance) &&
           IsSameDouble(m_Z, other.m_Z, SupportTolerance) && IsSameDouble(m_SX, other.m_SX, SupportTolerance) &&
           IsSameDouble(m_SY, other.m_SY, SupportTolerance) && IsSameDouble(m_SZ, other.m_SZ, SupportTolerance);
}

bool CVND_SpringCoeff::IsIdentical(const CVND_SpringCoeff& other) const {
    return IsEqualEps(m_X, other.m_X, -1) && IsEqualEps(m_Y, other.m_Y, -1) && IsEqualEps(m_Z, other.m_Z, -1) &&
           IsEqualEps(m_SX, other.m_SX, -1) && IsEqualEps(m_SY, other.m_SY, -1) && IsEqualEps(m_SZ, other.m_SZ, -1);
}

bool CVND_SpringCoeff::IsRigid() const {
    for (double coefficient : {m_X, m_Y, m_Z, m_SX, m_SY, m_SZ}) {
        if (!VnMath::IsNearZero(coefficient, SupportRigidRowZero)) return false;
    }
    return true;
}

void CVND_Support::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, SupportVersion);
    SerializeFields(ar, m_strName, m_NodeSet, m_strSeatName, m_bSpring, m_bFx, m_bFy, m_bFz, m_bMx, m_bMy, m_bMz,
                    m_nFxDir, m_nFyDir, m_nFzDir, m_nMxDir, m_nMyDir, m_nMzDir, m_bLaunchFx, m_bLaunchFy, m_bLaunchFz,
                    m_bLaunchMx, m_bLaunchMy, m_bLaunchMz);
    SerializeFields(ar, m_X, m_Y, m_Z, m_SX, m_SY, m_SZ, m_CoordType, m_nRightFemNodeID, m_nFemElement, m_nReserved1,
                    m_nReserved2, m_nID);
    if (version >= 2) SerializeField(ar, m_nSeatID);
}

void CVND_Support::ToJsonValue(Json::Value& value) const {
    m_NodeSet.ToJsonValue(value["m_NodeSet"]);
    for (const auto& [key, member] : SupportIntegerMembers(*this)) value[key] = *member;
    for (const auto& [key, row] : SupportRowMembers(*this)) row->ToJsonValue(value[key]);
    value["m_CoordType"] = m_CoordType;
    value["m_nRightFemNodeID"] = m_nRightFemNodeID;
    value["m_nFemElement"] = m_nFemElement;
    value["m_strName"] = m_strName.GetString();
    value["m_strSeatName"] = m_strSeatName.GetString();
    value["m_nSeatID"] = m_nSeatID;
    for (const auto& [key, member] : SupportLaunchMembers(*this)) value[key] = *member;
}

void CVND_Support::FromJsonValue(const Json::Value& value) {
    CheckSpringDiagonals(value);
    m_NodeSet.FromJsonValue(value["m_NodeSet"]);
    for (const auto& [key, member] : SupportIntegerMembers(*this)) *member = value.get(key, 0).asInt();
    for (const auto& [key, row] : SupportRowMembers(*this)) row->FromJsonValue(value[key]);
    m_CoordType = value.get("m_CoordType", 0).asInt();
    m_nRightFemNodeID = value.get("m_nRightFemNodeID", 0u).asUInt();
    m_nFemElement = value.get("m_nFemElement", 0u).asUInt();
    // Written by this build only: a file without them keeps the members.
    if (value.isMember("m_strName")) m_strName = JsonText(value["m_strName"]);
    if (value.isMember("m_strSeatName")) m_strSeatName = JsonText(value["m_strSeatName"]);
    if (value.isMember("m_nSeatID")) m_nSeatID = value["m_nSeatID"].asInt();
    for (const auto& [key, member] : SupportLaunchMembers(*this)) {
        if (value.isMember(key)) *member = value[key].asInt();
    }
}

bool CVND_Support::IsDataSame(const CVND_Support& other) const {
    if (m_strName != other.m_strName || !m_NodeSet.IsDataSame(other.m_NodeSet) ||
        m_strSeatName != other.m_strSeatName || m_nSeatID != other.m_nSeatID)
        return false;
    const auto integers = SupportIntegerMembers(*this);
    const auto otherIntegers = SupportIntegerMembers(other);
    for (size_t index = 0; index < integers.size(); ++index) {
        if (*integers[index].second != *otherIntegers[index].second) return false;
    }
    const auto launches = SupportLaunchMembers(*this);
    const auto otherLaunches = SupportLaunchMembers(other);
    for (size_t index = 0; index < launches.size(); ++index) {
        if (*launches[index].second != *otherLaunches[index].second) return false;
    }
    const auto rows = SupportRows(*this);
    const auto otherRows = SupportRows(other);
    for (size_t index = 0; index < rows.size(); ++index) {
        if (!rows[index]->IsDataSame(*otherRows[index])) return false;
    }
    return m_CoordType == other.m_CoordType && m_nReserved1 == other.m_nReserved1 &&
           m_nReserved2 == other.m_nReserved2 && m_nRightFemNodeID == other.m_nRightFemNodeID &&
           m_nFemElement == other.m_nFemElement && m_nID == other.m_nID;
}

CVND_CompNode* CVND_Support::GetCompNode_Pre(const CVNM_SynModel* model, const CString& prefix) const {
    if (!model) return nullptr;
    std::vector<CVND_CompNode*> nodes;
    m_NodeSet.GetNodeList(nodes, &model->m_ComponentTable, prefix + "支座[" + m_strName + "]");
    return nodes.empty() ? nullptr : nodes.front();
}

unsigned CVND_Support::GetFemNodeID_Pre(const CVNF_Model& model, const CString& prefix) const {
    const CVNM_SynModel* owner = model.GetModel();
    if (!owner) return 0;
    std::vector<unsigned> ids;
    m_NodeSet.GetFemNodeIdList(ids, &owner->m_ComponentTable, model, prefix);
    return ids.empty() ? 0 : ids.front();
}

unsigned CVND_Support::GetFemNodeID(const CVNF_Model& model, bool seatLookup) const {
    const CVNM_SynModel* owner = model.GetModel();
    if (!owner) return 0;
    if (m_strSeatName.IsEmpty()) {
        CString context;
        context.Format("%s-边界条件\"%s\"", model.GetFemModelIndex().GetLoadCasePrefix().GetString(),
                       m_strName.GetString());
        const unsigned node = GetFemNodeID_Pre(model, context);
        if (node == 0) vn_print_info(hostlink::kMessageError, "%s", "弹性支座左节点号找不到");
        return node;
    }
    if (model.GetFemModelIndex().m_eStageType != SupportEarthquakeStage || !seatLookup) return m_nRightFemNodeID;
    const unsigned node = GetFemNodeID_Pre(model, CString());
    const CVND_CompNode* compNode = GetCompNode_Pre(owner, CString());
    if (!model.GetFemNode(node) || !compNode) return m_nRightFemNodeID;
    const CString key = SeatFemNodeIndexName(compNode->GetComponentName(), compNode->m_nID,
                                             compNode->m_data.m_sFeatureName, m_strSeatName);
    const unsigned seat = key.IsEmpty() ? 0 : model.GetFemNodeID_Support(key);
    return seat != 0 ? seat : m_nRightFemNodeID;
}

CDblPoint3 CVND_Support::GetPoint(const CVNM_SynModel* model) const {
    const CVND_CompNode* node = GetCompNode_Pre(model, CString());
    if (!node) return CDblPoint3();
    return m_strSeatName.IsEmpty() ? node->GetPoint() : node->GetSeatPoint(m_strSeatName, 1);
}

bool CVND_Support::HasSpring() const {
    if (m_bSpring) return true;
    const auto fixed = SupportFixities(*this);
    const auto directions = SupportDirections(*this);
    const auto diagonal = SupportDiagonal(*this);
    for (size_t index = 0; index < fixed.size(); ++index) {
        if (fixed[index] && directions[index] != 0) return true;
        if (!fixed[index] && std::abs(diagonal[index]) > SupportStiffnessFloor) return true;
    }
    return false;
}

int CVND_Support::IsRigidity() const {
    if (m_bSpring) return 0;
    for (int fixed : SupportFixities(*this)) {
        if (fixed) return 1;
    }
    return 0;
}

int CVND_Support::IsPureRigidity() const {
    if (m_bSpring) {
        for (const CVND_SpringCoeff* row : SupportRows(*this)) {
            if (!row->IsRigid()) return 0;
        }
        return 1;
    }
    for (int fixed : SupportFixities(*this)) {
        if (!fixed) return 0;
    }
    return 1;
}

bool CVND_Support::IsLaunchBearing() const {
    for (const auto& [key, member] : SupportLaunchMembers(*this)) {
        if (*member != 0) return true;
    }
    return false;
}

bool CVND_Support::IsCoincide(const CVNM_SynModel* model, const CVND_Support& other, const CString& prefix) const {
    const CVND_CompNode* node = GetCompNode_Pre(model, prefix);
    const CVND_CompNode* otherNode = other.GetCompNode_Pre(model, prefix);
    if (!node || node != otherNode) return false;
    if (SupportSeatUnset(m_nSeatID)) return other.m_nSeatID != SupportSeatIdNone;
    if (SupportSeatUnset(other.m_nSeatID)) return m_nSeatID != SupportSeatIdNone;
    return m_nSeatID == other.m_nSeatID;
}

bool CVND_Support::IsIdentical(const CVNM_SynModel* model, const CVND_Support& other, const CString& otherPrefix,
                               const CString& prefix, bool* changed) const {
    if (changed) *changed = false;
    if (m_strName != other.m_strName) return false;
    // Node sets of the same data stand on the same node: they are resolved
    // only when they differ, since the stage check runs before the components
    // are laid out, and a node set looked up then finds no node and reports
    // an error for a support that a later stage merely repeats.
    const bool sameNode = m_NodeSet.IsDataSame(other.m_NodeSet) ||
                          GetCompNode_Pre(model, prefix) == other.GetCompNode_Pre(model, otherPrefix);
    bool differs = !sameNode || m_strSeatName != other.m_strSeatName || m_bSpring != other.m_bSpring;
    const auto rows = SupportRows(*this);
    const auto otherRows = SupportRows(other);
    for (size_t index = 0; index < rows.size(); ++index) differs = differs || !rows[index]->IsIdentical(*otherRows[index]);
    if (changed) *changed = differs;
    return true;
}

CString CVND_Support::SeatFemNodeIndexName(const CString& componentName, unsigned nodeId, const CString& featureName,
                                           const CString& seatName) {
    CString key;
    if (featureName.IsEmpty()) {
        key.Format("%s@%u@%s", componentName.GetString(), nodeId, seatName.GetString());
    } else {
        key.Format("%s@%u(%s)@%s", componentName.GetString(), nodeId, featureName.GetString(), seatName.GetString());
    }
    return key;
}
