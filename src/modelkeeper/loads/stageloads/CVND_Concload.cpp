#include <json/value.h>

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/component/base/CVND_CompNode.h"
#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnCompare.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/loads/stageloads/CVND_StageLoads.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/common/ModelRecordRanges.h"
#include "platform/hostlink/HostLink.h"
#include "platform/shapes/CVnAxis3D.h"

namespace {

constexpr int kConcloadVersion = 1;
constexpr double kConcloadTolerance = 1e-6;

// The bounds of a stage's loads are sanity bounds, not limits of a code:
// they lie far past anything a bridge carries, so that only a slip (a
// load typed in N for kN, digits typed twice, an overflowing exponent)
// meets them, where it is entered rather than as a tendon's loss far on.
// The heaviest pieces lifted or launched onto bridges weigh some tens of
// thousands of tonnes (a few 1e5 kN): a single force of a million tonnes is
// none, nor that force on a lever of a hundred metres.
constexpr model_record::FieldRange kConcloadRanges[] = {
    {"m_Fx", -1e7, 1e7, "kN"},   {"m_Fy", -1e7, 1e7, "kN"},   {"m_Fz", -1e7, 1e7, "kN"},
    {"m_Mx", -1e9, 1e9, "kN·m"}, {"m_My", -1e9, 1e9, "kN·m"}, {"m_Mz", -1e9, 1e9, "kN·m"},
};

using record_fields::Field;

// The id is archived and compared, never in the JSON form; a missing key
// keeps its field.
const auto& ConcloadFields() {
    using Load = CVND_Concload;
    static const auto table = record_fields::Fields(
        Field("m_strName", &Load::m_strName), Field("m_Position", &Load::m_Position), Field("m_Fx", &Load::m_Fx),
        Field("m_Fy", &Load::m_Fy), Field("m_Fz", &Load::m_Fz), Field("m_Mx", &Load::m_Mx), Field("m_My", &Load::m_My),
        Field("m_Mz", &Load::m_Mz), Field("m_CoordType", &Load::m_CoordType),
        Field("m_strLoadType", &Load::m_strLoadType), Field("m_strMemo", &Load::m_strMemo),
        Field("m_nID", &Load::m_nID).Without(record_fields::kJson));
    return table;
}

}  // namespace

void CVND_Concload::Serialize(CArchive& ar) {
    // The version is written, never looked at on reading.
    int version = kConcloadVersion;
    record_fields::ArchiveValue(ar, version);
    record_fields::ArchiveFields(ar, *this, ConcloadFields());
}

void CVND_Concload::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, ConcloadFields());
}

void CVND_Concload::FromJsonValue(const Json::Value& value) {
    model_record::CheckJson("集中荷载", value, kConcloadRanges);
    record_fields::ReadJsonFields(value, *this, ConcloadFields());
}

bool CVND_Concload::IsDataSame(const CVND_Concload& other) const {
    return record_fields::SameFields(*this, other, ConcloadFields(), record_fields::RecordsAtMost{kConcloadTolerance});
}

bool CVND_Concload::GetLoadInfo(const CVNF_Model& model, bool& atNode, unsigned& nodeId, unsigned& elementId,
                                double& fraction, const CString& prefix) const {
    atNode = true;
    nodeId = elementId = 0;
    fraction = 0;
    const CVNM_SynModel* owner = model.GetModel();
    if (!owner) return false;
    CVNM_Component* entry = nullptr;
    CVND_CompNode* node = nullptr;
    double distance = 0, x = 0, y = 0, z = 0;
    m_Position.Get(&owner->m_ComponentTable, m_CoordType, entry, node, distance, x, y, z, prefix);
    if (!entry || !node) {
        VnHostMessage(hostlink::kMessageError, "%s：集中荷载\"%s\"荷载位置\"%s\"输入错误", prefix.GetString(),
                      m_strName.GetString(), m_Position.m_strExpression.GetString());
        return false;
    }
    const CVND_Component* design = entry->GetComponent();
    if (!design) return false;
    const CString componentName = entry->GetName();
    double relative = 0;
    const CVND_CompElement* element = design->GetCompElement(relative, distance);
    if (const CVND_CompNode* at = design->GetCompNode(distance, CString())) {
        nodeId = model.GetFemNodeID(componentName, at->m_nID);
        if (element) {
            elementId = model.GetFemElementID(componentName, element->GetID());
            fraction = relative;
        }
        return true;
    }
    if (!element) {
        VnHostMessage(hostlink::kMessageError, "%s的位置\"%s\"输入错误", prefix.GetString(),
                      m_Position.m_strExpression.GetString());
        return false;
    }
    atNode = false;
    elementId = model.GetFemElementID(componentName, element->GetID());
    fraction = relative;
    return true;
}

bool CVND_Concload::GetComponentLocalAxis(const CVNF_Model& model, const CString& prefix, CVnAxis3D& axis) const {
    axis = CVnAxis3D();
    const CVNM_SynModel* owner = model.GetModel();
    if (!owner) return false;
    CVNM_Component* entry = nullptr;
    CVND_CompNode* node = nullptr;
    double distance = 0, x = 0, y = 0, z = 0;
    m_Position.Get(&owner->m_ComponentTable, m_CoordType, entry, node, distance, x, y, z, prefix);
    const CVND_Component* design = entry ? entry->GetComponent() : nullptr;
    if (!design || !node) return false;
    const DComponentType kind = design->GetComponentType();
    if (kind == COMPONENT_BELLY_BAR || kind == COMPONENT_DERRICK) {
        VnHostMessage(hostlink::kMessageError, "%s的坐标系错误,拉索和腹杆不存在构件局部坐标系", prefix.GetString());
        return false;
    }
    if (design->GetLocalAxis(node->m_nID, x, axis)) return true;
    return false;
}
