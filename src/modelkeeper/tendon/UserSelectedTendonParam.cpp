#include "modelkeeper/tendon/UserSelectedTendonParam.h"

#include <vector>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "platform/afx/CArchive.h"

const unsigned UserSelectedTendonParam::m_sVersion = 9;

namespace {

// The fields each version stores, by their number, in stored order.
const std::vector<int>& TendonParamFieldsOf(int version) {
    static const std::vector<std::vector<int>> table = {
        {1, 2, 3, 4, 6, 7, 8, 9, 10, 28},
        {1, 2, 3, 4, 6, 7, 8, 9, 10, 28, 12, 13, 14, 16, 23},
        {1, 2, 3, 4, 6, 7, 8, 9, 10, 28, 12, 13, 15, 14, 16, 20, 22, 23},
        {1, 2, 3, 4, 6, 7, 8, 9, 10, 28, 12, 13, 15, 14, 16, 20, 22, 23, 25},
        {1, 2, 3, 4, 6, 7, 8, 9, 10, 28, 12, 13, 15, 14, 16, 18, 19, 20, 22, 23, 25},
        {1, 2, 3, 4, 6, 7, 8, 9, 10, 28, 12, 13, 15, 14, 16, 18, 19, 20, 21, 22, 23, 25, 26},
        {1, 2, 3, 5, 6, 7, 8, 9, 10, 28, 12, 13, 15, 14, 18, 19, 21, 22, 23, 25, 26},
        {1, 2, 3, 6, 7, 8, 11, 28, 12, 13, 15, 14, 18, 19, 21, 22, 23, 25, 27, 17},
        {1, 2, 3, 6, 7, 8, 11, 28, 12, 13, 15, 14, 18, 19, 21, 22, 23, 24, 25, 27, 17},
    };
    return table[static_cast<std::size_t>(version - 1)];
}

template <typename T>
void TendonParamField(CArchive& ar, T& value) {
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}

void TendonParamMap(CArchive& ar, std::map<CString, double>& map) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(map.size());
        for (const auto& [name, value] : map) ar << name << value;
        return;
    }
    map.clear();
    int count = 0;
    ar >> count;
    for (int i = 0; i < count; ++i) {
        CString name;
        double value = 0;
        ar >> name >> value;
        map.emplace(name, value);
    }
}

}  // namespace

void UserSelectedTendonParam::Serialize(CArchive& ar) {
    int version = static_cast<int>(m_sVersion);
    if (ar.IsStoring()) {
        ar << version;
    } else {
        ar >> version;
        // Reading on past an unknown layout would fill every later field
        // of the tendon object from the wrong place.
        if (version < 1 || version > static_cast<int>(m_sVersion)) ThrowUnknownVersion(ar);
    }
    for (const int field : TendonParamFieldsOf(version)) {
        switch (field) {
            case 1: TendonParamField(ar, m_strOption1); break;
            case 2: TendonParamField(ar, m_strOption2); break;
            case 3: TendonParamField(ar, m_strOption3); break;
            case 4: TendonParamField(ar, m_strOption4); break;
            case 5: TendonParamField(ar, m_dOption5); break;
            case 6: TendonParamField(ar, m_strOption6); break;
            case 7: TendonParamField(ar, m_strOption7); break;
            case 8: TendonParamField(ar, m_strOption8); break;
            case 9: TendonParamField(ar, m_strOption9); break;
            case 10: TendonParamField(ar, m_strOption10); break;
            case 11: TendonParamField(ar, m_strOption11); break;
            case 12: TendonParamField(ar, m_dOption12); break;
            case 13: TendonParamField(ar, m_dOption13); break;
            case 14: TendonParamField(ar, m_dOption14); break;
            case 15: TendonParamField(ar, m_dOption15); break;
            case 16: TendonParamField(ar, m_nOption16); break;
            case 17: TendonParamMap(ar, m_mapOption17); break;
            case 18: TendonParamField(ar, m_strOption18); break;
            case 19: TendonParamField(ar, m_strOption19); break;
            case 20: TendonParamField(ar, m_nOption20); break;
            case 21: TendonParamField(ar, m_strOption21); break;
            case 22: TendonParamField(ar, m_bOption22); break;
            case 23: TendonParamField(ar, m_bOption23); break;
            case 24: TendonParamField(ar, m_bOption24); break;
            case 25: TendonParamField(ar, m_bOption25); break;
            case 26: TendonParamField(ar, m_bOption26); break;
            case 27: TendonParamField(ar, m_dOption27); break;
            case 28: TendonParamField(ar, m_bOption28); break;
            default: break;
        }
    }
}

void UserSelectedTendonParam::SerializeCacheData(CArchive& ar) {
    int version = static_cast<int>(m_sVersion);
    if (ar.IsStoring())
        ar << version;
    else
        ar >> version;
}
