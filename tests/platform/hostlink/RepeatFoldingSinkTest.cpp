#include "platform/hostlink/RepeatFoldingSink.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/hostlink/HostLink.h"

namespace {

class ListSink : public hostlink::MessageSink {
public:
    void Write(int messageType, const CString& text) override { lines.emplace_back(messageType, text.str()); }
    std::vector<std::pair<int, std::string>> lines;
};

}  // namespace

// One error at 82 element ends in a row is one line and its count; a
// message of another type or text ends the run, and one that comes once is
// shown as it came.
TEST(RepeatFoldingSink, ARunOfOneMessageIsShownOnceWithItsCount) {
    auto list = std::make_shared<ListSink>();
    {
        hostlink::RepeatFoldingSink folding(list);
        for (int end = 0; end < 82; ++end) folding.Write(hostlink::kMessageError, "截面对齐错误");
        folding.Write(hostlink::kMessageWarning, "截面对齐错误");
        folding.Write(hostlink::kMessageInformation, "结束");
        folding.Write(hostlink::kMessageInformation, "结束");
    }
    const std::vector<std::pair<int, std::string>> expected{
        {hostlink::kMessageError, "截面对齐错误"},
        {hostlink::kMessageError, "(上条消息共出现 82 次)"},
        {hostlink::kMessageWarning, "截面对齐错误"},
        {hostlink::kMessageInformation, "结束"},
        {hostlink::kMessageInformation, "(上条消息共出现 2 次)"},
    };
    EXPECT_EQ(list->lines, expected);
}
