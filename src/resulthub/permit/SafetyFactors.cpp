#include "resulthub/permit/SafetyFactors.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/common/StringTools.h"
#include "platform/shapes/VnMath.h"
#include "resulthub/permit/PermitValueQuery.h"

namespace {

// Stands in for a vanishing denominator, with the sign the rule gives it.
constexpr double kTiny = 1e-30;

bool NearZero(double value) { return VnMath::IsNearZero(value, kTiny); }

double SignedTiny(bool positive) { return positive ? kTiny : -kTiny; }

double Open() { return PermitValueQuery::Max_Allowed; }

// numerator / range with a vanishing range or numerator replaced by ±1e-30.
double Quotient(double numerator, double range) {
    if (NearZero(range)) range = SignedTiny(numerator >= 0);
    if (NearZero(numerator)) numerator = kTiny;
    return numerator / range;
}

}  // namespace

double _CalcStressSafeFactor2(double lower, double value) {
    if (lower <= -Open()) return Open();
    if (lower >= Open()) return -Open();
    if (NearZero(lower)) lower = SignedTiny(value >= 0);
    if (NearZero(value)) value = SignedTiny(value >= 0);
    return (value - lower) / std::fabs(lower);
}

double _CalcStressSafeFactor3(double upper, double value) {
    if (upper <= -Open()) return -Open();
    if (upper >= Open()) return Open();
    if (NearZero(upper)) upper = SignedTiny(value < 0);
    if (NearZero(value)) value = kTiny;
    return (upper - value) / std::fabs(upper);
}

double _CalcStressSafeFactor(double a, double b, double value) {
    double low = std::min(a, b);
    double high = a < b ? b : a;
    const double marginHigh = high - value;
    const double marginLow = value - low;
    if (NearZero(high)) high = SignedTiny(marginHigh >= 0);
    if (NearZero(low)) low = SignedTiny(marginLow >= 0);
    const bool lowOpen = low <= -Open();
    const bool highOpen = high >= Open();
    if (lowOpen && std::fabs(high) < Open()) return marginHigh / std::fabs(high);
    if (highOpen && std::fabs(low) < Open()) return marginLow / std::fabs(low);
    // Inside the band the nearer bound's margin; outside a band of two
    // finite bounds the same quotient is negative, never "safe".
    if ((value >= low && value <= high) || (std::fabs(low) < Open() && std::fabs(high) < Open())) {
        double range = std::fabs(high - low);
        if (NearZero(range)) range = kTiny;
        return std::min(marginHigh, marginLow) / range;
    }
    return Open();
}

double _CalcStressSafeFactor1(double a, double b, double value) {
    double low = std::min(a, b);
    double high = a < b ? b : a;
    const bool positive = value >= 0;
    if (NearZero(value)) value = SignedTiny(positive);
    if (NearZero(high)) high = SignedTiny(positive);
    if (NearZero(low)) low = SignedTiny(positive);
    high = std::clamp(high, -Open(), Open());
    low = std::clamp(low, -Open(), Open());
    const bool lowOpen = low <= -Open();
    const bool highOpen = high >= Open();
    // An open side leaves the margin to the finite bound.
    if (lowOpen && highOpen) return Open();
    if (lowOpen) return _CalcStressSafeFactor3(high, value);
    if (highOpen) return _CalcStressSafeFactor2(low, value);
    const double range = high - low;
    return std::min(Quotient(value - low, range), Quotient(high - value, range));
}

double _CalcStressSafeFactor4(double a, double b, double value) {
    const double low = std::min(a, b);
    double high = a < b ? b : a;
    if (high == -low && std::fabs(value) >= std::fabs(high)) {
        if (NearZero(high)) high = kTiny;
        return (std::fabs(value) - std::fabs(high)) / std::fabs(high);
    }
    return std::min(_CalcStressSafeFactor3(low, value), _CalcStressSafeFactor2(high, value));
}

namespace {

double StrengthWithoutRange(double resistance, double effect) {
    if (NearZero(resistance)) resistance = SignedTiny(resistance >= 0);
    if (NearZero(effect)) effect = SignedTiny(resistance >= 0);
    return resistance * effect > 0 ? resistance / effect : Open();
}

// The resistance over the effect when both act in one sense, else open.
double SideQuotient(double resistance, double effect) {
    if (resistance * effect < 0) return Open();
    if (NearZero(resistance)) resistance = SignedTiny(effect >= 0);
    return resistance / effect;
}

}  // namespace

double _CalcStrengthSafeFactor(double a, double effect, double c, bool range) {
    if (!range) return StrengthWithoutRange(a, effect);
    const double low = std::min(a, c);
    const double high = std::max(a, c);
    if (low * high < 0) {
        if (NearZero(effect)) effect = SignedTiny(effect >= 0);
        return std::min(SideQuotient(low, effect), SideQuotient(high, effect));
    }
    double width = high - low;
    if (NearZero(width) && NearZero(high)) return Open();
    if (NearZero(width)) width = kTiny;
    return std::min(1 + (high - effect) / width, 1 + (effect - low) / width);
}

bool _GetCrackSafeFactor(double a, double b, double c, double& out) {
    constexpr double kCap = 100.0;
    out = 0;
    if (b < 0) {
        out = a < 0 ? c / std::fabs(a + b) : (std::fabs(a) + c) / std::fabs(b);
    } else {
        out = a < 0 ? (b + c) / -a : kCap;
    }
    out = std::min(out, kCap);
    return true;
}

double _GetDoubleValue(const CString& text) {
    double product = 1;
    for (const CString& piece : string_tools::split_string(text, "*")) product *= std::atof(piece.GetString());
    return product;
}
