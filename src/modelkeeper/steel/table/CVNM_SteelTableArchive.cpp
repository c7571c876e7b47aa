// The stored forms and the copy of the steel table, from its field table.
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/steel/base/SteelEntryForms.h"
#include "modelkeeper/steel/table/CVNM_SteelTable.h"
#include "platform/afx/CArchive.h"

const int CVNM_SteelTable::m_sVersion = 2;

const auto& CVNM_SteelTable::FieldTable() {
    using record_fields::Field;
    // A first version has no stiffener manager: it reads as an empty one.
    static const auto table = record_fields::Fields(
        Field("m_SteelRefManager", &CVNM_SteelTable::m_SteelRefManager),
        Field("m_vecRib", &CVNM_SteelTable::m_vecRib).StoredAs<steel_entry_forms::SteelCounted>(),
        Field("m_JiaJinRefManager", &CVNM_SteelTable::m_JiaJinRefManager).Since(2, RefComponentManager()));
    return table;
}

void CVNM_SteelTable::Serialize(CArchive& ar) {
    CVNMTableObject::Serialize(ar);
    const int version = steel_entry_forms::SerializeEntryVersion(ar, m_sVersion);
    record_fields::ArchiveFields(ar, *this, FieldTable(), version);
    if (!ar.IsStoring()) UnifyName();
}

void CVNM_SteelTable::SerializeCacheData(CArchive& ar) {
    CVNMTableObject::SerializeCacheData(ar);
    steel_entry_forms::SerializeTableCacheEnd(ar);
}

void CVNM_SteelTable::Copy(const CVNMObject& other) {
    CVNMTableObject::Copy(other);
    const auto* source = dynamic_cast<const CVNM_SteelTable*>(&other);
    if (!source || source == this) return;
    record_fields::CopyFields(*this, *source, FieldTable());
    m_mapCopiedPathName = steel_entry_forms::EntryNamesByPath(*source);
}

void CVNM_SteelTable::PostCopy() {
    CVNM_SynModel* model = GetModel();
    if (!model) return;
    const std::map<CString, CString> names = steel_entry_forms::RelinkEntries(*this);
    m_SteelRefManager.ReplacePath(model->GetPath(), m_mapCopiedPathName, names);
    m_JiaJinRefManager.ReplacePath(model->GetPath(), m_mapCopiedPathName, names);
}
