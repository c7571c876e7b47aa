#include "modelkeeper/stage/records/CVND_Support.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <json/value.h>

#include "modelkeeper/component/base/CVND_CompNode.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/common/CompareTools.h"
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

const auto& SpringCoeffFields() {
    using record_fields::Field;
    using Row = CVND_SpringCoeff;
    static const auto table = record_fields::Fields(
        Field("m_X", &Row::m_X).AbsentReadsNull(), Field("m_Y", &Row::m_Y).AbsentReadsNull(),
        Field("m_Z", &Row::m_Z).AbsentReadsNull(), Field("m_SX", &Row::m_SX).AbsentReadsNull(),
        Field("m_SY", &Row::m_SY).AbsentReadsNull(), Field("m_SZ", &Row::m_SZ).AbsentReadsNull());
    return table;
}

// The fields in the archive's order. The JSON form of the first files reads
// an absent key as 0 or empty; the name, the seat, the launch flags and
// the id, added to it later, keep their members when a file lacks them.
const auto& SupportFields() {
    using record_fields::Field;
    using record_fields::kJson;
    using S = CVND_Support;
    static const auto table = record_fields::Fields(
        Field("m_strName", &S::m_strName), Field("m_NodeSet", &S::m_NodeSet).AbsentReadsNull(),
        Field("m_strSeatName", &S::m_strSeatName), Field("m_bSpring", &S::m_bSpring).AbsentReadsNull(),
        Field("m_bFx", &S::m_bFx).AbsentReadsNull(), Field("m_bFy", &S::m_bFy).AbsentReadsNull(),
        Field("m_bFz", &S::m_bFz).AbsentReadsNull(), Field("m_bMx", &S::m_bMx).AbsentReadsNull(),
        Field("m_bMy", &S::m_bMy).AbsentReadsNull(), Field("m_bMz", &S::m_bMz).AbsentReadsNull(),
        Field("m_nFxDir", &S::m_nFxDir).AbsentReadsNull(), Field("m_nFyDir", &S::m_nFyDir).AbsentReadsNull(),
        Field("m_nFzDir", &S::m_nFzDir).AbsentReadsNull(), Field("m_nMxDir", &S::m_nMxDir).AbsentReadsNull(),
        Field("m_nMyDir", &S::m_nMyDir).AbsentReadsNull(), Field("m_nMzDir", &S::m_nMzDir).AbsentReadsNull(),
        Field("m_bLaunchFx", &S::m_bLaunchFx), Field("m_bLaunchFy", &S::m_bLaunchFy),
        Field("m_bLaunchFz", &S::m_bLaunchFz), Field("m_bLaunchMx", &S::m_bLaunchMx),
        Field("m_bLaunchMy", &S::m_bLaunchMy), Field("m_bLaunchMz", &S::m_bLaunchMz),
        Field("m_X", &S::m_X).AbsentReadsNull(), Field("m_Y", &S::m_Y).AbsentReadsNull(),
        Field("m_Z", &S::m_Z).AbsentReadsNull(), Field("m_SX", &S::m_SX).AbsentReadsNull(),
        Field("m_SY", &S::m_SY).AbsentReadsNull(), Field("m_SZ", &S::m_SZ).AbsentReadsNull(),
        Field("m_CoordType", &S::m_CoordType).AbsentReadsNull(),
        Field("m_nRightFemNodeID", &S::m_nRightFemNodeID).AbsentReadsNull(),
        Field("m_nFemElement", &S::m_nFemElement).AbsentReadsNull(),
        Field("m_nReserved1", &S::m_nReserved1).Without(kJson), Field("m_nReserved2", &S::m_nReserved2).Without(kJson),
        Field("m_nID", &S::m_nID), Field("m_nSeatID", &S::m_nSeatID).Since(2));
    return table;
}

}  // namespace

void CVND_SpringCoeff::Serialize(CArchive& ar) {
    int version = 1;
    record_fields::ArchiveValue(ar, version);
    record_fields::ArchiveFields(ar, *this, SpringCoeffFields());
}

void CVND_SpringCoeff::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, SpringCoeffFields());
}

void CVND_SpringCoeff::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, SpringCoeffFields());
}

bool CVND_SpringCoeff::IsDataSame(const CVND_SpringCoeff& other) const {
    return record_fields::SameFields(*this, other, SpringCoeffFields(), record_fields::NumbersAtMost{SupportTolerance});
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
    record_fields::ArchiveFields(ar, *this, SupportFields(), version);
}

void CVND_Support::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, SupportFields());
}

void CVND_Support::FromJsonValue(const Json::Value& value) {
    CheckSpringDiagonals(value);
    record_fields::ReadJsonFields(value, *this, SupportFields());
}

bool CVND_Support::IsDataSame(const CVND_Support& other) const {
    return record_fields::SameFields(*this, other, SupportFields(), record_fields::DataSame());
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
    for (int launch : {m_bLaunchFx, m_bLaunchFy, m_bLaunchFz, m_bLaunchMx, m_bLaunchMy, m_bLaunchMz}) {
        if (launch != 0) return true;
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
