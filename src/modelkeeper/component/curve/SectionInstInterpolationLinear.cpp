// Straight-line fitting of a section instance between two others.
#include "modelkeeper/component/curve/SectionInstInterpolation.h"

#include <algorithm>
#include <utility>

#include <boost/container/small_vector.hpp>

#include "modelkeeper/component/curve/SectionInstInterpolationSteps.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/template/CVND_SectionEdge.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Circle.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Ellipse.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Rect.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Ring.h"
#include "modelkeeper/section/subsection/SubSectionOrder.h"
#include "modelkeeper/section/subsection/ToleranceSort.h"
#include "modelkeeper/section/foldedplate/CVND_SubSection_FoldedPlate.h"
#include "modelkeeper/section/subsection/SubSectionKind.h"
#include "platform/hostlink/HostLink.h"

using namespace section_interpolation;

namespace {

// The straight line from (x1, first) to (x2, second), read at x.
struct LinearFit {
    double x1;
    double x2;
    double x;
    void operator()(SectionCoorValue& target, const SectionCoorValue& first, const SectionCoorValue& second) const {
        InterpolateCoorValue(target, x1, first, x2, second, x);
    }
    void Point(SectionCoorValue& target, const SectionCoorValue& first, const SectionCoorValue& second) const {
        InterpolatePointCoorValue(target, x1, first, x2, second, x);
    }
    void Coor(CVND_SectionCoor& target, const CVND_SectionCoor& first, const CVND_SectionCoor& second) const {
        (*this)(target.m_X, first.m_X, second.m_X);
        (*this)(target.m_Y, first.m_Y, second.m_Y);
    }
    // The first point's corner radius, fitted when both points are rounded,
    // so that a rounded outline does not turn sharp between its ends.
    double Radius(double first, double second) const {
        if (first <= 0 || second <= 0) return first;
        SectionCoorValue fitted;
        (*this)(fitted, SectionCoorValue(first), SectionCoorValue(second));
        return fitted.GetValue();
    }
};

CString SectionName(const CVND_SectionInst& instance) {
    return instance.m_Basic.GetName();
}

CString SectionNameOf(const CVND_SubSection& subSection) {
    const CVND_SectionInst* instance = subSection.GetSectionInst();
    return instance ? SectionName(*instance) : CString();
}

// ---- Records of the instance ----

// Each record of the first list with the first namesake of the second, in
// the first list's order, into the target; a record without one is
// dropped. The target's records are overwritten in place.
template <class Record>
void FitByName(std::vector<Record>& target, const std::vector<Record>& first, const std::vector<Record>& second,
               CString Record::*name, const LinearFit& fit) {
    std::size_t count = 0;
    for (const Record& record : first) {
        const auto partner = std::find_if(second.begin(), second.end(),
                                          [&](const Record& other) { return other.*name == record.*name; });
        if (partner == second.end()) continue;
        if (count < target.size()) {
            target[count] = record;
        } else {
            target.push_back(record);
        }
        Record& point = target[count++];
        fit(point.m_X, record.m_X, partner->m_X);
        fit(point.m_Y, record.m_Y, partner->m_Y);
    }
    target.erase(target.begin() + static_cast<std::ptrdiff_t>(count), target.end());
}

constexpr int kSectionInstInterpolationLinearBottomFollowsTop = 1;
constexpr int kSectionInstInterpolationLinearBottomOwnPosition = 2;

// The value a line's bottom position stands for on its side.
const SectionCoorValue& BottomOf(const CVND_SectionValidWidth& line) {
    return line.m_nBotRightType == kSectionInstInterpolationLinearBottomFollowsTop ? line.m_TopPos : line.m_BotPos;
}

const SectionCoorValue& BottomWebOf(const CVND_SectionValidWidth& line) {
    return line.m_bBotFBWidthSame != 0 ? line.m_TopFBWidth : line.m_BotFBWidth;
}

// Lines pair by index. The two sides may give their bottom ends in
// different ways (following the top, or a position of their own); the
// fitted line then has a bottom of its own, taken between what each side's
// bottom stands for.
void FitValidWidth(CVND_SectionValidWidth& line, const CVND_SectionValidWidth& a, const CVND_SectionValidWidth& b,
                   const LinearFit& fit) {
    line = a;
    fit(line.m_TopPos, a.m_TopPos, b.m_TopPos);
    fit(line.m_BotPosRight, a.m_BotPosRight, b.m_BotPosRight);
    fit(line.m_TopFBWidth, a.m_TopFBWidth, b.m_TopFBWidth);
    fit(line.m_WebLeftTop, a.m_WebLeftTop, b.m_WebLeftTop);
    fit(line.m_WebRightTop, a.m_WebRightTop, b.m_WebRightTop);
    fit(line.m_WebLeftBot, a.m_WebLeftBot, b.m_WebLeftBot);
    fit(line.m_WebRightBot, a.m_WebRightBot, b.m_WebRightBot);
    fit(line.m_lTct, a.m_lTct, b.m_lTct);
    fit(line.m_hTct, a.m_hTct, b.m_hTct);
    fit(line.m_hTdb, a.m_hTdb, b.m_hTdb);

    fit(line.m_BotPos, BottomOf(a), BottomOf(b));
    const bool aFollows = a.m_nBotRightType == kSectionInstInterpolationLinearBottomFollowsTop;
    const bool bFollows = b.m_nBotRightType == kSectionInstInterpolationLinearBottomFollowsTop;
    if (aFollows != bFollows) line.m_nBotRightType = kSectionInstInterpolationLinearBottomOwnPosition;
    if (line.m_nBotType == 2) {
        if (a.m_nBotRightType == kSectionInstInterpolationLinearBottomOwnPosition && bFollows) {
            fit(line.m_BotPosRight, a.m_BotPosRight, b.m_TopPos);
        } else if (aFollows && b.m_nBotRightType == kSectionInstInterpolationLinearBottomOwnPosition) {
            fit(line.m_BotPosRight, a.m_TopPos, b.m_BotPosRight);
        } else if (line.m_nBotRightType == kSectionInstInterpolationLinearBottomOwnPosition) {
            line.m_BotPosRight = line.m_BotPos;
        }
    }

    fit(line.m_BotFBWidth, BottomWebOf(a), BottomWebOf(b));
    if ((a.m_bBotFBWidthSame != 0) != (b.m_bBotFBWidthSame != 0)) line.m_bBotFBWidthSame = 0;
}

void FitRecords(CVND_SectionInst& fitted, const CVND_SectionInst& a, const CVND_SectionInst& b,
                const LinearFit& fit) {
    fit(fitted.m_Basic.m_X, a.m_Basic.m_X, b.m_Basic.m_X);
    fit(fitted.m_Basic.m_Y, a.m_Basic.m_Y, b.m_Basic.m_Y);
    FitByName(fitted.m_vecSeat, a.m_vecSeat, b.m_vecSeat, &CVND_SectionSeat::m_Name, fit);
    FitByName(fitted.m_vecAnchorPoint, a.m_vecAnchorPoint, b.m_vecAnchorPoint, &CVND_SectionCableAnchorPoint::m_Identi,
              fit);
    FitByName(fitted.m_vecSteelReferPoint, a.m_vecSteelReferPoint, b.m_vecSteelReferPoint,
              &CVND_SectionSteelReferPoint::m_Name, fit);
    const size_t lines = std::min(a.m_vecValidWidth.size(), b.m_vecValidWidth.size());
    fitted.m_vecValidWidth.resize(lines);
    for (size_t i = 0; i < lines; ++i)
        FitValidWidth(fitted.m_vecValidWidth[i], a.m_vecValidWidth[i], b.m_vecValidWidth[i], fit);
}

// ---- Points of a sub-section ----

// Stress points of both sides by name. "scx" and "scy" stand for the centre
// of the fitted sub-section's box and are resolved when it is instanced, so
// they stay texts. Automatically generated points are generated again.
void FitStressPoints(CVND_SubSection& target, const CVND_SubSection& a, const CVND_SubSection& b,
                     const LinearFit& fit) {
    target.m_StressPointList.clear();
    if (a.is_auto_stresspoint() || b.is_auto_stresspoint()) return;
    for (const CVND_SectionStressPoint& point : a.m_StressPointList) {
        const auto partner =
            std::find_if(b.m_StressPointList.begin(), b.m_StressPointList.end(),
                         [&](const CVND_SectionStressPoint& other) { return other.m_strName == point.m_strName; });
        if (partner == b.m_StressPointList.end()) continue;
        CVND_SectionStressPoint fitted = point;
        if (point.m_X.m_strValue != "scx") fit.Point(fitted.m_X, point.m_X, partner->m_X);
        if (point.m_Y.m_strValue != "scy") fit.Point(fitted.m_Y, point.m_Y, partner->m_Y);
        target.m_StressPointList.push_back(fitted);
    }
}

void InterpolateConsPointsLinear(CVND_SubSection& target, const CVND_SubSection& a, const CVND_SubSection& b,
                                 const LinearFit& fit) {
    target.m_vecConsPoint.clear();
    for (const CVND_SectionConsPoint& point : a.m_vecConsPoint) {
        const auto partner =
            std::find_if(b.m_vecConsPoint.begin(), b.m_vecConsPoint.end(),
                         [&](const CVND_SectionConsPoint& other) { return other.m_strName == point.m_strName; });
        if (partner == b.m_vecConsPoint.end()) continue;
        CVND_SectionConsPoint fitted = point;
        fit.Point(fitted.m_Pos, point.m_Pos, partner->m_Pos);
        target.m_vecConsPoint.push_back(fitted);
    }
}

void FitSubSectionPoints(CVND_SubSection& target, const CVND_SubSection& a, const CVND_SubSection& b,
                         const LinearFit& fit) {
    FitStressPoints(target, a, b, fit);
    InterpolateConsPointsLinear(target, a, b, fit);
}

void Append(std::unique_ptr<CVND_SubSection> fitted, SubSectionList& output) {
    fitted->ClearCache();
    output.push_back(std::move(fitted));
}

// A kind given by a centre and sizes: the copy of the first with the values
// that fit() sets, and the fitted points.
template <class Kind, class FitValues>
int FitShape(double x1, const CVND_SubSection* first, double x2, const CVND_SubSection* second,
             SubSectionList& output, double x, SpareSubSection* spare, FitValues fitValues) {
    const auto* a = SubSectionAs<Kind>(first);
    const auto* b = SubSectionAs<Kind>(second);
    if (!a || !b) return -1;
    const LinearFit fit{x1, x2, x};
    std::unique_ptr<Kind> fitted = CloneToRefitAs(*a, spare);
    fitValues(*fitted, *a, *b, fit);
    FitSubSectionPoints(*fitted, *a, *b, fit);
    Append(std::move(fitted), output);
    return 1;
}

// The 1-based point numbers of the sub-section's polygons, in edge order.
std::vector<unsigned> PolygonOrder(const CVND_SubSection_Coord& coord) {
    std::vector<unsigned> order;
    for (const std::unique_ptr<CVND_SectionEdge>& edge : coord.m_EdgeList) {
        if (const auto* polygon = dynamic_cast<const CVND_SectionPolygon*>(edge.get()))
            order.insert(order.end(), polygon->m_nPointList.begin(), polygon->m_nPointList.end());
    }
    return order;
}

// The point the i-th polygon vertex names when the polygons visit every
// point once in all; else the i-th point.
size_t OrderedIndex(const std::vector<unsigned>& order, size_t i, size_t count) {
    if (order.size() != count || order[i] == 0 || order[i] > count) return i;
    return order[i] - 1;
}

using Chain = int (*)(double, const CVND_SubSection*, double, const CVND_SubSection*, SubSectionList&, double,
                     SpareSubSection*);
constexpr Chain kLinearKinds[] = {InterpolateCoordLinear,  InterpolateRectLinear,        InterpolateRingLinear,
                                  InterpolateCircleLinear, InterpolateFoldedPlateLinear, InterpolateEllipseLinear};

void FitPair(double x1, const CVND_SubSection* a, double x2, const CVND_SubSection* b, SubSectionList& output,
             double x, SpareSubSection* spare) {
    for (Chain kind : kLinearKinds) {
        if (kind(x1, a, x2, b, output, x, spare) != -1) return;
    }
}

// A section's few sub-sections, listed without asking the heap.
using SubSectionPointers = boost::container::small_vector<CVND_SubSection*, 4>;

// A main sub-section first, then by the centres of their boxes; main ones
// keep their order among themselves.
void SortByPlace(SubSectionPointers& list) {
    InsertionSort(list.begin(), list.end(), [](const CVND_SubSection* a, const CVND_SubSection* b) {
        if (a && b && a->IsMainSection() && b->IsMainSection()) return false;
        return sortSubSection(a, b);
    });
}

SubSectionPointers SubSectionsOf(const CVND_SectionInst& instance) {
    const std::vector<CVND_SubSection*> origins = instance.origin_subsections();
    if (!origins.empty()) return SubSectionPointers(origins.begin(), origins.end());
    SubSectionPointers list;
    for (const std::unique_ptr<CVND_SubSection>& subSection : instance.m_vecSubSection)
        list.push_back(subSection.get());
    return list;
}

// The fitted instance keeps using its template's stress points; they can be
// carried over only when the two templates name the same points.
void CheckTemplateStressPoints(const CVND_SectionInst& a, const CVND_SectionInst& b) {
    const std::vector<CVND_SectionStressPoint> none;
    const auto& first = a.GetSection() ? a.GetSection()->m_vecStressPoint : none;
    const auto& second = b.GetSection() ? b.GetSection()->m_vecStressPoint : none;
    if (first.empty() && second.empty()) return;
    const bool shared = std::any_of(first.begin(), first.end(), [&](const CVND_SectionStressPoint& point) {
        return std::any_of(second.begin(), second.end(), [&](const CVND_SectionStressPoint& other) {
            return other.m_strName == point.m_strName;
        });
    });
    if (!shared)
        vn_print_info(hostlink::kMessageWarning, "截面[%s]和[%s]的应力点无法进行插值, 请检查截面应力点。",
                      SectionName(a).GetString(), SectionName(b).GetString());
}

}  // namespace

