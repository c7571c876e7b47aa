#include "modelkeeper/section/foldedplate/PlateJoins.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <initializer_list>
#include <map>
#include <utility>

#include "modelkeeper/core/PlaneGeometryTools.h"
#include "modelkeeper/section/foldedplate/MasterPlateGeometry.h"
#include "platform/arcs/QVTolerance.h"
#include "platform/numerics/CDblRect.h"
#include "platform/numerics/CLine2.h"

namespace {

// A length that changes by no more than this has not changed.
constexpr double kLengthTolerance = 0.001;
// Reference segments are lengthened by this at both ends, so that a face
// ending on a reference's end still crosses it.
constexpr double kReferenceLengthening = 1;
// The steps by which a face that reaches no reference is lengthened.
constexpr double kReachStep = 100;
constexpr int kReachSteps = 10;
// Two plates' thicknesses are one thickness when they differ by less than
// a float's precision.
constexpr double kThicknessTolerance = FLT_EPSILON;
// Outlines closer than this touch; the curve tolerance of the joins.
constexpr double kTouchTolerance = 0.001;
// How far a plate's mid line is extended to find the faces it cuts.
constexpr double kMidLineExtension = 1000;

// The first reference segment that the first or the last line crosses:
// the first line's start (or, for a single line, its nearer end) or the
// last line's end moves onto it.
bool MeetCrossedReference(const std::vector<CLine2>& references, std::vector<CLine2>& lines) {
    CLine2& first = lines.front();
    CLine2& last = lines.back();
    for (const CLine2& reference : references) {
        CDblPoint crossing;
        if (first.Intersection(reference, crossing, 0)) {
            if (lines.size() > 1) {
                first.ExTrimStart(reference);
            } else if (first.m_pt1.DistanceTo(crossing) > first.m_pt2.DistanceTo(crossing)) {
                first.m_pt2 = crossing;
            } else {
                first.m_pt1 = crossing;
            }
            return true;
        }
        if (last.Intersection(reference, crossing, 0)) {
            last.ExTrimEnd(reference);
            return true;
        }
    }
    return false;
}

// The first reference segment that the first line reaches backwards, or
// the last line forwards, within the growing lengthenings.
bool ReachReference(const std::vector<CLine2>& references, std::vector<CLine2>& lines) {
    CLine2& first = lines.front();
    CLine2& last = lines.back();
    for (int step = 1; step <= kReachSteps; ++step) {
        CLine2 longerFirst = first;
        CLine2 longerLast = last;
        longerFirst.LengthenStart(kReachStep * step);
        longerLast.LengthenEnd(kReachStep * step);
        for (const CLine2& reference : references) {
            CDblPoint crossing;
            if (longerFirst.Intersection(reference, crossing, 0)) return first.ExTrimStart(reference);
            if (longerLast.Intersection(reference, crossing, 0)) return last.ExTrimEnd(reference);
        }
    }
    return false;
}

// Mitres the last line of the first chain and the first line of the second
// at the crossing of their lines, and rebuilds both curves from the chains.
bool MitreChains(std::vector<CLine2>& first, std::vector<CLine2>& second, CQVCurve& firstCurve,
                 CQVCurve& secondCurve) {
    CDblPoint crossing;
    if (!first.back().Intersection(second.front(), crossing, 3)) return false;
    first.back().m_pt2 = crossing;
    second.front().m_pt1 = crossing;
    SetCurveLines(firstCurve, first);
    SetCurveLines(secondCurve, second);
    return true;
}

bool ChainsMeet(const std::vector<CLine2>& first, const std::vector<CLine2>& second) {
    return first.back().m_pt2 == second.front().m_pt1;
}

std::vector<CLine2> Lines(const CQVCurve& curve) {
    std::vector<CLine2> lines;
    GetCurveLines(curve, lines);
    return lines;
}

std::vector<CDblPoint> Vertices(const CQVCurve& curve) {
    std::vector<CDblPoint> points;
    GetCurveLinePoints(curve, points);
    return points;
}

PlateJoinRecord MakeJoinRecord(const MasterPlateGeometry& plate) {
    std::vector<CLine2> first = plate.m_vecFaceLines1;
    std::vector<CLine2> second = plate.m_vecFaceLines2;
    std::vector<CLine2> mid = Lines(plate.m_MidLine);
    // A plate drawn from right to left is turned to run left to right.
    if (first.front().m_pt1.x > first.back().m_pt2.x) {
        for (std::vector<CLine2>* chain : {&first, &second, &mid}) {
            for (CLine2& line : *chain) line.Normalize();
            std::reverse(chain->begin(), chain->end());
        }
    }
    const bool firstIsUpper = first.front().m_pt1.y > second.front().m_pt1.y;
    PlateJoinRecord record;
    SetCurveLines(record.upper, firstIsUpper ? first : second);
    SetCurveLines(record.lower, firstIsUpper ? second : first);
    SetCurveLines(record.mid, mid);
    record.thickness = plate.m_dThickness;
    return record;
}

// The plates in the order of their mid lines' end x; a plate whose key is
// taken goes under its start x, and one whose start x is taken too
// replaces the plate held there.
std::vector<MasterPlateGeometry*> OrderLeftToRight(const std::vector<MasterPlateGeometry*>& plates) {
    std::map<double, MasterPlateGeometry*> byKey;
    for (MasterPlateGeometry* plate : plates) {
        if (!plate || plate->m_MidLine.IsEmpty()) continue;
        double key = plate->m_MidLine.EndPoint().x;
        if (byKey.count(key) > 0) key = plate->m_MidLine.StartPoint().x;
        byKey[key] = plate;
    }
    std::vector<MasterPlateGeometry*> ordered;
    for (const auto& [key, plate] : byKey) ordered.push_back(plate);
    return ordered;
}

// The plate's outline followed, for a top or a bottom plate, by the
// outlines of the other plates of its type, as one closed polyline.
CQVCurve ComparisonOutline(const MasterPlateGeometry& plate, const std::vector<MasterPlateGeometry*>& topPlates,
                           const std::vector<MasterPlateGeometry*>& bottomPlates) {
    std::vector<CDblPoint> points = plate.m_vecOutline;
    const std::vector<MasterPlateGeometry*>* sameType = nullptr;
    if (plate.m_nType == 0) sameType = &topPlates;
    if (plate.m_nType == 1) sameType = &bottomPlates;
    if (sameType) {
        for (const MasterPlateGeometry* other : *sameType) {
            if (other && other->m_strName != plate.m_strName) {
                points.insert(points.end(), other->m_vecOutline.begin(), other->m_vecOutline.end());
            }
        }
    }
    if (!points.empty()) points.push_back(points.front());
    CQVCurve outline;
    SetCurvePoints(outline, points, false);
    return outline;
}

bool CurvesMeet(const CQVCurve& first, const CQVCurve& second) {
    std::vector<CDblPoint> crossings;
    return first.Intersect(second, crossings) > 0;
}

void WriteFaces(MasterPlateGeometry& plate, const CQVCurve& firstFace, const CQVCurve& secondFace) {
    const std::vector<CDblPoint> first = Vertices(firstFace);
    const std::vector<CDblPoint> second = Vertices(secondFace);
    if (first.empty() || second.empty()) return;
    plate.m_vecOutline = MasterPlateGeometry::OutlineFromFaces(second, first);
    plate.m_vecFaceLines1 = Lines(firstFace);
    plate.m_vecFaceLines2 = Lines(secondFace);
}

}  // namespace

