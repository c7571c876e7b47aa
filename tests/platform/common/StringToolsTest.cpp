#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/afx/CString.h"
#include "platform/common/StringTools.h"

namespace {

std::string StringToolsUtf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

TEST(StringTools, NumberTexts) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {12.5, 8, "12.5"},    {1234567.891, 8, "1234567.891"}, {2.0, 3, "2"},    {100.0, 0, "100"},
        {100.0, 2, "100"},    {-12.5, 2, "-12.5"},             {0.0, 8, "0"},    {-0.0001, 2, "0"},
        {0.000001, 3, "0"},   {0.126, 2, "0.13"},              {45.0, 8, "45"},  {1e-7, 8, "0.0000001"},
        {-30.25, 1, "-30.2"}, {7.0, -1, "7"},                  {1e20, 2, "100000000000000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(string_tools::num_to_string(c.value, c.decimals), c.text);
    }
}

TEST(StringTools, WholeNumberTexts) {
    EXPECT_EQ(string_tools::num_to_string(0), "0");
    EXPECT_EQ(string_tools::num_to_string(-7), "-7");
    EXPECT_EQ(string_tools::num_to_string(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(string_tools::num_to_string(0xFFFFFFFFu), "4294967295");
    EXPECT_EQ(string_tools::num_to_string(255u), "255");
}

TEST(StringTools, SplitsAtAnySeparator) {
    using Pieces = std::vector<CString>;
    struct Case {
        const char* text;
        const char* separators;
        bool skipEmpty;
        Pieces pieces;
    };
    const std::vector<Case> cases = {
        {"key=value", "=", false, {"key", "value"}},
        {"a=b=c", "=", false, {"a", "b", "c"}},
        {"novalue", "=", false, {"novalue"}},
        {"1,C50,,C50", ",", false, {"1", "C50", "", "C50"}},  // columns keep their places
        {",a,", ",", false, {"", "a", ""}},
        {"", ",", false, {}},
        {"A, B;C", " ,;", false, {"A", "", "B", "C"}},
        {"A, B;C", " ,;", true, {"A", "B", "C"}},
        {"   ", " ", true, {}},
        {"1\t\t2", "\t", false, {"1", "", "2"}},
        {"甲，乙", "，", false, {"甲", "乙"}},
        // 0x95 0x5C ends in the backslash byte and is not split there.
        {"a\x95\x5C" "b\\c", "\\", false, {"a\x95\x5C" "b", "c"}},
        {"x.y", "", false, {"x.y"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(string_tools::split_string(c.text, c.separators, c.skipEmpty), c.pieces);
    }
}

TEST(StringTools, Utf8LinesBecomeGbk) {
    EXPECT_EQ(string_tools::utf8_to_string(StringToolsUtf8(u8"规范名称,2018公路规范")), "规范名称,2018公路规范");
    EXPECT_EQ(string_tools::utf8_to_string("plain"), "plain");
    // A line that is GBK already stays as it is.
    EXPECT_EQ(string_tools::utf8_to_string("规范名称"), "规范名称");
}

TEST(StringTools, GuidsAreFreshAndWellFormed) {
    const std::regex form("\\{[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}\\}");
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        const CString guid = string_tools::generate_guid();
        ASSERT_TRUE(std::regex_match(guid.str(), form)) << guid.str();
        seen.insert(guid.str());
    }
    EXPECT_EQ(seen.size(), 1000u);
    CString other;
    std::thread([&other] { other = string_tools::generate_guid(); }).join();
    EXPECT_EQ(seen.count(other.str()), 0u);
}

}  // namespace

namespace {

TEST(StringTools, ListTokensExpandIntoNumbers) {
    using Texts = std::vector<CString>;
    struct Case {
        const char* token;
        Texts numbers;
    };
    const Case cases[] = {
        {"7", {"7"}},
        {"-1", {"-1"}},
        {"007", {"7"}},
        {"3-5", {"3", "4", "5"}},
        {"4-4", {"4"}},
        {"5-3", {}},
        {"", {}},
        {"-", {}},
        {"3-", {}},
        {"-3-5", {}},
        {"3-5-7", {}},
        {"abc", {}},
        {"12a", {}},
        {" 3", {}},
        {"2147483647", {"2147483647"}},
        {"2147483648", {}},
        {"0-1000000", {}},  // more numbers than a list may hold
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.token);
        EXPECT_EQ(string_tools::parser_qv_string(c.token), c.numbers);
    }
    EXPECT_EQ(string_tools::parser_qv_string("1-1000000").size(), 1000000u);
}

TEST(StringTools, NumberListsInTextOrder) {
    struct Case {
        const char* text;
        std::vector<int> numbers;
    } const cases[] = {
        {"", {}},
        {"3,1,3", {3, 1, 3}},
        {"1 2\t3", {1, 2, 3}},
        {"5-8", {5, 6, 7, 8}},
        {"8-5", {8, 7, 6, 5}},
        {"10-20/5,2", {10, 15, 20, 2}},
        {"10-21/5", {10, 15, 20}},
        {"1,,2", {1, 2}},
        // Pieces of another form are skipped.
        {"a,-3,4-,1-2/0,1.5,7", {7}},
        {"1-10/2", {1, 3, 5, 7, 9}},
        {"12345678901", {}},
        // Beyond a million numbers in all the whole list stands for none,
        // whether one range or several pieces pass the limit.
        {"1-2000000", {}},
        {"1-2000000,5", {}},
        {"5,1-600000,1-400000", {}},
        // A list number has at most nine digits, a list token ten.
        {"123456789,1234567890", {123456789}},
    };
    for (const Case& row : cases) EXPECT_EQ(string_tools::CalQVNumber(row.text), row.numbers) << row.text;
    EXPECT_EQ(string_tools::CalQVNumber("1-600000,1-400000").size(), 1000000u);
}

}  // namespace
