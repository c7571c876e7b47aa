// The graph settings as the named properties of a grid: how the host's
// template "设置效应图显示" gives the defaults of a new set. Colours travel
// as palette indexes, five settings as words.
#include <algorithm>
#include <iterator>
#include <span>
#include <variant>

#include "modelkeeper/query/display/CVND_QueryGraphSet.h"
#include "platform/cellview/CQVDataBase.h"
#include "platform/cellview/GridPalette.h"

namespace {

// A setting shown as one of a list of words, its number the word's place.
// An unknown number is written as the word of writtenFallback (-1: the
// empty text); an unknown word read gives readFallback (-1: the setting
// keeps its value).
struct GraphSetGridWords {
    int CVND_QueryGraphSet::*member;
    std::span<const char* const> words;
    int writtenFallback;
    int readFallback;
};

const char* const GraphSetGridElementStyles[] = {"轴线", "线框", "实体"};
const char* const GraphSetGridEffectStyles[] = {"折线图", "折线云图", "消隐云图", "实体云图", "线框云图"};
const char* const GraphSetGridEffectDirections[] = {"自动", "三维", "立面", "平面", "侧面",
                                                    "沿轴线展开", "YOX", "ZOY", "ZOX"};
const char* const GraphSetGridLabelModes[] = {"全部显示", "左节点", "右节点", "最大值"};
struct GraphSetGridLogo {};
// A colour, as a palette index.
struct GraphSetGridColour {
    unsigned CVND_QueryGraphSet::*member;
};

using GraphSetGridMember =
    std::variant<bool CVND_QueryGraphSet::*, int CVND_QueryGraphSet::*, GraphSetGridColour,
                 double CVND_QueryGraphSet::*, CString CVND_QueryGraphSet::*, GraphSetGridWords, GraphSetGridLogo>;

struct GraphSetGridEntry {
    const char* property;
    GraphSetGridMember member;
    unsigned flags;
};

using GraphSetGridSet = CVND_QueryGraphSet;

const GraphSetGridEntry GraphSetGridEntries[] = {
    {"var_solideffgraph_boundary_shown", &GraphSetGridSet::m_bSolidEffGraphBoundary, 0},
    {"var_element_boundary_shown", &GraphSetGridSet::m_bElementBoundary, 0},
    {"var_show_fillline", &GraphSetGridSet::m_bShowFillLine, 0},
    {"var_title_fontheight", &GraphSetGridSet::m_nTitleFontHeight, 0},
    {"var_maintitle_height", &GraphSetGridSet::m_nMainTitleHeight, 0},
    {"var_title_fontcolor", GraphSetGridColour{&GraphSetGridSet::m_nTitleFontColor}, 0},
    {"var_logo_loc", GraphSetGridLogo{}, 0},
    {"var_legend_scale", &GraphSetGridSet::m_dLegendScale, 0},
    {"var_legend_font_heignt", &GraphSetGridSet::m_nLegendFontHeight, 0},
    {"var_bkcolor", GraphSetGridColour{&GraphSetGridSet::m_nBkColor}, 0},
    {"var_element_style", GraphSetGridWords{&GraphSetGridSet::m_nElementStyle, GraphSetGridElementStyles, 0, 0}, 0},
    {"var_element_linewidth", &GraphSetGridSet::m_nElementLineWidth, 0},
    {"var_element_linecolor", GraphSetGridColour{&GraphSetGridSet::m_nElementLineColor}, 0},
    {"var_element_alpha", &GraphSetGridSet::m_dElementAlpha, 0},
    {"var_node_pointsize", &GraphSetGridSet::m_nNodePointSize, 0},
    {"var_node_pointcolor", GraphSetGridColour{&GraphSetGridSet::m_nNodePointColor}, 0},
    {"var_elementno_fontheight", &GraphSetGridSet::m_nElementNoFontHeight, 0},
    {"var_elementno_fontcolor", GraphSetGridColour{&GraphSetGridSet::m_nElementNoFontColor}, 0},
    {"var_nodeno_fontheight", &GraphSetGridSet::m_nNodeNoFontHeight, 0},
    {"var_nodeno_fontcolor", GraphSetGridColour{&GraphSetGridSet::m_nNodeNoFontColor}, 0},
    {"var_componentname_fontheight", &GraphSetGridSet::m_nComponentNameFontHeight, 0},
    {"var_componentname_fontcolor", GraphSetGridColour{&GraphSetGridSet::m_nComponentNameFontColor}, 0},
    {"var_support_color", GraphSetGridColour{&GraphSetGridSet::m_nSupportColor}, 0},
    {"var_supportname_fontheight", &GraphSetGridSet::m_nSupportNameFontHeight, 0},
    {"var_supportname_fontcolor", GraphSetGridColour{&GraphSetGridSet::m_nSupportNameFontColor}, 0},
    {"var_supportscale", &GraphSetGridSet::m_dSupportScale, 0},
    {"var_nodelink_color", GraphSetGridColour{&GraphSetGridSet::m_nNodeLinkColor}, 0},
    {"var_effect_style",
     GraphSetGridWords{&GraphSetGridSet::m_nEffectStyle, GraphSetGridEffectStyles, 0, -1},
     0},
    {"var_effect_dir",
     GraphSetGridWords{&GraphSetGridSet::m_nEffectDir, GraphSetGridEffectDirections, 0, -1},
     0},
    {"var_solideffgraph_alpha", &GraphSetGridSet::m_dSolidEffGraphAlpha, 0},
    // A zero threshold reads best in scientific notation.
    {"var_effzero", &GraphSetGridSet::m_dEffZero, CQVVariant::kFlagScientific},
    {"var_enlarge_stress", &GraphSetGridSet::m_nEnlargeStress, 0},
    {"var_dim_fontheight", &GraphSetGridSet::m_nDimFontHeight, 0},
    {"var_dim_fontcolor", GraphSetGridColour{&GraphSetGridSet::m_nDimFontColor}, 0},
    {"var_dim_dmtag", &GraphSetGridSet::m_strDimTag, 0},
    {"var_dim_dlr", GraphSetGridWords{&GraphSetGridSet::m_nDimMode, GraphSetGridLabelModes, -1, -1},
     0},
    {"val_graph_default_viewall", &GraphSetGridSet::m_bGraphDefaultViewAll, 0},
    {"var_position_col", &GraphSetGridSet::m_bPositionCol, 0},
    {"var_element_col", &GraphSetGridSet::m_bElementCol, 0},
    {"var_node_col", &GraphSetGridSet::m_bNodeCol, 0},
    {"var_feature_col", &GraphSetGridSet::m_bFeatureCol, 0},
    {"var_output_col", &GraphSetGridSet::m_bOutputCol, 0},
    {"var_rigidarm_color", GraphSetGridColour{&GraphSetGridSet::m_nRigidArmColor}, 0},
    {"var_supportlink_color", GraphSetGridColour{&GraphSetGridSet::m_nSupportLinkColor}, 0},
    {"var_maxSaftyFactor", &GraphSetGridSet::m_dMaxSafetyFactor, 0},
};

const char* const GraphSetGridRampProperty = "var_nephogramColor";

template <class... Handlers>
struct GraphSetGridVisitor : Handlers... {
    using Handlers::operator()...;
};
template <class... Handlers>
GraphSetGridVisitor(Handlers...) -> GraphSetGridVisitor<Handlers...>;

CString GraphSetGridWordOf(const GraphSetGridWords& words, int number) {
    const int count = static_cast<int>(words.words.size());
    if (number >= 0 && number < count) return words.words[static_cast<size_t>(number)];
    return words.writtenFallback >= 0 ? CString(words.words[static_cast<size_t>(words.writtenFallback)]) : CString();
}

// The setting's value as the grid holds it.
CQVVariant GraphSetGridValue(const CVND_QueryGraphSet& set, const GraphSetGridMember& member) {
    return std::visit(
        GraphSetGridVisitor{
            [&](bool CVND_QueryGraphSet::*field) { return CQVVariant(set.*field); },
            [&](int CVND_QueryGraphSet::*field) { return CQVVariant(set.*field); },
            [&](GraphSetGridColour colour) { return CQVVariant(WEX_GRID::GetIndex(set.*colour.member)); },
            [&](double CVND_QueryGraphSet::*field) { return CQVVariant(set.*field); },
            [&](CString CVND_QueryGraphSet::*field) { return CQVVariant(set.*field); },
            [&](const GraphSetGridWords& words) { return CQVVariant(GraphSetGridWordOf(words, set.*words.member)); },
            [&](GraphSetGridLogo) { return CQVVariant(CVND_QueryGraphSet::GetLogLocStr(set.m_nLogoLoc)); },
        },
        member);
}

void GraphSetGridTake(CVND_QueryGraphSet& set, const GraphSetGridMember& member, const CQVVariant& value) {
    std::visit(GraphSetGridVisitor{
                   [&](bool CVND_QueryGraphSet::*field) { set.*field = value.GetBool(); },
                   [&](int CVND_QueryGraphSet::*field) { set.*field = value.GetInt(); },
                   [&](GraphSetGridColour colour) { set.*colour.member = WEX_GRID::GetColor(value.GetInt()); },
                   [&](double CVND_QueryGraphSet::*field) { set.*field = value.GetDouble(); },
                   [&](CString CVND_QueryGraphSet::*field) { set.*field = value.GetText(); },
                   [&](const GraphSetGridWords& words) {
                       const CString text = value.GetText();
                       const auto found = std::find_if(words.words.begin(), words.words.end(),
                                                       [&](const char* word) { return text == word; });
                       if (found != words.words.end())
                           set.*words.member = static_cast<int>(found - words.words.begin());
                       else if (words.readFallback >= 0)
                           set.*words.member = words.readFallback;
                   },
                   [&](GraphSetGridLogo) { set.m_nLogoLoc = CVND_QueryGraphSet::GetLogoLoc(value.GetText()); },
               },
               member);
}

}  // namespace

