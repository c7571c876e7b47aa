#include "modelkeeper/core/CVnModelRelation.h"

#include <span>

#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnCompare.h"
#include "platform/afx/CArchive.h"

namespace {

constexpr int kRelationVersion = 2;
constexpr int kTableVersion = 1;

template <class Value>
void SerializeList(CArchive& ar, std::vector<Value>& values) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(values.size());
        if constexpr (kArchiveBlockValue<Value>) {
            ar.WriteValues(std::span<const Value>(values));
        } else {
            for (const Value& value : values) ar << value;
        }
        return;
    }
    // A count beyond any real table means a damaged file: the archive error
    // it raises fails the open instead of exhausting memory.
    const int count = ReadStoredCount(ar);
    if constexpr (kArchiveBlockValue<Value>) {
        // Numbers come as one block: a count beyond the bytes there raises
        // end of file before anything is allocated, and the list stays as it was.
        ar.ReadValues(values, static_cast<size_t>(count));
    } else {
        // Texts grow the list only with what is read, so a damaged count
        // below the limit costs no more than the bytes that are really there.
        values.clear();
        for (int i = 0; i < count; ++i) {
            Value value{};
            ar >> value;
            values.push_back(value);
        }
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

bool IsSameValue(double a, double b) { return IsSameDouble(a, b, kVnDefaultTolerance); }
bool IsSameValue(const CString& a, const CString& b) { return IsSameString(a, b); }
bool IsSameValue(const BridgeItem& a, const BridgeItem& b) { return a.IsDataSame(b); }

template <class Value>
bool IsSameList(const std::vector<Value>& a, const std::vector<Value>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!IsSameValue(a[i], b[i])) return false;
    }
    return true;
}

}  // namespace

bool BridgeItem::IsDataSame(const BridgeItem& other) const {
    return IsSameString(m_strName, other.m_strName) && IsSameValue(m_dValue, other.m_dValue) &&
           IsSameInt(m_nValue, other.m_nValue);
}

bool CVnModelRelation::IsDataSame(const CVnModelRelation& other) const {
    return IsSameList<CString>({m_strText1, m_strText2, m_strText3, m_strText4, m_strText5, m_strText6},
                               {other.m_strText1, other.m_strText2, other.m_strText3, other.m_strText4,
                                other.m_strText5, other.m_strText6}) &&
           IsSameList<double>({m_dValue1, m_dValue2, m_dValue3, m_dValue4, m_dValue5},
                              {other.m_dValue1, other.m_dValue2, other.m_dValue3, other.m_dValue4, other.m_dValue5}) &&
           IsSameList(m_vecText1, other.m_vecText1) && IsSameList(m_vecValue, other.m_vecValue) &&
           IsSameList(m_vecBridgeItem, other.m_vecBridgeItem) && IsSameList(m_vecText2, other.m_vecText2) &&
           IsSameList(m_vecText3, other.m_vecText3);
}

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