bool ExtendCurveToCurve(const CQVCurve& reference, CQVCurve& curve) {
    if (reference.IsEmpty() || curve.IsEmpty()) return false;
    std::vector<CLine2> references = Lines(reference);
    for (CLine2& line : references) line.Lengthen(kReferenceLengthening);
    std::vector<CLine2> lines = Lines(curve);
    if (lines.empty()) return false;
    if (!MeetCrossedReference(references, lines)) ReachReference(references, lines);
    CQVCurve changed;
    SetCurveLines(changed, lines);
    if (std::fabs(changed.Length() - curve.Length()) <= kLengthTolerance) return false;
    changed.SetName(curve.GetName());
    curve = std::move(changed);
    return true;
}

bool JoinConsecutivePlates(PlateJoinRecord& first, PlateJoinRecord& second) {
    if (std::fabs(first.thickness - second.thickness) >= kThicknessTolerance) return false;
    std::vector<CLine2> firstUpper = Lines(first.upper);
    std::vector<CLine2> firstLower = Lines(first.lower);
    std::vector<CLine2> firstMid = Lines(first.mid);
    std::vector<CLine2> secondUpper = Lines(second.upper);
    std::vector<CLine2> secondLower = Lines(second.lower);
    std::vector<CLine2> secondMid = Lines(second.mid);
    for (const std::vector<CLine2>* chain : {&firstUpper, &firstLower, &firstMid, &secondUpper, &secondLower, &secondMid}) {
        if (chain->empty()) return false;
    }
    const bool upperMeets = ChainsMeet(firstUpper, secondUpper);
    const bool lowerMeets = ChainsMeet(firstLower, secondLower);
    if (upperMeets && !lowerMeets) return MitreChains(firstLower, secondLower, first.lower, second.lower);
    if (lowerMeets && !upperMeets) return MitreChains(firstUpper, secondUpper, first.upper, second.upper);
    if (!ChainsMeet(firstMid, secondMid)) return false;
    const bool lowerJoined = MitreChains(firstLower, secondLower, first.lower, second.lower);
    const bool upperJoined = MitreChains(firstUpper, secondUpper, first.upper, second.upper);
    return lowerJoined || upperJoined;
}