void InterpolateMasterPlateLinear(double x1, const CVND_MasterPlate& first, double x2, const CVND_MasterPlate& second,
                                  CVND_MasterPlate& target, double x) {
    const LinearFit fit{x1, x2, x};
    fit(target.m_Thickness, first.m_Thickness, second.m_Thickness);
    if (first.m_vecCoor.size() == second.m_vecCoor.size()) {
        target.m_vecCoor = first.m_vecCoor;
        for (size_t k = 0; k < first.m_vecCoor.size(); ++k)
            fit.Coor(target.m_vecCoor[k], first.m_vecCoor[k], second.m_vecCoor[k]);
    }
    if (first.m_vecRibLayGroup.size() == second.m_vecRibLayGroup.size()) {
        target.m_vecRibLayGroup = first.m_vecRibLayGroup;
        for (size_t g = 0; g < first.m_vecRibLayGroup.size(); ++g)
            fit(target.m_vecRibLayGroup[g].m_Start, first.m_vecRibLayGroup[g].m_Start,
                second.m_vecRibLayGroup[g].m_Start);
        if (!first.m_vecRibLayGroup.empty() &&
            first.m_vecRibLayGroup[0].m_vecItem.size() == second.m_vecRibLayGroup[0].m_vecItem.size()) {
            const size_t items = first.m_vecRibLayGroup[0].m_vecItem.size();
            for (size_t g = 0; g < first.m_vecRibLayGroup.size(); ++g) {
                const CVND_RibLayGroup& a = first.m_vecRibLayGroup[g];
                const CVND_RibLayGroup& b = second.m_vecRibLayGroup[g];
                if (a.m_vecItem.size() != items || b.m_vecItem.size() != items) continue;
                for (size_t k = 0; k < items; ++k) {
                    CVND_RibLayGroup_Item& item = target.m_vecRibLayGroup[g].m_vecItem[k];
                    fit(item.m_Count, a.m_vecItem[k].m_Count, b.m_vecItem[k].m_Count);
                    fit(item.m_Spacing, a.m_vecItem[k].m_Spacing, b.m_vecItem[k].m_Spacing);
                }
            }
        }
    }
    if (first.m_vecRibLay.size() == second.m_vecRibLay.size()) {
        target.m_vecRibLay = first.m_vecRibLay;
        for (size_t l = 0; l < first.m_vecRibLay.size(); ++l)
            fit(target.m_vecRibLay[l].m_Position, first.m_vecRibLay[l].m_Position, second.m_vecRibLay[l].m_Position);
    }
}

