// The steps of instancing that place the section's own points and lines:
// seats, anchor points, steel reference points, effective-width lines,
// strengthening, corrugated webs and isotherms.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/section/instance/SectionInstancingSteps.h"
#include "modelkeeper/section/subsection/ToleranceSort.h"
#include "modelkeeper/section/foldedplate/CVND_SubSection_FoldedPlate.h"
#include "platform/common/CompareTools.h"
#include "platform/hostlink/HostLink.h"

namespace section_instancing {

namespace {

// Feature lines whose top positions are this close coincide.
constexpr double kCoincidentLines = 0.001;
// The text of a web corner that the design code computes.
const char* const kSectionInstancingPointsByDesignCode = "按规范计算";
constexpr int kSectionInstancingPointsWebLine = 1;
constexpr int kHorizontalAndVertical = 2;
// Shear stresses whose web width is taken from the web lines.
constexpr int kWebWidthFromLines = 1;
// The master-plate kind of a web.
constexpr int kWebPlate = 2;

void PlaceValue(SectionCoorValue& value, CVND_Section* section, const char* context, double delta) {
    value.DoEval(section, context);
    value.m_dValue += delta;
}

void ReportText(int level, const CString& text) { vn_print_info(level, "%s", text.GetString()); }

struct BuiltinReferPoint {
    const char* name;
    int kind;
    const char* x;
    const char* y;
};

const BuiltinReferPoint kSectionInstancingPointsBuiltinReferPoints[] = {
    {"PHT", 1, "Cmin", "(Hmin+Hmax)*0.5"}, {"PCL", 1, "cx", "(Hmin+Hmax)*0.5"},
    {"PHB", 1, "Cmax", "(Hmin+Hmax)*0.5"}, {"LHT", 0, "cx", "Hmax"},
    {"LHB", 0, "cx", "Hmin"},
};

void EvaluateLine(CVND_SectionValidWidth& line, CVND_Section* section) {
    line.m_TopPos.DoEval(section, "有效分布宽度点-顶端位置");
    line.m_BotPos.DoEval(section, "有效分布宽度点-底端位置");
    line.m_BotPosRight.DoEval(section, "有效分布宽度点-右侧底端位置");
    line.m_TopFBWidth.DoEval(section, "有效分布宽度点-腹板宽度");
    line.m_BotFBWidth.DoEval(section, "有效分布宽度点-底部腹板宽度");
    const std::pair<SectionCoorValue*, const char*> corners[] = {
        {&line.m_WebLeftTop, "有效分布宽度点-腹板左上"},
        {&line.m_WebRightTop, "有效分布宽度点-腹板右上"},
        {&line.m_WebLeftBot, "有效分布宽度点-腹板左下"},
        {&line.m_WebRightBot, "有效分布宽度点-腹板右下"},
    };
    for (const auto& [corner, context] : corners) {
        if (corner->m_strValue != kSectionInstancingPointsByDesignCode) corner->DoEval(section, context);
    }
    line.m_lTct.DoEval(section, "有效分布宽度点-T梁承托长");
    line.m_hTct.DoEval(section, "有效分布宽度点-T梁承托高");
    line.m_hTdb.DoEval(section, "有效分布宽度点-T梁顶板平均厚度");
}

void ReportCoincidentLines(const CVND_SectionInst& instance) {
    const std::vector<CVND_SectionValidWidth>& lines = instance.m_vecValidWidth;
    for (size_t i = 1; i < lines.size(); ++i) {
        if (!IsEqualEps(lines[i - 1].GetTopPos(), lines[i].GetTopPos(), kCoincidentLines)) continue;
        ReportText(hostlink::kMessageWarning, "截面[" + instance.m_Basic.GetName() + "]的特征线中[" +
                                                  lines[i - 1].m_strName + "]和[" + lines[i].m_strName +
                                                  "]重合, 请在截面编辑器中改正");
    }
}

void ReportWebWidthsWithoutWebLines(const CVND_SectionInst& instance) {
    for (const std::unique_ptr<CVND_SubSection>& subSection : instance.m_vecSubSection) {
        if (!subSection) continue;
        for (const CVND_SectionStressPoint& point : subSection->m_StressPointList) {
            if (point.m_nShearWebMode != kWebWidthFromLines) continue;
            ReportText(hostlink::kMessageError, "截面[" + instance.m_Basic.GetName() + "]中应力点[" +
                                                    point.m_strName +
                                                    "]的剪应力计算腹板宽度不能指定为取腹板线定义的宽度, "
                                                    "该截面中没有定义腹板线对象");
        }
    }
}

// The web's spans between its outer web lines and its inclined panel.
void MeasureWeb(CVND_CorrugatedSteelWeb& web, const std::vector<const CVND_SectionValidWidth*>& webLines) {
    const CVND_SectionValidWidth& first = *webLines.front();
    const CVND_SectionValidWidth& last = *webLines.back();
    const double topSpan = last.GetTopPos() - first.GetTopPos();
    const double bottomSpan = last.GetBotPos() - first.GetBotPos();
    web.m_TopWebDist.SetValue(topSpan);
    web.m_BotWebDist.SetValue(bottomSpan);
    web.m_b0.SetValue((topSpan + bottomSpan) / 2);
    web.m_cw.SetValue(std::hypot(web.m_bw.GetValue(), web.m_dw.GetValue()));
}

// The web plates of the corrugated-web sub-section: its master plates of
// kind 2 with a thickness and a height (between the Y of the plate's first
// and last point), each as (height, thickness); the first and last plate
// and the means follow from them.
void TakeWebPlates(CVND_CorrugatedSteelWeb& web, const CVND_SubSection_FoldedPlate& plates) {
    for (const CVND_MasterPlate& plate : plates.m_vecMasterPlate) {
        if (plate.m_nType != kWebPlate) continue;
        CDblPoint start;
        CDblPoint end;
        plate.GetStartEndPoint(start, end);
        const double height = std::fabs(end.y - start.y);
        const double thickness = plate.m_Thickness.GetValue();
        if (IsEqualEps(height, 0) || IsEqualEps(thickness, 0)) continue;
        web.m_vecWebPlate.Add(CDblPoint(height, thickness));
    }
    if (web.m_vecWebPlate.empty()) return;
    web.m_FirstWebH.SetValue(web.m_vecWebPlate.front().x);
    web.m_FirstWebT.SetValue(web.m_vecWebPlate.front().y);
    web.m_LastWebH.SetValue(web.m_vecWebPlate.back().x);
    web.m_LastWebT.SetValue(web.m_vecWebPlate.back().y);
    double heights = 0;
    double thicknesses = 0;
    for (const CDblPoint& entry : web.m_vecWebPlate) {
        heights += entry.x;
        thicknesses += entry.y;
    }
    const double count = static_cast<double>(web.m_vecWebPlate.size());
    web.m_hw.SetValue(heights / count);
    web.m_tw.SetValue(thicknesses / count);
}

// The folded-plate sub-section that stands for the web record; the one
// instancing remembered when none carries the record's number.
const CVND_SubSection_FoldedPlate* WebPlatesOf(const CVND_SectionInst& instance, const CVND_CorrugatedSteelWeb& web,
                                               const CVND_SubSection* remembered) {
    for (const std::unique_ptr<CVND_SubSection>& subSection : instance.m_vecSubSection) {
        if (!subSection || !subSection->IsCorrugatedSteelWeb()) continue;
        if (static_cast<unsigned>(subSection->m_nCorrugatedWebId) != web.id()) continue;
        if (const auto* plates = dynamic_cast<const CVND_SubSection_FoldedPlate*>(subSection.get())) return plates;
    }
    return dynamic_cast<const CVND_SubSection_FoldedPlate*>(remembered);
}

// A list that keeps every point as it is needs no copy without them.
bool HasNamelessOrRepeatedPoint(const std::vector<CVND_SectionSteelReferPoint>& points) {
    for (auto point = points.begin(); point != points.end(); ++point) {
        if (point->m_Name.IsEmpty()) return true;
        if (std::any_of(points.begin(), point,
                        [&](const CVND_SectionSteelReferPoint& earlier) { return earlier.m_Name == point->m_Name; }))
            return true;
    }
    return false;
}

}  // namespace

void PlaceSeats(CVND_SectionInst& instance, double dx, double dy) {
    CVND_Section* section = instance.GetSection();
    for (CVND_SectionSeat& seat : instance.m_vecSeat) {
        PlaceValue(seat.m_X, section, "支座点", dx);
        PlaceValue(seat.m_Y, section, "支座点", dy);
    }
}

void PlaceAnchorPoints(CVND_SectionInst& instance, double dx, double dy) {
    CVND_Section* section = instance.GetSection();
    for (CVND_SectionCableAnchorPoint& anchor : instance.m_vecAnchorPoint) {
        PlaceValue(anchor.m_X, section, "锚固点", dx);
        PlaceValue(anchor.m_Y, section, "锚固点", dy);
    }
}

void AddBuiltinSteelReferPoints(CVND_SectionInst& instance) {
    std::vector<CVND_SectionSteelReferPoint>& points = instance.m_vecSteelReferPoint;
    // Only the points there before count: the built-in names differ. An
    // instance fitted between two others has them all already, and its
    // list is not moved to make room.
    const auto given = static_cast<std::ptrdiff_t>(points.size());
    const auto missing = [&](const BuiltinReferPoint& builtin) {
        return std::none_of(points.begin(), points.begin() + given,
                            [&](const CVND_SectionSteelReferPoint& point) { return point.m_Name == builtin.name; });
    };
    const auto added = std::count_if(std::begin(kSectionInstancingPointsBuiltinReferPoints),
                                     std::end(kSectionInstancingPointsBuiltinReferPoints), missing);
    if (added == 0) return;
    points.reserve(points.size() + static_cast<std::size_t>(added));
    for (const BuiltinReferPoint& builtin : kSectionInstancingPointsBuiltinReferPoints) {
        if (!missing(builtin)) continue;
        CVND_SectionSteelReferPoint point;
        point.m_Name = builtin.name;
        point.m_Type = builtin.kind;
        point.m_X.SetValue(CString(builtin.x));
        point.m_Y.SetValue(CString(builtin.y));
        instance.m_vecSteelReferPoint.push_back(std::move(point));
    }
}

void PlaceSteelReferPoints(CVND_SectionInst& instance, double dx, double dy) {
    CVND_Section* section = instance.GetSection();
    for (CVND_SectionSteelReferPoint& point : instance.m_vecSteelReferPoint) {
        PlaceValue(point.m_X, section, "钢束参考点", dx);
        PlaceValue(point.m_Y, section, "钢束参考点", dy);
        if (point.m_Type != kHorizontalAndVertical || IsEqualEps(std::atof(point.m_strAngle), 0)) continue;
        vn_print_info(hostlink::kMessageDataError,
                      "截面\"%s\"中定义的钢束参考点\"%s\"为横竖向时，不能再定义夹角，自动置为0。",
                      instance.m_Basic.GetName().GetString(), point.m_Name.GetString());
        point.m_strAngle = "0";
    }
    if (!HasNamelessOrRepeatedPoint(instance.m_vecSteelReferPoint)) return;
    std::vector<CVND_SectionSteelReferPoint> kept;
    instance.GetNonSameNameSteelReferPoint(kept);
    instance.m_vecSteelReferPoint = std::move(kept);
}

void PlaceValidWidths(CVND_SectionInst& instance, double dx) {
    CVND_Section* section = instance.GetSection();
    bool anyWebLine = false;
    for (CVND_SectionValidWidth& line : instance.m_vecValidWidth) {
        EvaluateLine(line, section);
        line.m_TopPos.m_dValue += dx;
        line.m_BotPos.m_dValue += dx;
        line.m_BotPosRight.m_dValue += dx;
        if (line.m_nLineType == kSectionInstancingPointsWebLine) anyWebLine = true;
    }
    InsertionSort(instance.m_vecValidWidth.begin(), instance.m_vecValidWidth.end(),
                  [](const CVND_SectionValidWidth& a, const CVND_SectionValidWidth& b) {
                      return IsLessEps(a.GetTopPos(), b.GetTopPos());
                  });
    ReportCoincidentLines(instance);
    if (!anyWebLine) ReportWebWidthsWithoutWebLines(instance);
}

void EvaluateStrengthening(CVND_SectionInst& instance) {
    CVND_Section* section = instance.GetSection();
    instance.m_Torsion.DoEval(section);
    for (CVND_ObliqueSectionSteelPlate& plate : instance.m_vecObliquePlate) plate.DoEval(section);
    for (CVND_BondingFiberClothStrengthen& cloth : instance.m_vecFiberCloth) cloth.DoEval(section);
    for (CVND_PastedSection& pasted : instance.m_vecPastedSection) pasted.DoEval(section);
}

void PlaceCorrugatedWebs(CVND_SectionInst& instance, const CVND_SubSection* remembered) {
    std::vector<const CVND_SectionValidWidth*> webLines;
    for (const CVND_SectionValidWidth& line : instance.m_vecValidWidth)
        if (line.m_nLineType == kSectionInstancingPointsWebLine) webLines.push_back(&line);
    for (CVND_CorrugatedSteelWeb& web : instance.m_vecCorrugatedWeb) {
        web.DoEval(instance.GetSection());
        web.m_nWebCount = static_cast<int>(webLines.size());
        web.m_vecWebPlate.clear();
        if (!webLines.empty()) {
            MeasureWeb(web, webLines);
            if (const CVND_SubSection_FoldedPlate* plates = WebPlatesOf(instance, web, remembered))
                TakeWebPlates(web, *plates);
        } else if (instance.m_bCorrugatedWebSection) {
            vn_print_info(hostlink::kMessageError, "截面\"%s\"为波形钢腹板截面, 必须输入腹板线。",
                          instance.m_Basic.GetName().GetString());
        }
        for (const std::unique_ptr<CVND_SubSection>& subSection : instance.m_vecSubSection) {
            if (!subSection || !subSection->IsCorrugatedSteelWeb()) continue;
            if (static_cast<unsigned>(subSection->m_nCorrugatedWebId) != web.id()) continue;
            web.m_Material = subSection->m_MatInfo;
            break;
        }
    }
}

void PlaceIsotherms(CVND_SectionInst& instance, double dx, double dy) {
    for (CVND_SectionIsotherm& isotherm : instance.m_vecIsotherm) {
        isotherm.DoEval(instance.GetSection());
        isotherm.Move(dx, dy);
    }
}

}  // namespace section_instancing
