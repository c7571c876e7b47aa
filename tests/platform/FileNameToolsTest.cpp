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
        {"separators of both kinds", "..\\..\\x/y", ".._.._x_y"},
        {"characters no file name holds", "a:b*c?d\"e<f>g|h", "a_b_c_d_e_f_g_h"},
        {"control characters", CString("a\tb\nc"), "a_b_c"},
        {"the parent folder", "..", "__"},
        {"the folder itself", ".", "_"},
        {"dots within a name stay", "1.1x恒载", "1.1x恒载"},
        // 0xD5 0x5C is one double-byte character whose trail byte reads as "\".
        {"a trail byte like a backslash", CString("\xD5\x5C\\"), CString("\xD5\x5C_")},
        {"a lead byte at the end", CString("a\xD5"), CString("a\xD5")},
        {"empty", "", ""},
    };
    for (const Row& row : rows) EXPECT_EQ(SanitizeFileName(row.name), row.expected) << row.what;
}

}  // namespace
