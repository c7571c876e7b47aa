// The folded plate's effective-width section: one effective item per web
// line, cut from the united outline; the effective stretches of the master
// plates; and the effective plate geometries, with the ribs that stand on
// effective stretches, for the effective thin-walled centroid and the
// check sections.
#include <algorithm>
#include <cmath>

#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/template/CVND_Rib.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/effective/CVND_SectionValidWidth.h"
#include "modelkeeper/section/effective/EffectiveSectionGeneration.h"
#include "modelkeeper/section/effective/ValidWidthFlanges.h"
#include "modelkeeper/section/foldedplate/CVND_SubSection_FoldedPlate.h"
#include "modelkeeper/section/foldedplate/RibLayPlacement.h"
#include "modelkeeper/core/PlaneGeometryTools.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/common/CompareTools.h"
#include "platform/hostlink/HostLink.h"

namespace {

const char* const kSubSectionFoldedPlateValidNotComputed = "不计算";
const char* const kNoThickness = "板板厚度应大于0。";
constexpr int kSubSectionFoldedPlateValidTopPlate = 0;
constexpr int kSubSectionFoldedPlateValidWeb = 2;

double PlateThickness(const CVND_MasterPlate& plate) { return std::fabs(plate.m_Thickness.GetValue()); }

bool HasThickness(const CVND_MasterPlate& plate) { return !IsEqualEps(PlateThickness(plate), 0); }

// The plate's polyline, without the messages instancing has given for it.
CQVCurve Polyline(const CVND_MasterPlate& plate) {
    std::vector<CLine2> lines;
    plate.GetPolyLine(lines);
    CQVCurve curve;
    SetCurveLines(curve, lines);
    return curve;
}

// The mid line as instancing makes it: the polyline moved by the plate's
// offset side, so that the effective flanges and their ribs lie where the
// plate does.
CQVCurve MidLine(const CVND_MasterPlate& plate) {
    CQVCurve midLine = Polyline(plate);
    plate.MoveToMidLine(midLine);
    return midLine;
}

std::vector<CLine2> OffsetLines(const CQVCurve& curve, double distance) {
    CQVCurve face;
    curve.Offset(distance, face);
    std::vector<CLine2> lines;
    GetCurveLines(face, lines);
    return lines;
}

// The stretch of a flange plate inside [from, to] (x), as lengths along
// its polyline; nothing when the ranges do not overlap or an end has no y.
void AddStretch(CVND_MasterPlate& plate, double from, double to) {
    if (plate.m_vecCoor.size() < 2) return;
    CDblPoint start, end;
    plate.GetStartEndPoint(start, end);
    const double x0 = std::min(start.x, end.x), x1 = std::max(start.x, end.x);
    if (!IsLessEps(from, x1) || !IsGreaterEps(to, x0)) return;
    from = std::max(from, x0);
    to = std::min(to, x1);
    const CQVCurve polyline = Polyline(plate);
    std::vector<double> fromYs, toYs;
    if (polyline.EvaluateY(from, fromYs) == 0 || polyline.EvaluateY(to, toYs) == 0) return;
    const double first = polyline.LengthFromPoint(CDblPoint(from, fromYs.front()));
    const double second = polyline.LengthFromPoint(CDblPoint(to, toYs.front()));
    if (first < 0 || second < 0) return;
    CVND_PlateValidWidth stretch;
    stretch.m_dStart = std::min(first, second);
    stretch.m_dEnd = std::max(first, second);
    stretch.m_dX = from;
    stretch.m_dWidth = std::fabs(to - from);
    // Two webs whose regions overlap claim one stretch of the plate twice:
    // the stretches it overlaps join it, so that no piece counts twice.
    double right = stretch.m_dX + stretch.m_dWidth;
    std::vector<CVND_PlateValidWidth>& kept = plate.m_vecValidWidth;
    for (auto other = kept.begin(); other != kept.end();) {
        if (IsGreaterEqualEps(other->m_dStart, stretch.m_dEnd) || IsLessEqualEps(other->m_dEnd, stretch.m_dStart)) {
            ++other;
            continue;
        }
        stretch.m_dStart = std::min(stretch.m_dStart, other->m_dStart);
        stretch.m_dEnd = std::max(stretch.m_dEnd, other->m_dEnd);
        right = std::max(right, other->m_dX + other->m_dWidth);
        stretch.m_dX = std::min(stretch.m_dX, other->m_dX);
        other = kept.erase(other);
    }
    stretch.m_dWidth = right - stretch.m_dX;
    kept.push_back(stretch);
}

void AddFlangeStretches(std::vector<CVND_MasterPlate>& plates, const ValidWidthRegion& region) {
    for (CVND_MasterPlate& plate : plates) {
        if (plate.m_nType == kSubSectionFoldedPlateValidWeb) continue;
        if (plate.m_nType == kSubSectionFoldedPlateValidTopPlate) {
            AddStretch(plate, region.m_dTopLeftX, region.m_dTopLeftX + region.m_dTopWidth);
        } else {
            AddStretch(plate, region.m_dBotLeftX, region.m_dBotLeftX + region.m_dBotWidth);
        }
    }
}

void AddWholeStretches(std::vector<CVND_MasterPlate>& plates) {
    for (CVND_MasterPlate& plate : plates) {
        CDblPoint start, end;
        plate.GetStartEndPoint(start, end);
        CVND_PlateValidWidth stretch;
        stretch.m_dEnd = Polyline(plate).Length();
        stretch.m_dX = start.x;
        stretch.m_dWidth = std::fabs(end.x - start.x);
        plate.m_vecValidWidth.push_back(stretch);
    }
}

// A flange plate's piece over one effective stretch; false when the
// stretch leaves nothing of the mid line.
bool FlangePiece(const CVND_MasterPlate& plate, double thickness, const CVND_PlateValidWidth& stretch,
                 MasterPlateGeometry& piece) {
    const CQVCurve polyline = Polyline(plate);
    CDblPoint from, to;
    polyline.PointFromLength(stretch.m_dStart, from, 1);
    polyline.PointFromLength(stretch.m_dEnd, to, 1);
    piece.m_bPlate = 1;
    piece.m_nType = plate.m_nType;
    piece.m_dThickness = thickness;
    if (MidLine(plate).InnerCurveBetweenPoints(from, to, piece.m_MidLine) == 0) return false;
    piece.m_vecFaceLines1 = OffsetLines(piece.m_MidLine, thickness / 2);
    piece.m_vecFaceLines2 = OffsetLines(piece.m_MidLine, -thickness / 2);
    return true;
}

bool IsOnStretch(const CVND_MasterPlate& plate, double position) {
    return std::any_of(plate.m_vecValidWidth.begin(), plate.m_vecValidWidth.end(),
                       [position](const CVND_PlateValidWidth& stretch) {
                           return IsGreaterEqualEps(position, stretch.m_dStart) &&
                                  IsLessEqualEps(position, stretch.m_dEnd);
                       });
}

}  // namespace

