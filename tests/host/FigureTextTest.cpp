// Figures for people: the digits the figure justifies, its unit, and zero
// as 0 whatever residue the arithmetic left.
#include <gtest/gtest.h>

#include "host/FigureText.h"

namespace {

TEST(FigureText, RoundsToSignificantDigitsWithItsUnitAndShowsZeroAsZero) {
    struct Row {
        double value;
        const char* unit;
        int significant;
        double zero;
        const char* shown;
    };
    const Row rows[] = {
        {7569.98, "kN", 4, 0.0, "7570 kN"},        // four whole digits, no decimal
        {12.3456, "MPa", 4, 0.0, "12.35 MPa"},     // two decimals make four digits
        {0.0123456, "m", 3, 0.0, "0.0123 m"},      // leading zeros count for nothing
        {-9.234e-11, "mm", 4, 1e-6, "0 mm"},       // a residue below the figure's zero
        {-0.00004, "kN", 3, 0.0, "-0.0000400 kN"},  // a small figure is no residue unless a zero is given
        {-0.0, "kN·m", 4, 0.0, "0 kN·m"},          // never -0
        {3.2826069444444, "m4", 5, 0.0, "3.2826 m4"},
        {3282606944444.4023, "mm4", 4, 0.0, "3282606944444 mm4"},  // the integer part is never cut
        {1.5, "", 3, 0.0, "1.50"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(host::FigureText(row.value, row.unit, row.significant, row.zero), row.shown) << row.value;
    }
}

TEST(FigureText, TableColumnsKeepTheirDecimalsAndPositionsDropTrailingZeros) {
    EXPECT_EQ(host::FixedText(2586.4249, 1), "2586.4");
    EXPECT_EQ(host::FixedText(-0.04, 1), "0");  // rounds to -0.0
    EXPECT_EQ(host::FixedText(-1333.56, 1), "-1333.6");
    EXPECT_EQ(host::TrimmedText(30.0, 3), "30");
    EXPECT_EQ(host::TrimmedText(37.5, 3), "37.5");
    EXPECT_EQ(host::TrimmedText(-0.0001, 3), "0");
    EXPECT_EQ(host::TrimmedText(100.0, 3), "100");
}

}  // namespace
