#include "modelkeeper/section/effective/EffectiveSectionGeneration.h"

#include <algorithm>
#include <utility>

#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/base/MutiCompSpanInfo.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/effective/CVND_SectionValidWidth.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/section/effective/EffectiveWidthInput.h"
#include "modelkeeper/section/effective/ValidWidthFlanges.h"
#include "modelkeeper/section/effective/ValidWidthLines.h"
#include "modelkeeper/section/instance/sectinstance.h"
#include "modelkeeper/section/kinds/CVND_SubSection_CoordItem.h"
#include "modelkeeper/section/subsection/SectionPolygonEdges.h"
#include "platform/common/CompareTools.h"
#include "platform/hostlink/HostLink.h"
#include "platform/shapes/PolygonServices.h"

namespace {

constexpr int kEffectiveSectionGenerationWebLine = 1;
const char* const kEffectiveSectionGenerationNotComputed = "不计算";
const char* const kHighwaySteel = "公路钢梁";
// An item is clipped only when the earlier items cover more than this share
// of it: a shared edge is no overlap.
constexpr double kOverlapShare = 1e-9;

const char* LineTypeName(int type) {
    switch (type) {
        case 0: return "悬臂线";
        case 1: return "腹板线";
        default: return "分梁线";
    }
}

// What every web line of one generation shares.
struct Generation {
    CVND_SubSection& subSection;
    const sectinstance& request;
    const EffectiveSectionSteps& steps;
    CString sectionName;
    CString mode;
    MutiCompSpanInfo spans;
    CVnRect2D box;
    double height = 0;
    double position = 0;
    std::vector<CVND_SectionValidWidth> entries;
    std::vector<std::pair<double, double>> pairs;
    // What the items so far cover: a later item keeps only the rest.
    std::vector<CVnPolygon2D> taken;