int InterpolateCoordLinear(double x1, const CVND_SubSection* first, double x2, const CVND_SubSection* second,
                           SubSectionList& output, double x, SpareSubSection* spare) {
    const auto* a = SubSectionAs<CVND_SubSection_Coord>(first);
    const auto* b = SubSectionAs<CVND_SubSection_Coord>(second);
    if (!a || !b) return -1;
    const size_t count = a->m_CoorList.size();
    if (count == 0 || count != b->m_CoorList.size() || a->m_EdgeList.empty() ||
        a->m_EdgeList.size() != b->m_EdgeList.size())
        return 0;
    const LinearFit fit{x1, x2, x};
    std::unique_ptr<CVND_SubSection_Coord> fitted = CloneAs(*a, spare);
    fitted->m_CoorList.assign(count, CVND_SectionCoor());
    // The two outlines may number their points differently: the polygons'
    // vertex order says which points correspond.
    const std::vector<unsigned> orderA = PolygonOrder(*a);
    const std::vector<unsigned> orderB = PolygonOrder(*b);
    for (size_t i = 0; i < count; ++i) {
        const size_t target = OrderedIndex(orderA, i, count);
        const CVND_SectionCoor& from = a->m_CoorList[target];
        const CVND_SectionCoor& to = b->m_CoorList[OrderedIndex(orderB, i, count)];
        CVND_SectionCoor& point = fitted->m_CoorList[target];
        point.m_strName = from.m_strName;
        fit.Coor(point, from, to);
        point.m_R = fit.Radius(from.m_R, to.m_R);
    }
    FitSubSectionPoints(*fitted, *a, *b, fit);
    Append(std::move(fitted), output);
    return 1;
}

