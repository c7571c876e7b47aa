/*
 * Cuts a subsection into separate parts at its construction joints and carries its effective items
 * over to them. BeginConsPointCut empties the part list and sorts the joints; MakeParts then turns
 * joints into rectangular bands, intersects them with the outline and adds what is left as a last
 * part. MapEffectiveItems works on the finished parts, intersecting the source's items with each
 * part's outline. The bands used so far are shared by the three passes, because the remainder is
 * the outline less all of them. A stop request makes the preparing and mapping steps return false.
 */
#include "modelkeeper/section/subsection/ConsPointCutter.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "modelkeeper/section/subsection/SectionPolygonEdges.h"
#include "platform/common/CompareTools.h"
#include "platform/common/StringTools.h"
#include "platform/hostlink/vn_global_parameters.h"
#include "platform/shapes/PolygonServices.h"

namespace {

using Polygons = std::vector<CVnPolygon2D>;

// An end joint closes the piece on its left; a start joint opens one on its right.
constexpr int kEndJoint = 1;
constexpr int kStartJoint = 0;
const char* const kConsPointCutterNameSeparators = " ,;";

// The item boxes of the mapping are taken one at a time.
std::mutex g_itemExtentsLock;

bool IsStopRequested() { return vn_global_parameters::need_stop_calculate(); }

// Counter-clockwise from the lower-left corner.
CVnPolygon2D Band(double left, double right, double bottom, double top) {
    return CVnPolygon2D({{left, bottom}, {right, bottom}, {right, top}, {left, top}}, true);
}

// For a box from y 0 to 8 the middle is 4: the upper band spans 4 to 8, the lower 0 to 4 and the
// whole 0 to 8.
void BandHeights(ConsPointBand band, const CVnRect2D& box, double& bottom, double& top) {
    const double mid = (box.GetMinY() + box.GetMaxY()) / 2;
    bottom = band == ConsPointBand::kUpper ? mid : box.GetMinY();
    top = band == ConsPointBand::kLower ? mid : box.GetMaxY();
}

// The applied text names the part exactly: "A" does not take the points of
// "AB".
bool NamesPart(const CString& applied, const CString& name) {
    const std::vector<CString> names = string_tools::split_string(applied, kConsPointCutterNameSeparators, true);
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Copies the source's stress points that name this part and narrows the copy to it: a point
// applied to "A,B" arrives in part "A" applied to "A" alone. The part must already have its name.
void TakeStressPoints(const CVND_SubSection& source, CVND_SubSection& part) {
    for (const CVND_SectionStressPoint& point : source.m_StressPointList) {
        if (!NamesPart(point.m_ApplySect, part.m_strName)) continue;
        part.m_StressPointList.push_back(point);
        part.m_StressPointList.back().m_ApplySect = part.m_strName;
    }
}

}  // namespace

// The old parts are deleted here, so the list must own them and no pointer to them may be used
// afterwards. This happens even when the call then returns false for a missing section instance.
bool BeginConsPointCut(CVND_SubSection& subSection, ConsPoints& points, const VnModelPreprocessingOptions& options,
                       const sectinstance& request, std::vector<CVND_SubSection*>& parts) {
    for (CVND_SubSection* part : parts) delete part;
    parts.clear();
    if (!subSection.GetSectionInst()) return false;
    if (options.m_bValidSection) subSection.GenerateValidSection(request);
    if (vn_global_parameters::need_stop_calculate()) return false;
    // Pass pairs a joint with its successor in the list, so position order decides which pieces
    // are cut. The stable sort leaves joints that compare as equal in their given order.
    std::stable_sort(points.begin(), points.end(), ConsPointPosLess);
    return true;
}

// The caller receives a newly allocated part and must take ownership of it.
CVND_SubSection* ConsPointPartKind::NewCoordinatePart(const Polygons& polygons) {
    auto* part = new CVND_SubSection_Coord;
    CVND_SubSection_Coord::Func_Polygon2DList2Section(*part, polygons);
    return part;
}

bool ConsPointPosLess(const CVND_SectionConsPoint& a, const CVND_SectionConsPoint& b) {
    return IsGreaterEps(b.GetPos(), a.GetPos());
}

// Part 1 goes to the upper list, 2 to the lower and any other value to the whole. The whole list
// is not sorted here and keeps the order of the points passed in, so those must already be sorted.
void SplitConsPointsByKind(ConsPoints& whole, ConsPoints& upper, ConsPoints& lower, const ConsPoints& points) {
    whole.clear();
    upper.clear();
    lower.clear();
    for (const CVND_SectionConsPoint& point : points) {
        if (point.m_nPart == 1)
            upper.push_back(point);
        else if (point.m_nPart == 2)
            lower.push_back(point);
        else
            whole.push_back(point);
    }
    std::stable_sort(upper.begin(), upper.end(), ConsPointPosLess);
    std::stable_sort(lower.begin(), lower.end(), ConsPointPosLess);
}

double RectMidDistance(const CVnRect2D& a, const CVnRect2D& b) { return a.GetMidPoint().distance(b.GetMidPoint()); }

// Appends parts in a fixed order: whole-height pieces, upper ones, lower ones, then the remainder.
// With no band cut, no remainder is added and the list stays as it was.
void ConsPointCutter::MakeParts(const ConsPoints& points, std::vector<CVND_SubSection*>& parts,
                                const Polygons& outline, const CVnRect2D& box,
                                RemainderCacheAdder addRemainder) const {
    ConsPoints whole, upper, lower;
    SplitConsPointsByKind(whole, upper, lower, points);
    Polygons used;
    Pass(ConsPointBand::kWhole, used, parts, outline, whole, box);
    Pass(ConsPointBand::kUpper, used, parts, outline, upper, box);
    Pass(ConsPointBand::kLower, used, parts, outline, lower, box);
    if (!used.empty()) {
        Polygons remainder;
        // The remainder is first looked up with GetConsPointEdge. If that fails it is computed by
        // bool_div, and a successful, non-empty result is handed to addRemainder.
        if (!CVND_SubSection::GetConsPointEdge(outline, used, remainder) && bool_div(outline, used, remainder) &&
            !remainder.empty())
            addRemainder(outline, used, remainder);
        parts.push_back(Remainder(remainder));
    }
    AddExportSum(whole, outline, box);
}

// The model export's extra part: the first whole joint moved to the last
// one's place.
void ConsPointCutter::AddExportSum(const ConsPoints& whole, const Polygons& outline, const CVnRect2D& box) const {
    CVND_SectionInst* instance = m_source.GetSectionInst();
    if (!m_kind.makesExportSums || !CVNM_SynModel::export_midas_model() || whole.size() <= 1 || !instance || !instance->total_cross_section())
        return;
    // Works on a copy, so the joint list is untouched. With whole joints at 3 and 7 and a start
    // joint first, the lone copy sits at 7 and cuts from 7 to the right edge; an end joint would
    // cut from the left edge to 7.
    ConsPoints single = {whole.front()};
    single.front().m_Pos.SetValue(whole.back().GetPos());
    // A separate list keeps this extra band out of the one from which the remainder is worked out.
    Polygons ownUsed;
    std::vector<CVND_SubSection*> sums;
    Pass(ConsPointBand::kWhole, ownUsed, sums, outline, single, box);
    for (CVND_SubSection* sum : sums) instance->mutable_cross_section_sums().emplace_back(sum);
}

// Turns joints into bands between the box's edges. In a box from x 0 to 10, a leading end joint at
// 3 gives 0 to 3, a final start joint at 7 gives 7 to 10, and a start at 3 followed by an end of
// the same name at 7 gives 3 to 7.
void ConsPointCutter::Pass(ConsPointBand band, Polygons& used, std::vector<CVND_SubSection*>& parts,
                           const Polygons& outline, const ConsPoints& points, const CVnRect2D& box) const {
    double bottom = 0, top = 0;
    BandHeights(band, box, bottom, top);
    for (size_t index = 0; index < points.size(); ++index) {
        const CVND_SectionConsPoint& point = points[index];
        const double x = point.GetPos();
        Polygons cutting;
        // An end joint further along cuts nothing itself: its piece was made by the start joint
        // before it, if the names match.
        if (point.m_nSide == kEndJoint && index == 0 && IsGreaterEps(x, box.GetMinX())) {
            cutting.push_back(Band(box.GetMinX(), x, bottom, top));
        } else if (point.m_nSide == kStartJoint && index + 1 == points.size()) {
            if (IsGreaterEps(box.GetMaxX(), x)) cutting.push_back(Band(x, box.GetMaxX(), bottom, top));
        } else if (point.m_nSide == kStartJoint) {
            const CVND_SectionConsPoint& next = points[index + 1];
            if (next.m_strName == point.m_strName && next.m_nSide == kEndJoint && IsGreaterEps(next.GetPos(), x))
                cutting.push_back(Band(x, next.GetPos(), bottom, top));
        }
        GeneratePart(used, cutting, outline, parts, point.m_strName, point.m_Material);
    }
}

// Makes one part from one band; an empty cutting list, meaning the joint produced no band, adds
// nothing.
void ConsPointCutter::GeneratePart(Polygons& used, const Polygons& cutting, const Polygons& outline,
                                   std::vector<CVND_SubSection*>& parts, const CString& name,
                                   const VND_MatInfo& material) const {
    if (cutting.empty()) return;
    Polygons intersection;
    Intersect(outline, cutting, intersection);
    CVND_SubSection* part = NewPart(intersection, name);
    // A joint without a material name takes the material of the subsection being cut.
    part->m_MatInfo = material.m_strName.IsEmpty() ? m_source.m_MatInfo : material;
    if (auto* coordinate = dynamic_cast<CVND_SubSection_Coord*>(part)) coordinate->set_cut_polygon(cutting.front());
    CVND_SectionInst* instance = m_source.GetSectionInst();
    CVND_SectionBasic_subsection record;
    // Settings stored under the joint's name in the section instance are applied when found;
    // otherwise the part keeps the values it was made with.
    if (instance && instance->m_Basic.getSectionBasic_subsection(name, record)) {
        part->m_nAutoStressPoint = record.m_nAutoStressPoint;
        part->m_dPerimeterLen = record.m_dPerimeterLen;
        part->m_nStrengthenType = record.m_nSubOption;
    }
    parts.push_back(part);
    // The bands themselves are recorded, not their intersections with the outline, and the
    // remainder is found by taking them away.
    used.insert(used.end(), cutting.begin(), cutting.end());
}

// The remainder stands in for the source: it keeps the source's name, material and main-section
// flag, whereas cut pieces take their name from the joint.
CVND_SubSection* ConsPointCutter::Remainder(const Polygons& remainder) const {
    CVND_SubSection* part = NewPart(remainder, m_source.m_strName);
    part->m_MatInfo = m_source.m_MatInfo;
    part->m_bMainSection = m_source.m_bMainSection;
    part->m_dPerimeterLen = m_source.m_dPerimeterLen;
    part->m_bAntitorque = m_source.m_bAntitorque;
    part->m_nAutoStressPoint = m_source.m_nAutoStressPoint;
    if (m_kind.remainderTakesStrengthening) part->m_nStrengthenType = m_source.m_nStrengthenType;
    if (auto* coordinate = dynamic_cast<CVND_SubSection_Coord*>(part)) {
        CVnRect2D box;
        part->GetRect2D(box);
        // No single band produced this part, so its own bounding box serves as the cut polygon.
        coordinate->set_cut_polygon(Band(box.GetMinX(), box.GetMaxX(), box.GetMinY(), box.GetMaxY()));
    }
    return part;
}

void ConsPointCutter::Intersect(const Polygons& outline, const Polygons& cutting, Polygons& result) const {
    if (m_throughCache) {
        CVND_SubSection_Coord::IntersectThroughCache(outline, cutting, result);
        return;
    }
    result.clear();
    bool_yu(outline, cutting, result);
}

// Sets what cut pieces and the remainder have in common. The name is assigned before the stress
// points are taken because they are matched against it.
CVND_SubSection* ConsPointCutter::NewPart(const Polygons& polygons, const CString& name) const {
    CVND_SubSection* part = m_kind.make(polygons);
    part->m_strName = name;
    part->SetComponent(m_source.GetComponent());
    part->SetSectionInst(m_source.GetSectionInst());
    part->m_nTriangleNum = m_source.m_nTriangleNum;
    TakeStressPoints(m_source, *part);
    return part;
}

// Item 2 of part "P" in section "S" becomes "S_P_有效截面2". The part name is that of the source, not
// of the cut piece; without an instance the first field is empty.
CString ConsPointCutter::ItemName(int number) const {
    const CVND_SectionInst* instance = m_source.GetSectionInst();
    CString name;
    name.Format("%s_%s_有效截面%d", instance ? instance->m_Basic.GetName().GetString() : "",
                m_source.m_strName.GetString(), number);
    return name;
}

// Replaces the effective items of each part. The old ones are dropped even when the valid-section
// option is off. A false return means a stop was requested, and the parts may then be only partly
// filled.
bool ConsPointCutter::MapEffectiveItems(const std::vector<CVND_SubSection*>& parts,
                                        const VnModelPreprocessingOptions& options, const sectinstance& request,
                                        bool byExtents) const {
    const auto* coordSource = dynamic_cast<const CVND_SubSection_Coord*>(&m_source);
    for (CVND_SubSection* part : parts) {
        if (!part) continue;
        part->m_vecValidItem.clear();
        if (options.m_bValidSection) {
            if (!MapOntoPart(*part, byExtents)) return false;
            auto* coordinate = dynamic_cast<CVND_SubSection_Coord*>(part);
            // Widths are recalculated after the items are in place, with the source as reference
            // if it is a coordinate subsection and the part itself otherwise.
            if (coordinate && m_kind.fitsItemsToPart)
                coordinate->RecalcEffectiveWidth(request, coordSource ? *coordSource : *coordinate);
        }
        if (IsStopRequested()) return false;
    }
    return true;
}

bool ConsPointCutter::MapOntoPart(CVND_SubSection& part, bool byExtents) const {
    Polygons outline;
    part.GetPolygon2DList(outline);
    CVnRect2D partBox;
    part.GetRect2D(partBox);
    // Ordered by distance between box centres, so the first entry is the nearest item. Of two
    // items at the same distance the later one replaces the earlier.
    std::map<double, const CVND_SubSection_CoordItem*> byDistance;
    const auto& items = m_source.m_vecValidItem;
    for (size_t index = 0; index < items.size(); ++index) {
        const CVND_SubSection_CoordItem* item = items[index].get();
        if (!item) continue;
        const Polygons& itemPolygons = item->get_polygons();
        CVnRect2D itemBox;
        if (byExtents) {
            std::lock_guard<std::mutex> guard(g_itemExtentsLock);
            extents(itemPolygons, itemBox, false);
        } else {
            item->GetRect2D(itemBox);
        }
        // Recorded before the intersection test, so that items missing the part remain candidates
        // for the fallback below.
        byDistance[RectMidDistance(partBox, itemBox)] = item;
        Polygons intersection;
        Intersect(outline, itemPolygons, intersection);
        if (intersection.empty()) continue;
        auto mapped = std::make_unique<CVND_SubSection_CoordItem>();
        Polygon2DList2CoordEdges(mapped->m_CoorList, mapped->m_EdgeList, intersection, outline);
        if (IsStopRequested()) return false;
        if (mapped->m_CoorList.empty() || mapped->m_EdgeList.empty()) continue;
        // The number is the item's place in the source list: if only the first and third items
        // meet the part, they are numbered 1 and 3.
        mapped->m_strName = ItemName(static_cast<int>(index) + 1);
        mapped->m_ValidWidthResult = item->m_ValidWidthResult;
        mapped->m_nTriangleNum = m_source.m_nTriangleNum;
        part.m_vecValidItem.push_back(std::move(mapped));
    }
    if (m_kind.fitsItemsToPart && part.m_vecValidItem.empty() && !byDistance.empty()) {
        // The nearest item lends its result to a part it does not meet.
        auto nearest = std::make_unique<CVND_SubSection_CoordItem>();
        // One past the source's count, so with three items this one is number 4 and cannot share a
        // number with a mapped item. It carries a width result but no coordinates or edges.
        nearest->m_strName = ItemName(static_cast<int>(items.size()) + 1);
        nearest->m_ValidWidthResult = byDistance.begin()->second->m_ValidWidthResult;
        part.m_vecValidItem.push_back(std::move(nearest));
    }
    return true;
}
