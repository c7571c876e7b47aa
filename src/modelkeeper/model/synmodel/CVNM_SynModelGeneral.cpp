#include "modelkeeper/model/synmodel/CVNM_SynModelGeneral.h"

#include <json/json.h>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "platform/afx/CArchive.h"

IMPLEMENT_SERIAL(CVNM_SynModelGeneral, CVNMObject, 1)

void CVNM_SynModelGeneral::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    SerializeVersion(ar, 1);
    m_General.Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_nModelType;
    } else {
        ar >> m_nModelType;
    }
}

bool CVNM_SynModelGeneral::IsDataSame(const CVNMObject* other) const {
    return other && other->IsKindOf(RUNTIME_CLASS(CVNM_SynModelGeneral)) &&
           m_General.IsDataSame(static_cast<const CVNM_SynModelGeneral*>(other)->m_General);
}

void CVNM_SynModelGeneral::SerializeCacheData(CArchive& ar) {
    CVNMObject::SerializeCacheData(ar);
    SerializeVersion(ar, 1);
}

void CVNM_SynModelGeneral::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    if (&other == this || !other.IsKindOf(RUNTIME_CLASS(CVNM_SynModelGeneral))) return;
    const auto& general = static_cast<const CVNM_SynModelGeneral&>(other);
    // The owning model stays this object's own.
    CVNM_SynModel* model = m_General.GetModel();
    m_General = general.m_General;
    m_General.SetModel(model);
    m_nModelType = general.m_nModelType;
}

void CVNM_SynModelGeneral::SetRelationPointer() { m_General.SetModel(GetModel()); }

void CVNM_SynModelGeneral::ToJsonValue(Json::Value& value) const { m_General.ToJsonValue(value["m_General"]); }

void CVNM_SynModelGeneral::FromJsonValue(const Json::Value& value) { m_General.FromJsonValue(value["m_General"]); }

void CVNM_SynModelGeneral::ExportXml(CXmlFileWriter* writer) const { m_General.ExportXml(writer); }
