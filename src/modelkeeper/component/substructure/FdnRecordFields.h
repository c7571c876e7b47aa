#pragma once
// The visitors of the foundation records. Each record lists its fields once,
// by member name in declaration order; the JSON form writes and reads them
// under those names and equality compares them, so that no field is left
// out of either. The archive keeps its own positional order beside.
//
// Equality: numbers within 1e-6 (inclusive), integers and texts exactly,
// lists of numbers and the pile rows element by element without tolerance,
// nested records and lists of them by their own IsDataSame.
#include <utility>
#include <vector>

#include <json/value.h>

#include "modelkeeper/component/base/VnCompNodeData.h"
#include "modelkeeper/component/substructure/FdnPileRows.h"
#include "modelkeeper/material/VND_MatInfo.h"
#include "platform/afx/CString.h"
#include "platform/calcpack/CQVMathLib2.h"
#include "platform/numerics/CDblPoint.h"

class CArchive;

// Stored as the number of rows, then per row the number of piles and each
// pile's two doubles. Both counts go through the archive's count check.
void SerializePileRows(CArchive& ar, FdnPileRows& rows);

void FdnFieldToJson(Json::Value& value, double field);
void FdnFieldToJson(Json::Value& value, int field);
void FdnFieldToJson(Json::Value& value, const CString& field);
void FdnFieldToJson(Json::Value& value, const std::vector<double>& field);
void FdnFieldToJson(Json::Value& value, const std::vector<int>& field);
void FdnFieldToJson(Json::Value& value, const CDblPoint3& field);
void FdnFieldToJson(Json::Value& value, const CQVMathLib2::Vector3d& field);
void FdnFieldToJson(Json::Value& value, const FdnPileRows& field);
void FdnFieldToJson(Json::Value& value, const VnCompNodeData& field);
void FdnFieldToJson(Json::Value& value, const VND_MatInfo& field);
template <class Record>
void FdnFieldToJson(Json::Value& value, const Record& field) {
    field.ToJsonValue(value);
}
template <class Record>
void FdnFieldToJson(Json::Value& value, const std::vector<Record>& field) {
    value = Json::Value(Json::arrayValue);
    for (const Record& record : field) FdnFieldToJson(value.append(Json::Value(Json::objectValue)), record);
}

void FdnFieldFromJson(const Json::Value& value, double& field);
void FdnFieldFromJson(const Json::Value& value, int& field);
void FdnFieldFromJson(const Json::Value& value, CString& field);
void FdnFieldFromJson(const Json::Value& value, std::vector<double>& field);
void FdnFieldFromJson(const Json::Value& value, std::vector<int>& field);
void FdnFieldFromJson(const Json::Value& value, CDblPoint3& field);
void FdnFieldFromJson(const Json::Value& value, CQVMathLib2::Vector3d& field);
void FdnFieldFromJson(const Json::Value& value, FdnPileRows& field);
void FdnFieldFromJson(const Json::Value& value, VnCompNodeData& field);
void FdnFieldFromJson(const Json::Value& value, VND_MatInfo& field);
template <class Record>
void FdnFieldFromJson(const Json::Value& value, Record& field) {
    field.FromJsonValue(value);
}
template <class Record>
void FdnFieldFromJson(const Json::Value& value, std::vector<Record>& field) {
    std::vector<Record> read(value.size());
    for (Json::ArrayIndex i = 0; i < value.size(); ++i) FdnFieldFromJson(value[i], read[i]);
    field = std::move(read);
}

bool FdnSameField(double a, double b);
bool FdnSameField(int a, int b);
bool FdnSameField(const CString& a, const CString& b);
bool FdnSameField(const std::vector<double>& a, const std::vector<double>& b);
bool FdnSameField(const std::vector<int>& a, const std::vector<int>& b);
bool FdnSameField(const CDblPoint3& a, const CDblPoint3& b);
bool FdnSameField(const CQVMathLib2::Vector3d& a, const CQVMathLib2::Vector3d& b);
bool FdnSameField(const FdnPileRows& a, const FdnPileRows& b);
template <class Record>
bool FdnSameField(const Record& a, const Record& b) {
    return a.IsDataSame(b);
}
template <class Record>
bool FdnSameField(const std::vector<Record>& a, const std::vector<Record>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!FdnSameField(a[i], b[i])) return false;
    return true;
}

// Writes every visited field under its name.
class FdnJsonWriter {
public:
    explicit FdnJsonWriter(Json::Value& value) : m_value(value) {}
    template <class Field>
    void operator()(const char* name, const Field& field) {
        FdnFieldToJson(m_value[name], field);
    }

private:
    Json::Value& m_value;
};

// Reads every visited field whose name the value holds; a missing name
// leaves its field as it is.
class FdnJsonReader {
public:
    explicit FdnJsonReader(const Json::Value& value) : m_value(value) {}
    template <class Field>
    void operator()(const char* name, Field& field) {
        if (m_value.isObject() && m_value.isMember(name)) FdnFieldFromJson(m_value[name], field);
    }

private:
    const Json::Value& m_value;
};

// Compares the visited fields of two records in step.
class FdnFieldCompare {
public:
    template <class Field>
    void operator()(const char* name, const Field& a, const Field& b) {
        (void)name;
        m_bSame = m_bSame && FdnSameField(a, b);
    }
    bool same() const { return m_bSame; }

private:
    bool m_bSame = true;
};

// The three forms of a record from its field list: Visit (visitor,
// records...) calls the visitor with each field's name and the field of
// every record.
template <class Record, class Visit>
void FdnRecordToJson(const Record& record, Json::Value& value, Visit&& visit) {
    visit(FdnJsonWriter(value), record);
}
template <class Record, class Visit>
void FdnRecordFromJson(Record& record, const Json::Value& value, Visit&& visit) {
    visit(FdnJsonReader(value), record);
}
template <class Record, class Visit>
bool FdnRecordSame(const Record& a, const Record& b, Visit&& visit) {
    FdnFieldCompare compare;
    visit(compare, a, b);
    return compare.same();
}
