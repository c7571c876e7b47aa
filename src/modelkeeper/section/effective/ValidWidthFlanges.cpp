#include "modelkeeper/section/effective/ValidWidthFlanges.h"

#include "modelkeeper/section/effective/CVND_SectionValidWidth.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/section/effective/EffectiveWidthInput.h"
#include "modelkeeper/section/effective/ValidWidthLines.h"
#include "modelkeeper/section/instance/sectinstance.h"
#include "platform/hostlink/HostLink.h"

namespace {

const char* const kByCode = "按规范计算";
constexpr int kTopOnly = 1;
constexpr int kBottomOnly = 2;

bool IsByCode(const SectionCoorValue& value) { return value.m_strValue == kByCode; }

// One web line's step: the line, its neighbours and what the flanges share.
struct FlangeStep {
    int index;
    const std::vector<CVND_SectionValidWidth>& entries;
    const CVND_SectionValidWidth& web;
    const CVND_SectionValidWidth& previous;
    const CVND_SectionValidWidth& next;
    EffectiveWidthInput input;
    CVND_SubSection* subSection;
    int sideMode;
    bool compositeConcrete;
    bool compositeSteelMain;
    bool compositeWarning;
    std::vector<std::pair<double, double>>& pairs;

    double Start(double distance, double width) const {
        OffsetValidWidthStart(distance, web.m_nWebAlign, width, index, entries);
        return distance;
    }
    double End(double distance, double width) const {
        OffsetValidWidthEnd(distance, web.m_nWebAlign, width, index, entries);
        return distance;
    }
    // A flange taken whole; its coefficient is 1.
    double Whole(double distance, double& full, double& valid) {
        full = valid = distance;
        if (distance > 0) pairs.emplace_back(distance, 1.0);
        return distance;
    }
    // A flange whose effective width is given as a number.
    void Given(double distance, double used, double& full, double& valid) {
        full = distance;
        valid = used;
        if (distance > 0) pairs.emplace_back(distance, used / distance);
    }
    double ByCode(double distance, double webWidth, double& coefficient, bool left) {
        input.m_dWebWidth = webWidth;
        return input.CalcEffectiveWidth(distance, coefficient, pairs, subSection, left);
    }
};

// A top flange: value, its distance to the neighbouring line, and R's members.
double TopFlange(FlangeStep& step, const SectionCoorValue& value, double distance, bool left, double& full,
                 double& valid, double& coefficient, int& cutMode) {
    double used = value.GetValue();
    if (step.sideMode == kBottomOnly) {
        if (step.compositeConcrete) return step.Whole(distance, full, valid);
        if (step.compositeSteelMain) {
            cutMode = 0;
            return distance;
        }
        return used;
    }
    if (step.compositeSteelMain && step.compositeWarning)
        vn_print_info(hostlink::kMessageWarning, "组合梁中材料为钢材的子截面应选只计算[下缘]有效宽度");
    if (IsByCode(value)) {
        full = distance;
        valid = used = step.ByCode(distance, step.web.GetTopFBWidth(), coefficient, left);
    } else if (used > 0) {
        step.Given(distance, used, full, valid);
    }
    return used;
}

// A bottom flange; topDistance is the distance at the top, which a composite
// concrete part takes when only its top flanges count.
double BottomFlange(FlangeStep& step, const SectionCoorValue& value, double distance, double topDistance,
                    bool neighbourHasBottom, bool left, double& full, double& valid, double& coefficient) {
    double used = value.GetValue();
    if (step.sideMode == kTopOnly) {
        if (step.compositeConcrete) return step.Whole(topDistance, full, valid);
        return used;
    }
    if (IsByCode(value)) {
        if (!neighbourHasBottom) return distance;
        full = distance;
        valid = used = step.ByCode(distance, step.web.GetBotFBWidth(), coefficient, left);
    } else if (used > 0 && neighbourHasBottom) {
        step.Given(distance, used, full, valid);
    }
    return used;
}

}  // namespace

