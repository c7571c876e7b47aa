#include <json/value.h>

#include "modelkeeper/component/general/CVND_NodeSet.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnCompare.h"
#include "modelkeeper/loads/stageloads/CVND_StageLoads.h"
#include "modelkeeper/loads/stageloads/StageLoadJsonMembers.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

namespace {

constexpr int kForcedDisplaceVersion = 2;
constexpr double kForcedDisplaceTolerance = 1e-6;

bool ForcedDisplaceNear(double a, double b) { return IsSameDouble(a, b, kForcedDisplaceTolerance); }

}  // namespace

void CVND_ForcedDisplace::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kForcedDisplaceVersion);
    if (version == 1) {
        // The first layout named the support's node as well; the support
        // name and number say which support it is.
        CVND_NodeSet droppedNodes;
        CString droppedText;
        SerializeFields(ar, m_strName, droppedNodes, m_strSupportName, m_Dx, m_Dy, m_Dz, m_Rx, m_Ry, m_Rz,
                        droppedText, m_nSupportID, m_nID);
        return;
    }
    SerializeFields(ar, m_strName, m_strSupportName, m_Dx, m_Dy, m_Dz, m_Rx, m_Ry, m_Rz, m_nSupportID, m_nID);
}

void CVND_ForcedDisplace::ToJsonValue(Json::Value& value) const {
    value["m_strName"] = m_strName.GetString();
    value["m_Dx"] = m_Dx;
    value["m_Dy"] = m_Dy;
    value["m_Dz"] = m_Dz;
    value["m_Rx"] = m_Rx;
    value["m_Ry"] = m_Ry;
    value["m_Rz"] = m_Rz;
    // Without its support a displacement acts nowhere.
    value["m_strSupportName"] = m_strSupportName.GetString();
    value["m_nSupportID"] = m_nSupportID;
}

void CVND_ForcedDisplace::FromJsonValue(const Json::Value& value) {
    TextFromJson(value, "m_strName", m_strName);
    DoubleFromJson(value, "m_Dx", m_Dx);
    DoubleFromJson(value, "m_Dy", m_Dy);
    DoubleFromJson(value, "m_Dz", m_Dz);
    DoubleFromJson(value, "m_Rx", m_Rx);
    DoubleFromJson(value, "m_Ry", m_Ry);
    DoubleFromJson(value, "m_Rz", m_Rz);
    TextFromJson(value, "m_strSupportName", m_strSupportName);
    UnsignedFromJson(value, "m_nSupportID", m_nSupportID);
}

bool CVND_ForcedDisplace::IsDataSame(const CVND_ForcedDisplace& other) const {
    return m_strName == other.m_strName && m_strSupportName == other.m_strSupportName &&
           ForcedDisplaceNear(m_Dx, other.m_Dx) && ForcedDisplaceNear(m_Dy, other.m_Dy) &&
           ForcedDisplaceNear(m_Dz, other.m_Dz) && ForcedDisplaceNear(m_Rx, other.m_Rx) &&
           ForcedDisplaceNear(m_Ry, other.m_Ry) && ForcedDisplaceNear(m_Rz, other.m_Rz) &&
           m_nSupportID == other.m_nSupportID && m_nID == other.m_nID;
}

void CVND_ForcedDisplace::ReplaceSupportName(unsigned supportId, const CString& name) {
    if (m_nSupportID == supportId) m_strSupportName = name;
}
