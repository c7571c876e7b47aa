// The grillage split: an instance cut down to the slice of one grillage
// beam of its section, between the feature lines on either side of the
// beam's line, with the beam's own property values and, on request, the
// torsion constant of the cut web; and the section-wide horizontal and
// vertical lines the tendon reference lines are laid on.
#include <algorithm>
#include <memory>
#include <vector>

#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/section/instance/sectinstance.h"
#include "platform/common/CompareTools.h"
#include "platform/common/StringTools.h"
#include "platform/hostlink/vn_global_parameters.h"
#include "platform/numerics/CLine2.h"
#include "platform/shapes/CVnRect2D.h"

namespace {

using Lines = std::vector<CVND_SectionValidWidth>;

constexpr int kSectionInstSplitGrillageBeam = 1;
constexpr int kSectionInstSplitAutomaticCut = 2;
// The section kind of a numerical cross-section.
constexpr int kSectionInstSplitNumericalSection = -999;
// Property texts of a cut slice carry eight decimals.
constexpr int kPropertyDecimals = 8;
// The sub-web torsion measures when the outline gives no crossings.
constexpr double kDefaultTopThickness = 200;
constexpr double kDefaultBottomThickness = 300;
constexpr double kDefaultWebHeight = 2000;
constexpr const char* kSubWebTorsion = "子腹板扭转惯量J";

enum class BeamPlace { First, Last, Interior };

// First: no beam line before the line; last: beam lines before it and none
// after; interior otherwise.
BeamPlace PlaceOf(const Lines& lines, std::size_t index) {
    const auto isBeam = [](const CVND_SectionValidWidth& line) { return line.m_nLineType == kSectionInstSplitGrillageBeam; };
    const bool before = std::any_of(lines.begin(), lines.begin() + static_cast<long>(index), isBeam);
    const bool after = std::any_of(lines.begin() + static_cast<long>(index) + 1, lines.end(), isBeam);
    if (!before) return BeamPlace::First;
    return after ? BeamPlace::Interior : BeamPlace::Last;
}

// A flange's edge beside a web: on the left of the line the web lies by
// its alignment, a centred web (1) leaving the line where it is.
double ShiftLeft(double position, int align, double width) {
    if (align == 1) return position;
    return align == 3 ? position - width / 2 : position + width / 2;
}

double ShiftRight(double position, int align, double width) {
    if (align == 1) return position;
    return align == 2 ? position + width / 2 : position - width / 2;
}

// The thicknesses and heights a cut web's torsion constant is taken from.
struct WebMeasures {
    double topLeft = kDefaultTopThickness;
    double topRight = kDefaultTopThickness;
    double bottomLeft = kDefaultBottomThickness;
    double bottomRight = kDefaultBottomThickness;
    double heightLeft = kDefaultWebHeight;
    double heightRight = kDefaultWebHeight;
    // The slab edges beside the beam: f and c on the left, a and b on the
    // right, at the top and at the bottom.
    double f = 0, c = 0, a = 0, b = 0;
};

// Where the vertical line at x crosses the first sub-section's outline,
// ascending.
std::vector<double> Crossings(const CVND_SubSection* first, double x) {
    std::vector<double> values;
    if (first) first->GetIntersectionVer(x, values);
    return values;
}

void TopThickness(const std::vector<double>& crossings, double& thickness) {
    if (crossings.size() >= 2) thickness = crossings[crossings.size() - 1] - crossings[crossings.size() - 2];
}

void BottomThickness(const std::vector<double>& crossings, double& thickness) {
    if (crossings.size() >= 2) thickness = crossings[1] - crossings[0];
}

void Height(const std::vector<double>& top, const std::vector<double>& bottom, double& height) {
    if (top.size() >= 2 && bottom.size() >= 2) height = top.back() - bottom.front();
}

// The nearest line before (step -1) or after (step 1) the index that is
// not an automatic cut; the last one looked at when all are.
std::size_t NearestFixedLine(const Lines& lines, std::size_t index, int step) {
    std::size_t found = index;
    for (long i = static_cast<long>(index) + step; i >= 0 && i < static_cast<long>(lines.size()); i += step) {
        found = static_cast<std::size_t>(i);
        if (lines[found].m_nLineType != kSectionInstSplitAutomaticCut) break;
    }
    return found;
}

WebMeasures MeasureWeb(const Lines& lines, std::size_t j, const CVND_SubSection* first) {
    WebMeasures web;
    const CVND_SectionValidWidth& beam = lines[j];
    const CVND_SectionValidWidth& left = lines[NearestFixedLine(lines, j, -1)];
    const CVND_SectionValidWidth& right = lines[NearestFixedLine(lines, j, 1)];
    const BeamPlace place = PlaceOf(lines, j);
    const auto fromLeft = [&] {
        web.f = left.GetTopPos();
        web.c = left.GetBotPosRight();
        if (PlaceOf(lines, NearestFixedLine(lines, j, -1)) == BeamPlace::First) {
            web.f = ShiftLeft(web.f, left.m_nWebAlign, left.GetTopFBWidth());
            web.c = ShiftLeft(web.c, left.m_nWebAlign, left.GetBotFBWidth());
        }
    };
    const auto fromRight = [&] {
        web.a = right.GetTopPos();
        web.b = right.GetBotPos();
        if (PlaceOf(lines, NearestFixedLine(lines, j, 1)) == BeamPlace::Last) {
            web.a = ShiftRight(web.a, right.m_nWebAlign, right.GetTopFBWidth());
            web.b = ShiftRight(web.b, right.m_nWebAlign, right.GetBotFBWidth());
        }
    };
    if (place == BeamPlace::Interior) {
        fromLeft();
        fromRight();
        const std::vector<double> topLeft = Crossings(first, (beam.GetTopPos() + web.f) / 2);
        const std::vector<double> topRight = Crossings(first, (beam.GetTopPos() + web.a) / 2);
        const std::vector<double> bottomLeft = Crossings(first, (beam.GetBotPos() + web.c) / 2);
        const std::vector<double> bottomRight = Crossings(first, (beam.GetBotPos() + web.b) / 2);
        TopThickness(topLeft, web.topLeft);
        TopThickness(topRight, web.topRight);
        BottomThickness(bottomLeft, web.bottomLeft);
        BottomThickness(bottomRight, web.bottomRight);
        Height(topLeft, bottomLeft, web.heightLeft);
        Height(topRight, bottomRight, web.heightRight);
        return web;
    }
    if (place == BeamPlace::First) {
        web.f = ShiftLeft(beam.GetTopPos(), beam.m_nWebAlign, beam.GetTopFBWidth());
        web.c = ShiftLeft(beam.GetBotPos(), beam.m_nWebAlign, beam.GetBotFBWidth());
        fromRight();
    } else {
        fromLeft();
        web.a = ShiftRight(beam.GetTopPos(), beam.m_nWebAlign, beam.GetTopFBWidth());
        web.b = ShiftRight(beam.GetBotPos(), beam.m_nWebAlign, beam.GetBotFBWidth());
    }
    // An outer beam has one web: both sides take the same measures.
    const std::vector<double> top = Crossings(first, (web.a + web.f) / 2);
    const std::vector<double> bottom = Crossings(first, (web.b + web.c) / 2);
    TopThickness(top, web.topLeft);
    BottomThickness(bottom, web.bottomLeft);
    Height(top, bottom, web.heightLeft);
    web.topRight = web.topLeft;
    web.bottomRight = web.bottomLeft;
    web.heightRight = web.heightLeft;
    return web;
}

// The torsion constant of the closed cell the cut web forms with the slab
// pieces on its two sides.
double SubWebTorsion(const WebMeasures& web) {
    const double width = ((web.a - web.f) / 2 + (web.b - web.c) / 2) / 2;
    const double top = (web.topLeft + web.topRight) / 2;
    const double bottom = (web.bottomLeft + web.bottomRight) / 2;
    const double height = (web.heightLeft + web.heightRight) / 2 - top / 2 - bottom / 2;
    return 2 * width * height * height * top * bottom / (top + bottom);
}

void EvaluateLine(CVND_SectionValidWidth& line, CVND_Section* section) {
    line.m_TopPos.DoEval(section, "有效分布宽度点-顶端位置");
    line.m_BotPos.DoEval(section, "有效分布宽度点-底端位置");
    line.m_BotPosRight.DoEval(section, "有效分布宽度点-右侧底端位置");
    line.m_TopFBWidth.DoEval(section, "有效分布宽度点-腹板宽度");
    line.m_BotFBWidth.DoEval(section, "有效分布宽度点-底部腹板宽度");
}

}  // namespace

