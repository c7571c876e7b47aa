#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/blockstore/CPathString.h"

namespace {

CPathString FromFields(const std::vector<std::string>& fields) {
    CPathString path;
    for (const std::string& field : fields) path.push(CString(field));
    return path;
}

TEST(PathString, FullTextsAndTheirExactInverse) {
    struct Case {
        std::vector<std::string> fields;
        std::string text;
    };
    const Case cases[] = {
        {{}, ""},
        {{"\\"}, "\\"},
        {{"\\", "运营", "0", "模型", "有限元"}, "\\运营\\0\\模型\\有限元"},
        {{"a\\b"}, "a%5Cb"},
        {{"\\", "a\\b", "c"}, "\\a%5Cb\\c"},
        {{"\\", "淺"}, "\\\x9C\x5C"},  // its trail byte is a backslash
        {{"\\", "%"}, "\\%25"},
        {{"50%", "x"}, "50%25\\x"},
        {{""}, "%"},
        {{"", "a"}, "%\\a"},
        {{"a", "", "b"}, "a\\%\\b"},
        {{"a", ""}, "a\\%"},
        {{"\\", ""}, "\\%"},
        {{"\\", "\\"}, "\\%5C"},
        {{"x\x81"}, "x%81"},          // a lead byte with nothing after it
        {{"\x81 "}, "%81 "},          // a lead byte without a valid trail byte
        {{std::string("a\0b", 3)}, "a%00b"},
        {{"\xFF\x80"}, "\xFF\x80"},   // single bytes that lead nothing
    };
    for (const Case& row : cases) {
        const CPathString path = FromFields(row.fields);
        CString text;
        path.toFullpath(text);
        EXPECT_EQ(text.str(), row.text) << row.text;
        EXPECT_EQ(path.c_str().str(), row.text);
        CPathString back;
        back.push("stale");
        ASSERT_TRUE(back.fromFullPath(text)) << row.text;
        EXPECT_EQ(back, path) << row.text;
    }
}

TEST(PathString, UnrootedFormTreatsTheRootAsAField) {
    const CPathString path = FromFields({"\\", "a"});
    CString text;
    path.toFullpath(text, false);
    EXPECT_EQ(text.str(), "%5C\\a");
    CPathString back;
    ASSERT_TRUE(back.fromFullPath(text, false));
    EXPECT_EQ(back, path);
}

TEST(PathString, BadEscapesAreRefusedAndKeepTheFields) {
    for (const char* text : {"a%", "a%4", "a%zz\\b", "\\x%G0"}) {
        CPathString path = FromFields({"kept"});
        EXPECT_FALSE(path.fromFullPath(text)) << text;
        EXPECT_EQ(path, FromFields({"kept"}));
    }
}

TEST(PathString, KeysOrderFieldByFieldAndRoundTrip) {
    const CPathString root = FromFields({"\\", "运营"});
    const CPathString child = FromFields({"\\", "运营", "0"});
    const CPathString longerName = FromFields({"\\", "运营A"});
    EXPECT_EQ(root.GetKey(), std::string("\\\0运营\0", 2 + 5));
    EXPECT_EQ(child.GetKey().compare(0, root.GetKey().size(), root.GetKey()), 0);
    EXPECT_NE(longerName.GetKey().compare(0, root.GetKey().size(), root.GetKey()), 0);
    CPathString back;
    ASSERT_TRUE(back.FromKey(child.GetKey()));
    EXPECT_EQ(back, child);
    EXPECT_FALSE(back.FromKey(std::string("no end", 6)));
    EXPECT_EQ(back, child);
    EXPECT_FALSE(FromFields({std::string("a\0b", 3)}).IsStorable());
    EXPECT_TRUE(FromFields({"", "a"}).IsStorable());
}

}  // namespace