    CString ItemName(const CString& tail) const {
        return sectionName + "_" + subSection.m_strName + "_" + tail;
    }
};

// The position along the span chain, held inside its first and last
// boundaries and measured from the first.
double ChainPosition(const MutiCompSpanInfo& spans, double instancePosition) {
    double position = spans.m_dCompStart + instancePosition;
    if (IsLessEps(position, spans.m_dSpanStart)) position = spans.m_dSpanStart;
    if (IsGreaterEps(position, spans.m_dSpanEnd)) position = spans.m_dSpanEnd;
    return position - spans.m_dSpanStart;
}

void AddWholeOutlineItem(Generation& generation) {
    if (!generation.steps.fillWholeOutline) return;
    auto item = std::make_unique<CVND_SubSection_CoordItem>();
    item->m_strName = generation.ItemName("有效截面");
    generation.steps.fillWholeOutline(*item);
    item->m_nTriangleNum = generation.subSection.m_nTriangleNum;
    item->m_ValidWidthResult.m_nSideMode = -1;
    generation.subSection.m_vecValidItem.push_back(std::move(item));
}

// A web line that cannot take an effective region where it stands is
// reported; true when it may.
bool IsPlaceableWebLine(const Generation& generation, int index) {
    const std::vector<CVND_SectionValidWidth>& entries = generation.entries;
    const CVND_SectionValidWidth& entry = entries[static_cast<std::size_t>(index)];
    const CString position = FormatSectionCoorValue(entry);
    const char* name = generation.sectionName.GetString();
    if (index == 0) {
        vn_print_info(hostlink::kMessageWarning,
                      "截面\"%s\"的有效分布宽度[顶部位置=%s]不能放在最左侧，请在截面编辑器中改正。", name,
                      position.GetString());
        return false;
    }
    if (index + 1 == static_cast<int>(entries.size())) {
        vn_print_info(hostlink::kMessageWarning,
                      "截面\"%s\"的有效分布宽度[顶部位置=%s]不能放在最右侧，请在截面编辑器中改正。", name,
                      position.GetString());
        return false;
    }
    const CVND_SectionValidWidth& next = entries[static_cast<std::size_t>(index + 1)];
    if (next.m_nLineType == kEffectiveSectionGenerationWebLine) {
        vn_print_info(hostlink::kMessageError,
                      "截面\"%s\"的有效分布宽度[顶部位置=%s]与后一位置[顶部位置=%s]不能都为腹板线，请在截面编辑器中改正。",
                      name, position.GetString(), FormatSectionCoorValue(next).GetString());
        return false;
    }
    return true;
}

void ClearPositions(ValidWidthResult& result) {
    result.m_dTopLeftX = result.m_dTopValidLeftX = result.m_dTopRightX = result.m_dTopValidRightX = 0;
    result.m_dBotLeftX = result.m_dBotValidLeftX = result.m_dBotRightX = result.m_dBotValidRightX = 0;
    result.m_dTopPos = result.m_dBotPos = 0;
    result.m_nWebSide = -1;
}

// The lines as the web line at index sees them: in the highway steel-girder
// mode its web widths are dropped (reported), so that the flanges reach
// the line itself.
std::vector<CVND_SectionValidWidth> LinesForWeb(const Generation& generation, int index) {
    std::vector<CVND_SectionValidWidth> entries = generation.entries;
    CVND_SectionValidWidth& web = entries[static_cast<std::size_t>(index)];
    if (!generation.steps.highwaySteelDropsWebs || generation.mode != kHighwaySteel) return entries;
    if (web.GetTopFBWidth() == 0 && web.GetBotFBWidth() == 0) return entries;
    vn_print_info(hostlink::kMessageDetail,
                  "截面[%s]中子截面[%s]的有效宽度模式为[公路钢梁], 程序计算有效分布宽度时自动忽略其腹板宽度",
                  generation.sectionName.GetString(), generation.subSection.m_strName.GetString());
    web.m_TopFBWidth.SetValue(0.0);
    web.m_BotFBWidth.SetValue(0.0);
    return entries;
}

double RegionArea(const std::vector<CVnPolygon2D>& polygons) {
    double outer = 0;
    double inner = 0;
    area(polygons, outer, inner);
    return outer - inner;
}

// Two webs whose regions overlap would both count the flange between them:
// the effective section would exceed the gross one. The item keeps only
// what the earlier items left of its region.
void KeepWhatEarlierItemsLeft(Generation& generation, std::unique_ptr<CVND_SubSection_CoordItem>& item) {
    const std::vector<CVnPolygon2D> own = item->get_polygons();
    std::vector<CVnPolygon2D> rest;
    if (!generation.taken.empty() && bool_div(own, generation.taken, rest) &&
        RegionArea(rest) < RegionArea(own) * (1 - kOverlapShare)) {
        auto clipped = std::make_unique<CVND_SubSection_CoordItem>();
        Polygon2DList2CoordEdges(clipped->m_CoorList, clipped->m_EdgeList, rest, generation.subSection.get_polygons());
        item = std::move(clipped);
    }
    std::vector<CVnPolygon2D> covered;
    if (bool_add(generation.taken, own, covered)) generation.taken = std::move(covered);
}

void AddWebItem(Generation& generation, int index) {
    const std::vector<CVND_SectionValidWidth> entries = LinesForWeb(generation, index);
    const CVND_SectionValidWidth& entry = entries[static_cast<std::size_t>(index)];
    const EffectiveWidthInput input(generation.spans, generation.height, generation.mode, generation.position,
                                    entries, index);
    ValidWidthRegion region;
    ValidWidthResult result = CalcValidWidthResult(index, entries, input, &generation.subSection,
                                                   generation.request, generation.pairs, region,
                                                   generation.steps.compositeWarningOnAnySide);
    if (!generation.steps.keepPositions) ClearPositions(result);
    if (generation.steps.regionDecided) generation.steps.regionDecided(region);
    auto item = std::make_unique<CVND_SubSection_CoordItem>();
    if (!generation.steps.cut(item->m_CoorList, item->m_EdgeList, region)) {
        const CString text = "截面[" + generation.sectionName + "]的腹板[" + entry.m_strName +
                             "]处没有生成有效截面, 请检查相关数据";
        vn_print_info(hostlink::kMessageWarning, "%s", text.GetString());
        return;
    }
    KeepWhatEarlierItemsLeft(generation, item);
    CString tail;
    const int number = static_cast<int>(generation.subSection.m_vecValidItem.size()) + 1;
    tail.Format("%s%d", generation.steps.webItemPrefix, number);
    item->m_strName = generation.ItemName(tail);
    item->m_ValidWidthResult = result;
    item->m_nTriangleNum = generation.subSection.m_nTriangleNum;
    generation.subSection.m_vecValidItem.push_back(std::move(item));
}

void GenerateWebItems(Generation& generation) {
    const std::vector<CVND_SectionValidWidth>& entries = generation.entries;
    for (int index = 0; index < static_cast<int>(entries.size()); ++index) {
        const CVND_SectionValidWidth& entry = entries[static_cast<std::size_t>(index)];
        if (index > 0 && entry.m_nLineType == entries[static_cast<std::size_t>(index - 1)].m_nLineType) {
            const char* format = generation.steps.sameTypeAsksEditor
                                     ? "截面\"%s\"的有效分布宽度[%d]与[%d]类型相同，都为\"%s\"，请在截面编辑器中改正。"
                                     : "截面\"%s\"的有效分布宽度[%d]与[%d]类型相同，都为\"%s\"。";
            vn_print_info(hostlink::kMessageError, format, generation.sectionName.GetString(), index + 1, index,
                          LineTypeName(entry.m_nLineType));
            continue;
        }
        if (entry.m_nLineType != kEffectiveSectionGenerationWebLine) continue;
        const double top = entry.GetTopPos();
        // A web line outside the outline belongs to another sub-section.
        if (!IsGreaterEqualEps(top, generation.box.GetMinX()) || !IsLessEqualEps(top, generation.box.GetMaxX()))
            continue;
        if (!IsPlaceableWebLine(generation, index)) continue;
        AddWebItem(generation, index);
    }
}

}  // namespace

