#include "platform/common/ModelRecordRanges.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include <json/value.h>

#include "platform/common/ValueRange.h"

namespace model_record {

namespace {

// As many digits as tell the value apart from the range's ends.
constexpr int kModelRecordShownDigits = 15;

std::string Shown(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*g", kModelRecordShownDigits, value);
    return text;
}

}  // namespace

std::string NamedRecord(const char* record, const Json::Value& object) {
    for (const char* key : {"m_strName", "name"}) {
        if (object.isMember(key) && object[key].isString() && !object[key].asString().empty())
            return std::string(record) + "\"" + object[key].asString() + "\"";
    }
    return record;
}

std::string Violation(const char* record, const FieldRange& range, double value) {
    value_range::Range interval = value_range::Between(range.lowest, range.highest, range.unit);
    interval.lowIncluded = range.lowIncluded;
    if (value_range::Holds(interval, value)) return {};
    // "不" before "在…之间", "应" before "大于…且不大于…" or "不小于…": the
    // range as every reader describes it, with as many digits as the value
    // itself.
    const bool between = range.lowIncluded && std::isfinite(range.lowest) && std::isfinite(range.highest);
    return std::string(record) + "的" + range.field + "为" + Shown(value) + (between ? ", 不" : ", 应") +
           value_range::Describe(interval, kModelRecordShownDigits).GetString();
}

void CheckJson(const char* record, const Json::Value& object, std::span<const FieldRange> table) {
    if (!object.isObject()) return;
    for (const FieldRange& range : table) {
        if (!object.isMember(range.field)) continue;
        const Json::Value& member = object[range.field];
        if (!member.isNumeric()) continue;
        const std::string named = NamedRecord(record, object);
        const std::string reason = Violation(named.c_str(), range, member.asDouble());
        if (!reason.empty()) throw OutOfRange(reason);
    }
}

void CheckJsonList(const char* record, const Json::Value& object, const FieldRange& range) {
    if (!object.isObject() || !object.isMember(range.field) || !object[range.field].isArray()) return;
    const Json::Value& list = object[range.field];
    const std::string named = NamedRecord(record, object);
    for (Json::ArrayIndex index = 0; index < list.size(); ++index) {
        if (!list[index].isNumeric()) continue;
        const std::string field = std::string(range.field) + "[" + std::to_string(index) + "]";
        FieldRange item = range;
        item.field = field.c_str();
        const std::string reason = Violation(named.c_str(), item, list[index].asDouble());
        if (!reason.empty()) throw OutOfRange(reason);
    }
}

}  // namespace model_record
