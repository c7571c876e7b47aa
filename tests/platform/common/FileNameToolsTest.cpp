#include <gtest/gtest.h>

#include "platform/common/FileNameTools.h"

namespace {

TEST(SanitizeFileName, NoPartLeavesItsFolderAndDoubleByteCharactersStayWhole) {
    struct Row {
        const char* what;
        CString name;
        CString expected;
    };
    const Row rows[] = {
        {"an ordinary combination", "基本组合", "基本组合"},
        {"a slash and a colon", "1号墩/左:桩基", "1号墩左桩基"},
        {"separators of both kinds", "..\\..\\x/y", "....xy"},
        {"characters no file name holds", "a:b*c?d\"e<f>g|h", "abcdefgh"},
        {"control characters", CString("a\tb\nc"), "abc"},
        {"blanks around are trimmed, within kept", "  主 墩 ", "主 墩"},
        {"blanks only", "   ", "非法模型名"},
        {"removed characters only", "/:\\ *?", "非法模型名"},
        {"the parent folder", "..", "非法模型名"},
        {"the folder itself", " . ", "非法模型名"},
        {"dots within a name stay", "1.1x恒载", "1.1x恒载"},
        // 0xD5 0x5C is one double-byte character whose trail byte reads as "\".
        {"a trail byte like a backslash", CString("\xD5\x5C\\"), CString("\xD5\x5C")},
        {"a lead byte at the end", CString("a\xD5"), CString("a\xD5")},
        {"empty", "", "非法模型名"},
    };
    for (const Row& row : rows) EXPECT_EQ(SanitizeFileName(row.name), row.expected) << row.what;
}

}  // namespace