bool JoinSameTypePlates(const std::vector<MasterPlateGeometry*>& plates) {
    const std::vector<MasterPlateGeometry*> ordered = OrderLeftToRight(plates);
    if (ordered.size() < 2) return false;
    std::vector<std::pair<MasterPlateGeometry*, PlateJoinRecord>> records;
    for (MasterPlateGeometry* plate : ordered) {
        if (plate->m_vecFaceLines1.empty() || plate->m_vecFaceLines2.empty()) continue;
        records.emplace_back(plate, MakeJoinRecord(*plate));
    }
    bool joined = false;
    for (size_t i = 1; i < records.size(); ++i) {
        if (JoinConsecutivePlates(records[i - 1].second, records[i].second)) joined = true;
    }
    if (!joined) return false;
    for (auto& [plate, record] : records) {
        plate->m_vecFaceLines1 = Lines(record.upper);
        plate->m_vecFaceLines2 = Lines(record.lower);
        plate->m_vecOutline = MasterPlateGeometry::OutlineFromFaces(Vertices(record.lower), Vertices(record.upper));
    }
    return true;
}

bool JoinPlatePair(const std::vector<MasterPlateGeometry*>& topPlates,
                   const std::vector<MasterPlateGeometry*>& bottomPlates, MasterPlateGeometry& first,
                   MasterPlateGeometry& second) {
    CDblRect firstBox;
    CDblRect secondBox;
    first.GetBoundingBox(firstBox);
    second.GetBoundingBox(secondBox);
    firstBox.InflateRect(kTouchTolerance, kTouchTolerance);
    secondBox.InflateRect(kTouchTolerance, kTouchTolerance);
    CDblRect overlap;
    if (!overlap.IntersectRect(firstBox, secondBox)) return false;

    const CQVEpsilonGuard tolerance(GetNormalEpsilon(), kTouchTolerance);
    // Outlines that cross twice or more overlap already.
    std::vector<CDblPoint> crossings;
    if (ComparisonOutline(first, topPlates, bottomPlates)
            .Intersect(ComparisonOutline(second, topPlates, bottomPlates), crossings) >= 2) {
        return false;
    }
    CQVCurve firstFace1;
    CQVCurve firstFace2;
    CQVCurve secondFace1;
    CQVCurve secondFace2;
    SetCurveLines(firstFace1, first.m_vecFaceLines1);
    SetCurveLines(firstFace2, first.m_vecFaceLines2);
    SetCurveLines(secondFace1, second.m_vecFaceLines1);
    SetCurveLines(secondFace2, second.m_vecFaceLines2);
    const CQVCurve& firstMid = first.m_MidLine;
    const CQVCurve& secondMid = second.m_MidLine;
    for (const CQVCurve* curve : std::initializer_list<const CQVCurve*>{&firstFace1, &firstFace2, &secondFace1, &secondFace2, &firstMid, &secondMid}) {
        if (curve->IsEmpty()) return false;
    }
    const bool meets11 = CurvesMeet(firstFace1, secondFace1);
    const bool meets12 = CurvesMeet(firstFace1, secondFace2);
    const bool meets21 = CurvesMeet(firstFace2, secondFace1);
    const bool meets22 = CurvesMeet(firstFace2, secondFace2);
    if (!meets11 && !meets12 && !meets21 && !meets22) return false;  // they do not touch
    if ((meets11 && meets12) || (meets21 && meets22)) return false;  // a full crossing
    if (CurvesMeet(firstMid, secondMid)) return false;

    CQVCurve firstReach = firstMid;
    firstReach.SelfTangentExtend(kMidLineExtension);
    CQVCurve secondReach = secondMid;
    secondReach.SelfTangentExtend(kMidLineExtension);
    bool changed = ExtendCurveToCurve(firstReach, secondFace1);
    changed = ExtendCurveToCurve(firstReach, secondFace2) || changed;
    changed = ExtendCurveToCurve(secondReach, firstFace1) || changed;
    changed = ExtendCurveToCurve(secondReach, firstFace2) || changed;
    if (!changed) return false;
    WriteFaces(first, firstFace1, firstFace2);
    WriteFaces(second, secondFace1, secondFace2);
    return true;
}