int InterpolateRectLinear(double x1, const CVND_SubSection* first, double x2, const CVND_SubSection* second,
                          SubSectionList& output, double x, SpareSubSection* spare) {
    return FitShape<CVND_SubSection_Rect>(
        x1, first, x2, second, output, x, spare,
        [](CVND_SubSection_Rect& target, const CVND_SubSection_Rect& a, const CVND_SubSection_Rect& b,
           const LinearFit& fit) {
            fit.Coor(target.m_Center, a.m_Center, b.m_Center);
            fit(target.m_l, a.m_l, b.m_l);
            fit(target.m_h, a.m_h, b.m_h);
        });
}

int InterpolateRingLinear(double x1, const CVND_SubSection* first, double x2, const CVND_SubSection* second,
                          SubSectionList& output, double x, SpareSubSection* spare) {
    return FitShape<CVND_SubSection_Ring>(
        x1, first, x2, second, output, x, spare,
        [](CVND_SubSection_Ring& target, const CVND_SubSection_Ring& a, const CVND_SubSection_Ring& b,
           const LinearFit& fit) {
            fit.Coor(target.m_Center, a.m_Center, b.m_Center);
            fit(target.m_r, a.m_r, b.m_r);
            fit(target.m_t, a.m_t, b.m_t);
        });
}