const MasterPlateGeometry* CVND_SubSection_FoldedPlate::GetPlateGeometryOf(size_t plateIndex) const {
    if (plateIndex >= m_vecMasterPlate.size()) return nullptr;
    const CVND_MasterPlate& plate = m_vecMasterPlate[plateIndex];
    if (!HasThickness(plate)) return nullptr;
    // Instancing gives every plate with a thickness one geometry, in plate
    // order; plates without one get none, so a plate's index is no index
    // into the geometries.
    const auto earlier = std::count_if(m_vecMasterPlate.begin(), m_vecMasterPlate.begin() + plateIndex,
                                       [&plate](const CVND_MasterPlate& other) {
                                           return other.m_strName == plate.m_strName && HasThickness(other);
                                       });
    auto remaining = earlier;
    for (const MasterPlateGeometry& geometry : m_vecGeometry) {
        if (!geometry.m_bPlate || geometry.m_strName != plate.m_strName) continue;
        if (remaining-- == 0) return &geometry;
    }
    return nullptr;
}

namespace {

// Webs take their instanced geometry whole; flange plates one piece per
// effective stretch, without outline or name.
void BuildValidGeometries(CVND_SubSection_FoldedPlate& section) {
    section.m_vecValidGeometry.clear();
    for (size_t i = 0; i < section.m_vecMasterPlate.size(); ++i) {
        const CVND_MasterPlate& plate = section.m_vecMasterPlate[i];
        const double thickness = PlateThickness(plate);
        if (IsEqualEps(thickness, 0)) {
            vn_print_info(hostlink::kMessageError, "%s", kNoThickness);
            continue;
        }
        if (plate.m_nType == kSubSectionFoldedPlateValidWeb) {
            if (const MasterPlateGeometry* web = section.GetPlateGeometryOf(i))
                section.m_vecValidGeometry.push_back(*web);
            continue;
        }
        for (const CVND_PlateValidWidth& stretch : plate.m_vecValidWidth) {
            MasterPlateGeometry piece;
            if (FlangePiece(plate, thickness, stretch, piece)) section.m_vecValidGeometry.push_back(std::move(piece));
        }
    }
}

// The rib lays that stand on an effective stretch, and every rib of a
// web, placed as instancing places them; a rib type the model's table
// lacks is passed over.
void PlaceValidRibs(CVND_SubSection_FoldedPlate& section, const CVND_SectionInst& instance) {
    const CVNM_Rib& ribs = instance.GetModel()->m_Rib;
    const CString sectionName = instance.m_Basic.GetName();
    for (const CVND_MasterPlate& plate : section.m_vecMasterPlate) {
        const double thickness = PlateThickness(plate);
        if (IsEqualEps(thickness, 0)) {
            vn_print_info(hostlink::kMessageError, "%s", kNoThickness);
            continue;
        }
        const PlateFaces faces = FacesAbout(MidLine(plate), thickness);
        // A web counts whole, as its geometry does, and so do its ribs:
        // web lines give a web no stretches of its own.
        const bool whole = plate.m_nType == kSubSectionFoldedPlateValidWeb;
        for (const CVND_RibLay& lay : plate.m_vecRibLay) {
            if (!whole && !IsOnStretch(plate, lay.m_Position.GetValue())) continue;
            const CVND_Rib* type = ribs.GetRibStruct(lay.m_strRibName);
            if (!type) continue;
            PlaceRibLay(lay, *type, instance.GetSection(), faces, plate, sectionName, section.m_vecValidGeometry);
        }
    }
}

}  // namespace

