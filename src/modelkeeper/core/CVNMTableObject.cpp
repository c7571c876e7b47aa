#include "modelkeeper/core/CVNMTableObject.h"

#include <algorithm>
#include <memory>

#include <json/json.h>

#include "modelkeeper/core/CXmlFileWriter.h"
#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"
#include "modelkeeper/core/VnArchiveVersion.h"

IMPLEMENT_SERIAL(CVNMTableObject, CVNMObject, 1)

namespace {

CString KeyOf(unsigned number) {
    CString key;
    key.Format("%u", number);
    return key;
}

}  // namespace

CVNMTableObject::~CVNMTableObject() { clear(); }

CVNMObject* CVNMTableObject::operator[](int position) const {
    if (position < 0 || position >= size()) return nullptr;
    return m_vecObject[static_cast<size_t>(position)];
}

CString CVNMTableObject::NextAutomaticKey() {
    // A key already held (an entry inserted under its recorded key) is
    // passed over, so that no two entries ever share a key.
    CString key;
    do {
        key = KeyOf(static_cast<unsigned>(m_MaxIndex));
        ++m_MaxIndex;
    } while (m_mapChild.count(key) != 0);
    return key;
}

void CVNMTableObject::InsertAt(size_t position, CVNMObject* entry, const CString& key) {
    entry->SetParent(this);
    AddChild(key, entry);
    entry->SetMgrName(key);
    entry->SetRelationPointer();
    m_vecObject.insert(m_vecObject.begin() + static_cast<std::ptrdiff_t>(std::min(position, m_vecObject.size())),
                       entry);
    AddToIndexes(entry);
}

void CVNMTableObject::push_back(CVNMObject* entry) {
    if (!entry) return;
    InsertAt(m_vecObject.size(), entry, NextAutomaticKey());
}

void CVNMTableObject::push_back_withpath(CVNMObject* entry, const CString& key) {
    if (!entry) return;
    InsertAt(m_vecObject.size(), entry, key.IsEmpty() ? NextAutomaticKey() : key);
}

void CVNMTableObject::insert(int position, CVNMObject* entry) {
    if (!entry) return;
    const size_t at = position < 0 ? m_vecObject.size() : static_cast<size_t>(position);
    InsertAt(at, entry, NextAutomaticKey());
}

void CVNMTableObject::insert_withpath(unsigned number, CVNMObject* entry) {
    if (!entry) return;
    InsertAt(number, entry, KeyOf(number));
}

void CVNMTableObject::insert_withpath(unsigned number, CVNMObject* entry, int position) {
    if (!entry) return;
    const size_t at = position < 0 ? m_vecObject.size() : static_cast<size_t>(position);
    InsertAt(at, entry, KeyOf(number));
}

void CVNMTableObject::AddToIndexes(CVNMObject* entry) {
    if (IsIndexedId(entry->id())) m_mapIdIndex[entry->id()] = entry;
    m_mapNameIndex[entry->GetName()] = entry;
}

void CVNMTableObject::RemoveFromIndexes(const CVNMObject* entry) {
    // By pointer, not by the entry's present name or id: after a rename or
    // an update those no longer say where the entry was indexed.
    std::erase_if(m_mapIdIndex, [entry](const auto& item) { return item.second == entry; });
    std::erase_if(m_mapNameIndex, [entry](const auto& item) { return item.second == entry; });
}

void CVNMTableObject::DeleteEntryAt(size_t position) {
    CVNMObject* entry = m_vecObject[position];
    m_vecObject.erase(m_vecObject.begin() + static_cast<std::ptrdiff_t>(position));
    if (!entry) return;
    const auto child = m_mapChild.find(entry->GetMgrName());
    if (child != m_mapChild.end() && child->second == entry) m_mapChild.erase(child);
    RemoveFromIndexes(entry);
    delete entry;
}

void CVNMTableObject::erase(int position) {
    if (position < 0 || position >= size() || !m_vecObject[static_cast<size_t>(position)]) return;
    DeleteEntryAt(static_cast<size_t>(position));
}

void CVNMTableObject::erase(CVNMObject* entry) {
    if (!entry) return;
    const auto found = std::find(m_vecObject.begin(), m_vecObject.end(), entry);
    if (found != m_vecObject.end()) DeleteEntryAt(static_cast<size_t>(found - m_vecObject.begin()));
}

void CVNMTableObject::clear() {
    std::erase_if(m_mapChild, [this](const auto& item) {
        return std::find(m_vecObject.begin(), m_vecObject.end(), item.second) != m_vecObject.end();
    });
    std::vector<CVNMObject*> entries;
    entries.swap(m_vecObject);
    m_mapIdIndex.clear();
    m_mapNameIndex.clear();
    m_MaxIndex = 0;
    for (CVNMObject* entry : entries) delete entry;
}

CVNMObject* CVNMTableObject::GetObjectA(const CString& name) const {
    for (CVNMObject* entry : m_vecObject) {
        if (entry && entry->GetName() == name) return entry;
    }
    return nullptr;
}

CVNMObject* CVNMTableObject::GetObjectByName(const CString& name) const {
    const auto found = m_mapNameIndex.find(name);
    if (found != m_mapNameIndex.end() && found->second->GetName() == name) return found->second;
    // Not indexed under this name any more (or not yet): the last entry of
    // that name, as insertion leaves the last one in the index.
    for (auto entry = m_vecObject.rbegin(); entry != m_vecObject.rend(); ++entry) {
        if (*entry && (*entry)->GetName() == name) return *entry;
    }
    return nullptr;
}

