#include "host/FigureText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace host {

namespace {

// The number with the decimals given, trailing zeros kept as asked; empty
// when it rounds to zero.
std::string FigureTextRounded(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    const std::string shown(text);
    if (shown.find_first_of("123456789") == std::string::npos) return std::string();
    return shown;
}

}  // namespace

CString FigureText(double value, const char* unit, int significant, double zero) {
    std::string number;
    if (std::isfinite(value) && std::fabs(value) >= zero && value != 0.0) {
        // Digits before the point of the magnitude; a figure below 1 counts
        // its leading zeros after the point as no digits.
        const int whole = static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1;
        const int decimals = std::clamp(std::max(1, significant) - whole, 0, 15);
        number = FigureTextRounded(value, decimals);
    } else if (!std::isfinite(value)) {
        number = std::isnan(value) ? "NaN" : (value > 0 ? "inf" : "-inf");
    }
    if (number.empty()) number = "0";
    if (unit && *unit) number += std::string(" ") + unit;
    return CString(number.c_str());
}

CString FixedText(double value, int decimals) {
    if (!std::isfinite(value)) return CString(std::isnan(value) ? "NaN" : (value > 0 ? "inf" : "-inf"));
    const std::string number = FigureTextRounded(value, std::clamp(decimals, 0, 15));
    return CString(number.empty() ? "0" : number.c_str());
}

CString TrimmedText(double value, int decimals) {
    std::string number = FixedText(value, decimals).str();
    if (number.find('.') != std::string::npos) {
        number.erase(number.find_last_not_of('0') + 1);
        if (number.back() == '.') number.pop_back();
    }
    return CString(number.c_str());
}

}  // namespace host
