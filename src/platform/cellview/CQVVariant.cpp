#include "platform/cellview/CQVVariant.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/common/StringTools.h"

namespace {

int CQVVariantClampedInt(double value) {
    if (std::isnan(value)) return 0;
    const double low = std::numeric_limits<int>::min();
    const double high = std::numeric_limits<int>::max();
    return static_cast<int>(std::lround(std::fmax(low, std::fmin(high, value))));
}

}  // namespace

int CQVVariant::GetInt() const {
    switch (m_kind) {
    case kInt:
        return m_nValue;
    case kDouble:
        return CQVVariantClampedInt(m_dValue);
    case kBool:
        return m_bValue ? 1 : 0;
    case kText:
        break;
    }
    const long value = std::strtol(m_strValue.GetString(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

double CQVVariant::GetDouble() const {
    switch (m_kind) {
    case kInt:
        return m_nValue;
    case kDouble:
        return m_dValue;
    case kBool:
        return m_bValue ? 1.0 : 0.0;
    case kText:
        break;
    }
    return std::strtod(m_strValue.GetString(), nullptr);
}

bool CQVVariant::GetBool() const {
    switch (m_kind) {
    case kInt:
        return m_nValue != 0;
    case kDouble:
        return m_dValue != 0.0;
    case kBool:
        return m_bValue;
    case kText:
        break;
    }
    return !(m_strValue.IsEmpty() || m_strValue == "0" || m_strValue.CompareNoCase("false") == 0);
}

CString CQVVariant::GetText() const {
    switch (m_kind) {
    case kInt:
        return string_tools::num_to_string(m_nValue);
    case kDouble:
        return string_tools::num_to_string(m_dValue, 8);
    case kBool:
        return m_bValue ? "1" : "0";
    case kText:
        break;
    }
    return m_strValue;
}

void CQVVariant::AssignValue(const CQVVariant& other) {
    switch (m_kind) {
    case kInt:
        m_nValue = other.GetInt();
        break;
    case kDouble:
        m_dValue = other.GetDouble();
        break;
    case kBool:
        m_bValue = other.GetBool();
        break;
    case kText:
        m_strValue = other.GetText();
        break;
    }
}
