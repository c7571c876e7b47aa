#pragma once
// The stored forms every foundation record has, each written once from the
// record's field table. A record derives from FdnRecord<itself>, gives
// kArchiveVersion (the newest layout it knows) and Fields() (its table, in
// its source), and its source instantiates FdnRecord for it; the
// definitions are in FdnFieldForms.h.
#include <json/forwards.h>

class CArchive;

template <class Record>
class FdnRecord {
public:
    virtual ~FdnRecord() = default;

    // The version word, then the fields; a field that came later than the
    // stored version keeps its value.
    void Serialize(CArchive& ar);
    // Every field, by the rules of the foundation records.
    bool IsDataSame(const Record& other) const;
    // Every field under its member name; a missing name keeps its field, a
    // record held as no object and a list held as no array are refused.
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);
};
