#include "modelkeeper/component/curve/CVND_ShearConnector.h"

#include "modelkeeper/component/curve/CurveRecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "platform/common/CompareTools.h"

namespace {

constexpr int kShearConnectorVersion = 3;

struct ConnectorNumbersSame {
    bool operator()(double a, double b) const { return IsEqualEps(a, b); }
};

// Version 2 added the name and the item integer, version 3 the fourth value.
const auto& ShearConnectorFields() {
    using record_fields::Field;
    using Record = CVND_ShearConnector;
    static const auto table = record_fields::Fields(
        Field("m_dStartPos", &Record::m_dStartPos), Field("m_dEndPos", &Record::m_dEndPos),
        Field("m_dCount", &Record::m_dCount), Field("m_dSpacing", &Record::m_dSpacing),
        Field("m_dValue1", &Record::m_dValue1), Field("m_nType", &Record::m_nType),
        Field("m_dPlateStrength", &Record::m_dPlateStrength), Field("m_dValue2", &Record::m_dValue2),
        Field("m_dValue3", &Record::m_dValue3), Field("m_dBarStrength", &Record::m_dBarStrength),
        Field("m_strName", &Record::m_strName).Since(2), Field("m_nItem", &Record::m_nItem).Since(2),
        Field("m_dValue4", &Record::m_dValue4).Since(3));
    return table;
}

}  // namespace

void CVND_ShearConnector::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kShearConnectorVersion);
    record_fields::ArchiveFields(ar, *this, ShearConnectorFields(), version);
}

bool CVND_ShearConnector::IsDataSame(const CVND_ShearConnector& other) const {
    return record_fields::SameFields(*this, other, ShearConnectorFields(),
                                     curve_fields::SameBy{ConnectorNumbersSame()});
}

void CVND_ShearConnector::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, ShearConnectorFields());
}

void CVND_ShearConnector::FromJsonValue(const Json::Value& value) {
    curve_fields::ReadJsonFields(value, *this, ShearConnectorFields());
}
