// How a text file's bytes are taken: UTF-8, also with a few stray bytes,
// or GBK, and which lines did not decode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/afx/CodePage.h"
#include "platform/afx/CString.h"

namespace {

std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// Narrow literals are GBK in memory: "立面" is C1 A2 C3 E6.
TEST(CodePage, ATextFileIsReadAsUtf8UnlessItReadsAsGbkAlone) {
    // A rebar script written in UTF-8 with one stray byte in a comment.
    // Its UTF-8 "立面" (E7 AB 8B E9 9D A2) pairs up into valid GBK ("绔嬮潰"),
    // so a rule that takes GBK for any file that is not valid UTF-8 reads
    // every line of it as mojibake.
    const std::string strayByte = Utf8(u8"# 立面的纵筋\n# ") + "\xFF\n" + Utf8(u8"view 立面\nview 断面\n");
    // Two GBK lines, as the desktop writes them.
    const std::string gbk = CString("view 立面\nview 断面\n").str();
    const struct {
        const char* name;
        std::string bytes;
        bool utf8;
        std::string text;
        std::vector<int> undecoded;
    } cases[] = {
        {"valid UTF-8", Utf8(u8"view 立面\n"), true, "view 立面\n", {}},
        {"UTF-8 but for one byte", strayByte, true, "# 立面的纵筋\n# ?\nview 立面\nview 断面\n", {2}},
        {"GBK", gbk, false, gbk, {}},
        {"ASCII", "view A\n", true, "view A\n", {}},
        // A mark makes the file UTF-8 whatever follows.
        {"marked", "\xEF\xBB\xBF" "a\xC1\xA2\n", true, "a??\n", {1}},
        // A cut-off sequence loses its lead byte only: the line feed and
        // the text after it are read.
        {"cut-off sequence", Utf8(u8"立面\n面") + "\xE7\nA\n" + Utf8(u8"立\n"), true, "立面\n面?\nA\n立\n", {2}},
        // A character GBK lacks decodes: it is one '?', and no fault of
        // its line.
        {"no GBK character", Utf8(u8"立面\n面\n面😀\n"), true, "立面\n面\n面?\n", {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const codepage::DecodedText decoded = codepage::DecodeTextLines(row.bytes);
        EXPECT_EQ(decoded.utf8, row.utf8);
        EXPECT_EQ(decoded.text, row.text);
        EXPECT_EQ(decoded.undecodedLines, row.undecoded);
        EXPECT_EQ(codepage::DecodeText(row.bytes), row.text);
        EXPECT_EQ(codepage::ReadsAsUtf8(row.bytes), row.utf8);
    }
}

// A page of GBK text forms a valid UTF-8 sequence now and then by chance;
// it stays GBK.
TEST(CodePage, GbkTextWithChanceUtf8SequencesStaysGbk) {
    // "中" is D6 D0: invalid as UTF-8. "学" is D1 A7 and "蟹" D0 B7: each a
    // valid two-byte UTF-8 sequence (U+0467, U+0437) by chance.
    const std::string gbk = CString("学蟹中中中中中中中中\n").str();
    const codepage::DecodedText decoded = codepage::DecodeTextLines(gbk);
    EXPECT_FALSE(decoded.utf8);
    EXPECT_EQ(decoded.text, gbk);
    EXPECT_TRUE(decoded.undecodedLines.empty());
}

}  // namespace
