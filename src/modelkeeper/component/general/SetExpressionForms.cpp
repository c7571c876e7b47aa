#include "modelkeeper/component/general/SetExpressionForms.h"

#include <json/value.h>

#include "modelkeeper/core/VnJsonTools.h"

namespace {

constexpr const char* kExpressionKey = "m_strExpression";

}  // namespace

void WriteExpressionJson(Json::Value& value, const CString& expression) {
    value[kExpressionKey] = expression.GetString();
}

CString ReadExpressionJson(const Json::Value& value) {
    if (!value.isObject() || !value.isMember(kExpressionKey)) return CString();
    return JsonText(value[kExpressionKey]);
}
