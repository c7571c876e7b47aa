// Fitting of a section instance along one spline through a list of others.
#include "modelkeeper/component/curve/SectionInstInterpolation.h"

#include <algorithm>
#include <initializer_list>

#include "modelkeeper/component/curve/SectionInstInterpolationSteps.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Circle.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Ellipse.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Rect.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Ring.h"
#include "modelkeeper/section/subsection/SubSectionOrder.h"
#include "modelkeeper/section/foldedplate/CVND_SubSection_FoldedPlate.h"

using namespace section_interpolation;

namespace {

// The spline through one value per position, read at x.
struct SplineFit {
    // Held by reference, so the positions vector has to outlive the fit. The fits in this code are
    // built on the stack and used up while the caller's vector is still alive.
    const std::vector<double>& positions;
    double x;

    // The target fitted over the value that get() reads from each item; a
    // list shorter than the positions leaves the target as it is.
    template <class Item, class Get>
    void operator()(const std::vector<const Item*>& items, SectionCoorValue& target, Get get) const {
        // Values are gathered in item order, because value i is paired with positions[i] by index
        // alone. A caller that reordered its items would fit them against the wrong positions.
        std::vector<SectionCoorValue> values;
        values.reserve(items.size());
        for (const Item* item : items) values.push_back(get(*item));
        InterpolateCoorValueSpline(values, target, x, positions);
    }
};

// The items of the list for which keep() holds.
template <class Item, class Keep>
std::vector<const Item*> Those(const std::vector<const Item*>& items, Keep keep) {
    // Input order is kept, so a list that passes whole still matches the positions one to one. If
    // an item is dropped, the list becomes shorter than the positions, and that is what later
    // makes SplineFit leave its target untouched.
    std::vector<const Item*> kept;
    for (const Item* item : items)
        if (keep(*item)) kept.push_back(item);
    return kept;
}

// ---- Records of the instance ----

// The first instance's list; fitted by index when every instance has one
// of the same length, else left as the first's.
template <class Record>
void FitRecordList(std::vector<Record> CVND_SectionInst::*list, const std::vector<const CVND_SectionInst*>& instances,
                   std::initializer_list<SectionCoorValue Record::*> values, const SplineFit& fit,
                   CVND_SectionInst& fitted) {
    const std::vector<Record>& first = instances.front()->*list;
    std::vector<Record>& target = fitted.*list;
    // Copied before the size test, so the early return below already leaves a complete list. The
    // copy also gives the target its length for the indexing in the loop, and supplies the record
    // fields that are not among the fitted values.
    target = first;
    for (const CVND_SectionInst* instance : instances)
        if ((instance->*list).size() != first.size()) return;
    // Records are matched by index, not by name or place. With three instances of two seats each,
    // i = 0 gathers seat 0 of all three and fits each listed member over those three values, then
    // i = 1 does the same for seat 1.
    for (size_t i = 0; i < first.size(); ++i) {
        std::vector<const Record*> records;
        for (const CVND_SectionInst* instance : instances) records.push_back(&(instance->*list)[i]);
        for (SectionCoorValue Record::*value : values)
            fit(records, target[i].*value, [value](const Record& record) { return record.*value; });
    }
}

// Writes only into the fitted instance, which already holds the first's basic data. Basic values
// other than m_X and m_Y therefore remain the first's.
void FitRecords(const std::vector<const CVND_SectionInst*>& instances, const SplineFit& fit,
                CVND_SectionInst& fitted) {
    fit(instances, fitted.m_Basic.m_X, [](const CVND_SectionInst& instance) { return instance.m_Basic.m_X; });
    fit(instances, fitted.m_Basic.m_Y, [](const CVND_SectionInst& instance) { return instance.m_Basic.m_Y; });
    FitRecordList(&CVND_SectionInst::m_vecSeat, instances, {&CVND_SectionSeat::m_X, &CVND_SectionSeat::m_Y}, fit,
                  fitted);
    FitRecordList(&CVND_SectionInst::m_vecAnchorPoint, instances,
                  {&CVND_SectionCableAnchorPoint::m_X, &CVND_SectionCableAnchorPoint::m_Y}, fit, fitted);
    FitRecordList(&CVND_SectionInst::m_vecSteelReferPoint, instances,
                  {&CVND_SectionSteelReferPoint::m_X, &CVND_SectionSteelReferPoint::m_Y}, fit, fitted);
    using Line = CVND_SectionValidWidth;
    // Only the members listed here vary along the spline. A numeric member added to the record
    // would silently keep the first instance's value until it is listed here too.
    FitRecordList(&CVND_SectionInst::m_vecValidWidth, instances,
                  {&Line::m_TopPos, &Line::m_BotPos, &Line::m_BotPosRight, &Line::m_TopFBWidth, &Line::m_BotFBWidth,
                   &Line::m_WebLeftTop, &Line::m_WebRightTop, &Line::m_WebLeftBot, &Line::m_WebRightBot, &Line::m_lTct,
                   &Line::m_hTct, &Line::m_hTdb},
                  fit, fitted);
}

// ---- Sub-sections ----

void AppendSplineSubSection(std::unique_ptr<CVND_SubSection> fitted, SubSectionList& output) {
    // The shape has changed since the clone was made, so cached geometry copied from the first
    // sub-section would describe the wrong outline. Clearing comes last, after the values are set
    // and before the output list takes ownership.
    fitted->ClearCache();
    output.push_back(std::move(fitted));
}

// A kind given by a centre and sizes: a copy of the first with the values
// that fitValues() sets.
template <class Kind, class FitValues>
int FitShape(const SubSectionColumn& column, const std::vector<double>& positions, SubSectionList& output,
             double x, SpareSubSection* spare, FitValues fitValues) {
    // A column that mixes kinds gives an empty list, just as one of another kind does, so both end
    // in -1 and the caller can try the next kind.
    const std::vector<const Kind*> kinds = AllOfKind<Kind>(column);
    if (kinds.empty()) return -1;
    // The spare is consumed here, after the kind test. A kind that declines the column thus leaves
    // the spare intact for the next one tried.
    std::unique_ptr<Kind> fitted = CloneToRefitAs(*kinds.front(), spare);
    fitValues(*fitted, kinds, SplineFit{positions, x});
    AppendSplineSubSection(std::move(fitted), output);
    return 1;
}

// Sets the coordinates and nothing else. Name and m_R of the point are left to the caller, since
// they follow different rules in outlines and in plates.
void FitCentre(CVND_SectionCoor& centre, const std::vector<const CVND_SectionCoor*>& centres, const SplineFit& fit) {
    fit(centres, centre.m_X, [](const CVND_SectionCoor& point) { return point.m_X; });
    fit(centres, centre.m_Y, [](const CVND_SectionCoor& point) { return point.m_Y; });
}

// The pointers lead into the sub-sections themselves, so the result is usable only while those
// exist and stay unmoved.
template <class Kind>
std::vector<const CVND_SectionCoor*> CentresOf(const std::vector<const Kind*>& kinds) {
    std::vector<const CVND_SectionCoor*> centres;
    for (const Kind* kind : kinds) centres.push_back(&kind->m_Center);
    return centres;
}

using SplineChain = int (*)(const SubSectionColumn&, const std::vector<double>&, SubSectionList&, double,
                            SpareSubSection*);
// Each function returns -1 without touching the output or the spare when it declines a column, and
// 1 once it has appended a result. A function added to this table has to keep to that, or
// FitColumn would append twice or lose the spare.
constexpr SplineChain kSplineKinds[] = {InterpolateCoordSpline,  InterpolateRectSpline,        InterpolateRingSpline,
                                  InterpolateCircleSpline, InterpolateFoldedPlateSpline, InterpolateEllipseSpline};

// A column that every kind declines appends nothing. The output can then be shorter than the
// instances' own lists, so an index in it need not be the column's number.
void FitColumn(const SubSectionColumn& column, const std::vector<double>& positions, SubSectionList& output,
               double x, SpareSubSection* spare) {
    for (SplineChain kind : kSplineKinds) {
        if (kind(column, positions, output, x, spare) != -1) return;
    }
}

}  // namespace

