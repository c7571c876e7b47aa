#include "modelkeeper/component/general/CVND_CableNumber.h"

#include "modelkeeper/component/general/ComponentFieldForms.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kCableNumberVersion = 2;
constexpr int kSegmentIdVersion = 2;
constexpr double kCableNumberValueTolerance = 1e-6;

// In the archive's order. The keys of the earlier JSON form read as empty
// or 0 when the document lacks them; the row id takes no part in the
// comparison.
const auto& CableNumberFields() {
    using record_fields::Field;
    using Number = CVND_CableNumber;
    static const auto table = record_fields::Fields(
        Field("m_strNumber", &Number::m_strNumber).AbsentReadsNull(),
        Field("m_bMain", &Number::m_bMain).AbsentReadsNull(),
        Field("m_strMainName", &Number::m_strMainName).AbsentReadsNull(),
        Field("m_LeftNode", &Number::m_LeftNode).AbsentReadsNull(),
        Field("m_RightNode", &Number::m_RightNode).AbsentReadsNull(),
        Field("m_strLeftAnchorFlag", &Number::m_strLeftAnchorFlag).AbsentReadsNull(),
        Field("m_strRightAnchorFlag", &Number::m_strRightAnchorFlag).AbsentReadsNull(),
        Field("m_Materail", &Number::m_Materail).AbsentReadsNull(),
        Field("m_dArea", &Number::m_dArea).AbsentReadsNull(),
        Field("m_mapArea", &Number::m_mapArea).StoredAs<component_fields::ValueMapForm>(),
        Field("m_nOption", &Number::m_nOption), Field("m_strGroupName", &Number::m_strGroupName),
        Field("m_bCableElement", &Number::m_bCableElement),
        Field("m_nSegmentID", &Number::m_nSegmentID).Since(kSegmentIdVersion).Without(record_fields::kCompare));
    return table;
}

}  // namespace

void CVND_CableNumber::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, kCableNumberVersion);
    record_fields::ArchiveFields(ar, *this, CableNumberFields(), version);
}

void CVND_CableNumber::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, CableNumberFields());
}

void CVND_CableNumber::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, CableNumberFields());
}

bool CVND_CableNumber::IsDataSame(const CVND_CableNumber& other) const {
    return record_fields::SameFields(*this, other, CableNumberFields(),
                                     record_fields::RecordsAtMost{kCableNumberValueTolerance});
}

double CVND_CableNumber::GetArea(int i) const {
    const auto found = m_mapArea.find(i);
    return found != m_mapArea.end() ? found->second : m_dArea;
}
