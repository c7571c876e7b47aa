#include "modelkeeper/steel/base/SteelArchive.h"

#include "platform/afx/CArchive.h"

int ReadSteelCount(CArchive& ar) {
    int count = 0;
    ar >> count;
    return count < 0 || count > kSteelMaxStoredCount ? 0 : count;
}

void SerializeSteelTextList(CArchive& ar, std::vector<CString>& texts) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(texts.size());
        for (const CString& text : texts) ar << text;
        return;
    }
    texts.assign(static_cast<std::size_t>(ReadSteelCount(ar)), CString());
    for (CString& text : texts) ar >> text;
}

void SerializeSteelTextMap(CArchive& ar, std::map<CString, CString>& map) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(map.size());
        for (const auto& [key, value] : map) ar << key << value;
        return;
    }
    map.clear();
    const int count = ReadSteelCount(ar);
    for (int i = 0; i < count; ++i) {
        CString key, value;
        ar >> key >> value;
        map.emplace(key, value);
    }
}

void SerializeIdValueMap(CArchive& ar, std::map<int, double>& map) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(map.size());
        for (const auto& [key, value] : map) ar << key << value;
        return;
    }
    map.clear();
    const int count = ReadSteelCount(ar);
    for (int i = 0; i < count; ++i) {
        int key = 0;
        double value = 0;
        ar >> key >> value;
        map.emplace(key, value);
    }
}
