// Editor data in the project's forms: control points as bar points and bar
// instances counted into layout entries.
#include <gtest/gtest.h>

#include "rebardesk/commands/SteelObjectAccessors.h"
#include "rebardesk/core/CRefLinePoint.h"

namespace {

SteelBarInstance AccessorsInstance(const char* item, const char* code, double offset) {
    SteelBarInstance instance;
    instance.SetItemName(item);
    instance.SetInstanceKey("1@0");
    instance.SetRefLineCode(code);
    instance.SetOffset(offset);
    return instance;
}

TEST(SteelObjectAccessors, InstancesThatDifferOnlyInTheirItemNameCountAsOneEntry) {
    std::vector<std::pair<SteelBarInstance, int>> entries;
    for (const SteelBarInstance& instance :
         {AccessorsInstance("S1", "PCL", 100), AccessorsInstance("S2", "PCL", 100), AccessorsInstance("S3", "PHB", 100),
          AccessorsInstance("S4", "PCL", 250), AccessorsInstance("S5", "PCL", 100 + 1e-9)})
        ToSteelBarItemLayout(entries, instance);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].first.GetItemName(), "S1");
    EXPECT_EQ(entries[0].second, 3);
    EXPECT_EQ(entries[1].first.GetRefLineCode(), "PHB");
    EXPECT_EQ(entries[1].second, 1);
    EXPECT_DOUBLE_EQ(entries[2].first.GetOffset(), 250);
    EXPECT_EQ(entries[2].second, 1);
}

TEST(SteelObjectAccessors, APointWithoutAnXLineKeepsItsOffsetAndFollowFlag) {
    CRefLinePoint point;
    point.SetRefLines("", "底缘线", 250, 60);
    point.SetFlag(1);
    const CVnSteelBarPoint converted = MakeSteelBarPoint(point);
    EXPECT_EQ(converted.m_strRefLineX, "");
    EXPECT_DOUBLE_EQ(converted.m_dDistX, 250);
    EXPECT_EQ(converted.m_strRefLineY, "底缘线");
    EXPECT_DOUBLE_EQ(converted.m_dDistY, 60);
    EXPECT_EQ(converted.m_bAlongRefLine, 1);
}

}  // namespace
