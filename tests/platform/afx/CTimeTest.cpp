#include <gtest/gtest.h>

#include <ctime>

#include "platform/afx/CTime.h"

namespace {

TEST(CTime, FieldsAndFormatOfALocalTime) {
    const CTime time(2024, 3, 5, 7, 8, 9);
    EXPECT_EQ(time.GetYear(), 2024);
    EXPECT_EQ(time.GetMonth(), 3);
    EXPECT_EQ(time.GetDay(), 5);
    EXPECT_EQ(time.GetHour(), 7);
    EXPECT_EQ(time.GetMinute(), 8);
    EXPECT_EQ(time.GetSecond(), 9);
    EXPECT_EQ(time.Format("%Y-%m-%d %H:%M:%S"), "2024-03-05 07:08:09");
    // Text around the codes passes through byte for byte (GBK here).
    EXPECT_EQ(time.Format("%Y年%m月%d日"), "2024年03月05日");
    EXPECT_EQ(time.Format(""), "");
    EXPECT_EQ(CTime(time.GetTime()), time);
    struct tm fields {};
    ASSERT_NE(time.GetLocalTm(&fields), nullptr);
    EXPECT_EQ(fields.tm_mon, 2);
}

TEST(CTime, CurrentTime) {
    const std::time_t before = std::time(nullptr);
    const CTime now = CTime::GetCurrentTime();
    const std::time_t after = std::time(nullptr);
    EXPECT_GE(now.GetTime(), before);
    EXPECT_LE(now.GetTime(), after);
    EXPECT_GE(now.GetYear(), 2024);
}

TEST(CTime, UnconvertibleTimeFormatsAsEmpty) {
    // A year far beyond what struct tm can hold.
    const CTime far(static_cast<std::time_t>(1) << 62);
    struct tm fields {};
    EXPECT_EQ(far.GetLocalTm(&fields), nullptr);
    EXPECT_EQ(far.Format("%Y"), "");
}

}  // namespace
