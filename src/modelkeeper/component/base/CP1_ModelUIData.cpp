#include "modelkeeper/component/base/CP1_ModelUIData.h"

#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "platform/afx/CArchive.h"

IMPLEMENT_SERIAL(CP1_ModelUIData, CVNP1Obj, 1)

namespace {

constexpr int kEleVersion = 4;

template <class Value>
void Field(CArchive& ar, Value& value) {
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}

// The 64-bit values as their raw 8 bytes.
void Field(CArchive& ar, std::int64_t& value) {
    auto raw = static_cast<LONGLONG>(value);
    if (ar.IsStoring()) {
        ar << raw;
    } else {
        ar >> raw;
        value = raw;
    }
}

template <class Record>
void SerializeRecords(CArchive& ar, std::vector<Record>& records) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(records.size());
        for (Record& record : records) record.Serialize(ar);
        return;
    }
    std::vector<Record> loaded(static_cast<std::size_t>(ReadStoredCount(ar)));
    for (Record& record : loaded) record.Serialize(ar);
    records = std::move(loaded);
}

}  // namespace

void ModelUIEleInfo::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, kEleVersion);
    // Reading on past a layout this build does not know would take every
    // later record from the wrong place.
    if (version < 1 || version > kEleVersion) ThrowUnknownVersion(ar);
    if (version >= 2) {
        SerializeTextList(ar, m_vecText1);
        SerializeTextList(ar, m_vecText2);
    }
    SerializeIntList(ar, m_vecInt1);
    SerializeIntList(ar, m_vecInt2);
    const int runLists = version >= 3 ? 4 : 2;
    for (int list = 0; list < runLists; ++list) SerializePointRuns(ar, m_arrRuns[static_cast<std::size_t>(list)]);
    for (VnFloatTriple& triple : m_arrTriple) SerializeFloatTriple(ar, triple);
    Field(ar, m_strText1);
    Field(ar, m_strText2);
    Field(ar, m_nValue1);
    Field(ar, m_nValue2);
    if (version >= 4) Field(ar, m_strText3);
}

void ModelUINodeInfo::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    for (VnFloatTriple& triple : m_arrTriple) SerializeFloatTriple(ar, triple);
}

void ModelUIComponentInfo::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    Field(ar, m_strText);
    Field(ar, m_nValue);
    SerializeRecords(ar, m_vecEle);
    SerializeRecords(ar, m_vecNode);
}

void CP1_ModelUIData::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    if (ar.IsStoring()) {
        ar << static_cast<int>(m_mapComponent.size());
        for (auto& [name, info] : m_mapComponent) {
            ar << name;
            info.Serialize(ar);
        }
        return;
    }
    std::map<CString, ModelUIComponentInfo> loaded;
    for (int count = ReadStoredCount(ar); count > 0; --count) {
        CString name;
        ar >> name;
        ModelUIComponentInfo info;
        info.Serialize(ar);
        loaded[name] = std::move(info);
    }
    m_mapComponent = std::move(loaded);
}

CVNP1Obj* CP1_ModelUIData::Clone() {
    auto* copy = new CP1_ModelUIData;
    copy->m_mapComponent = m_mapComponent;
    return copy;
}
