// Graph and quick display settings: the text list, the grid properties, the
// archive and the template defaults.
#include <algorithm>
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "modelkeeper/query/display/CVND_QueryGraphSet.h"
#include "platform/cellview/CQVDataBase.h"
#include "support/bytes/ArchiveBytes.h"

namespace {

using GraphSetPairs = CVND_QueryGraphSet::TextPairs;

CString QueryGraphSetValueOf(const CVND_QueryGraphSet& set, const char* key) {
    GraphSetPairs pairs;
    set.GetGraphSetValue(pairs);
    for (const auto& [name, value] : pairs)
        if (name == key) return value;
    return "(none)";
}

// A set with every setting off its default: the ramp reversed, colours of
// the palette (so that the grid carries them exactly).
CVND_QueryGraphSet QueryGraphSetChanged() {
    CVND_QueryGraphSet set;
    for (bool& on : set.m_bSwitch) on = !on;
    set.m_bSolidEffGraphBoundary = false;
    set.m_bElementBoundary = false;
    set.m_bShowFillLine = false;
    set.m_nTitleFontHeight = 31;
    set.m_nMainTitleHeight = 32;
    set.m_nTitleFontColor = 0x0000FF;
    set.m_nLogoLoc = 3;
    set.m_dLegendScale = 2.5;
    set.m_nLegendFontHeight = 33;
    set.m_nBkColor = 0x808080;
    set.m_nElementStyle = 2;
    set.m_nElementLineWidth = 4;
    set.m_nElementLineColor = 0x00FF00;
    set.m_dElementAlpha = 0.25;
    set.m_nNodePointSize = 5;
    set.m_nNodePointColor = 0xFF0000;
    set.m_nElementNoFontHeight = 34;
    set.m_nElementNoFontColor = 0x00FFFF;
    set.m_nNodeNoFontHeight = 35;
    set.m_nNodeNoFontColor = 0xFF00FF;
    set.m_nComponentNameFontHeight = 36;
    set.m_nComponentNameFontColor = 0xFFFF00;
    set.m_nSupportColor = 0x000080;
    set.m_nSupportNameFontHeight = 37;
    set.m_nSupportNameFontColor = 0x008000;
    set.m_dSupportScale = 1.75;
    set.m_nNodeLinkColor = 0x008080;
    set.m_nEffectStyle = 4;
    set.m_nEffectDir = 8;
    set.m_dSolidEffGraphAlpha = 0.125;
    set.m_dEffZero = 1e-10;
    set.m_nEnlargeStress = 3;
    set.m_nDimFontHeight = 38;
    set.m_nDimFontColor = 0x800000;
    set.m_strDimTag = "Mz";
    set.m_nDimMode = 3;
    set.m_bGraphDefaultViewAll = false;
    set.m_bPositionCol = false;
    set.m_bElementCol = false;
    set.m_bNodeCol = false;
    set.m_bFeatureCol = false;
    set.m_bOutputCol = false;
    set.m_nRigidArmColor = 0x800080;
    set.m_nSupportLinkColor = 0xC0C0C0;
    set.m_dMaxSafetyFactor = 20;
    set.m_vecNephogramColor.assign(CVND_QueryGraphSet::TextRainbow().rbegin(), CVND_QueryGraphSet::TextRainbow().rend());
    return set;
}

TEST(QueryGraphSet, TheTextListHasItsFiftyFivePairsInOrder) {
    const CVND_QueryGraphSet set;
    GraphSetPairs pairs{{"before", "1"}};
    set.GetGraphSetValue(pairs);
    ASSERT_EQ(pairs.size(), 56u);
    EXPECT_EQ(pairs[0].first, CString("before"));
    EXPECT_EQ(pairs[1].first, CString("显示标题"));
    EXPECT_EQ(pairs.back().first, CString("显示输出列"));
    std::set<CString> keys;
    for (const auto& pair : pairs) keys.insert(pair.first);
    EXPECT_EQ(keys.size(), 56u);
    // Read, never written.
    for (const char* key : {"显示支座", "显示图例", "显示单元号", "图例尺寸"}) EXPECT_EQ(keys.count(key), 0u) << key;
}

TEST(QueryGraphSet, TheTextListReadsBackWhole) {
    const CVND_QueryGraphSet changed = QueryGraphSetChanged();
    GraphSetPairs pairs;
    changed.GetGraphSetValue(pairs);
    CVND_QueryGraphSet read;
    read.SetGraphSetValue(pairs);
    GraphSetPairs again;
    read.GetGraphSetValue(again);
    EXPECT_EQ(again, pairs);
    // Written as "图例比例", which the reader takes as well as "图例尺寸".
    EXPECT_EQ(read.m_dLegendScale, 2.5);
    EXPECT_EQ(read.m_dEffZero, 1e-10);
    EXPECT_EQ(QueryGraphSetValueOf(changed, "实体单元半透明度"), CString("0.25"));
    EXPECT_EQ(QueryGraphSetValueOf(changed, "标注显示"), CString("最大值"));
    EXPECT_EQ(QueryGraphSetValueOf(changed, "云图色卡"), CString("彩虹色（反向）"));
    EXPECT_EQ(QueryGraphSetValueOf(changed, "标题文字颜色"), CString("255"));
}

TEST(QueryGraphSet, TextValuesAreReadByTheKindOfTheirSetting) {
    struct Case {
        const char* key;
        const char* value;
        const char* readBack;  // the value the list then shows
    };
    const Case cases[] = {
        {"标题文字颜色", "0xFF", "255"},
        {"标题文字颜色", "0377", "255"},
        {"标题文字颜色", "255", "255"},
        {"显示标题", "false", "1"},
        {"显示标题", "", "1"},
        {"显示标题", "0", "0"},
        {"单元线宽", " -12px", "-12"},
        {"单元线宽", "wide", "0"},
        {"单元线宽", "99999999999", "2147483647"},
        {"支座缩放比例", "2.5e1", "25"},
        {"支座缩放比例", "x", "0"},
        {"图例尺寸", "2.5", "2.5"},
        {"图例比例", "3", "3"},
        {"标注显示", "右节点", "右节点"},
        {"标注显示", "其他", "全部显示"},
        {"默认标注项", "a=b", "a=b"},
        {"Logo位置", "-1", "-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        CVND_QueryGraphSet set = QueryGraphSetChanged();
        set.SetGraphSetValue({{c.key, c.value}});
        const char* shownAs = std::string(c.key) == "图例尺寸" ? "图例比例" : c.key;
        EXPECT_EQ(QueryGraphSetValueOf(set, shownAs), CString(c.readBack));
    }
}

TEST(QueryGraphSet, TextPairsApplyInOrderAndUnknownKeysAreIgnored) {
    CVND_QueryGraphSet set;
    set.m_bSwitch[4] = set.m_bSwitch[5] = set.m_bSwitch[12] = true;
    const GraphSetPairs before = [&] {
        GraphSetPairs pairs;
        set.GetGraphSetValue(pairs);
        return pairs;
    }();
    set.SetGraphSetValue({{"不存在", "1"}, {"显示标题 ", "0"}});
    GraphSetPairs after;
    set.GetGraphSetValue(after);
    EXPECT_EQ(after, before);
    set.SetGraphSetValue({{"单元线宽", "2"}, {"单元线宽", "3"}, {"显示支座", "0"}, {"显示图例", "0"}, {"显示单元号", "0"}});
    EXPECT_EQ(set.m_nElementLineWidth, 3);
    EXPECT_FALSE(set.m_bSwitch[4]);
    EXPECT_FALSE(set.m_bSwitch[5]);
    EXPECT_FALSE(set.m_bSwitch[12]);
}

TEST(QueryGraphSet, TheRampWordsOfTheTextList) {
    CVND_QueryGraphSet set;
    set.SetGraphSetValue({{"云图色卡", "彩虹色（反向）"}});
    ASSERT_EQ(set.m_vecNephogramColor.size(), 11u);
    EXPECT_EQ(set.m_vecNephogramColor.front(), 0x0000FFu);
    EXPECT_EQ(set.m_vecNephogramColor[2], 0x00B1FFu);
    EXPECT_EQ(QueryGraphSetValueOf(set, "云图色卡"), CString("彩虹色（反向）"));
    for (const char* word : {"彩虹色", "其他", ""}) {
        set.SetGraphSetValue({{"云图色卡", word}});
        EXPECT_EQ(set.m_vecNephogramColor, CVND_QueryGraphSet::TextRainbow()) << word;
    }
    set.m_vecNephogramColor = {0x123456};
    EXPECT_EQ(QueryGraphSetValueOf(set, "云图色卡"), CString("其他"));
    set.m_vecNephogramColor.clear();
    EXPECT_EQ(QueryGraphSetValueOf(set, "云图色卡"), CString("其他"));
}

TEST(QueryGraphSet, TheTwoRampsFromBlueToRed) {
    const std::vector<unsigned> property = {0xFF0000, 0xFFFF00, 0x80FF00, 0x00FF00, 0x00FF40, 0x00FF80,
                                            0x00FFC0, 0x00FFFF, 0x00AAFF, 0x0055FF, 0x0000FF};
    const std::vector<unsigned> text = {0xFF0000, 0xFFFF00, 0x66FF00, 0x00FF00, 0x00FF66, 0x00FFAA,
                                        0x00FFDD, 0x00FFFF, 0x00B1FF, 0x007FFF, 0x0000FF};
    EXPECT_EQ(CVND_QueryGraphSet::PropertyRainbow(), property);
    EXPECT_EQ(CVND_QueryGraphSet::TextRainbow(), text);
}

TEST(QueryGraphSet, WordsAndTextsOfTheHelpers) {
    struct Case {
        int location;
        const char* word;
        int readBack;
    };
    const Case cases[] = {{0, "左上角", 0}, {1, "左下角", 1}, {2, "右上角", 2}, {3, "右下角", 3},
                          {-1, "不显示", -1}, {7, "右上角", 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(CVND_QueryGraphSet::GetLogLocStr(c.location), CString(c.word));
        EXPECT_EQ(CVND_QueryGraphSet::GetLogoLoc(c.word), c.readBack);
    }
    EXPECT_EQ(CVND_QueryGraphSet::GetLogoLoc("中间"), 0);
    EXPECT_EQ(CVND_QueryGraphSet::bool2cstring(true), CString("1"));
    EXPECT_EQ(CVND_QueryGraphSet::bool2cstring(false), CString("0"));
    EXPECT_FALSE(CVND_QueryGraphSet::cstring2bool("0"));
    EXPECT_TRUE(CVND_QueryGraphSet::cstring2bool("00"));
    EXPECT_EQ(CVND_QueryGraphSet::cstring2color("0x0000FF"), 255u);
    EXPECT_EQ(CVND_QueryGraphSet::cstring2color("16711680"), 0xFF0000u);
}

TEST(QueryGraphSet, GridPropertiesRoundTrip) {
    const CVND_QueryGraphSet changed = QueryGraphSetChanged();
    CVND_QueryGraphSet writer = changed;
    CQVDataBase grid;
    writer.GetValue(&grid, false);
    EXPECT_EQ(grid.Get_Prop("var_logo_loc"), CString("右下角"));
    EXPECT_EQ(grid.Get_Prop("var_element_style"), CString("实体"));
    EXPECT_EQ(grid.Get_Prop("var_effect_style"), CString("线框云图"));
    EXPECT_EQ(grid.Get_Prop("var_effect_dir"), CString("ZOX"));
    EXPECT_EQ(grid.Get_Prop("var_dim_dlr"), CString("最大值"));
    EXPECT_EQ(grid.Get_Prop("var_title_fontcolor"), CString("9"));  // palette red
    EXPECT_EQ(grid.Get_Prop("var_nephogramColor"), CString("彩虹色（反向）"));
    CQVVariant zero(0.0);
    ASSERT_TRUE(grid.GetPropValue("var_effzero", zero, 0));
    EXPECT_EQ(zero.GetDouble(), 1e-10);
    CVND_QueryGraphSet read;
    read.m_nEnlargeStressCompanion = 7;
    read.GetValue(&grid, true);
    GraphSetPairs expected;
    GraphSetPairs got;
    changed.GetGraphSetValue(expected);
    read.GetGraphSetValue(got);
    // The switches are no grid properties.
    for (auto& pair : expected)
        if (pair.first.Left(4) == "显示" && pair.first.Right(2) != "列") pair.second = "-";
    for (auto& pair : got)
        if (pair.first.Left(4) == "显示" && pair.first.Right(2) != "列") pair.second = "-";
    EXPECT_EQ(got, expected);
    EXPECT_EQ(read.m_nEnlargeStressCompanion, 0);
    // The grid's reversed rainbow, not the text list's.
    EXPECT_EQ(read.m_vecNephogramColor[2], 0x00AAFFu);
}

TEST(QueryGraphSet, GridWordsThatAreNotKnown) {
    CVND_QueryGraphSet set = QueryGraphSetChanged();
    set.m_nBkColor = 0x123456;  // not a palette colour
    CQVDataBase grid;
    grid.Set_Prop("var_element_style", CQVVariant("圆柱"));
    grid.Set_Prop("var_effect_style", CQVVariant("圆柱"));
    grid.Set_Prop("var_effect_dir", CQVVariant("斜"));
    grid.Set_Prop("var_dim_dlr", CQVVariant("中点"));
    grid.Set_Prop("var_logo_loc", CQVVariant("中间"));
    set.GetValue(&grid, true);
    EXPECT_EQ(set.m_nElementStyle, 0);
    EXPECT_EQ(set.m_nEffectStyle, 4);
    EXPECT_EQ(set.m_nEffectDir, 8);
    EXPECT_EQ(set.m_nDimMode, 3);
    EXPECT_EQ(set.m_nLogoLoc, 0);
    // Properties the grid does not hold leave their settings exactly.
    EXPECT_EQ(set.m_nBkColor, 0x123456u);
    EXPECT_EQ(set.m_dLegendScale, 2.5);
    // Without a ramp property the ramp is the text rainbow.
    EXPECT_EQ(set.m_vecNephogramColor, CVND_QueryGraphSet::TextRainbow());
    // Numbers without a word are written as the first word, a label mode
    // without one as the empty text; an empty ramp is not written.
    set.m_nElementStyle = 9;
    set.m_nEffectStyle = -2;
    set.m_nEffectDir = 9;
    set.m_nDimMode = 4;
    set.m_vecNephogramColor.clear();
    CQVDataBase written;
    set.GetValue(&written, false);
    EXPECT_EQ(written.Get_Prop("var_element_style"), CString("轴线"));
    EXPECT_EQ(written.Get_Prop("var_effect_style"), CString("折线图"));
    EXPECT_EQ(written.Get_Prop("var_effect_dir"), CString("自动"));
    EXPECT_TRUE(written.HasProp("var_dim_dlr"));
    EXPECT_EQ(written.Get_Prop("var_dim_dlr"), CString());
    EXPECT_FALSE(written.HasProp("var_nephogramColor"));
    set.GetValue(nullptr, true);  // nothing to do
}

TEST(QueryGraphSet, ANewSetTakesTheShippedTemplate) {
    const CVND_QueryGraphSet set;
    EXPECT_EQ(set.m_vecNephogramColor, CVND_QueryGraphSet::PropertyRainbow());
    EXPECT_EQ(set.m_nLogoLoc, 2);
    EXPECT_EQ(set.m_nBkColor, 0xFFFFFFu);
    EXPECT_EQ(set.m_nLegendFontHeight, 14);
    EXPECT_EQ(set.m_dMaxSafetyFactor, 10.0);
    EXPECT_EQ(set.m_dEffZero, 1e-6);
    EXPECT_TRUE(set.m_bSwitch[1]);
    EXPECT_FALSE(set.m_bSwitch[0]);
}

// The set as an older archive held it: version 1 stops after the safety
// factor, version 2 has the label mode after the default label item.
Bytes QueryGraphSetOlderArchive(const CVND_QueryGraphSet& set, int version) {
    CVND_QueryGraphSet copy = set;
    Bytes bytes = StoreBytes([&](CArchive& ar) { copy.Serialize(ar); });
    const size_t ramp = 4 + 4 * set.m_vecNephogramColor.size();
    const Bytes labelMode = bytes.substr(bytes.size() - 4);
    bytes.erase(bytes.size() - 4);
    if (version == 1) {
        bytes.erase(bytes.size() - ramp);
    } else {
        bytes.insert(bytes.size() - ramp - 8 - 6, labelMode);
    }
    bytes[0] = static_cast<char>(version);
    return bytes;
}

TEST(QueryGraphSet, OlderArchivesAndTheSettingsNeverStored) {
    const CVND_QueryGraphSet changed = QueryGraphSetChanged();
    for (int version : {1, 2, 3}) {
        SCOPED_TRACE(version);
        const Bytes bytes = version == 3 ? StoreBytes([&](CArchive& ar) { CVND_QueryGraphSet(changed).Serialize(ar); })
                                         : QueryGraphSetOlderArchive(changed, version);
        CVND_QueryGraphSet read;
        read.m_nDimMode = 1;
        read.m_vecNephogramColor = {0x123456};
        EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
        EXPECT_EQ(read.m_nDimMode, version == 1 ? 1 : 3);
        EXPECT_EQ(read.m_vecNephogramColor,
                  version == 1 ? std::vector<unsigned>{0x123456} : changed.m_vecNephogramColor);
        EXPECT_FALSE(read.m_bOutputCol);
        EXPECT_EQ(read.m_dMaxSafetyFactor, 20.0);
        EXPECT_EQ(read.m_strDimTag, CString("Mz"));
        EXPECT_EQ(read.m_nEnlargeStressCompanion, changed.m_nEnlargeStressCompanion);
        // Never stored: they keep the values of the set read into.
        const CVND_QueryGraphSet fresh;
        EXPECT_EQ(read.m_nMainTitleHeight, fresh.m_nMainTitleHeight);
        EXPECT_EQ(read.m_nLogoLoc, fresh.m_nLogoLoc);
        EXPECT_EQ(read.m_dLegendScale, fresh.m_dLegendScale);
        EXPECT_EQ(read.m_nLegendFontHeight, fresh.m_nLegendFontHeight);
        EXPECT_EQ(read.m_nEffectDir, fresh.m_nEffectDir);
        EXPECT_EQ(read.m_nRigidArmColor, fresh.m_nRigidArmColor);
        EXPECT_EQ(read.m_nSupportLinkColor, fresh.m_nSupportLinkColor);
        EXPECT_EQ(read.m_bElementBoundary, fresh.m_bElementBoundary);
    }
}

}  // namespace
