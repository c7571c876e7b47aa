#pragma once
// What the curve component's records share beside their field tables (and
// the other records that read their JSON the same way): the comparison of
// their fields and the reading of their JSON forms, where a list held as
// anything but an array is refused. Only the records' own sources include
// this header.
#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include <json/value.h>

#include "modelkeeper/core/RecordFields.h"

namespace curve_fields {

template <class Value>
constexpr bool kIsList = false;
template <class Value>
constexpr bool kIsList<std::vector<Value>> = true;

// Numbers by the record's own test, lists as long as each other and equal
// entry by entry, records by their own IsDataSame, anything else by its
// equality.
template <class SameNumbers>
struct SameBy {
    SameNumbers numbers;
    template <class Value>
    bool operator()(const Value& a, const Value& b) const {
        if constexpr (std::is_floating_point_v<Value>) {
            return numbers(a, b);
        } else if constexpr (kIsList<Value>) {
            if (a.size() != b.size()) return false;
            for (std::size_t index = 0; index < a.size(); ++index)
                if (!(*this)(a[index], b[index])) return false;
            return true;
        } else {
            return record_fields::DataSame()(a, b);
        }
    }
};
template <class SameNumbers>
SameBy(SameNumbers) -> SameBy<SameNumbers>;

// Numbers exactly.
struct ExactNumbers {
    bool operator()(double a, double b) const { return a == b; }
};

// A list the document holds as anything but an array or null raises
// Json::LogicError naming its key, before any field is read, so that a
// damaged list is never read as an empty one.
template <class Table>
void RefuseListsThatAreNoArrays(const Json::Value& value, const Table& table) {
    if (!value.isObject()) return;
    record_fields::ForEachField(table, [&](const auto& field) {
        using Member = typename std::decay_t<decltype(field)>::MemberType;
        if constexpr (kIsList<Member>) {
            if (!field.In(record_fields::kJson) || !value.isMember(field.name)) return;
            const Json::Value& list = value[field.name];
            if (!list.isNull() && !list.isArray())
                throw Json::LogicError(std::string(field.name) + ": an array is expected");
        }
    });
}

// The JSON fields the document holds, once its lists have been checked; a
// null list empties its field, a missing key leaves its field as it is.
template <class Record, class Table>
void ReadJsonFields(const Json::Value& value, Record& record, const Table& table) {
    RefuseListsThatAreNoArrays(value, table);
    record_fields::ReadJsonFields(value, record, table);
}

}  // namespace curve_fields
