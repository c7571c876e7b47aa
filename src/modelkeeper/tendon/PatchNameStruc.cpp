#include "modelkeeper/tendon/PatchNameStruc.h"

#include "modelkeeper/steel/base/SteelArchive.h"
#include "platform/afx/CArchive.h"

const unsigned PatchNameStruc::m_sVersion = 1;

namespace {

template <typename T>
void PatchSerializeList(CArchive& ar, std::vector<T>& values) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(values.size());
        for (const T& value : values) ar << value;
        return;
    }
    values.assign(static_cast<std::size_t>(ReadSteelCount(ar)), T());
    for (T& value : values) ar >> value;
}

void PatchSerializeTypeMap(CArchive& ar, std::map<CString, int>& map) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(map.size());
        for (const auto& [name, type] : map) ar << name << type;
        return;
    }
    map.clear();
    const int count = ReadSteelCount(ar);
    for (int i = 0; i < count; ++i) {
        CString name;
        int type = 0;
        ar >> name >> type;
        map.emplace(name, type);
    }
}

}  // namespace

void PatchNameStruc::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(m_sVersion);
    } else {
        int version = 0;
        ar >> version;
    }
    if (ar.IsStoring())
        ar << m_strBatchName;
    else
        ar >> m_strBatchName;
    PatchSerializeList(ar, m_vecNames);
    PatchSerializeList(ar, m_vecIDs);
    PatchSerializeList(ar, m_vecTensile);
    if (ar.IsStoring())
        ar << m_strSWName << m_nPieceCount;
    else
        ar >> m_strSWName >> m_nPieceCount;
    PatchSerializeTypeMap(ar, m_mapTensionType);
}
