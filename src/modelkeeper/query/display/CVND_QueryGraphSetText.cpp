// The graph settings as a list of (key, value) texts: the graph block of
// the query settings file.
#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <variant>

#include "modelkeeper/query/display/CVND_QueryGraphSet.h"
#include "platform/common/StringTools.h"

namespace {

struct GraphSetTextSwitch {
    int number;  // 1-based
};
struct GraphSetTextLabelMode {};
struct GraphSetTextRamp {};

using GraphSetTextMember =
    std::variant<GraphSetTextSwitch, bool CVND_QueryGraphSet::*, int CVND_QueryGraphSet::*,
                 unsigned CVND_QueryGraphSet::*, double CVND_QueryGraphSet::*, CString CVND_QueryGraphSet::*,
                 GraphSetTextLabelMode, GraphSetTextRamp>;

struct GraphSetTextEntry {
    const char* key;
    GraphSetTextMember member;
    bool written;
};

using GraphSetTextSet = CVND_QueryGraphSet;

// The written pairs in the order of the list, then the keys that are only
// read. The legend scale is written as "图例比例" and read under that key
// and under "图例尺寸", so that a list written here reads back whole.
const GraphSetTextEntry GraphSetTextEntries[] = {
    {"显示标题", GraphSetTextSwitch{2}, true},
    {"主标题文字高度", &GraphSetTextSet::m_nMainTitleHeight, true},
    {"标题文字高度", &GraphSetTextSet::m_nTitleFontHeight, true},
    {"标注文字高度", &GraphSetTextSet::m_nDimFontHeight, true},
    {"图例文字高度", &GraphSetTextSet::m_nLegendFontHeight, true},
    {"标题文字颜色", &GraphSetTextSet::m_nTitleFontColor, true},
    {"Logo位置", &GraphSetTextSet::m_nLogoLoc, true},
    {"显示附加信息", GraphSetTextSwitch{19}, true},
    {"显示单元", GraphSetTextSwitch{3}, true},
    {"单元模式", &GraphSetTextSet::m_nElementStyle, true},
    {"单元线宽", &GraphSetTextSet::m_nElementLineWidth, true},
    {"单元绘制颜色", &GraphSetTextSet::m_nElementLineColor, true},
    {"实体单元半透明度", &GraphSetTextSet::m_dElementAlpha, true},
    {"绘制实体单元轮廓线", &GraphSetTextSet::m_bElementBoundary, true},
    {"单元号文字高度", &GraphSetTextSet::m_nElementNoFontHeight, true},
    {"单元号文字颜色", &GraphSetTextSet::m_nElementNoFontColor, true},
    {"显示节点", GraphSetTextSwitch{4}, true},
    {"显示刚臂", GraphSetTextSwitch{7}, true},
    {"节点绘制大小", &GraphSetTextSet::m_nNodePointSize, true},
    {"节点绘制颜色", &GraphSetTextSet::m_nNodePointColor, true},
    {"显示节点号", GraphSetTextSwitch{14}, true},
    {"节点号文字高度", &GraphSetTextSet::m_nNodeNoFontHeight, true},
    {"节点号文字颜色", &GraphSetTextSet::m_nNodeNoFontColor, true},
    {"支座绘制颜色", &GraphSetTextSet::m_nSupportColor, true},
    {"显示支座名", GraphSetTextSwitch{15}, true},
    {"支座名文字高度", &GraphSetTextSet::m_nSupportNameFontHeight, true},
    {"支座名文字颜色", &GraphSetTextSet::m_nSupportNameFontColor, true},
    {"支座缩放比例", &GraphSetTextSet::m_dSupportScale, true},
    {"显示构件名", GraphSetTextSwitch{16}, true},
    {"构件名文字高度", &GraphSetTextSet::m_nComponentNameFontHeight, true},
    {"构件名文字颜色", &GraphSetTextSet::m_nComponentNameFontColor, true},
    {"刚性连接绘制颜色", &GraphSetTextSet::m_nNodeLinkColor, true},
    {"刚臂绘制颜色", &GraphSetTextSet::m_nRigidArmColor, true},
    {"支座连接绘制颜色", &GraphSetTextSet::m_nSupportLinkColor, true},
    {"效应模式", &GraphSetTextSet::m_nEffectStyle, true},
    {"效应图方向", &GraphSetTextSet::m_nEffectDir, true},
    {"实体云图半透明度", &GraphSetTextSet::m_dSolidEffGraphAlpha, true},
    {"实体云图轮廓线", &GraphSetTextSet::m_bSolidEffGraphBoundary, true},
    {"绘制填充线", &GraphSetTextSet::m_bShowFillLine, true},
    {"效应0值控制精度", &GraphSetTextSet::m_dEffZero, true},
    {"主拉应力方法系数", &GraphSetTextSet::m_nEnlargeStress, true},
    {"安全系数输出限值", &GraphSetTextSet::m_dMaxSafetyFactor, true},
    {"云图色卡", GraphSetTextRamp{}, true},
    {"标注文字颜色", &GraphSetTextSet::m_nDimFontColor, true},
    {"标注显示", GraphSetTextLabelMode{}, true},
    {"默认标注项", &GraphSetTextSet::m_strDimTag, true},
    {"背景颜色", &GraphSetTextSet::m_nBkColor, true},
    {"图例比例", &GraphSetTextSet::m_dLegendScale, true},
    {"显示坐标系", GraphSetTextSwitch{1}, true},
    {"效应图默认缩略显示", &GraphSetTextSet::m_bGraphDefaultViewAll, true},
    {"显示位置列", &GraphSetTextSet::m_bPositionCol, true},
    {"显示单元列", &GraphSetTextSet::m_bElementCol, true},
    {"显示节点列", &GraphSetTextSet::m_bNodeCol, true},
    {"显示特征列", &GraphSetTextSet::m_bFeatureCol, true},
    {"显示输出列", &GraphSetTextSet::m_bOutputCol, true},
    {"显示支座", GraphSetTextSwitch{5}, false},
    {"显示图例", GraphSetTextSwitch{6}, false},
    {"显示单元号", GraphSetTextSwitch{13}, false},
    {"图例尺寸", &GraphSetTextSet::m_dLegendScale, false},
};

// Label modes 0 to 3 by their words.
const char* const GraphSetTextLabelWords[] = {"全部显示", "左节点", "右节点", "最大值"};

template <class... Handlers>
struct GraphSetTextVisitor : Handlers... {
    using Handlers::operator()...;
};
template <class... Handlers>
GraphSetTextVisitor(Handlers...) -> GraphSetTextVisitor<Handlers...>;

// With 8 decimals as the settings are written, unless that text reads back
// as another number (a value below 1e-8, or one with more decimals): then
// the shortest text that reads back exactly.
CString GraphSetTextDouble(double value) {
    const CString fixed = string_tools::num_to_string(value, 8);
    if (std::strtod(fixed.GetString(), nullptr) == value) return fixed;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return CString(std::string(buffer, result.ptr));
}

int GraphSetTextInt(const CString& text) {
    const long value = std::strtol(text.GetString(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

CString GraphSetTextRampWord(const std::vector<unsigned>& ramp) {
    if (!ramp.empty() && ramp.front() == 0xFF0000) return "彩虹色";
    if (!ramp.empty() && ramp.front() == 0x0000FF) return "彩虹色（反向）";
    return "其他";
}

}  // namespace

void CVND_QueryGraphSet::GetGraphSetValue(TextPairs& pairs) const {
    for (const GraphSetTextEntry& entry : GraphSetTextEntries) {
        if (!entry.written) continue;
        const CString value = std::visit(
            GraphSetTextVisitor{
                [&](GraphSetTextSwitch on) { return bool2cstring(m_bSwitch[on.number - 1]); },
                [&](bool CVND_QueryGraphSet::*member) { return bool2cstring(this->*member); },
                [&](int CVND_QueryGraphSet::*member) { return string_tools::num_to_string(this->*member); },
                [&](unsigned CVND_QueryGraphSet::*member) { return string_tools::num_to_string(this->*member); },
                [&](double CVND_QueryGraphSet::*member) { return GraphSetTextDouble(this->*member); },
                [&](CString CVND_QueryGraphSet::*member) { return this->*member; },
                [&](GraphSetTextLabelMode) {
                    return m_nDimMode >= 0 && m_nDimMode <= 3 ? CString(GraphSetTextLabelWords[m_nDimMode])
                                                              : CString();
                },
                [&](GraphSetTextRamp) { return GraphSetTextRampWord(m_vecNephogramColor); },
            },
            entry.member);
        pairs.emplace_back(entry.key, value);
    }
}

void CVND_QueryGraphSet::SetGraphSetValue(const TextPairs& pairs) {
    for (const auto& pair : pairs) {
        const CString& key = pair.first;
        const CString& value = pair.second;
        const auto entry = std::find_if(std::begin(GraphSetTextEntries), std::end(GraphSetTextEntries),
                                        [&](const GraphSetTextEntry& candidate) { return key == candidate.key; });
        if (entry == std::end(GraphSetTextEntries)) continue;
        std::visit(GraphSetTextVisitor{
                       [&](GraphSetTextSwitch on) { m_bSwitch[on.number - 1] = cstring2bool(value); },
                       [&](bool CVND_QueryGraphSet::*member) { this->*member = cstring2bool(value); },
                       [&](int CVND_QueryGraphSet::*member) { this->*member = GraphSetTextInt(value); },
                       [&](unsigned CVND_QueryGraphSet::*member) { this->*member = cstring2color(value); },
                       [&](double CVND_QueryGraphSet::*member) {
                           this->*member = std::strtod(value.GetString(), nullptr);
                       },
                       [&](CString CVND_QueryGraphSet::*member) { this->*member = value; },
                       [&](GraphSetTextLabelMode) {
                           const auto word = std::find(std::begin(GraphSetTextLabelWords),
                                                       std::end(GraphSetTextLabelWords), value);
                           m_nDimMode = word == std::end(GraphSetTextLabelWords)
                                            ? 0
                                            : static_cast<int>(word - std::begin(GraphSetTextLabelWords));
                       },
                       [&](GraphSetTextRamp) {
                           m_vecNephogramColor = TextRainbow();
                           if (value == "彩虹色（反向）")
                               std::reverse(m_vecNephogramColor.begin(), m_vecNephogramColor.end());
                       },
                   },
                   entry->member);
    }
}