int InterpolateCircleLinear(double x1, const CVND_SubSection* first, double x2, const CVND_SubSection* second,
                            SubSectionList& output, double x, SpareSubSection* spare) {
    return FitShape<CVND_SubSection_Circle>(
        x1, first, x2, second, output, x, spare,
        [](CVND_SubSection_Circle& target, const CVND_SubSection_Circle& a, const CVND_SubSection_Circle& b,
           const LinearFit& fit) {
            fit.Coor(target.m_Center, a.m_Center, b.m_Center);
            fit(target.m_r, a.m_r, b.m_r);
        });
}

int InterpolateEllipseLinear(double x1, const CVND_SubSection* first, double x2, const CVND_SubSection* second,
                             SubSectionList& output, double x, SpareSubSection* spare) {
    return FitShape<CVND_SubSection_Ellipse>(
        x1, first, x2, second, output, x, spare,
        [](CVND_SubSection_Ellipse& target, const CVND_SubSection_Ellipse& a, const CVND_SubSection_Ellipse& b,
           const LinearFit& fit) {
            fit.Coor(target.m_Center, a.m_Center, b.m_Center);
            fit(target.m_a, a.m_a, b.m_a);
            fit(target.m_b, a.m_b, b.m_b);
        });
}

int InterpolateFoldedPlateLinear(double x1, const CVND_SubSection* first, double x2, const CVND_SubSection* second,
                                 SubSectionList& output, double x, SpareSubSection* spare) {
    const auto* a = SubSectionAs<CVND_SubSection_FoldedPlate>(first);
    const auto* b = SubSectionAs<CVND_SubSection_FoldedPlate>(second);
    if (!a || !b || a->m_vecMasterPlate.size() != b->m_vecMasterPlate.size()) return -1;
    const CString text = "截面[" + SectionNameOf(*a) + "]和截面[" + SectionNameOf(*b) +
                         "]对应位置的板件名称不同, 无法进行插值, 请修改板件名称";
    std::unique_ptr<CVND_SubSection_FoldedPlate> fitted = CloneAs(*a, spare);
    bool namesDiffer = false;
    for (size_t i = 0; i < a->m_vecMasterPlate.size(); ++i) {
        if (a->m_vecMasterPlate[i].m_strName != b->m_vecMasterPlate[i].m_strName) {
            vn_print_info(hostlink::kMessageDataError, "%s", text.GetString());
            namesDiffer = true;
            continue;
        }
        InterpolateMasterPlateLinear(x1, a->m_vecMasterPlate[i], x2, b->m_vecMasterPlate[i],
                                     fitted->m_vecMasterPlate[i], x);
    }
    if (!namesDiffer) FitSubSectionPoints(*fitted, *a, *b, LinearFit{x1, x2, x});
    Append(std::move(fitted), output);
    return 1;
}