bool CVND_SectionInst::SplitSection(const VnModelPreprocessingOptions& options, const sectinstance& request,
                                    std::vector<CString>& removed) {
    removed.clear();
    if (request.m_strPieceName.IsEmpty() || m_vecSubSection.empty()) return false;
    for (CVND_SectionValidWidth& line : m_vecValidWidth) EvaluateLine(line, m_pSection);
    std::stable_sort(m_vecValidWidth.begin(), m_vecValidWidth.end(), [](const auto& left, const auto& right) {
        return IsLessEps(left.GetTopPos(), right.GetTopPos());
    });
    if (m_Basic.m_bAutoSplit == 1) {
        m_Basic.m_bSplit = 1;
        AutoSplitSection(options, request);
    }

    const auto named = std::find_if(m_vecValidWidth.begin(), m_vecValidWidth.end(),
                                    [&](const auto& line) { return line.m_strName == request.m_strPieceName; });
    if (named == m_vecValidWidth.end()) return false;
    const std::size_t j = static_cast<std::size_t>(named - m_vecValidWidth.begin());
    // A beam needs a line on either side to be cut between.
    if (j == 0 || j + 1 >= m_vecValidWidth.size() || named->m_nLineType != kSectionInstSplitGrillageBeam) return false;

    m_nSectionKind = -1;
    if (!m_Basic.m_bSplit) {
        for (const std::unique_ptr<CVND_SubSection>& subSection : m_vecSubSection)
            if (subSection) subSection->FillPartId();
        CalcCrossSectionalProperties(options, false);
    }

    const Lines& lines = m_vecValidWidth;
    const CVND_SectionValidWidth& before = lines[j - 1];
    const CVND_SectionValidWidth& after = lines[j + 1];
    const double topLeft = before.GetTopPos();
    const double topRight = after.GetTopPos();
    // The line before faces the beam with its right side; an outer line
    // ends the slab at its top position.
    const double bottomLeft = j - 1 == 0 ? before.GetTopPos() : before.GetBotPosRight();
    const double bottomRight = j + 1 == lines.size() - 1 ? after.GetTopPos() : after.GetBotPos();
    const WebMeasures web = MeasureWeb(lines, j, m_vecSubSection.front().get());
    const CVND_SectionValidWidth beam = *named;

    for (std::size_t m = 0; m < m_vecSubSection.size();) {
        CVND_SubSection* subSection = m_vecSubSection[m].get();
        // A kind that reports success but keeps no outline keeps nothing.
        const bool kept = subSection &&
                          subSection->SplitSection(topLeft, topRight - topLeft, bottomLeft, bottomRight - bottomLeft, 0,
                                                   0) &&
                          !subSection->get_polygons().empty();
        if (kept) {
            TakeBeamProperties(*subSection, beam);
            if (m == 0 && m_Basic.m_nSplitOption == 1)
                subSection->m_mapProperty[kSubWebTorsion] =
                    string_tools::num_to_string(SubWebTorsion(web), kPropertyDecimals);
            ++m;
        } else {
            if (subSection) removed.push_back(subSection->m_strName);
            m_vecSubSection.erase(m_vecSubSection.begin() + static_cast<long>(m));
        }
        if (vn_global_parameters::need_stop_calculate()) return false;
    }
    m_Basic.m_X.SetValue(beam.GetTopPos());
    return true;
}

