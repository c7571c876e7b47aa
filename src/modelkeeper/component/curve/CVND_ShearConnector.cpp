#include "modelkeeper/component/curve/CVND_ShearConnector.h"

#include <json/value.h>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/template/SectionJsonMembers.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "platform/common/CompareTools.h"

namespace {

constexpr int kShearConnectorVersion = 3;

}  // namespace

void CVND_ShearConnector::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kShearConnectorVersion);
    SerializeFields(ar, m_dStartPos, m_dEndPos, m_dCount, m_dSpacing, m_dValue1, m_nType, m_dPlateStrength, m_dValue2,
                    m_dValue3, m_dBarStrength);
    if (version < 2) return;
    SerializeFields(ar, m_strName, m_nItem);
    if (version < 3) return;
    SerializeFields(ar, m_dValue4);
}

bool CVND_ShearConnector::IsDataSame(const CVND_ShearConnector& other) const {
    return IsEqualEps(m_dStartPos, other.m_dStartPos) && IsEqualEps(m_dEndPos, other.m_dEndPos) &&
           IsEqualEps(m_dCount, other.m_dCount) && IsEqualEps(m_dSpacing, other.m_dSpacing) && IsEqualEps(m_dValue1, other.m_dValue1) &&
           m_nType == other.m_nType && IsEqualEps(m_dPlateStrength, other.m_dPlateStrength) &&
           IsEqualEps(m_dValue2, other.m_dValue2) && IsEqualEps(m_dValue3, other.m_dValue3) &&
           IsEqualEps(m_dBarStrength, other.m_dBarStrength) && m_strName == other.m_strName && m_nItem == other.m_nItem &&
           IsEqualEps(m_dValue4, other.m_dValue4);
}

void CVND_ShearConnector::ToJsonValue(Json::Value& value) const {
    value["m_dStartPos"] = m_dStartPos;
    value["m_dEndPos"] = m_dEndPos;
    value["m_dCount"] = m_dCount;
    value["m_dSpacing"] = m_dSpacing;
    value["m_dValue1"] = m_dValue1;
    value["m_nType"] = m_nType;
    value["m_dPlateStrength"] = m_dPlateStrength;
    value["m_dValue2"] = m_dValue2;
    value["m_dValue3"] = m_dValue3;
    value["m_dBarStrength"] = m_dBarStrength;
    value["m_strName"] = m_strName.GetString();
    value["m_nItem"] = m_nItem;
    value["m_dValue4"] = m_dValue4;
}

void CVND_ShearConnector::FromJsonValue(const Json::Value& value) {
    DoubleFromJson(value, "m_dStartPos", m_dStartPos);
    DoubleFromJson(value, "m_dEndPos", m_dEndPos);
    DoubleFromJson(value, "m_dCount", m_dCount);
    DoubleFromJson(value, "m_dSpacing", m_dSpacing);
    DoubleFromJson(value, "m_dValue1", m_dValue1);
    IntFromJson(value, "m_nType", m_nType);
    DoubleFromJson(value, "m_dPlateStrength", m_dPlateStrength);
    DoubleFromJson(value, "m_dValue2", m_dValue2);
    DoubleFromJson(value, "m_dValue3", m_dValue3);
    DoubleFromJson(value, "m_dBarStrength", m_dBarStrength);
    TextFromJson(value, "m_strName", m_strName);
    IntFromJson(value, "m_nItem", m_nItem);
    DoubleFromJson(value, "m_dValue4", m_dValue4);
}
