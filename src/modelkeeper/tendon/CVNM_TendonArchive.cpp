// The stored forms of a tendon entry, its copy, and the adjust-state file.
#include <cerrno>
#include <string>

#include "modelkeeper/core/CVNP1Obj.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/steel/base/SteelArchive.h"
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

// A present flag, then the object; loading deletes the held one first.
template <class Held>
void TendonEntryOwned(CArchive& ar, std::unique_ptr<Held>& held) {
    if (ar.IsStoring()) {
        ar << (held ? 1 : 0);
        if (held) held->Serialize(ar);
        return;
    }
    held.reset();
    int present = 0;
    ar >> present;
    if (present != 1) return;
    held = std::make_unique<Held>();
    held->Serialize(ar);
}

// The first version kept named vertical-tendon objects: the one whose name
// sorts first stands for the entry's.
void TendonEntryOldVerticals(CArchive& ar, std::unique_ptr<CVnVerticalTendon>& held) {
    std::map<CString, std::unique_ptr<CVnVerticalTendon>> named;
    const int count = ReadSteelCount(ar);
    for (int i = 0; i < count; ++i) {
        CString name;
        int present = 0;
        ar >> name >> present;
        std::unique_ptr<CVnVerticalTendon> object;
        if (present == 1) {
            object = std::make_unique<CVnVerticalTendon>();
            object->Serialize(ar);
        }
        named.emplace(name, std::move(object));
    }
    held.reset();
    if (!named.empty() && named.begin()->second) held = std::make_unique<CVnVerticalTendon>(*named.begin()->second);
}

void TendonEntryCacheOf(CArchive& ar, CVnTendon* tendon) {
    if (ar.IsStoring()) {
        ar << (tendon ? 1 : 0);
        if (tendon) tendon->SerializeCacheData(ar);
        return;
    }
    int present = 0;
    ar >> present;
    if (present != 1) return;
    // Without an object of its own the entry still reads the cache
    // through, so that the fields behind it stay in place.
    CVnTendon scratch;
    (tendon ? *tendon : scratch).SerializeCacheData(ar);
}

}  // namespace

void CVNM_Tendon::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    // The attachment is written with the header alone.
    CVNP1Obj* attachment = m_pP1Obj;
    m_pP1Obj = nullptr;
    struct Restore {
        CVNP1Obj*& slot;
        CVNP1Obj* value;
        ~Restore() { slot = value; }
    } restore{m_pP1Obj, attachment};
    if (ar.IsStoring()) {
        ar << m_sVersion << m_strAttachText << m_bInvalid;
        m_Basic.Serialize(ar);
        TendonEntryOwned(ar, m_pTendon);
        TendonEntryOwned(ar, m_pCalcTendon);
        TendonEntryOwned(ar, m_pVerTendon);
        SerializeIdValueMap(ar, m_mapIdValueB);
        return;
    }
    int version = 0;
    ar >> version;
    // A version this program does not know is refused rather than taken
    // for an empty entry, which saving would then write over the tendons.
    if (version < 1 || version > m_sVersion) ThrowUnknownVersion(ar);
    ar >> m_strAttachText >> m_bInvalid;
    m_Basic.Serialize(ar);
    TendonEntryOwned(ar, m_pTendon);
    TendonEntryOwned(ar, m_pCalcTendon);
    if (version == 1) {
        TendonEntryOldVerticals(ar, m_pVerTendon);
        return;
    }
    TendonEntryOwned(ar, m_pVerTendon);
    if (version == 3) SerializeIdValueMap(ar, m_mapIdValueA);
    if (version >= 3) SerializeIdValueMap(ar, m_mapIdValueB);
}

void CVNM_Tendon::SerializeCacheData(CArchive& ar) {
    CVNMObject::SerializeCacheData(ar);
    const int version = SerializeVersion(ar, kTendonEntryCacheVersion);
    if (ar.IsStoring()) {
        ar << CString(m_pP1Obj ? "NOTNULL" : "NULL");
        if (m_pP1Obj) ar.WriteObject(m_pP1Obj);
    } else {
        CString marker;
        ar >> marker;
        if (marker == "NOTNULL") SetP1Obj(static_cast<CVNP1Obj*>(ar.ReadOwnedObject(RUNTIME_CLASS(CVNP1Obj))));
    }
    TendonEntryCacheOf(ar, m_pTendon.get());
    TendonEntryCacheOf(ar, m_pCalcTendon.get());
    if (version >= 2) {
        SerializeSteelTextMap(ar, m_mapTreeNodePath);
        SerializeSteelTextMap(ar, m_mapScriptObjectKey);
    }
}

void CVNM_Tendon::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    const auto* source = dynamic_cast<const CVNM_Tendon*>(&other);
    if (!source || source == this) return;
    m_Basic.SetName(source->m_Basic.GetName());
    Clear();
    if (source->m_pTendon) m_pTendon = std::make_unique<CVnTendon>(*source->m_pTendon);
    if (source->m_pCalcTendon) m_pCalcTendon = std::make_unique<CVnTendon>(*source->m_pCalcTendon);
    if (source->m_pVerTendon) m_pVerTendon = std::make_unique<CVnVerticalTendon>(*source->m_pVerTendon);
    m_bInvalid = source->m_bInvalid;
    m_strAttachText = source->m_strAttachText;
    m_mapTreeNodePath = source->m_mapTreeNodePath;
    m_mapScriptObjectKey = source->m_mapScriptObjectKey;
}

void CVNM_Tendon::MoveContentFrom(CVNM_Tendon& other) {
    m_Basic.SetName(other.m_Basic.GetName());
    m_strAttachText = other.m_strAttachText;
    m_bInvalid = other.m_bInvalid;
    m_pTendon = std::move(other.m_pTendon);
    m_pCalcTendon = std::move(other.m_pCalcTendon);
    m_pVerTendon = std::move(other.m_pVerTendon);
    m_mapIdValueA = std::move(other.m_mapIdValueA);
    m_mapIdValueB = std::move(other.m_mapIdValueB);
    m_mapTreeNodePath = std::move(other.m_mapTreeNodePath);
    m_mapScriptObjectKey = std::move(other.m_mapScriptObjectKey);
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