void CVND_SectionInst::TakeBeamProperties(CVND_SubSection& subSection, const CVND_SectionValidWidth& beam) {
    if (!m_pSection) return;
    const auto set = m_pSection->m_mapIdTexts.find(static_cast<int>(beam.id()));
    if (set == m_pSection->m_mapIdTexts.end() || beam.m_strApplySubSect.Find(subSection.m_strName) < 0) return;
    subSection.m_mapProperty = set->second;
    subSection.m_bNumerical = true;
    subSection.m_nShapeType = m_pSection->m_nSectionKind;
    if (subSection.m_nShapeType != kSectionInstSplitNumericalSection) return;
    for (auto& [label, text] : subSection.m_mapProperty) {
        if (text.IsEmpty()) continue;
        text = string_tools::num_to_string(m_pSection->DoEval(text, label), kPropertyDecimals);
    }
}

bool CVND_SectionInst::GetHorIntersectLine(CLine2& line, double y) const {
    CVnRect2D rect;
    GetRect2D(rect);
    line.Set(rect.GetMinX(), y, rect.GetMaxX(), y);
    return true;
}

bool CVND_SectionInst::GetVerIntersectLine(CLine2& line, double x) const {
    CVnRect2D rect;
    GetRect2D(rect);
    line.Set(x, rect.GetMinY(), x, rect.GetMaxY());
    return true;
}
