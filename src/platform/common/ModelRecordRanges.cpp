#include "platform/common/ModelRecordRanges.h"

#include <cstdio>
#include <cstring>

#include <json/value.h>

namespace model_record {

namespace {

// As many digits as tell the value apart from the range's ends.
std::string Shown(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

// The record's kind and, when it has one, its name: 箍筋"N1".
std::string NamedRecord(const char* record, const Json::Value& object) {
    for (const char* key : {"m_strName", "name"}) {
        if (object.isMember(key) && object[key].isString() && !object[key].asString().empty())
            return std::string(record) + "\"" + object[key].asString() + "\"";
    }
    return record;
}

}  // namespace

std::string Violation(const char* record, const FieldRange& range, double value) {
    if (value >= range.lowest && value <= range.highest) return {};
    std::string reason = std::string(record) + "的" + range.field + "为" + Shown(value) + ", 不在" +
                         Shown(range.lowest) + "到" + Shown(range.highest);
    if (*range.unit) reason += std::string(" ") + range.unit;
    return reason + "之间";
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

}  // namespace model_record