void GenerateEffectiveItems(CVND_SubSection& subSection, const sectinstance& request,
                            const EffectiveSectionSteps& steps) {
    CVND_SectionInst* instance = subSection.GetSectionInst();
    CVND_Component* component = subSection.GetComponent();
    if (!instance || !component) return;
    Generation generation{subSection, request, steps, instance->m_Basic.GetName(), CString(), {}, {}, 0, 0, {}, {}, {}};
    component->GetSpan(generation.spans);
    subSection.GetRect2D(generation.box);
    if (!generation.box.IsEmpty()) generation.height = generation.box.GetMaxY() - generation.box.GetMinY();
    generation.position = ChainPosition(generation.spans, request.m_dPos);

    subSection.m_vecValidItem.clear();
    instance->GetValidWidth(generation.entries, subSection.m_strName);
    generation.mode = instance->m_Basic.GetValidWidthMode(subSection.m_strName);
    if (generation.entries.empty() || generation.mode == kEffectiveSectionGenerationNotComputed) {
        AddWholeOutlineItem(generation);
        return;
    }
    if (generation.spans.m_vecSpanLength.empty())
        vn_print_info(hostlink::kMessageDataError, "构件\"%s\"未定义跨径分界线，计算有效宽度会出错。",
                      component->GetName().GetString());
    GenerateWebItems(generation);
    if (generation.pairs.empty() && steps.coordinateMessages)
        vn_print_info(hostlink::kMessageError, "截面\"%s\"的有效分布宽度定义有误或计算失败。",
                      generation.sectionName.GetString());
}

bool EffectiveCuttingPolygons(const CVnRect2D& box, const ValidWidthRegion& region, bool widenBySide,
                              std::vector<CVnPolygon2D>& cutting) {
    cutting.clear();
    const double a = region.m_dTopLeftX, b = region.m_dTopWidth;
    const double c = region.m_dBotLeftX, d = region.m_dBotWidth;
    const double minY = box.GetMinY(), maxY = box.GetMaxY(), mid = (minY + maxY) / 2;
    if (b <= 0 || IsEqualEps(b, 0)) return false;
    const auto band = [](double left, double right, double bottom, double top) {
        return CVnPolygon2D({{left, bottom}, {right, bottom}, {right, top}, {left, top}}, true);
    };
    const bool sameTopAndBottom = IsEqualEps(a, c) && IsEqualEps(b, d);
    if (region.m_nCutMode != 0 || sameTopAndBottom) {
        if (region.m_nCutMode == 0 && IsLessEqualEps(d, 0)) return false;
        cutting.push_back(band(a, a + b, minY, maxY));
        return true;
    }
    if (IsLessEqualEps(d, 0)) return false;
    double left = c, right = c + d;
    if (widenBySide && (region.m_nWebSide == -1 || region.m_nWebSide == -2)) left = std::min(a, c);
    if (widenBySide && (region.m_nWebSide == 1 || region.m_nWebSide == 2)) right = std::max(a + b, c + d);
    cutting.push_back(band(a, a + b, mid, maxY));
    cutting.push_back(band(left, right, minY, mid));
    return true;
}