// Fits an outline point by point: point k of the result comes from point k of every sub-section in
// the column. This needs equal point counts, and equal edge counts as well, because the edges are
// not fitted but stay those of the clone.
int InterpolateCoordSpline(const SubSectionColumn& column, const std::vector<double>& positions,
                           SubSectionList& output, double x, SpareSubSection* spare) {
    const std::vector<const CVND_SubSection_Coord*> coords = AllOfKind<CVND_SubSection_Coord>(column);
    if (coords.empty()) return -1;
    const CVND_SubSection_Coord& first = *coords.front();
    const size_t count = first.m_CoorList.size();
    // An outline without points or without edges is declined before anything is cloned, so the
    // spare is still available to the other kinds.
    if (count == 0 || first.m_EdgeList.empty()) return -1;
    for (const CVND_SubSection_Coord* coord : coords) {
        if (coord->m_CoorList.size() != count || coord->m_EdgeList.size() != first.m_EdgeList.size()) return -1;
    }
    const SplineFit fit{positions, x};
    std::unique_ptr<CVND_SubSection_Coord> fitted = CloneAs(first, spare);
    // Resets the cloned points to default ones of the same number. Name, coordinates and m_R are
    // then filled in below; any other value a point holds stays at its default instead of the
    // first's.
    fitted->m_CoorList.assign(count, CVND_SectionCoor());
    for (size_t k = 0; k < count; ++k) {
        std::vector<const CVND_SectionCoor*> points;
        for (const CVND_SubSection_Coord* coord : coords) points.push_back(&coord->m_CoorList[k]);
        CVND_SectionCoor& point = fitted->m_CoorList[k];
        point.m_strName = first.m_CoorList[k].m_strName;
        FitCentre(point, points, fit);
        // The first point's corner radius, fitted when every point is
        // rounded, so that a rounded outline does not turn sharp.
        point.m_R = first.m_CoorList[k].m_R;
        // One sharp corner in the row is enough to turn the fit off. Radii 2, 0 and 4 keep the
        // first's 2, while 2, 3 and 4 are fitted at x.
        const bool rounded =
            std::all_of(points.begin(), points.end(), [](const CVND_SectionCoor* other) { return other->m_R > 0; });
        if (rounded) {
            // The radius is a plain number, while the spline works on SectionCoorValue, so it is
            // wrapped for the fit and unwrapped afterwards. Starting from the first's radius means
            // a fit that leaves its target alone changes nothing.
            SectionCoorValue radius(point.m_R);
            fit(points, radius, [](const CVND_SectionCoor& other) { return SectionCoorValue(other.m_R); });
            point.m_R = radius.GetValue();
        }
    }
    AppendSplineSubSection(std::move(fitted), output);
    return 1;
}

