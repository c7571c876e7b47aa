#include "modelkeeper/model/synmodel/CVNM_SynModelGeneral.h"

#include <json/json.h>

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "platform/afx/CArchive.h"

IMPLEMENT_SERIAL(CVNM_SynModelGeneral, CVNMObject, 1)

namespace {

// The general settings have a JSON form, read as from null when the
// document lacks it; the model type has none and is not compared.
const auto& SynModelGeneralFields() {
    using record_fields::Field;
    using G = CVNM_SynModelGeneral;
    static const auto table = record_fields::Fields(
        Field("m_General", &G::m_General).AbsentReadsNull(),
        Field("m_nModelType", &G::m_nModelType).Without(record_fields::kJson | record_fields::kCompare));
    return table;
}

}  // namespace

void CVNM_SynModelGeneral::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    SerializeVersion(ar, 1);
    record_fields::ArchiveFieldsInPlace(ar, *this, SynModelGeneralFields());
}

bool CVNM_SynModelGeneral::IsDataSame(const CVNMObject* other) const {
    return other && other->IsKindOf(RUNTIME_CLASS(CVNM_SynModelGeneral)) &&
           record_fields::SameFields(*this, *static_cast<const CVNM_SynModelGeneral*>(other), SynModelGeneralFields(),
                                     record_fields::DataSame());
}

void CVNM_SynModelGeneral::SerializeCacheData(CArchive& ar) {
    CVNMObject::SerializeCacheData(ar);
    SerializeVersion(ar, 1);
}

void CVNM_SynModelGeneral::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    if (&other == this || !other.IsKindOf(RUNTIME_CLASS(CVNM_SynModelGeneral))) return;
    // The owning model stays this object's own.
    CVNM_SynModel* model = m_General.GetModel();
    record_fields::CopyFields(*this, static_cast<const CVNM_SynModelGeneral&>(other), SynModelGeneralFields());
    m_General.SetModel(model);
}

void CVNM_SynModelGeneral::SetRelationPointer() { m_General.SetModel(GetModel()); }

void CVNM_SynModelGeneral::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, SynModelGeneralFields());
}

void CVNM_SynModelGeneral::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, SynModelGeneralFields());
}

void CVNM_SynModelGeneral::ExportXml(CXmlFileWriter* writer) const { m_General.ExportXml(writer); }