CVNMObject* CVNMTableObject::GetObjectById(unsigned id) const {
    if (!IsIndexedId(id)) return nullptr;
    const auto found = m_mapIdIndex.find(id);
    if (found != m_mapIdIndex.end() && found->second->id() == id) return found->second;
    for (CVNMObject* entry : m_vecObject) {
        if (entry && entry->id() == id) return entry;
    }
    return nullptr;
}

unsigned CVNMTableObject::GetObjectId(const CString& name) const {
    const CVNMObject* entry = GetObjectA(name);
    return entry ? entry->id() : 0;
}

CString CVNMTableObject::GetObjectName(unsigned id) const {
    const CVNMObject* entry = GetObjectById(id);
    return entry ? entry->GetName() : CString();
}

void CVNMTableObject::GetObjectIds(std::vector<unsigned>& ids) const {
    ids.clear();
    for (const CVNMObject* entry : m_vecObject) {
        if (entry) ids.push_back(entry->id());
    }
}

void CVNMTableObject::GetObjectNames(std::vector<CString>& names) const {
    names.clear();
    for (const CVNMObject* entry : m_vecObject) {
        if (entry) names.push_back(entry->GetName());
    }
}

int CVNMTableObject::GetIndex(const CVNMObject* entry) const {
    const auto found = std::find(m_vecObject.begin(), m_vecObject.end(), entry);
    return found == m_vecObject.end() ? 0 : static_cast<int>(found - m_vecObject.begin());
}

void CVNMTableObject::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    if (&other == this || !other.IsKindOf(RUNTIME_CLASS(CVNMTableObject))) return;
    const auto& table = static_cast<const CVNMTableObject&>(other);
    clear();
    for (const CVNMObject* entry : table.m_vecObject) {
        if (entry) push_back(entry->Clone());
    }
    // Never below the keys just handed out, so none is given twice.
    m_MaxIndex = std::max(table.m_MaxIndex, m_MaxIndex);
}

bool CVNMTableObject::IsDataSame(const CVNMObject* other) const {
    if (!other || !other->IsKindOf(RUNTIME_CLASS(CVNMTableObject))) return false;
    const auto& table = static_cast<const CVNMTableObject&>(*other);
    if (table.m_vecObject.size() != m_vecObject.size()) return false;
    for (size_t i = 0; i < m_vecObject.size(); ++i) {
        const CVNMObject* mine = m_vecObject[i];
        const CVNMObject* theirs = table.m_vecObject[i];
        if (mine ? !mine->IsDataSame(theirs) : theirs != nullptr) return false;
    }
    return true;
}

void CVNMTableObject::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << 1 << m_MaxIndex << size();
        for (const CVNMObject* entry : m_vecObject) {
            ar << (entry ? 1 : 0);
            if (!entry) continue;
            ar.WriteObject(entry);
            ar << entry->GetMgrName();
        }
        return;
    }
    clear();
    int maxIndex = 0;
    SerializeVersion(ar, 1);
    ar >> maxIndex;
    const int count = ReadStoredCount(ar);
    m_MaxIndex = maxIndex;
    for (int i = 0; i < count; ++i) {
        int present = 0;
        ar >> present;
        if (present == 0) continue;
        std::unique_ptr<CObject> object(ar.ReadOwnedObject(RUNTIME_CLASS(CVNMObject)));
        CString key;
        ar >> key;
        if (object) push_back_withpath(static_cast<CVNMObject*>(object.release()), key);
    }
}

void CVNMTableObject::SerializeCacheData(CArchive& ar) {
    CVNMObject::SerializeCacheData(ar);
    if (ar.IsStoring()) {
        ar << 1 << size();
        for (CVNMObject* entry : m_vecObject) {
            ar << (entry ? 1 : 0);
            if (entry) entry->SerializeCacheData(ar);
        }
        return;
    }
    // A cache of another table layout is not this table's: it is refused
    // whole, so the project's cache reader drops it and the generated data
    // is rebuilt.
    SerializeVersion(ar, 1);
    ReadExpectedCount(ar, size());
    for (CVNMObject* entry : m_vecObject) {
        int present = 0;
        ar >> present;
        if (present == 0) continue;
        if (!entry) AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
        entry->SerializeCacheData(ar);
    }
}

void CVNMTableObject::ToJsonValue(Json::Value& value) const {
    Json::Value& entries = value["m_vecObject"];
    entries = Json::Value(Json::arrayValue);
    Vector2Json_VecVNMObject(entries, m_vecObject);
    value["m_MaxIndex"] = m_MaxIndex;
}

void CVNMTableObject::FromJsonValue(const Json::Value& value) {
    // Everything is read before the table changes, so a value that does not
    // fit leaves the table as it was.
    std::vector<CVNMObject*> entries;
    int maxIndex = 0;
    try {
        Json2Vector_VecVNMObject(value["m_vecObject"], entries);
        maxIndex = value["m_MaxIndex"].asInt();
    } catch (...) {
        for (CVNMObject* entry : entries) delete entry;
        throw;
    }
    clear();
    for (CVNMObject* entry : entries) push_back(entry);
    m_MaxIndex = std::max(maxIndex, m_MaxIndex);
}

void CVNMTableObject::GetBoundingBox(CVnBoundingBox2D& box) const {
    for (const CVNMObject* entry : m_vecObject) {
        if (entry) box.Merge(entry->GetBoundingBox());
    }
}

void CVNMTableObject::ExportXml(CXmlFileWriter* writer, const CString& elementName) const {
    if (!writer) return;
    writer->BeginElement(elementName + "表", false);
    for (const CVNMObject* entry : m_vecObject) {
        if (!entry) continue;
        writer->BeginElement(elementName, true);
        writer->WriteItem("名称", entry->GetName());
        writer->EndAttributes();
        entry->ExportXml(writer);
        writer->EndElement();
    }
    writer->EndElement();
}
