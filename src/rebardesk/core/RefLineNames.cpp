#include <cmath>
#include <utility>

#include "rebardesk/core/RefLineTools.h"

namespace {

// Absorbs the representation error just below a half.
constexpr double kRoundDecimalNudge = 1e-7;

struct RefLineNameCode {
    const char* name;
    const char* code;
};

// The right side line is "PHB" and the left "PHT", as stored files have
// them.
constexpr RefLineNameCode kRefLineElevationCodes[] = {
    {"左端线", "L"}, {"右端线", "R"}, {"顶缘线", "LHT"}, {"底缘线", "LHB"}};
constexpr RefLineNameCode kRefLineSectionCodes[] = {{"右侧线", "PHB"}, {"左侧线", "PHT"}, {"中线", "PCL"}};

template <class Pick>
CString RefLineTranslate(const CString& text, bool elevation, Pick pick) {
    const auto translate = [&](const auto& table) -> CString {
        for (const RefLineNameCode& entry : table) {
            const auto [from, to] = pick(entry);
            if (text == from) return to;
        }
        return text;
    };
    return elevation ? translate(kRefLineElevationCodes) : translate(kRefLineSectionCodes);
}

}  // namespace

double RoundDecimal(double x, int n) {
    const double b = std::pow(10.0, n + 1);
    const double p = std::pow(10.0, n);
    const double e = x < 0 ? -kRoundDecimalNudge : kRoundDecimalNudge;
    return std::floor((x + 5 / b) * p + e) / p;
}

CString JoinNameList(const std::vector<CString>& names) {
    CString joined;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) joined += ",";
        joined += names[i];
    }
    return joined;
}

CString RefLineNameToCode(const CString& name, bool elevation) {
    return RefLineTranslate(name, elevation,
                            [](const RefLineNameCode& entry) { return std::pair(entry.name, entry.code); });
}

CString RefLineCodeToName(const CString& code, bool elevation) {
    return RefLineTranslate(code, elevation,
                            [](const RefLineNameCode& entry) { return std::pair(entry.code, entry.name); });
}
