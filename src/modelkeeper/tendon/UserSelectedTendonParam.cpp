#include "modelkeeper/tendon/UserSelectedTendonParam.h"

#include <tuple>
#include <vector>

#include "modelkeeper/steel/base/SteelEntryForms.h"
#include "platform/afx/CArchive.h"

const unsigned UserSelectedTendonParam::m_sVersion = 9;

namespace {

// The fields each version stores, by their number (their place in the
// field table, counted from 1), in stored order.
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

// A name to value map: an int count as stored, then name and value of
// each entry. Loading empties the map first; of two equal stored names the
// first stays.
struct OptionMap {
    static void Archive(CArchive& ar, std::map<CString, double>& map) {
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
};

}  // namespace

// Every option once, in number order, for the layouts to name by number.
const auto& UserSelectedTendonParam::FieldTable() {
    using record_fields::Field;
    using Param = UserSelectedTendonParam;
    static const auto table = record_fields::Fields(
        Field("m_strOption1", &Param::m_strOption1), Field("m_strOption2", &Param::m_strOption2),
        Field("m_strOption3", &Param::m_strOption3), Field("m_strOption4", &Param::m_strOption4),
        Field("m_dOption5", &Param::m_dOption5), Field("m_strOption6", &Param::m_strOption6),
        Field("m_strOption7", &Param::m_strOption7), Field("m_strOption8", &Param::m_strOption8),
        Field("m_strOption9", &Param::m_strOption9), Field("m_strOption10", &Param::m_strOption10),
        Field("m_strOption11", &Param::m_strOption11), Field("m_dOption12", &Param::m_dOption12),
        Field("m_dOption13", &Param::m_dOption13), Field("m_dOption14", &Param::m_dOption14),
        Field("m_dOption15", &Param::m_dOption15), Field("m_nOption16", &Param::m_nOption16),
        Field("m_mapOption17", &Param::m_mapOption17).StoredAs<OptionMap>(),
        Field("m_strOption18", &Param::m_strOption18), Field("m_strOption19", &Param::m_strOption19),
        Field("m_nOption20", &Param::m_nOption20), Field("m_strOption21", &Param::m_strOption21),
        Field("m_bOption22", &Param::m_bOption22), Field("m_bOption23", &Param::m_bOption23),
        Field("m_bOption24", &Param::m_bOption24), Field("m_bOption25", &Param::m_bOption25),
        Field("m_bOption26", &Param::m_bOption26), Field("m_dOption27", &Param::m_dOption27),
        Field("m_bOption28", &Param::m_bOption28));
    return table;
}

void UserSelectedTendonParam::Serialize(CArchive& ar) {
    // Reading on past an unknown layout would fill every later field of the
    // tendon object from the wrong place.
    const int version = steel_entry_forms::SerializeEntryVersion(ar, static_cast<int>(m_sVersion));
    for (const int number : TendonParamFieldsOf(version)) {
        int place = 0;
        record_fields::ForEachField(FieldTable(), [&](const auto& field) {
            if (++place == number) record_fields::ArchiveFieldsInPlace(ar, *this, std::make_tuple(field));
        });
    }
}

void UserSelectedTendonParam::SerializeCacheData(CArchive& ar) {
    steel_entry_forms::SerializeUncheckedVersion(ar, static_cast<int>(m_sVersion));
}
