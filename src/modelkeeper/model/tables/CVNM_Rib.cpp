#include "modelkeeper/model/tables/CVNM_Rib.h"

#include <memory>

#include <json/value.h>

#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/template/CVND_Rib.h"
#include "platform/afx/CArchive.h"

IMPLEMENT_SERIAL(CVNM_Rib, CVNMObject, 1)

CVNM_Rib::CVNM_Rib() {
    m_Basic.SetParent(this);
    AddChild("m_Basic", &m_Basic);
    m_Basic.SetMgrName("m_Basic");
}

CVNM_Rib::~CVNM_Rib() { DeleteRibs(); }

void CVNM_Rib::DeleteRibs() {
    for (CVND_Rib* rib : m_vecRib) delete rib;
    m_vecRib.clear();
}

void CVNM_Rib::Clear() {
    m_Basic.SetName(CString());
    DeleteRibs();
}

void CVNM_Rib::Init() {
    Clear();
    m_vecRib.push_back(new CVND_PlateRib);
    m_vecRib.push_back(new CVND_LShapeRib);
    m_vecRib.push_back(new CVND_TShapeRib);
    m_vecRib.push_back(new CVND_UShapeRib);
}

void CVNM_Rib::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    SerializeVersion(ar, 1);
    m_Basic.Serialize(ar);
    if (ar.IsStoring()) {
        ar << static_cast<int>(m_vecRib.size());
        for (const CVND_Rib* rib : m_vecRib) {
            ar << (rib ? 1 : 0);
            if (rib) ar.WriteObject(rib);
        }
        return;
    }
    DeleteRibs();
    const int count = ReadStoredCount(ar);
    for (int position = 0; position < count; ++position) {
        int present = 0;
        ar >> present;
        if (present == 0) continue;
        std::unique_ptr<CObject> rib(ar.ReadOwnedObject(RUNTIME_CLASS(CVND_Rib)));
        if (rib) m_vecRib.push_back(static_cast<CVND_Rib*>(rib.release()));
    }
}

void CVNM_Rib::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    const auto* table = dynamic_cast<const CVNM_Rib*>(&other);
    if (!table || table == this) return;
    m_Basic.Copy(table->m_Basic);
    DeleteRibs();
    for (const CVND_Rib* rib : table->m_vecRib) {
        CVND_Rib* clone = rib ? rib->Clone() : nullptr;
        if (clone) m_vecRib.push_back(clone);
    }
}

void CVNM_Rib::ToJsonValue(Json::Value& value) const { m_Basic.ToJsonValue(value["m_Basic"]); }

void CVNM_Rib::FromJsonValue(const Json::Value& value) { m_Basic.FromJsonValue(value["m_Basic"]); }

const CVND_Rib* CVNM_Rib::GetRibStruct(const CString& name) const {
    for (const CVND_Rib* rib : m_vecRib) {
        if (rib && rib->m_strName == name) return rib;
    }
    return nullptr;
}
