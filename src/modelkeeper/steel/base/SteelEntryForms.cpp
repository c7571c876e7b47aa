#include "modelkeeper/steel/base/SteelEntryForms.h"

#include "modelkeeper/core/CVNMTableObject.h"
#include "modelkeeper/core/CVNP1Obj.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace steel_entry_forms {

int SerializeEntryVersion(CArchive& ar, int newest, int oldest) {
    if (ar.IsStoring()) {
        ar << newest;
        return newest;
    }
    int version = 0;
    ar >> version;
    if (version < oldest || version > newest) ThrowUnknownVersion(ar);
    return version;
}

int SerializeUncheckedVersion(CArchive& ar, int newest) {
    int version = newest;
    if (ar.IsStoring())
        ar << version;
    else
        ar >> version;
    return version;
}

void SerializeCachedAttachment(CArchive& ar, CVNMObject& entry) {
    if (ar.IsStoring()) {
        CVNP1Obj* attachment = entry.GetP1Obj();
        ar << CString(attachment ? "NOTNULL" : "NULL");
        if (attachment) ar.WriteObject(attachment);
        return;
    }
    CString marker;
    ar >> marker;
    if (marker == "NOTNULL") entry.SetP1Obj(static_cast<CVNP1Obj*>(ar.ReadOwnedObject(RUNTIME_CLASS(CVNP1Obj))));
}

void SerializeTableCacheEnd(CArchive& ar) {
    int marker = 1;
    if (ar.IsStoring())
        ar << marker;
    else
        ar >> marker;
}

std::map<CString, CString> EntryNamesByPath(const CVNMTableObject& table) {
    std::map<CString, CString> names;
    for (int position = 0; position < table.size(); ++position)
        if (CVNMObject* entry = table[position]) names[entry->GetPath()] = entry->GetName();
    return names;
}

std::map<CString, CString> RelinkEntries(CVNMTableObject& table) {
    std::map<CString, CString> names;
    for (int position = 0; position < table.size(); ++position) {
        if (CVNMObject* entry = table[position]) {
            names[entry->GetPath()] = entry->GetName();
            entry->SetRelationPointer();
        }
    }
    return names;
}

}  // namespace steel_entry_forms
