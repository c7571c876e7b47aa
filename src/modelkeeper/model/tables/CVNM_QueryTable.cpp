#include "modelkeeper/model/tables/CVNM_QueryTable.h"

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/model/tables/CVNM_Query.h"

IMPLEMENT_SERIAL(CVNM_QueryTable, CVNMTableObject, 1)
IMPLEMENT_SERIAL(CVNM_QuerySubTable, CVNMTableObject, 1)

void CVNM_QueryTable::Serialize(CArchive& ar) {
    CVNMTableObject::Serialize(ar);
    SerializeVersion(ar, 1);
    m_GlobalSet.Serialize(ar);
}

void CVNM_QueryTable::SerializeCacheData(CArchive& ar) {
    CVNMTableObject::SerializeCacheData(ar);
    SerializeVersion(ar, 1);
}

CVNM_Query* CVNM_QueryTable::GetQuery(const CString& name) const {
    for (int position = 0; position < size(); ++position) {
        auto* query = dynamic_cast<CVNM_Query*>((*this)[position]);
        if (query && query->GetName() == name) return query;
    }
    return nullptr;
}

CVNM_QuerySubTable::CVNM_QuerySubTable() { m_Basic.AttachTo(this); }

void CVNM_QuerySubTable::Serialize(CArchive& ar) {
    CVNMTableObject::Serialize(ar);
    SerializeVersion(ar, 1);
    m_Basic.Serialize(ar);
}

void CVNM_QuerySubTable::SerializeCacheData(CArchive& ar) {
    CVNMTableObject::SerializeCacheData(ar);
    SerializeVersion(ar, 1);
}

void CVNM_QuerySubTable::Copy(const CVNMObject& other) {
    CVNMTableObject::Copy(other);
    const auto* table = dynamic_cast<const CVNM_QuerySubTable*>(&other);
    if (!table || table == this) return;
    m_Basic.Copy(table->m_Basic);
    SetParent(table->GetParent());
}

bool CVNM_QuerySubTable::is_this_front(const CVNMObject* other) const {
    if (dynamic_cast<const CVNM_Query*>(other)) return true;
    return other && GetName() < other->GetName();
}
