// The output format of one result value: the item of its physical quantity
// (as the query dictionary names it) and the factor of the item's unit.
#include <gtest/gtest.h>

#include "modelkeeper/query/display/CVND_QueryOutputUnitPrec.h"
#include "platform/hostlink/HostLink.h"
#include "support/CapturingSink.h"

namespace {

using OutputFormatKey = CVND_QueryOutputUnitPrec::EffectKey;

// Forces of elements: 0 Fx ("力"), 3 Mx ("力矩"); displacements: 6 has no
// physical quantity.
const OutputFormatKey OutputFormatForce{static_cast<Vn::EFFECT_TYPE>(100), 0};
const OutputFormatKey OutputFormatMoment{static_cast<Vn::EFFECT_TYPE>(100), 3};
const OutputFormatKey OutputFormatNoQuantity{static_cast<Vn::EFFECT_TYPE>(102), 6};

CVND_QueryOutputUnitPrec OutputFormatUnits(const CString& unit, const CString& format, const CString& precision) {
    CVND_QueryOutputUnitPrec units;
    units.Clear();
    units.AddModItem("力", {unit, format, precision});
    return units;
}

void ExpectOutputFormat(const CQueryOutFormat& format, int type, int precision, double scale, const char* unit) {
    EXPECT_EQ(format.m_nFormatType, type);
    EXPECT_EQ(format.m_nPrecision, precision);
    EXPECT_EQ(format.m_dScale, scale);
    EXPECT_EQ(format.m_strUnit, CString(unit));
}

TEST(QueryOutputFormat, AListedQuantityGivesItsItem) {
    const CVND_QueryOutputUnitPrec units = OutputFormatUnits("kN", "小数", "3");
    ExpectOutputFormat(units.GetQueryOutFormat(OutputFormatForce), 2, 3, 0.001, "kN");
    EXPECT_EQ(units.GetOutputFormatType(OutputFormatForce), 2);
    EXPECT_EQ(units.GetOutputPrecision(OutputFormatForce), 3);
    EXPECT_EQ(units.GetOutputUnit(OutputFormatForce), CString("kN"));
    EXPECT_EQ(units.GetOutputUnitScale(OutputFormatForce), 0.001);
}

TEST(QueryOutputFormat, AQuantityNotListedFallsBackGetterByGetter) {
    CapturingSink sink;
    const CVND_QueryOutputUnitPrec units = OutputFormatUnits("kN", "小数", "3");
    ExpectOutputFormat(units.GetQueryOutFormat(OutputFormatMoment), 0, 2, 1.0, "");
    EXPECT_TRUE(sink.Contains(hostlink::kMessageDetail, "单位设置中没有找到对应项目：‘力矩’!"));
    EXPECT_EQ(units.GetOutputPrecision(OutputFormatMoment), 3);
    EXPECT_EQ(units.GetOutputFormatType(OutputFormatMoment), 0);
    EXPECT_EQ(units.GetOutputUnit(OutputFormatMoment), CString());
    EXPECT_EQ(units.GetOutputUnitScale(OutputFormatMoment), 1.0);
}

TEST(QueryOutputFormat, AValueWithoutQuantityIsADecimalOfThreeWithoutUnit) {
    CapturingSink sink;
    CVND_QueryOutputUnitPrec units;
    units.Clear();
    ExpectOutputFormat(units.GetQueryOutFormat(OutputFormatNoQuantity), 2, 3, 1.0, "");
    EXPECT_EQ(units.GetOutputPrecision(OutputFormatNoQuantity), 3);
    EXPECT_TRUE(sink.Messages().empty());
}

TEST(QueryOutputFormat, FormatWordsAndPrecisionTexts) {
    struct Case {
        const char* format;
        const char* precision;
        int type;
        int decimals;
    };
    const Case cases[] = {
        {"科学记数", "4", 1, 4}, {"小数", "12abc", 2, 12}, {"分数", "abc", 0, 0}, {"", "", 0, 0}, {"小数 ", "-1", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        const CVND_QueryOutputUnitPrec units = OutputFormatUnits("kN", c.format, c.precision);
        EXPECT_EQ(units.GetOutputFormatType(OutputFormatForce), c.type);
        EXPECT_EQ(units.GetOutputPrecision(OutputFormatForce), c.decimals);
        ExpectOutputFormat(units.GetQueryOutFormat(OutputFormatForce), c.type, c.decimals, 0.001, "kN");
    }
}

TEST(QueryOutputFormat, UnitsAreMatchedExactly) {
    CapturingSink sink;
    const CVND_QueryOutputUnitPrec units = OutputFormatUnits("KN", "小数", "3");
    EXPECT_EQ(units.GetOutputUnitScale(OutputFormatForce), 1.0);
    EXPECT_TRUE(sink.Contains(hostlink::kMessageDetail, "单位信息 ‘KN’ 没有找到!"));
    ExpectOutputFormat(units.GetQueryOutFormat(OutputFormatForce), 2, 3, 1.0, "KN");
    sink.Clear();
    EXPECT_EQ(units.GetOutputUnitScaleByStrUnit(OutputFormatForce, "KN"), 1.0);
    EXPECT_TRUE(sink.Messages().empty());
    EXPECT_EQ(units.m_mapUnitScale.count("KN"), 0u);
    struct Case {
        const char* unit;
        double scale;
    };
    const Case cases[] = {{"deg", 57.29577951308232}, {"%", 100}, {"mm^4", 1e12}, {"t", 0.001}, {"mm/kN", 1e6}};
    for (const Case& c : cases) EXPECT_EQ(units.GetOutputUnitScaleByStrUnit(OutputFormatForce, c.unit), c.scale) << c.unit;
}

}  // namespace
