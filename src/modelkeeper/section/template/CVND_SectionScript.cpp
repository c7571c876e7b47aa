#include "modelkeeper/section/template/CVND_SectionScript.h"

#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kSectionScriptVersion = 1;

template <class Value>
void SerializeMap(CArchive& ar, std::map<CString, Value>& entries);

template <class Value>
void SerializeEntryValue(CArchive& ar, Value& value) {
    SerializeField(ar, value);
}

template <class Value>
void SerializeEntryValue(CArchive& ar, std::map<CString, Value>& value) {
    SerializeMap(ar, value);
}

// A count, then the key and the value of each entry. The map is replaced
// only once every entry has been read.
template <class Value>
void SerializeMap(CArchive& ar, std::map<CString, Value>& entries) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(entries.size());
        for (auto& [key, value] : entries) {
            ar << key;
            SerializeEntryValue(ar, value);
        }
        return;
    }
    std::map<CString, Value> read;
    const int count = ReadStoredCount(ar);
    for (int i = 0; i < count; ++i) {
        CString key;
        Value value{};
        ar >> key;
        SerializeEntryValue(ar, value);
        read[key] = std::move(value);
    }
    entries = std::move(read);
}

}  // namespace

void CVND_SectionScript::Serialize(CArchive& ar) {
    SerializeKnownVersion(ar, kSectionScriptVersion);
    SerializeFields(ar, m_vecScript);
    SerializeMap(ar, m_mapValue);
    SerializeMap(ar, m_mapText);
    SerializeMap(ar, m_mapGroup);
}