ValidWidthResult CalcValidWidthResult(int index, const std::vector<CVND_SectionValidWidth>& entries,
                                      const EffectiveWidthInput& input, CVND_SubSection* subSection, const sectinstance& request,
                                      std::vector<std::pair<double, double>>& pairs, ValidWidthRegion& region,
                                      bool compositeWarningOnAnySide) {
    const CVND_SectionValidWidth& web = entries.at(static_cast<std::size_t>(index));
    const VND_MatType material = subSection->m_MatInfo.m_MatType;
    const int sideMode = subSection->m_SubBasic.m_nValidWidthSide;
    const bool composite = request.m_bCompositeBeam;
    FlangeStep step{index,
                    entries,
                    web,
                    entries.at(static_cast<std::size_t>(index - 1)),
                    entries.at(static_cast<std::size_t>(index + 1)),
                    input,
                    subSection,
                    sideMode,
                    composite && material == VND_MAT_CONCRETE,
                    composite && material == VND_MAT_STEEL && subSection->IsMainSection() != 0,
                    compositeWarningOnAnySide || sideMode == 0 || sideMode == 1,
                    pairs};
    const double tw = web.GetTopFBWidth();
    const double bw = web.GetBotFBWidth();
    ValidWidthResult result;
    result.m_dTopWeb = tw;
    result.m_dBotWeb = bw;
    result.m_nSideMode = step.sideMode;
    int cutMode = step.sideMode;

    const double topLeft = step.Start(web.GetTopPos() - step.previous.GetTopPos(), tw);
    const double topRight = step.End(step.next.GetTopPos() - web.GetTopPos(), tw);
    const double uTL = TopFlange(step, web.m_WebLeftTop, topLeft, true, result.m_dTopLeft, result.m_dTopLeftValid,
                                 result.m_dTopLeftCoef, cutMode);
    const double uTR = TopFlange(step, web.m_WebRightTop, topRight, false, result.m_dTopRight,
                                 result.m_dTopRightValid, result.m_dTopRightCoef, cutMode);
    const double uBL = BottomFlange(step, web.m_WebLeftBot, step.Start(web.GetBotPos() - step.previous.GetBotPosRight(), bw),
                                    topLeft, IsPrevBotValid(index, entries), true, result.m_dBotLeft,
                                    result.m_dBotLeftValid, result.m_dBotLeftCoef);
    const double uBR = BottomFlange(step, web.m_WebRightBot, step.End(step.next.GetBotPos() - web.GetBotPos(), bw),
                                    topRight, IsNextBotValid(index, entries), false, result.m_dBotRight,
                                    result.m_dBotRightValid, result.m_dBotRightCoef);

    const int alignment = web.m_nWebAlign;
    result.m_nWebSide = GetValidWidthPositions(result.m_dTopValidLeftX, result.m_dBotValidLeftX, alignment, tw, bw,
                                               uTL, uBL, web, index, entries);
    GetValidWidthPositions(result.m_dTopLeftX, result.m_dBotLeftX, alignment, tw, bw, result.m_dTopLeft,
                           result.m_dBotLeft, web, index, entries);
    result.m_dTopRightX = result.m_dTopLeftX + result.m_dTopLeft + tw + result.m_dTopRight;
    result.m_dTopValidRightX = result.m_dTopValidLeftX + uTL + tw + uTR;
    result.m_dTopPos = web.GetTopPos();
    result.m_dBotRightX = result.m_dBotLeftX + result.m_dBotLeft + bw + result.m_dBotRight;
    result.m_dBotValidRightX = result.m_dBotValidLeftX + uBL + bw + uBR;
    result.m_dBotPos = web.GetBotPos();

    region.m_dTopLeftX = result.m_dTopValidLeftX;
    region.m_dTopWidth = uTL + tw + uTR;
    region.m_dBotLeftX = result.m_dBotValidLeftX;
    region.m_dBotWidth = uBL + bw + uBR;
    region.m_nCutMode = cutMode;
    region.m_nWebSide = result.m_nWebSide;
    return result;
}
