#pragma once
// The physical range of each numeric field of a model record, kept in a
// small table beside the record's reading, and the one check that every
// place where such values are entered (the JSON forms of the project and its records, model scripts)
// applies. A value outside its range is refused naming the record, the
// field and the value: a stage of -1 days or a factor of 1e308 would
// otherwise run on to results that nobody asked for.
//
// The ranges are bounds of what can be physical, not design limits: a
// value inside them may still fail a check of the design code.
#include <span>
#include <stdexcept>
#include <string>

namespace Json {
class Value;
}  // namespace Json

namespace model_record {

// Both ends included, in the field's own unit, but for the lowest of a
// quantity that cannot be nought (a loading age) when lowIncluded is false;
// an infinite highest leaves the range open above (a stiffness).
struct FieldRange {
    const char* field;  // as the record's JSON form names it
    double lowest;
    double highest;
    const char* unit;  // shown after the range; "" for a pure number
    bool lowIncluded = true;
};

// What() names the record, the field, the value and the range (GBK).
struct OutOfRange : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The record's kind and, when the object names it (m_strName or name),
// its name: 箍筋"N1".
std::string NamedRecord(const char* record, const Json::Value& object);

// Empty when the value lies within the range (value_range::Holds: NaN and
// infinities never do), else the reason, e.g. 施工阶段总体信息的m_nDurationDay为-1, 不在0到36525 d之间,
// or of a range without its lowest or open above 施工分段加载龄期"J1"的m_vecLoadAge[0]为0,
// 应大于0且不大于36525 d.
std::string Violation(const char* record, const FieldRange& range, double value);

// Raises OutOfRange for the first numeric member of the object that the
// table names and whose value lies outside its range. Members the table
// does not name, and members of another type (which the record's reading
// refuses on its own), pass.
void CheckJson(const char* record, const Json::Value& object, std::span<const FieldRange> table);

// The same for each number of the list that the range's field names, told
// with its index: m_vecLoadAge[2].
void CheckJsonList(const char* record, const Json::Value& object, const FieldRange& range);

}  // namespace model_record
