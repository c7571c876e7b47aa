#include "modelkeeper/component/general/CVND_DerrickNumber.h"

#include "modelkeeper/component/general/ComponentFieldForms.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kDerrickNumberVersion = 4;
constexpr int kStartDistVersion = 2;
constexpr int kEndDistVersion = 3;
constexpr int kAnchorPointVersion = 4;
constexpr double kDerrickNumberValueTolerance = 1e-6;

// In the archive's order. The keys of the first JSON form read as empty or
// 0 when the document lacks them; the anchor points are the host's and take
// no part in the comparison.
const auto& DerrickNumberFields() {
    using record_fields::Field;
    using Number = CVND_DerrickNumber;
    using MapForm = component_fields::ValueMapForm;
    static const auto table = record_fields::Fields(
        Field("m_strNumber", &Number::m_strNumber).AbsentReadsNull(),
        Field("m_bMain", &Number::m_bMain).AbsentReadsNull(),
        Field("m_strMainName", &Number::m_strMainName).AbsentReadsNull(),
        Field("m_bLeftUserNode", &Number::m_bLeftUserNode), Field("m_vecLeftUserNode", &Number::m_vecLeftUserNode),
        Field("m_LeftNode", &Number::m_LeftNode).AbsentReadsNull(),
        Field("m_bRightUserNode", &Number::m_bRightUserNode), Field("m_vecRightUserNode", &Number::m_vecRightUserNode),
        Field("m_RightNode", &Number::m_RightNode).AbsentReadsNull(),
        Field("m_strLeftAnchorFlag", &Number::m_strLeftAnchorFlag).AbsentReadsNull(),
        Field("m_strRightAnchorFlag", &Number::m_strRightAnchorFlag).AbsentReadsNull(),
        Field("m_Materail", &Number::m_Materail).AbsentReadsNull(),
        Field("m_dArea", &Number::m_dArea).AbsentReadsNull(),
        Field("m_mapArea", &Number::m_mapArea).StoredAs<MapForm>(),
        Field("m_nCableForceFlag", &Number::m_nCableForceFlag), Field("m_strCableGroup", &Number::m_strCableGroup),
        Field("m_nCableType", &Number::m_nCableType), Field("m_dL2", &Number::m_dL2),
        Field("m_mapL2", &Number::m_mapL2).StoredAs<MapForm>(),
        Field("m_vecStartDist", &Number::m_vecStartDist).Since(kStartDistVersion),
        Field("m_vecEndDist", &Number::m_vecEndDist).Since(kEndDistVersion),
        Field("m_vecLeftAnchorPoint", &Number::m_vecLeftAnchorPoint)
            .Since(kAnchorPointVersion)
            .Without(record_fields::kCompare),
        Field("m_vecRightAnchorPoint", &Number::m_vecRightAnchorPoint)
            .Since(kAnchorPointVersion)
            .Without(record_fields::kCompare));
    return table;
}

}  // namespace

void CVND_DerrickNumber::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kDerrickNumberVersion);
    record_fields::ArchiveFields(ar, *this, DerrickNumberFields(), version);
}

void CVND_DerrickNumber::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, DerrickNumberFields());
}

void CVND_DerrickNumber::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, DerrickNumberFields());
}

bool CVND_DerrickNumber::IsDataSame(const CVND_DerrickNumber& other) const {
    return record_fields::SameFields(*this, other, DerrickNumberFields(),
                                     record_fields::RecordsAtMost{kDerrickNumberValueTolerance});
}

double CVND_DerrickNumber::GetArea(int index) const {
    const auto found = m_mapArea.find(index);
    return found != m_mapArea.end() ? found->second : m_dArea;
}

double CVND_DerrickNumber::GetL2(const CString& name) const {
    const auto found = m_mapL2.find(name);
    return found != m_mapL2.end() ? found->second : m_dL2;
}
