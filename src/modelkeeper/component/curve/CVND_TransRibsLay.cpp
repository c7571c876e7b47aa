#include "modelkeeper/component/curve/CVND_TransRibsLay.h"

#include "modelkeeper/component/curve/CurveRecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kTransRibsLayVersion = 2;

// Version 2 added the double-sided flag.
const auto& TransRibsLayFields() {
    using record_fields::Field;
    using Record = CVND_TransRibsLay;
    static const auto table = record_fields::Fields(
        Field("m_strMasterPlate", &Record::m_strMasterPlate), Field("m_vecRibLay", &Record::m_vecRibLay),
        Field("m_bDiaphragm", &Record::m_bDiaphragm), Field("m_bDoubleSide", &Record::m_bDoubleSide).Since(2));
    return table;
}

}  // namespace

void CVND_TransRibsLay::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, kTransRibsLayVersion);
    if (version != 1 && version != 2) ThrowUnknownVersion(ar);
    record_fields::ArchiveFields(ar, *this, TransRibsLayFields(), version);
}

bool CVND_TransRibsLay::IsDataSame(const CVND_TransRibsLay& other) const {
    return record_fields::SameFields(*this, other, TransRibsLayFields(),
                                     curve_fields::SameBy{curve_fields::ExactNumbers()});
}

void CVND_TransRibsLay::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, TransRibsLayFields());
}

void CVND_TransRibsLay::FromJsonValue(const Json::Value& value) {
    curve_fields::ReadJsonFields(value, *this, TransRibsLayFields());
}
