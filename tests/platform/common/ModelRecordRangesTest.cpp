// The range check of model records' numeric fields.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include <json/value.h>

#include "platform/common/ModelRecordRanges.h"

namespace {

constexpr model_record::FieldRange kDaysAndTemperature[] = {
    {"m_nDurationDay", 0, 36525, "d"},
    {"m_dIncreTemp", -200, 200, "°C"},
};

TEST(ModelRecordRanges, AValueOutsideItsRangeIsNamedWithRecordFieldValueAndRange) {
    const struct {
        double value;
        std::string reason;  // empty: inside
    } cases[] = {
        {0, ""},
        {36525, ""},
        {-1, "施工阶段总体信息的m_nDurationDay为-1, 不在0到36525 d之间"},
        {36526, "施工阶段总体信息的m_nDurationDay为36526, 不在0到36525 d之间"},
        {1e308, "施工阶段总体信息的m_nDurationDay为1e+308, 不在0到36525 d之间"},
        {std::numeric_limits<double>::quiet_NaN(), "施工阶段总体信息的m_nDurationDay为nan, 不在0到36525 d之间"},
        {-INFINITY, "施工阶段总体信息的m_nDurationDay为-inf, 不在0到36525 d之间"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(model_record::Violation("施工阶段总体信息", kDaysAndTemperature[0], row.value), row.reason)
            << row.value;
    }
}

TEST(ModelRecordRanges, CheckJsonRefusesTheFirstFieldOutOfRangeAndNamesTheRecord) {
    Json::Value stage;
    stage["m_strName"] = "S1";
    stage["m_nDurationDay"] = 10;
    stage["m_dIncreTemp"] = 1e9;
    stage["m_dOther"] = -1e308;  // no range: passes
    try {
        model_record::CheckJson("施工阶段总体信息", stage, kDaysAndTemperature);
        FAIL() << "not refused";
    } catch (const model_record::OutOfRange& error) {
        EXPECT_STREQ(error.what(), "施工阶段总体信息\"S1\"的m_dIncreTemp为1000000000, 不在-200到200 °C之间");
    }
    // In range, a text where a number belongs (the reading refuses that on
    // its own), or no object at all: no word.
    stage["m_dIncreTemp"] = 25.5;
    EXPECT_NO_THROW(model_record::CheckJson("施工阶段总体信息", stage, kDaysAndTemperature));
    stage["m_dIncreTemp"] = "1e9";
    EXPECT_NO_THROW(model_record::CheckJson("施工阶段总体信息", stage, kDaysAndTemperature));
    EXPECT_NO_THROW(model_record::CheckJson("施工阶段总体信息", Json::Value(), kDaysAndTemperature));
}

// A range without its lowest (nought itself is outside) or open above: the
// reason says what the value should be; a list's numbers are told by their
// index.
TEST(ModelRecordRanges, ARangeWithoutAnEndAndAListAreToldWithWhatTheValueShouldBe) {
    constexpr model_record::FieldRange ages = {"m_vecLoadAge", 0, 36525, "d", false};
    EXPECT_EQ(model_record::Violation("施工分段加载龄期", ages, 0.5), "");
    EXPECT_EQ(model_record::Violation("施工分段加载龄期", ages, 36525), "");
    EXPECT_EQ(model_record::Violation("施工分段加载龄期", ages, 0),
              "施工分段加载龄期的m_vecLoadAge为0, 应大于0且不大于36525 d");
    Json::Value segment;
    segment["m_strName"] = "J1";
    segment["m_vecLoadAge"].append(7);
    segment["m_vecLoadAge"].append("x");  // not a number: the reading refuses it on its own
    segment["m_vecLoadAge"].append(-3);
    try {
        model_record::CheckJsonList("施工分段加载龄期", segment, ages);
        FAIL() << "not refused";
    } catch (const model_record::OutOfRange& error) {
        EXPECT_STREQ(error.what(), "施工分段加载龄期\"J1\"的m_vecLoadAge[2]为-3, 应大于0且不大于36525 d");
    }
    constexpr model_record::FieldRange stiffness = {"m_Z.m_Z", 0, INFINITY, "kN/m"};
    EXPECT_EQ(model_record::Violation("支座", stiffness, 1e30), "");
    EXPECT_EQ(model_record::Violation("支座", stiffness, -1), "支座的m_Z.m_Z为-1, 应不小于0 kN/m");
    segment["m_vecLoadAge"][2] = 28;
    EXPECT_NO_THROW(model_record::CheckJsonList("施工分段加载龄期", segment, ages));
}

}  // namespace
