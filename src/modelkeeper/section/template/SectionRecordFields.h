#pragma once
// The forms the fields of a section template, of its instance and of their
// member records take, for their field tables. Only their stored-form
// sources include this header.
#include <cmath>
#include <type_traits>
#include <utility>
#include <vector>

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/material/VND_MatInfo.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "platform/numerics/CDblPointArray.h"

namespace section_record_fields {

// A list in the JSON document: null while empty, and a document without it
// empties it.
template <class Owner, class Member>
auto JsonList(const char* name, Member Owner::*member) {
    return record_fields::Field(name, member).EmptyListAsNull().AbsentReadsNull();
}

// Stored, copied and compared, not in the JSON document.
template <class Owner, class Member>
auto Stored(const char* name, Member Owner::*member) {
    return record_fields::Field(name, member).Without(record_fields::kJson);
}

// Copied only.
template <class Owner, class Member>
auto Copied(const char* name, Member Owner::*member) {
    return record_fields::Field(name, member).Without(record_fields::kEveryForm & ~record_fields::kCopy);
}

// A field every document has held: a document without it reads it as from
// null (empty, 0), never keeping what the record held.
template <class Owner, class Member>
auto Always(const char* name, Member Owner::*member) {
    return record_fields::Field(name, member).AbsentReadsNull();
}

// A list the JSON document held only later: null while empty, and a
// document without it, written before, leaves the list as it is.
template <class Owner, class Member>
auto Added(const char* name, Member Owner::*member) {
    return record_fields::Field(name, member).EmptyListAsNull();
}

// A list of plane points: in the archive an int count through the count
// check, then x and y of each; in JSON an array of points, which reading
// replaces the list with.
struct PointList {
    static void Archive(CArchive& ar, CDblPointArray& points) {
        SerializeRecordList(ar, static_cast<std::vector<CDblPoint>&>(points));
    }
    static void WriteJson(Json::Value& value, const CDblPointArray& points) {
        record_fields::JsonValue(value, static_cast<const std::vector<CDblPoint>&>(points));
    }
    static void ReadJson(const Json::Value& value, CDblPointArray& points) {
        record_fields::ReadJsonValue(value, static_cast<std::vector<CDblPoint>&>(points));
    }
};

// A list of pairs of texts: in the archive an int count through the count
// check, then the first and the second text of each; in JSON an array of
// arrays [first, second], where a missing text reads empty.
struct TextPairs {
    using Pairs = std::vector<std::pair<CString, CString>>;
    static void Archive(CArchive& ar, Pairs& pairs) { record_fields::ArchiveValue(ar, pairs); }
    static void WriteJson(Json::Value& value, const Pairs& pairs) {
        value = Json::Value(Json::arrayValue);
        for (const auto& [first, second] : pairs) {
            Json::Value& pair = value.append(Json::Value(Json::arrayValue));
            pair.append(first.GetString());
            pair.append(second.GetString());
        }
    }
    static void ReadJson(const Json::Value& value, Pairs& pairs) {
        Pairs read;
        for (const Json::Value& pair : value) {
            auto& [first, second] = read.emplace_back();
            record_fields::ReadJsonValue(pair.get(0u, ""), first);
            record_fields::ReadJsonValue(pair.get(1u, ""), second);
        }
        pairs = std::move(read);
    }
};

// A material whose JSON form is read only from an object: anything else,
// and a document without it, leaves a material of no name, type or id.
struct MaterialObject {
    static void Archive(CArchive& ar, VND_MatInfo& material) { material.Serialize(ar); }
    static void WriteJson(Json::Value& value, const VND_MatInfo& material) { material.ToJsonValue(value); }
    static void ReadJson(const Json::Value& value, VND_MatInfo& material) {
        material = VND_MatInfo();
        if (value.isObject()) material.FromJsonValue(value);
    }
};

// Numbers within the tolerance (strictly; in the numbers' own unit),
// records by their own comparison, lists of records entry by entry, a list
// of points exactly, anything else by its equality.
struct SameWithin {
    double tolerance = 0;
    template <class Value>
    bool operator()(const Value& a, const Value& b) const {
        if constexpr (std::is_floating_point_v<Value>) {
            return std::fabs(a - b) < tolerance;
        } else if constexpr (std::is_base_of_v<std::vector<CDblPoint>, Value>) {
            return ExactlySamePoints(a, b);
        } else if constexpr (requires { a.front().IsDataSame(b.front()); }) {
            return IsSameRecordList(a, b);
        } else {
            return record_fields::DataSame()(a, b);
        }
    }

    static bool ExactlySamePoints(const std::vector<CDblPoint>& a, const std::vector<CDblPoint>& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t index = 0; index < a.size(); ++index)
            if (a[index].x != b[index].x || a[index].y != b[index].y) return false;
        return true;
    }
};

}  // namespace section_record_fields