int InterpolateRectSpline(const SubSectionColumn& column, const std::vector<double>& positions,
                          SubSectionList& output, double x, SpareSubSection* spare) {
    using Rect = CVND_SubSection_Rect;
    // The centre and the two sizes are fitted independently of one another. Whatever else the
    // rectangle holds comes from the clone of the first, and the same division applies to the
    // ring, circle and ellipse below.
    return FitShape<Rect>(column, positions, output, x, spare,
                          [](Rect& target, const std::vector<const Rect*>& kinds, const SplineFit& fit) {
                              FitCentre(target.m_Center, CentresOf(kinds), fit);
                              fit(kinds, target.m_l, [](const Rect& kind) { return kind.m_l; });
                              fit(kinds, target.m_h, [](const Rect& kind) { return kind.m_h; });
                          });
}

int InterpolateRingSpline(const SubSectionColumn& column, const std::vector<double>& positions,
                          SubSectionList& output, double x, SpareSubSection* spare) {
    using Ring = CVND_SubSection_Ring;
    return FitShape<Ring>(column, positions, output, x, spare,
                          [](Ring& target, const std::vector<const Ring*>& kinds, const SplineFit& fit) {
                              FitCentre(target.m_Center, CentresOf(kinds), fit);
                              fit(kinds, target.m_r, [](const Ring& kind) { return kind.m_r; });
                              fit(kinds, target.m_t, [](const Ring& kind) { return kind.m_t; });
                          });
}

int InterpolateCircleSpline(const SubSectionColumn& column, const std::vector<double>& positions,
                            SubSectionList& output, double x, SpareSubSection* spare) {
    using Circle = CVND_SubSection_Circle;
    return FitShape<Circle>(column, positions, output, x, spare,
                            [](Circle& target, const std::vector<const Circle*>& kinds, const SplineFit& fit) {
                                FitCentre(target.m_Center, CentresOf(kinds), fit);
                                fit(kinds, target.m_r, [](const Circle& kind) { return kind.m_r; });
                            });
}

int InterpolateEllipseSpline(const SubSectionColumn& column, const std::vector<double>& positions,
                             SubSectionList& output, double x, SpareSubSection* spare) {
    using Ellipse = CVND_SubSection_Ellipse;
    return FitShape<Ellipse>(column, positions, output, x, spare,
                             [](Ellipse& target, const std::vector<const Ellipse*>& kinds, const SplineFit& fit) {
                                 FitCentre(target.m_Center, CentresOf(kinds), fit);
                                 fit(kinds, target.m_a, [](const Ellipse& kind) { return kind.m_a; });
                                 fit(kinds, target.m_b, [](const Ellipse& kind) { return kind.m_b; });
                             });
}

