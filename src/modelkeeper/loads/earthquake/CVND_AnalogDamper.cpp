#include "modelkeeper/loads/earthquake/CVND_AnalogDamper.h"


#include <json/value.h>

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/fem/design/NodeSetEnds.h"

namespace {

constexpr int kAnalogDamperVersion = 3;
constexpr double kAnalogDamperTolerance = 1e-6;

// The fields in the archive's order. The JSON form holds the name, the
// node sets, the ground flag, the reference point, the coefficients and the
// right node and element, an absent key read as 0 or empty, and the seats,
// their sides, the rigid arm and the left node, which a document written
// before them leaves as the damper holds them; the comparison leaves out
// the finite-element ids.
const auto& AnalogDamperFields() {
    using record_fields::Field;
    using record_fields::kCompare;
    using record_fields::kJson;
    using D = CVND_AnalogDamper;
    static const auto table = record_fields::Fields(
        Field("m_name", &D::m_name).AbsentReadsNull(), Field("m_sLeftNode", &D::m_sLeftNode).AbsentReadsNull(),
        Field("m_sRightNode", &D::m_sRightNode).AbsentReadsNull(), Field("m_strLeftSeat", &D::m_strLeftSeat),
        Field("m_strRightSeat", &D::m_strRightSeat), Field("m_bGround", &D::m_bGround).AbsentReadsNull(),
        Field("m_RefPoint", &D::m_RefPoint).AbsentReadsNull(),
        Field("m_dStiffCoeff", &D::m_dStiffCoeff).AbsentReadsNull(),
        Field("m_dDamperCoeff", &D::m_dDamperCoeff).AbsentReadsNull(),
        Field("m_dDamperExponent", &D::m_dDamperExponent).AbsentReadsNull(),
        Field("m_nRightFemNodeID", &D::m_nRightFemNodeID).Without(kCompare).AbsentReadsNull(),
        Field("m_nFemElement", &D::m_nFemElement).Without(kCompare).AbsentReadsNull(),
        Field("m_bRigidArm", &D::m_bRigidArm),
        Field("m_dRigidArmRatio", &D::m_dRigidArmRatio),
        Field("m_nLeftSeatSide", &D::m_nLeftSeatSide).Since(2),
        Field("m_nRightSeatSide", &D::m_nRightSeatSide).Since(2),
        Field("m_dAuxValue", &D::m_dAuxValue).Since(3).Without(kJson),
        Field("m_nLeftFemNodeID", &D::m_nLeftFemNodeID).Since(3).Without(kCompare));
    return table;
}

}  // namespace

void CVND_AnalogDamper::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kAnalogDamperVersion);
    record_fields::ArchiveFields(ar, *this, AnalogDamperFields(), version);
}

void CVND_AnalogDamper::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, AnalogDamperFields());
}

void CVND_AnalogDamper::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, AnalogDamperFields());
}

bool CVND_AnalogDamper::IsDataSame(const CVND_AnalogDamper& other) const {
    return record_fields::SameFields(*this, other, AnalogDamperFields(),
                                     record_fields::NumbersAtMost{kAnalogDamperTolerance});
}

CVND_CompNode* CVND_AnalogDamper::GetLeftCompNode(const CVNM_SynModel* model) const {
    return FirstCompNode(m_sLeftNode, model, "阻尼器左节点找不到");
}

CVND_CompNode* CVND_AnalogDamper::GetRightCompNode(const CVNM_SynModel* model) const {
    return FirstCompNode(m_sRightNode, model, "阻尼器右节点找不到");
}

unsigned CVND_AnalogDamper::GetLeftFemNodeID(const CVNF_Model& model) const { return GetLeftFemNodeID_Pre(model); }

unsigned CVND_AnalogDamper::GetLeftFemNodeID_Pre(const CVNF_Model& model) const {
    return FirstFemNode(m_sLeftNode, model, "抗震分析阻尼器左节点号找不到");
}

unsigned CVND_AnalogDamper::GetRightFemNodeID_Pre(const CVNF_Model& model) const {
    return FirstFemNode(m_sRightNode, model, "抗震分析阻尼器右节点号找不到");
}

unsigned CVND_AnalogDamper::GetRightFemNodeID(const CVNF_Model& model) const {
    return m_bGround ? m_nRightFemNodeID : GetRightFemNodeID_Pre(model);
}
