#include "modelkeeper/core/CVND_MathVariable.h"

#include <json/value.h>

#include "modelkeeper/core/VnJsonTools.h"
#include "platform/afx/CArchive.h"
#include "modelkeeper/core/VnArchiveVersion.h"

void CVND_MathVariable::Serialize(CArchive& ar) {
    int version = 1;
    if (ar.IsStoring()) {
        ar << version << m_strName << m_dValue;
    } else {
        version = SerializeVersion(ar, version);
        ar >> m_strName >> m_dValue;
    }
}

void CVND_MathVariable::ToJsonValue(Json::Value& value) const {
    value["m_strName"] = m_strName.str();
    value["m_dValue"] = m_dValue;
}

void CVND_MathVariable::FromJsonValue(const Json::Value& value) {
    m_strName = JsonText(value["m_strName"]);
    m_dValue = value["m_dValue"].asDouble();
}
