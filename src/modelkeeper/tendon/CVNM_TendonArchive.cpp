// The stored forms of a tendon entry and its copy, from its field tables,
// and the adjust-state file.
#include <cerrno>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/steel/base/SteelEntryForms.h"
#include "modelkeeper/tendon/CVNM_Tendon.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"
#include "platform/afx/CMemFile.h"
#include "platform/afx/CodePage.h"
#include "platform/hostlink/HostLink.h"
#include "platform/win32/AtomicFile.h"

const int CVNM_Tendon::m_sVersion = 4;

namespace {

constexpr int kTendonEntryCacheVersion = 2;

// Every field of the table moved from one entry into another, whatever the
// forms that hold it; the name, which lives in the entry's child object, is
// copied.
template <class Table>
void TendonEntryMoveFields(CVNM_Tendon& to, CVNM_Tendon& from, const Table& table) {
    record_fields::ForEachField(table, [&](const auto& field) {
        using Member = typename std::decay_t<decltype(field)>::MemberType;
        using Stored = typename std::decay_t<decltype(field)>::StoredType;
        if constexpr (std::is_move_assignable_v<Member>) {
            field.Of(to) = std::move(field.Of(from));
        } else {
            Stored::Copy(field.Of(to), field.Of(from));
        }
    });
}

}  // namespace

const auto& CVNM_Tendon::FieldTable() {
    using record_fields::Field;
    using steel_entry_forms::OwnedObject;
    // The vertical tendons came in the second version: the first kept
    // them by name, read apart.
    static const auto table = std::tuple_cat(
        steel_entry_forms::EntryStartFields<CVNM_Tendon>(true),
        record_fields::Fields(
            Field("m_pTendon", &CVNM_Tendon::m_pTendon).StoredAs<OwnedObject<CVnTendon>>(),
            Field("m_pCalcTendon", &CVNM_Tendon::m_pCalcTendon).StoredAs<OwnedObject<CVnTendon>>(),
            Field("m_pVerTendon", &CVNM_Tendon::m_pVerTendon).StoredAs<OwnedObject<CVnVerticalTendon>>().Since(2)));
    return table;
}

const auto& CVNM_Tendon::IdValueFieldTable() {
    using record_fields::Field;
    using record_fields::kCopy;
    using record_fields::kEveryForm;
    // The second map archived from the third version on; the first, which
    // only the third version stored, copied and moved alone.
    static const auto table = record_fields::Fields(
        Field("m_mapIdValueB", &CVNM_Tendon::m_mapIdValueB).StoredAs<steel_entry_forms::SteelCounted>().Since(3),
        Field("m_mapIdValueA", &CVNM_Tendon::m_mapIdValueA).Without(kEveryForm & ~kCopy));
    return table;
}

const auto& CVNM_Tendon::CacheFieldTable() {
    using record_fields::Field;
    using steel_entry_forms::SteelCounted;
    static const auto table = record_fields::Fields(
        Field("m_mapTreeNodePath", &CVNM_Tendon::m_mapTreeNodePath).StoredAs<SteelCounted>().Since(2),
        Field("m_mapScriptObjectKey", &CVNM_Tendon::m_mapScriptObjectKey).StoredAs<SteelCounted>().Since(2));
    return table;
}

void CVNM_Tendon::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    const steel_entry_forms::AttachmentSetAside aside(m_pP1Obj);
    // A version this program does not know is refused rather than taken for
    // an empty entry, which saving would then write over the tendons.
    const int version = steel_entry_forms::SerializeEntryVersion(ar, m_sVersion);
    record_fields::ArchiveFields(ar, *this, FieldTable(), version);
    if (version == 1) steel_entry_forms::ReadFirstVersionSet(ar, m_pVerTendon);
    // The third version alone kept a first id map, ahead of the second;
    // it is read and never written again.
    if (version == 3) SerializeIdValueMap(ar, m_mapIdValueA);
    record_fields::ArchiveFields(ar, *this, IdValueFieldTable(), version);
}

void CVNM_Tendon::SerializeCacheData(CArchive& ar) {
    CVNMObject::SerializeCacheData(ar);
    const int version = SerializeVersion(ar, kTendonEntryCacheVersion);
    steel_entry_forms::SerializeCachedAttachment(ar, *this);
    steel_entry_forms::SerializeOwnedCache(ar, m_pTendon.get());
    steel_entry_forms::SerializeOwnedCache(ar, m_pCalcTendon.get());
    record_fields::ArchiveFields(ar, *this, CacheFieldTable(), version);
}

void CVNM_Tendon::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    const auto* source = dynamic_cast<const CVNM_Tendon*>(&other);
    if (!source || source == this) return;
    record_fields::CopyFields(*this, *source, FieldTable());
    record_fields::CopyFields(*this, *source, IdValueFieldTable());
    record_fields::CopyFields(*this, *source, CacheFieldTable());
}

void CVNM_Tendon::MoveContentFrom(CVNM_Tendon& other) {
    TendonEntryMoveFields(*this, other, FieldTable());
    TendonEntryMoveFields(*this, other, IdValueFieldTable());
    TendonEntryMoveFields(*this, other, CacheFieldTable());
}

bool CVNM_Tendon::CacheAdjustState(const CString& path) {
    CVNM_SynModel* model = GetModel();
    if (!model) return false;
    CMemFile memory;
    try {
        CArchive ar(&memory, CArchive::store, 4096);
        model->m_TendonMaterial.Serialize(ar);
        Serialize(ar);
        SerializeCacheData(ar);
        ar.Close();
    } catch (CException* exception) {
        exception->Delete();
        vn_print_info(hostlink::kMessageError, "写入钢束调整状态文件\"%s\"失败", path.GetString());
        return false;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(memory.GetData()),
                                 static_cast<std::size_t>(memory.GetLength()));
    errno = 0;
    if (win32::WriteFileAtomically(codepage::ToFsPath(path), bytes)) return true;
    vn_print_info(hostlink::kMessageError, "写入钢束调整状态文件\"%s\"失败", path.GetString());
    return false;
}

bool CVNM_Tendon::LoadCacheAdjustState(const CString& path) {
    CVNM_SynModel* model = GetModel();
    if (!model) return false;
    std::string bytes;
    if (!win32::ReadWholeFile(codepage::ToFsPath(path), bytes)) return false;
    // Everything is read into copies first: a truncated or foreign file
    // leaves the materials and the entry as they were.
    CVNM_TendonMaterial materials;
    CVNM_Tendon entry;
    try {
        CMemFile memory(reinterpret_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
        CArchive ar(&memory, CArchive::load, 4096);
        materials.Serialize(ar);
        entry.Serialize(ar);
        entry.SerializeCacheData(ar);
        ar.Close();
    } catch (CException* exception) {
        exception->Delete();
        vn_print_info(hostlink::kMessageError, "钢束调整状态文件\"%s\"已损坏，未读入", path.GetString());
        return false;
    }
    model->m_TendonMaterial.m_vecMaterial = std::move(materials.m_vecMaterial);
    model->m_TendonMaterial.SetRelationPointer();
    MoveContentFrom(entry);
    if (m_pTendon) m_pTendon->SetModel(model);
    if (m_pCalcTendon) m_pCalcTendon->SetModel(model);
    return true;
}
