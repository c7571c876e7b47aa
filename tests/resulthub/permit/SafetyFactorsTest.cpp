#include <gtest/gtest.h>

#include <functional>

#include "resulthub/permit/PermitValueQuery.h"
#include "resulthub/permit/SafetyFactors.h"

namespace {

constexpr double kSafetyFactorsTestOpen = 1e30;

TEST(SafetyFactors, StressAndStrengthMargins) {
    const struct {
        const char* call;
        std::function<double()> factor;
        double expected;
    } rows[] = {
        {"band (10, -20) at 5", [] { return _CalcStressSafeFactor(10, -20, 5); }, 5.0 / 30},
        {"band at its upper bound", [] { return _CalcStressSafeFactor(10, -20, 10); }, 0},
        {"band, value above", [] { return _CalcStressSafeFactor(10, -20, 20); }, -10.0 / 30},
        {"band, value below", [] { return _CalcStressSafeFactor(10, -20, -26); }, -6.0 / 30},
        {"open lower bound", [] { return _CalcStressSafeFactor(10, -kSafetyFactorsTestOpen, 5); }, 0.5},
        {"open upper bound", [] { return _CalcStressSafeFactor(kSafetyFactorsTestOpen, -20, -10); }, 0.5},
        {"finite band (-20, 10) at 5", [] { return _CalcStressSafeFactor1(-20, 10, 5); }, 5.0 / 30},
        {"finite band at its bound", [] { return _CalcStressSafeFactor1(-20, 10, 10); }, 0},
        {"finite band, middle", [] { return _CalcStressSafeFactor1(-20, 10, -5); }, 0.5},
        {"open lower limit", [] { return _CalcStressSafeFactor2(-kSafetyFactorsTestOpen, 123); }, kSafetyFactorsTestOpen},
        {"lower limit -20 at -10", [] { return _CalcStressSafeFactor2(-20, -10); }, 0.5},
        {"upper limit 10 at 5", [] { return _CalcStressSafeFactor3(10, 5); }, 0.5},
        {"open upper limit", [] { return _CalcStressSafeFactor3(kSafetyFactorsTestOpen, 5); }, kSafetyFactorsTestOpen},
        {"symmetric band exceeded", [] { return _CalcStressSafeFactor4(10, -10, -15); }, 0.5},
        {"strength 100 / -5", [] { return _CalcStrengthSafeFactor(100, -5, 0, false); }, kSafetyFactorsTestOpen},
        {"strength 100 / 40", [] { return _CalcStrengthSafeFactor(100, 40, 0, false); }, 2.5},
        {"strength range (-50, 100) at 40", [] { return _CalcStrengthSafeFactor(-50, 40, 100, true); }, 2.5},
        {"strength range (-50, 100) at -25", [] { return _CalcStrengthSafeFactor(-50, -25, 100, true); }, 2},
        {"strength range (20, 100) at 40", [] { return _CalcStrengthSafeFactor(20, 40, 100, true); }, 1.25},
        {"double value", [] { return _GetDoubleValue("1.2*1.1"); }, 1.32},
        {"double value of one number", [] { return _GetDoubleValue("2.5"); }, 2.5},
        {"double value of nothing", [] { return _GetDoubleValue(""); }, 1},
    };
    for (const auto& row : rows) EXPECT_NEAR(row.factor(), row.expected, 1e-12 * std::max(1.0, row.expected)) << row.call;

    // A vanishing effect gives a huge factor, an upper limit of 0 a huge
    // negative margin; neither divides by zero.
    EXPECT_GT(_CalcStrengthSafeFactor(100, 0, 0, false), 1e30);
    EXPECT_LT(_CalcStressSafeFactor3(0, 5), -1e30);
    EXPECT_DOUBLE_EQ(PermitValueQuery::Max_Allowed, 1e30);
}

TEST(SafetyFactors, CrackFactorIsCappedAtOneHundred) {
    const struct {
        double a, b, c, expected;
    } rows[] = {
        {1, 1, 1, 100},
        {-2, 1, 1, 1},        // (b + c) / -a
        {-1, -3, 2, 0.5},     // c / |a + b|
        {2, -4, 2, 1},        // (|a| + c) / |b|
        {-0.001, 1, 1, 100},  // 2000, capped
    };
    for (const auto& row : rows) {
        double out = -1;
        EXPECT_TRUE(_GetCrackSafeFactor(row.a, row.b, row.c, out));
        EXPECT_DOUBLE_EQ(out, row.expected) << row.a << " " << row.b << " " << row.c;
    }
}

}  // namespace
