#include <tuple>

#include <json/value.h>

#include "modelkeeper/component/general/CVND_NodeSet.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/loads/stageloads/CVND_StageLoads.h"

namespace {

constexpr int kForcedDisplaceVersion = 2;
constexpr double kForcedDisplaceTolerance = 1e-6;

using record_fields::Field;
using record_fields::Fields;

// The archive comes in three parts, apart where the first layout held a
// node set and a text, both dropped since.
const auto& ForcedDisplaceNameFields() {
    static const auto table = Fields(Field("m_strName", &CVND_ForcedDisplace::m_strName));
    return table;
}

const auto& ForcedDisplaceValueFields() {
    using Displace = CVND_ForcedDisplace;
    static const auto table =
        Fields(Field("m_strSupportName", &Displace::m_strSupportName), Field("m_Dx", &Displace::m_Dx),
               Field("m_Dy", &Displace::m_Dy), Field("m_Dz", &Displace::m_Dz), Field("m_Rx", &Displace::m_Rx),
               Field("m_Ry", &Displace::m_Ry), Field("m_Rz", &Displace::m_Rz));
    return table;
}

// The id is archived and compared, never in the JSON form.
const auto& ForcedDisplaceSupportFields() {
    using Displace = CVND_ForcedDisplace;
    static const auto table = Fields(Field("m_nSupportID", &Displace::m_nSupportID),
                                     Field("m_nID", &Displace::m_nID).Without(record_fields::kJson));
    return table;
}

// Every field; a missing key keeps its field.
const auto& ForcedDisplaceFields() {
    static const auto table =
        std::tuple_cat(ForcedDisplaceNameFields(), ForcedDisplaceValueFields(), ForcedDisplaceSupportFields());
    return table;
}

}  // namespace

void CVND_ForcedDisplace::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kForcedDisplaceVersion);
    const bool firstLayout = !ar.IsStoring() && version == 1;
    record_fields::ArchiveFieldsInPlace(ar, *this, ForcedDisplaceNameFields());
    // The first layout named the support's node as well; the support name
    // and number say which support it is.
    if (firstLayout) CVND_NodeSet().Serialize(ar);
    record_fields::ArchiveFieldsInPlace(ar, *this, ForcedDisplaceValueFields());
    if (firstLayout) {
        CString droppedText;
        record_fields::ArchiveValue(ar, droppedText);
    }
    record_fields::ArchiveFieldsInPlace(ar, *this, ForcedDisplaceSupportFields());
}

void CVND_ForcedDisplace::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, ForcedDisplaceFields());
}

void CVND_ForcedDisplace::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, ForcedDisplaceFields());
}

bool CVND_ForcedDisplace::IsDataSame(const CVND_ForcedDisplace& other) const {
    return record_fields::SameFields(*this, other, ForcedDisplaceFields(),
                                     record_fields::RecordsAtMost{kForcedDisplaceTolerance});
}

void CVND_ForcedDisplace::ReplaceSupportName(unsigned supportId, const CString& name) {
    if (m_nSupportID == supportId) m_strSupportName = name;
}
