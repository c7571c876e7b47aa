#include "modelkeeper/core/VnJsonFile.h"

#include <string>

#include <gtest/gtest.h>
#include <json/value.h>

#include "platform/afx/CString.h"

namespace {

struct RefusedText {
    const char* bytes;
    const char* reasonPart;  // what the refusal must name
};

// Text that parses into a tree only by dropping part of what it says is
// refused, the key or the place named; the value given stays untouched.
TEST(VnJsonFile, RefusesWhatTheParserWouldDropSilently) {
    const RefusedText cases[] = {
        // The second "m_dPos" would replace the first without a word.
        {"{\n  \"m_dPos\": 1.0,\n  \"m_dPos\": 2.0\n}", "第3行第3列: 重复的键'm_dPos'"},
        // A key repeated inside a nested record, named with its line.
        {"{\"m_General\": {\n \"m_strName\": \"a\",\n \"m_strName\": \"b\"}}", "第3行第2列: 重复的键'm_strName'"},
        // Text after the document was dropped.
        {"{\"m_dPos\": 1.0}\n{\"m_dPos\": 2.0}", "第2行第1列: JSON值后还有多余的字符"},
        {"{\"m_dPos\": 1.0} x", "JSON值后还有多余的字符"},
    };
    for (const RefusedText& refused : cases) {
        Json::Value value("untouched");
        CString reason;
        EXPECT_EQ(ParseJsonText(refused.bytes, value, reason), JsonFileRead::kInvalid) << refused.bytes;
        EXPECT_NE(std::string(reason.GetString()).find(refused.reasonPart), std::string::npos)
            << refused.bytes << " -> " << reason.GetString();
        EXPECT_EQ(value.asString(), "untouched");
    }
}

TEST(VnJsonFile, ReadsAWholeDocumentWithItsTrailingSpaceAndComments) {
    Json::Value value;
    CString reason;
    ASSERT_EQ(ParseJsonText("{\"a\": {\"m_dPos\": 1}, \"b\": {\"m_dPos\": 2}}\n  // note\n", value, reason),
              JsonFileRead::kRead)
        << reason.GetString();
    EXPECT_EQ(value["a"]["m_dPos"].asInt(), 1);
    EXPECT_EQ(value["b"]["m_dPos"].asInt(), 2);
}

}  // namespace
