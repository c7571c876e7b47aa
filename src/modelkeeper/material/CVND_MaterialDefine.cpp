#include "modelkeeper/material/CVND_MaterialDefine.h"

#include <json/value.h>

#include "modelkeeper/core/VnCompare.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/material/CVND_Material.h"
#include "platform/afx/CArchive.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {
constexpr int kMaterialDefineArchiveVersion = 5;
constexpr double kMaterialDefineValueTolerance = 1e-6;
}  // namespace

CVND_MaterialDefine::CVND_MaterialDefine(const CString& name, VND_MatType type, const CString& codeName,
                                         const CString& remarks)
    : m_MatInfo(name, type), m_strCodeName(codeName), m_strRemarks(remarks) {}

void CVND_MaterialDefine::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << kMaterialDefineArchiveVersion;
        m_MatInfo.Serialize(ar);
        ar << m_strCodeName << m_strRemarks << static_cast<int>(m_nID);
        ar << m_fExtraValue << m_nFactorSwitch << m_fFactor1 << m_fFactor2;
        return;
    }
    const int version = SerializeVersion(ar, kMaterialDefineArchiveVersion);
    m_MatInfo.Serialize(ar);
    int id = 0;
    ar >> m_strCodeName >> m_strRemarks >> id;
    m_nID = static_cast<UINT>(id);
    if (version > 1) ar >> m_fExtraValue;
    if (version > 2) ar >> m_nFactorSwitch;
    if (version > 3) ar >> m_fFactor1 >> m_fFactor2;
    ApplyOldFactorRule(version, m_nFactorSwitch, m_fFactor1, m_fFactor2);
}

// The user values and the id follow the listed keys under their member
// names; JSON without them keeps the values held.
void CVND_MaterialDefine::ToJsonValue(Json::Value& value) const {
    m_MatInfo.ToJsonValue(value["m_MatInfo"]);
    value["m_strCodeName"] = m_strCodeName.str();
    value["m_strRemarks"] = m_strRemarks.str();
    value["m_fExtraValue"] = m_fExtraValue;
    value["m_nFactorSwitch"] = m_nFactorSwitch;
    value["m_fFactor1"] = m_fFactor1;
    value["m_fFactor2"] = m_fFactor2;
    value["m_nID"] = m_nID;
}

void CVND_MaterialDefine::FromJsonValue(const Json::Value& value) {
    CVND_MaterialDefine read = *this;
    read.m_MatInfo.FromJsonValue(value["m_MatInfo"]);
    read.m_strCodeName = JsonText(value["m_strCodeName"]);
    read.m_strRemarks = JsonText(value["m_strRemarks"]);
    read.m_fExtraValue = value.get("m_fExtraValue", m_fExtraValue).asDouble();
    read.m_nFactorSwitch = value.get("m_nFactorSwitch", m_nFactorSwitch).asInt();
    read.m_fFactor1 = value.get("m_fFactor1", m_fFactor1).asDouble();
    read.m_fFactor2 = value.get("m_fFactor2", m_fFactor2).asDouble();
    read.m_nID = value.get("m_nID", m_nID).asUInt();
    *this = read;
}

bool CVND_MaterialDefine::IsDataSame(const CVND_MaterialDefine& other) const {
    return m_MatInfo.IsDataSame(other.m_MatInfo) && m_strCodeName == other.m_strCodeName &&
           m_strRemarks == other.m_strRemarks && IsSameDouble(m_fExtraValue, other.m_fExtraValue, kMaterialDefineValueTolerance) &&
           m_nFactorSwitch == other.m_nFactorSwitch && m_nID == other.m_nID &&
           IsSameDouble(m_fFactor1, other.m_fFactor1, kMaterialDefineValueTolerance) &&
           IsSameDouble(m_fFactor2, other.m_fFactor2, kMaterialDefineValueTolerance);
}