std::unique_ptr<CVND_SectionInst> InterpolateSectionInstLinear(double x1, CVND_SectionInst* first, double x2,
                                                               CVND_SectionInst* second, double x,
                                                               const CString& text,
                                                               std::unique_ptr<CVND_SectionInst> spare) {
    if (!first || !second) return nullptr;
    SubSectionPointers listA = SubSectionsOf(*first);
    SubSectionPointers listB = SubSectionsOf(*second);
    const CString nameA = SectionName(*first);
    const CString nameB = SectionName(*second);
    if (listA.empty() || listA.size() != listB.size()) {
        vn_print_info(hostlink::kMessageError, "截面\"%s\"和截面\"%s\"的子截面个数不同，不能线性插值。",
                      nameA.GetString(), nameB.GetString());
        return nullptr;
    }
    const LinearFit fit{x1, x2, x};
    SpareSubSections spareSubSections;
    std::unique_ptr<CVND_SectionInst> fitted = NewFittedInstance(*first, text, std::move(spare), spareSubSections);
    FitRecords(*fitted, *first, *second, fit);
    CopyUninterpolatedData(*fitted, *first, first->midas_param_flag() == 1 ? *first : *second);

    // Two templates may number and order the same outline differently.
    if (nameA != nameB) {
        for (CVND_SubSection* subSection : listA) sortSingleSubSection(subSection);
        for (CVND_SubSection* subSection : listB) sortSingleSubSection(subSection);
    }
    SortByPlace(listA);
    SortByPlace(listB);
    // Appended to the instance's own list, empty until now, which keeps its
    // storage; each sub-section links to it once all are made.
    SubSectionList& output = fitted->m_vecSubSection;
    for (size_t i = 0; i < listA.size(); ++i) {
        std::unique_ptr<CVND_SubSection> spareSubSection = TakeSpare(spareSubSections, i);
        FitPair(x1, listA[i], x2, listB[i], output, x, &spareSubSection);
    }
    for (const std::unique_ptr<CVND_SubSection>& subSection : output) subSection->SetSectionInst(fitted.get());
    fitted->SetComponent(first->GetComponent());

    if (fitted->GetSubSectionCount() == 0)
        vn_print_info(hostlink::kMessageError, "截面[%s]和[%s]无法进行直线插值拟合, 请检查构件节点的截面。",
                      nameA.GetString(), nameB.GetString());
    CheckTemplateStressPoints(*first, *second);
    return fitted;
}