void CVND_SubSection_FoldedPlate::GenerateValidSection(const sectinstance& request) {
    CVND_SectionInst* instance = GetSectionInst();
    if (!instance || !GetComponent() || !instance->GetModel()) return;
    for (CVND_MasterPlate& plate : m_vecMasterPlate) plate.m_vecValidWidth.clear();
    std::vector<CVND_SectionValidWidth> entries;
    instance->GetValidWidth(entries, m_strName);
    const bool byLines = !entries.empty() && instance->m_Basic.GetValidWidthMode(m_strName) != kSubSectionFoldedPlateValidNotComputed;

    EffectiveSectionSteps steps;
    steps.coordinateMessages = false;
    steps.sameTypeAsksEditor = true;
    steps.keepPositions = false;
    steps.compositeWarningOnAnySide = false;
    steps.highwaySteelDropsWebs = true;
    steps.webItemPrefix = "";
    steps.cut = [this](SectionCoordinates& coordinates, SectionEdges& edges, const ValidWidthRegion& region) {
        return GetValidSection(coordinates, edges, region.m_dTopLeftX, region.m_dTopWidth, region.m_dBotLeftX,
                               region.m_dBotWidth, region.m_nCutMode, region.m_nWebSide);
    };
    steps.regionDecided = [this](const ValidWidthRegion& region) { AddFlangeStretches(m_vecMasterPlate, region); };
    GenerateEffectiveItems(*this, request, steps);
    if (!byLines) AddWholeStretches(m_vecMasterPlate);

    BuildValidGeometries(*this);
    PlaceValidRibs(*this, *instance);
}
