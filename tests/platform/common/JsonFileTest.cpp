#include "platform/common/JsonFile.h"

#include <gtest/gtest.h>
#include <json/value.h>

#include "support/TempFolder.h"
#include "support/bytes/FileBytes.h"

namespace {

// The outside libraries' data files are refused when the parser would keep
// one of two values of a key, or drop text after the object; root stays.
TEST(JsonFile, AKeyGivenTwiceOrTextAfterTheObjectIsRefused) {
    TempFolder folder;
    const struct {
        const char* name;
        const char* bytes;
        bool read;
    } cases[] = {
        {"sound.json", "{\"E\": 3.45e4, \"fck\": 32.4}\n", true},
        {"twice.json", "{\"E\": 3.45e4, \"E\": 3.0e4}", false},
        {"after.json", "{\"E\": 3.45e4} {\"E\": 3.0e4}", false},
    };
    for (const auto& row : cases) {
        WriteBytes(folder / row.name, row.bytes);
        Json::Value root("kept");
        CString fault;
        EXPECT_EQ(file_tools::read_json_object_file((folder / row.name).string().c_str(), root, fault), row.read)
            << row.name;
        if (!row.read) EXPECT_EQ(root.asString(), "kept") << row.name;
    }
}

}  // namespace
