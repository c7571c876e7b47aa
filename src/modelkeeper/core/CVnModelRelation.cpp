#include "modelkeeper/core/CVnModelRelation.h"

#include "modelkeeper/core/VnArchiveCount.h"
#include "platform/afx/CArchive.h"

namespace {

constexpr int kRelationVersion = 2;
constexpr int kTableVersion = 1;

template <class Value>
void SerializeList(CArchive& ar, std::vector<Value>& values) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(values.size());
        for (const Value& value : values) ar << value;
        return;
    }
    // A count beyond any real table means a damaged file: the archive error
    // it raises fails the open instead of exhausting memory. The list grows
    // only with what is read, so a damaged count below the limit costs no
    // more than the bytes that are really there.
    const int count = ReadStoredCount(ar);
    values.clear();
    for (int i = 0; i < count; ++i) {
        Value value{};
        ar >> value;
        values.push_back(value);
    }
}

void SerializeBridgeItems(CArchive& ar, std::vector<BridgeItem>& items) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(items.size());
        for (const BridgeItem& item : items) ar << item.m_strName << item.m_dValue << item.m_nValue;
        return;
    }
    const int count = ReadStoredCount(ar);
    for (int i = 0; i < count; ++i) {
        BridgeItem item;
        ar >> item.m_strName >> item.m_dValue >> item.m_nValue;
        items.push_back(item);
    }
}

}  // namespace

void CVnModelRelation::Serialize(CArchive& ar) {
    int version = kRelationVersion;
    if (ar.IsStoring()) {
        ar << version;
    } else {
        ar >> version;
        if (version != 1 && version != 2) return;
    }
    CString* texts[] = {&m_strText1, &m_strText2, &m_strText3, &m_strText4, &m_strText5, &m_strText6};
    double* values[] = {&m_dValue1, &m_dValue2, &m_dValue3, &m_dValue4, &m_dValue5};
    for (CString* text : texts) ar.IsStoring() ? (void)(ar << *text) : (void)(ar >> *text);
    for (double* value : values) ar.IsStoring() ? (void)(ar << *value) : (void)(ar >> *value);
    SerializeList(ar, m_vecText1);
    SerializeList(ar, m_vecValue);
    SerializeBridgeItems(ar, m_vecBridgeItem);
    if (version < 2) return;
    SerializeList(ar, m_vecText2);
    SerializeList(ar, m_vecText3);
}

void SeriazlieModelRelationtable(CArchive& ar, std::vector<CVnModelRelation>& relations) {
    if (ar.IsStoring()) {
        ar << kTableVersion << static_cast<int>(relations.size());
        for (CVnModelRelation& relation : relations) relation.Serialize(ar);
        return;
    }
    int version = 0;
    ar >> version;
    if (version != kTableVersion) return;
    const int count = ReadStoredCount(ar);
    relations.clear();
    for (int i = 0; i < count; ++i) relations.emplace_back().Serialize(ar);
}
