// The stored forms of a steel entry and its copy, from its field tables.
#include <tuple>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/steel/bars/CVnSteelBar.h"
#include "modelkeeper/steel/base/SteelEntryForms.h"
#include "modelkeeper/steel/table/CVNM_Steel.h"
#include "platform/afx/CArchive.h"

const int CVNM_Steel::m_sVersion = 4;

const auto& CVNM_Steel::FieldTable() {
    using record_fields::Field;
    using steel_entry_forms::OwnedObject;
    using steel_entry_forms::SteelCounted;
    // The sets came in the second version: the first kept them by name,
    // read apart. The attached text is not copied.
    static const auto table = std::tuple_cat(
        steel_entry_forms::EntryStartFields<CVNM_Steel>(false),
        record_fields::Fields(
            Field("m_pSteelBar", &CVNM_Steel::m_pSteelBar).StoredAs<OwnedObject<CVnSteelBar>>(),
            Field("m_pGuJin", &CVNM_Steel::m_pGuJin).StoredAs<OwnedObject<CVnGuJin>>().Since(2),
            Field("m_pKangJian", &CVNM_Steel::m_pKangJian).StoredAs<OwnedObject<CVnKangJian>>().Since(2),
            Field("m_pJiaJinLei", &CVNM_Steel::m_pJiaJinLei).StoredAs<OwnedObject<CVnJiaJinLei>>().Since(2),
            Field("m_bAppliedJiaJin", &CVNM_Steel::m_bAppliedJiaJin).Since(3),
            Field("m_vecSteelRatio", &CVNM_Steel::m_vecSteelRatio).StoredAs<SteelCounted>().Since(4)));
    return table;
}

const auto& CVNM_Steel::CacheFieldTable() {
    using record_fields::Field;
    using steel_entry_forms::SteelCounted;
    static const auto table = record_fields::Fields(
        Field("m_mapTreeNodePath", &CVNM_Steel::m_mapTreeNodePath).StoredAs<SteelCounted>().Since(2),
        Field("m_mapObjectTreeNode", &CVNM_Steel::m_mapObjectTreeNode).StoredAs<SteelCounted>().Since(2));
    return table;
}

void CVNM_Steel::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    const steel_entry_forms::AttachmentSetAside aside(m_pP1Obj);
    const int version = steel_entry_forms::SerializeEntryVersion(ar, m_sVersion);
    record_fields::ArchiveFields(ar, *this, FieldTable(), version);
    if (version == 1) {
        steel_entry_forms::ReadFirstVersionSet(ar, m_pGuJin);
        steel_entry_forms::ReadFirstVersionSet(ar, m_pKangJian);
        steel_entry_forms::ReadFirstVersionSet(ar, m_pJiaJinLei);
    }
}

void CVNM_Steel::SerializeCacheData(CArchive& ar) {
    CVNMObject::SerializeCacheData(ar);
    const int version = SerializeVersion(ar, 2);
    steel_entry_forms::SerializeCachedAttachment(ar, *this);
    steel_entry_forms::SerializeOwnedCache(ar, dynamic_cast<CVnSteelBar*>(m_pSteelBar.get()));
    record_fields::ArchiveFields(ar, *this, CacheFieldTable(), version);
}

void CVNM_Steel::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    const auto* source = dynamic_cast<const CVNM_Steel*>(&other);
    if (!source || source == this) return;
    record_fields::CopyFields(*this, *source, FieldTable());
    record_fields::CopyFields(*this, *source, CacheFieldTable());
}
