#include "modelkeeper/model/stages/CVNM_OverLoadStage.h"

#include <json/json.h>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/model/stages/StageEntryFields.h"

IMPLEMENT_SERIAL(CVNM_OverLoadStage, CVNMObject, 1)

namespace {

// The setting object has no JSON form; a document without the name or the
// stages reads them as from null, the stages as none.
const auto& OverLoadEntryFields() {
    using record_fields::Field;
    using stage_entry_fields::OwnObject;
    using S = CVNM_OverLoadStage;
    static const auto table = record_fields::Fields(
        Field("m_Basic", &S::m_Basic).StoredAs<OwnObject>().AbsentReadsNull(),
        Field("m_Setting", &S::m_Setting).StoredAs<OwnObject>().Without(record_fields::kJson),
        Field("m_vecOverLoadStage", &S::m_vecOverLoadStage).AbsentReadsNull());
    return table;
}

}  // namespace

CVNM_OverLoadStage::CVNM_OverLoadStage() { AttachStageMember(*this, m_Setting, "m_Setting"); }

void CVNM_OverLoadStage::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    SerializeVersion(ar, 1);
    record_fields::ArchiveFieldsInPlace(ar, *this, OverLoadEntryFields());
}

void CVNM_OverLoadStage::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    if (&other == this || !other.IsKindOf(RUNTIME_CLASS(CVNM_OverLoadStage))) return;
    record_fields::CopyFields(*this, static_cast<const CVNM_OverLoadStage&>(other), OverLoadEntryFields());
}

void CVNM_OverLoadStage::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, OverLoadEntryFields());
}

void CVNM_OverLoadStage::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, OverLoadEntryFields());
}
