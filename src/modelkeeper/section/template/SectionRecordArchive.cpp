#include "modelkeeper/section/template/SectionRecordArchive.h"

#include "platform/common/StringTools.h"

namespace {
constexpr int kSectionRecordArchivePropertyDigits = 8;
}  // namespace

void SerializeTextMap(CArchive& ar, std::map<CString, CString>& map) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(map.size());
        for (const auto& [key, value] : map) ar << key << value;
        return;
    }
    std::map<CString, CString> read;
    const int count = ReadStoredCount(ar);
    for (int i = 0; i < count; ++i) {
        CString key;
        CString value;
        ar >> key >> value;
        read[key] = value;
    }
    map = std::move(read);
}

void LoadNumericTextMap(CArchive& ar, std::map<CString, CString>& map) {
    std::map<CString, CString> read;
    const int count = ReadStoredCount(ar);
    for (int i = 0; i < count; ++i) {
        CString key;
        double value = 0;
        ar >> key >> value;
        read[key] = string_tools::num_to_string(value, kSectionRecordArchivePropertyDigits);
    }
    map = std::move(read);
}