int InterpolateFoldedPlateSpline(const SubSectionColumn& column, const std::vector<double>& positions,
                                 SubSectionList& output, double x, SpareSubSection* spare) {
    using Folded = CVND_SubSection_FoldedPlate;
    // Plates are paired by their index in each sub-section, so all sub-sections must have the same
    // number of them. A differing count declines the whole column rather than fitting the plates
    // they share.
    const std::vector<const Folded*> kinds = AllOfKind<Folded>(column);
    if (kinds.empty()) return -1;
    const size_t plates = kinds.front()->m_vecMasterPlate.size();
    if (plates == 0) return -1;
    for (const Folded* kind : kinds)
        if (kind->m_vecMasterPlate.size() != plates) return -1;
    std::unique_ptr<Folded> fitted = CloneAs(*kinds.front(), spare);
    for (size_t i = 0; i < plates; ++i) {
        std::vector<const CVND_MasterPlate*> platesAtIndex;
        for (const Folded* kind : kinds) platesAtIndex.push_back(&kind->m_vecMasterPlate[i]);
        // The plate at this index is overwritten as a whole, first with the first sub-section's
        // plate and then with the fitted values. The source plates belong to other objects, so
        // writing the result does not disturb what later plates read.
        InterpolateMasterPlateSpline(platesAtIndex, positions, fitted->m_vecMasterPlate[i], x);
    }
    AppendSplineSubSection(std::move(fitted), output);
    return 1;
}

// Outline points, rib groups and rib layouts are fitted over the plates
// that have as many of them as the first plate. A point or item that not
// every plate has keeps the first plate's values: a plate drawn to the
// origin would be no section at all.
void InterpolateMasterPlateSpline(const std::vector<const CVND_MasterPlate*>& plates,
                                  const std::vector<double>& positions, CVND_MasterPlate& target, double x) {
    // On a mismatch the target is left exactly as the caller passed it. The folded plate fit
    // passes one plate per position, so it gets beyond this test when its column has one
    // sub-section per position.
    if (plates.empty() || plates.size() != positions.size()) return;
    const SplineFit fit{positions, x};
    const CVND_MasterPlate& first = *plates.front();
    // Gives the target's lists the lengths of the first plate's, which the indexed writes below
    // rely on, and provides the fallback for values that end up not being fitted.
    target = first;
    fit(plates, target.m_Thickness, [](const CVND_MasterPlate& plate) { return plate.m_Thickness; });

    // The first plate passes its own test, so this list has at least one entry. With plates of 4,
    // 4 and 5 points at three positions, two remain; two values against three positions leave the
    // coordinates at the first plate's.
    const auto samePoints = Those(plates, [&](const CVND_MasterPlate& plate) {
        return plate.m_vecCoor.size() == first.m_vecCoor.size();
    });
    for (size_t k = 0; k < first.m_vecCoor.size(); ++k) {
        std::vector<const CVND_SectionCoor*> points;
        for (const CVND_MasterPlate* plate : samePoints) points.push_back(&plate->m_vecCoor[k]);
        CVND_SectionCoor& point = target.m_vecCoor[k];
        point.m_strName = points.back()->m_strName;
        point.m_R = points.back()->m_R;
        FitCentre(point, points, fit);
    }

    // Groups are filtered separately from points, so plates whose outlines differ can still have
    // their ribs fitted, and the other way round.
    const auto sameGroups = Those(plates, [&](const CVND_MasterPlate& plate) {
        return plate.m_vecRibLayGroup.size() == first.m_vecRibLayGroup.size();
    });
    for (size_t g = 0; g < first.m_vecRibLayGroup.size(); ++g) {
        std::vector<const CVND_RibLayGroup*> groups;
        for (const CVND_MasterPlate* plate : sameGroups) groups.push_back(&plate->m_vecRibLayGroup[g]);
        // The group list may be shorter than the positions. The called function accepts that: it
        // copies the first group, and its fits then leave the copy as it is.
        InterpolateRibLayGroupSpline(groups, positions, target.m_vecRibLayGroup[g], x);
    }

    const auto sameLays = Those(plates, [&](const CVND_MasterPlate& plate) {
        return plate.m_vecRibLay.size() == first.m_vecRibLay.size();
    });
    for (size_t l = 0; l < first.m_vecRibLay.size(); ++l) {
        std::vector<const CVND_RibLay*> lays;
        for (const CVND_MasterPlate* plate : sameLays) lays.push_back(&plate->m_vecRibLay[l]);
        // Only the position of a rib layout is fitted; its remaining data is the first plate's,
        // copied with the plate.
        fit(lays, target.m_vecRibLay[l].m_Position, [](const CVND_RibLay& lay) { return lay.m_Position; });
    }
}