void CVND_QueryGraphSet::GetValue(CQVDataBase* grid, bool read) {
    if (!grid) return;
    if (!read) {
        for (const GraphSetGridEntry& entry : GraphSetGridEntries) {
            CQVVariant value = GraphSetGridValue(*this, entry.member);
            value.SetFlags(entry.flags);
            grid->Set_Prop(entry.property, value);
        }
        if (!m_vecNephogramColor.empty()) {
            const unsigned first = m_vecNephogramColor.front();
            grid->Set_Prop(GraphSetGridRampProperty,
                           CQVVariant(first == 0xFF0000 ? "彩虹色" : first == 0x0000FF ? "彩虹色（反向）" : "其他"));
        }
        return;
    }
    for (const GraphSetGridEntry& entry : GraphSetGridEntries) {
        CQVVariant value = GraphSetGridValue(*this, entry.member);
        value.SetFlags(entry.flags);
        // A setting whose property the grid does not hold keeps its value
        // exactly, even a colour that is not in the palette.
        if (grid->GetPropValue(entry.property, value, 0)) GraphSetGridTake(*this, entry.member, value);
    }
    m_nEnlargeStressCompanion = 0;
    const CString ramp = grid->Get_Prop(GraphSetGridRampProperty);
    if (ramp == "彩虹色") {
        m_vecNephogramColor = PropertyRainbow();
    } else if (ramp == "彩虹色（反向）") {
        m_vecNephogramColor.assign(PropertyRainbow().rbegin(), PropertyRainbow().rend());
    } else {
        m_vecNephogramColor = TextRainbow();
    }
}
