#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

#include "platform/afx/CString.h"

namespace {

// "中" is D6 D0 in GBK; "\" is 5C, which is also a possible trail byte, as in
// "\x95\x5C" (a GBK character ending in the backslash byte).
const CString kTrailBackslash("a\x95\x5C" "b\\c");

TEST(CString, LiteralsAreGbk) {
    const CString text("中文");
    EXPECT_EQ(text.GetLength(), 4);
    EXPECT_EQ(text.str(), "\xD6\xD0\xCE\xC4");
}

TEST(CString, SearchesSkipTrailBytes) {
    EXPECT_EQ(kTrailBackslash.Find('\\'), 4);
    EXPECT_EQ(kTrailBackslash.ReverseFind('\\'), 4);
    EXPECT_EQ(kTrailBackslash.FindOneOf("\\c"), 4);
    EXPECT_EQ(kTrailBackslash.Find("\\"), 4);
    CString replaced(kTrailBackslash);
    EXPECT_EQ(replaced.Replace('\\', '/'), 1);
    EXPECT_EQ(replaced.str(), "a\x95\x5C" "b/c");
    CString upper("\x95\x61x");
    EXPECT_EQ(upper.MakeUpper().str(), "\x95\x61X");
}

TEST(CString, CutsNeverSplitACharacter) {
    const CString text("a中b");
    EXPECT_EQ(text.Left(2).str(), "a");
    EXPECT_EQ(text.Left(3).str(), "a中");
    EXPECT_EQ(text.Right(2).str(), "b");
    EXPECT_EQ(text.Mid(1, 1).str(), "");
    EXPECT_EQ(text.Mid(1, 2).str(), "中");
    CString trimmed("\x95\x5C\\\\");
    EXPECT_EQ(trimmed.TrimRight('\\').str(), "\x95\x5C");
    // White space after a whole character goes; a space that a lead byte
    // before it takes as its trail byte stays with it.
    CString spacedCharacter(" \xD6\xD0 \t\r\n");  // GBK 中
    EXPECT_EQ(spacedCharacter.Trim().str(), "\xD6\xD0");
    CString paired("a\x81 ");
    EXPECT_EQ(paired.TrimRight().str(), "a\x81 ");
}

TEST(CString, EditingOperations) {
    CString text("a,b,,c");
    EXPECT_EQ(text.Remove(','), 3);
    EXPECT_EQ(text, "abc");
    text.Insert(1, "XY");
    EXPECT_EQ(text, "aXYbc");
    text.Delete(1, 2);
    EXPECT_EQ(text, "abc");
    CString spaced("  x y \t\n");
    EXPECT_EQ(spaced.Trim(), "x y");
    CString words("one two");
    EXPECT_EQ(words.Replace("o", "00"), 2);
    EXPECT_EQ(words, "00ne tw00");
    EXPECT_EQ(CString("abc").Compare("abd"), -1);
    EXPECT_EQ(CString("ABC").CompareNoCase("abc"), 0);
    EXPECT_EQ(CString("123abc").SpanIncluding("0123456789"), "123");
}

TEST(CString, FormatAndTokenize) {
    CString text;
    text.Format("%5.2f|%-4s|%d", 3.14159, "ab", 42);
    EXPECT_EQ(text, " 3.14|ab  |42");
    text.AppendFormat("%c", '!');
    EXPECT_EQ(text, " 3.14|ab  |42!");
    CString list(",a,,b c,");
    int position = 0;
    EXPECT_EQ(list.Tokenize(", ", position), "a");
    EXPECT_EQ(list.Tokenize(", ", position), "b");
    EXPECT_EQ(list.Tokenize(", ", position), "c");
    EXPECT_EQ(list.Tokenize(", ", position), "");
    EXPECT_EQ(position, -1);
}

// A text past any buffer of one pass, and a text formatted from itself,
// short and long, come out whole.
TEST(CString, FormatLongAndFromItself) {
    const std::string thousand(1000, 'x');
    CString text;
    text.Format("[%s]", thousand.c_str());
    EXPECT_EQ(text.GetLength(), 1002);
    EXPECT_EQ(text, CString("[" + thousand + "]"));
    text = "ab";
    text.Format("%s-%s", text.GetString(), text.GetString());
    EXPECT_EQ(text, "ab-ab");
    text = CString(thousand);
    text.Format("%s%s", text.GetString(), text.GetString());
    EXPECT_EQ(text, CString(thousand + thousand));
    text.Format("%s", "");
    EXPECT_TRUE(text.IsEmpty());
}

TEST(CString, Buffers) {
    CString text("abc");
    char* buffer = text.GetBuffer(10);
    std::snprintf(buffer, 10, "%s", "hello");
    text.ReleaseBuffer();
    EXPECT_EQ(text, "hello");
    text.GetBufferSetLength(2);
    text.ReleaseBuffer(2);
    EXPECT_EQ(text, "he");
}

}  // namespace

namespace {

TEST(CString, PairsAndTuplesOrderByContent) {
    // Texts whose bytes order the other way round from where they sit in memory.
    const CString high("b");
    const CString low("a");
    EXPECT_TRUE(std::make_pair(low, 1) < std::make_pair(high, 0));
    EXPECT_FALSE(std::make_pair(high, 0) < std::make_pair(low, 1));
    EXPECT_TRUE(std::make_tuple(1, low) < std::make_tuple(1, high));
}

}  // namespace
