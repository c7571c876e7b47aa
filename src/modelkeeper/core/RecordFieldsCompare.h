#pragma once
// The comparison, the copy and the move of whole records by their field
// tables: part of the field tables, which include it; include those.
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "modelkeeper/core/RecordFields.h"

namespace record_fields {

// Two lists of owned objects: as long, and each entry present in both and
// equal by the first's own IsEqual.
template <class Object>
bool SameOwnedObjects(const std::vector<std::unique_ptr<Object>>& a, const std::vector<std::unique_ptr<Object>>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t index = 0; index < a.size(); ++index) {
        if (!a[index] || !b[index] || !a[index]->IsEqual(*b[index])) return false;
    }
    return true;
}

// Exactly equal, by the fields' own comparison.
struct ExactlySame {
    template <class Value>
    bool operator()(const Value& a, const Value& b) const {
        if constexpr (kOwnedObjectList<Value>) {
            return SameOwnedObjects(a, b);
        } else {
            return a == b;
        }
    }
};

// Records by their own IsDataSame, where they have one (which may look at
// more than their equality does), anything else by its equality.
struct DataSame {
    template <class Value>
    bool operator()(const Value& a, const Value& b) const {
        if constexpr (requires { a.IsDataSame(b); }) {
            return a.IsDataSame(b);
        } else if constexpr (kOwnedObjectList<Value>) {
            return SameOwnedObjects(a, b);
        } else {
            return a == b;
        }
    }
};

// Numbers within the tolerance (strictly), anything else as DataSame.
struct NumbersWithin {
    double tolerance;
    template <class Value>
    bool operator()(const Value& a, const Value& b) const {
        if constexpr (std::is_floating_point_v<Value>) {
            return std::fabs(a - b) < tolerance;
        } else {
            return DataSame()(a, b);
        }
    }
};

// Numbers at most the tolerance apart, a point's coordinates each so and
// an array's entries each by the same rule, anything else as DataSame.
struct NumbersAtMost {
    double tolerance;
    template <class Value>
    bool operator()(const Value& a, const Value& b) const {
        if constexpr (std::is_floating_point_v<Value>) {
            return std::fabs(a - b) <= tolerance;
        } else {
            return DataSame()(a, b);
        }
    }
    bool operator()(const CDblPoint3& a, const CDblPoint3& b) const {
        return (*this)(a.x, b.x) && (*this)(a.y, b.y) && (*this)(a.z, b.z);
    }
    template <class Value, std::size_t Size>
    bool operator()(const std::array<Value, Size>& a, const std::array<Value, Size>& b) const {
        for (std::size_t index = 0; index < Size; ++index)
            if (!(*this)(a[index], b[index])) return false;
        return true;
    }
};

// Numbers at most the tolerance apart, a list whose entries (or whose
// lists' entries) are records entry by entry by their own IsDataSame, and
// anything else as DataSame: a list of numbers or texts by its equality.
template <class Value>
constexpr bool kListOfRecords = false;
template <class Value>
constexpr bool kListOfRecords<std::vector<Value>> =
    kListOfRecords<Value> || requires(const Value& a, const Value& b) { a.IsDataSame(b); };
// Whether RecordsAtMost can compare two values of the type: a list only
// when it can compare the entries, so that a field of a type without a
// comparison can be listed without kCompare.
template <class Value>
constexpr bool kRecordsComparable = std::is_floating_point_v<Value> ||
                                    requires(const Value& a, const Value& b) { a.IsDataSame(b); } ||
                                    requires(const Value& a, const Value& b) { a == b; };
template <class Value>
constexpr bool kRecordsComparable<std::vector<Value>> =
    kOwnedObjectList<std::vector<Value>> || kRecordsComparable<Value>;
struct RecordsAtMost {
    double tolerance = 0.0;
    template <class Value>
        requires kRecordsComparable<Value>
    bool operator()(const Value& a, const Value& b) const {
        if constexpr (std::is_floating_point_v<Value>) {
            return std::fabs(a - b) <= tolerance;
        } else if constexpr (kListOfRecords<Value>) {
            if (a.size() != b.size()) return false;
            for (std::size_t index = 0; index < a.size(); ++index)
                if (!(*this)(a[index], b[index])) return false;
            return true;
        } else {
            return DataSame()(a, b);
        }
    }
};

// A value by assignment; a list of owned objects by clones of its entries.
template <class Value>
void CopyValue(Value& to, const Value& from) {
    if constexpr (kOwnedObjectList<Value>) {
        CloneObjectList(from, to);
    } else {
        to = from;
    }
}

template <class Member, class Stored>
void FieldForms<Member, Stored>::Copy(Member& to, const Member& from) {
    if constexpr (CopiedInPlace<Stored, Member>) {
        Stored::Copy(to, from);
    } else {
        CopyValue(to, from);
    }
}

template <class Member, class Stored>
void FieldForms<Member, Stored>::Move(Member& to, Member& from) {
    if constexpr (std::is_array_v<Member>) {
        std::move(std::begin(from), std::end(from), std::begin(to));
    } else {
        to = std::move(from);
    }
}

// A comparison whose call is constrained to the types it can take lets
// fields of other types be listed without kCompare.
template <class Member, class Stored>
template <class Same>
bool FieldForms<Member, Stored>::Compare(const Member& a, const Member& b, const FieldHeader& field, Same& same) {
    if constexpr (std::is_invocable_v<Same&, const Member&, const Member&>) {
        return same(a, b);
    } else {
        ThrowNotInForm(field.name, "the comparison");
    }
}

// The compared fields of two records, each by same(a, b).
template <class Record, class Table, class Same = ExactlySame>
bool SameFields(const Record& a, const Record& b, const Table& table, Same same = Same()) {
    bool equal = true;
    ForEachField(table, [&](const auto& field) {
        if (equal && field.In(kCompare))
            equal = FormsOf<decltype(field)>::Compare(a.*field.member, b.*field.member, field, same);
    });
    return equal;
}

template <class Record, class Table>
void CopyFields(Record& to, const Record& from, const Table& table) {
    ForEachField(table, [&](const auto& field) {
        if (field.In(kCopy)) FormsOf<decltype(field)>::Copy(to.*field.member, from.*field.member);
    });
}

// The copied fields taken out of a record that is dropped next: each moved
// instead of copied, so that a list of owned objects changes hands with its
// entries instead of being cloned.
template <class Record, class Table>
void MoveFields(Record& to, Record& from, const Table& table) {
    ForEachField(table, [&](const auto& field) {
        if (field.In(kCopy)) FormsOf<decltype(field)>::Move(to.*field.member, from.*field.member);
    });
}

}  // namespace record_fields