// Unlike the plate function, this one does not reject a list whose length differs from the
// positions, because the plate function passes on shortened lists and expects the first group's
// values in return.
void InterpolateRibLayGroupSpline(const std::vector<const CVND_RibLayGroup*>& groups,
                                  const std::vector<double>& positions, CVND_RibLayGroup& target, double x) {
    if (groups.empty()) return;
    const SplineFit fit{positions, x};
    const CVND_RibLayGroup& first = *groups.front();
    target = first;
    // Fitted over all the groups, before they are filtered by item count, so the start can follow
    // the spline even where the items fall back to the first group's.
    fit(groups, target.m_Start, [](const CVND_RibLayGroup& group) { return group.m_Start; });
    const auto sameItems = Those(groups, [&](const CVND_RibLayGroup& group) {
        return group.m_vecItem.size() == first.m_vecItem.size();
    });
    for (size_t k = 0; k < first.m_vecItem.size(); ++k) {
        std::vector<const CVND_RibLayGroup_Item*> items;
        for (const CVND_RibLayGroup* group : sameItems) items.push_back(&group->m_vecItem[k]);
        CVND_RibLayGroup_Item& item = target.m_vecItem[k];
        fit(items, item.m_Count, [](const CVND_RibLayGroup_Item& other) { return other.m_Count; });
        fit(items, item.m_Spacing, [](const CVND_RibLayGroup_Item& other) { return other.m_Spacing; });
    }
}

// Returns null when there are no entries, an entry has no instance, the first has no sub-sections,
// or the sub-section counts differ. The spare is owned by this function from the call on, so it is
// gone for the caller even when null comes back.
std::unique_ptr<CVND_SectionInst> InterpolateSectionInstSpline(const std::vector<SectionInstAtPos>& entries,
                                                               double x, const CString& text,
                                                               std::unique_ptr<CVND_SectionInst> spare) {
    if (entries.empty() || !entries.front().second) return nullptr;
    const CVND_SectionInst& first = *entries.front().second;
    const int count = first.GetSubSectionCount();
    if (count == 0) return nullptr;
    std::vector<double> positions;
    std::vector<const CVND_SectionInst*> instances;
    // Both lists are filled in the same pass, so positions[i] belongs to instances[i]; the spline
    // fits depend on that pairing. The equal counts checked here are what allow one index j to
    // address a sub-section in every instance.
    for (const SectionInstAtPos& entry : entries) {
        if (!entry.second || entry.second->GetSubSectionCount() != count) return nullptr;
        positions.push_back(entry.first);
        instances.push_back(entry.second);
    }
    SpareSubSections spareSubSections;
    std::unique_ptr<CVND_SectionInst> fitted = NewFittedInstance(first, text, std::move(spare), spareSubSections);
    FitRecords(instances, SplineFit{positions, x}, *fitted);
    // The first instance serves as the export source too, so the model-export parameters do not
    // depend on x.
    CopyUninterpolatedData(*fitted, first, first);

    // Appended to the instance's own list, empty until now, which keeps its
    // storage; each sub-section links to it once all are made.
    SubSectionList& output = fitted->m_vecSubSection;
    for (int j = 0; j < count; ++j) {
        SubSectionColumn column;
        for (const SectionInstAtPos& entry : entries) {
            CVND_SubSection* subSection = entry.second->GetSubSection(j);
            // Done before the column is read, since points are later matched by index and need a
            // comparable order in each instance. It is handed the instance's own sub-section, not
            // a copy.
            sortSingleSubSection(subSection);
            column.push_back(subSection);
        }
        // Each column gets the spare of its own index. The kind that accepts the column moves it
        // into the clone; if none does, it is destroyed at the end of this pass.
        std::unique_ptr<CVND_SubSection> spareSubSection = TakeSpare(spareSubSections, static_cast<std::size_t>(j));
        FitColumn(column, positions, output, x, &spareSubSection);
    }
    // The link is a raw pointer to the fitted instance. It stays valid after the return, because
    // moving the unique_ptr hands over ownership without moving the instance itself.
    for (const std::unique_ptr<CVND_SubSection>& subSection : output) subSection->SetSectionInst(fitted.get());
    fitted->SetComponent(first.GetComponent());
    return fitted;
}
