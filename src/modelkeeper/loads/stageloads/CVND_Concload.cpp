#include <json/value.h>

#include "modelkeeper/component/base/CVND_CompNode.h"
#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/core/VnCompare.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/loads/stageloads/CVND_StageLoads.h"
#include "modelkeeper/loads/stageloads/StageLoadJsonMembers.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "platform/common/ModelRecordRanges.h"
#include "platform/hostlink/HostLink.h"
#include "platform/shapes/CVnAxis3D.h"

namespace {

constexpr int kConcloadVersion = 1;
constexpr double kConcloadTolerance = 1e-6;

bool ConcloadNear(double a, double b) { return IsSameDouble(a, b, kConcloadTolerance); }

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

}  // namespace

void CVND_Concload::Serialize(CArchive& ar) {
    int version = kConcloadVersion;
    SerializeField(ar, version);
    SerializeFields(ar, m_strName, m_Position, m_Fx, m_Fy, m_Fz, m_Mx, m_My, m_Mz, m_CoordType, m_strLoadType,
                    m_strMemo, m_nID);
}

void CVND_Concload::ToJsonValue(Json::Value& value) const {
    value["m_strName"] = m_strName.GetString();
    m_Position.ToJsonValue(value["m_Position"]);
    value["m_Fx"] = m_Fx;
    value["m_Fy"] = m_Fy;
    value["m_Fz"] = m_Fz;
    value["m_Mx"] = m_Mx;
    value["m_My"] = m_My;
    value["m_Mz"] = m_Mz;
    value["m_CoordType"] = m_CoordType;
    value["m_strLoadType"] = m_strLoadType.GetString();
    value["m_strMemo"] = m_strMemo.GetString();
}

void CVND_Concload::FromJsonValue(const Json::Value& value) {
    model_record::CheckJson("集中荷载", value, kConcloadRanges);
    TextFromJson(value, "m_strName", m_strName);
    RecordFromJson(value, "m_Position", m_Position);
    DoubleFromJson(value, "m_Fx", m_Fx);
    DoubleFromJson(value, "m_Fy", m_Fy);
    DoubleFromJson(value, "m_Fz", m_Fz);
    DoubleFromJson(value, "m_Mx", m_Mx);
    DoubleFromJson(value, "m_My", m_My);
    DoubleFromJson(value, "m_Mz", m_Mz);
    IntFromJson(value, "m_CoordType", m_CoordType);
    TextFromJson(value, "m_strLoadType", m_strLoadType);
    TextFromJson(value, "m_strMemo", m_strMemo);
}

bool CVND_Concload::IsDataSame(const CVND_Concload& other) const {
    return m_strName == other.m_strName && m_Position.IsDataSame(other.m_Position) && ConcloadNear(m_Fx, other.m_Fx) &&
           ConcloadNear(m_Fy, other.m_Fy) && ConcloadNear(m_Fz, other.m_Fz) && ConcloadNear(m_Mx, other.m_Mx) &&
           ConcloadNear(m_My, other.m_My) && ConcloadNear(m_Mz, other.m_Mz) && m_CoordType == other.m_CoordType &&
           m_strLoadType == other.m_strLoadType && m_strMemo == other.m_strMemo && m_nID == other.m_nID;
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
