#pragma once
// Folded-plate sub-sections built as instancing leaves them, for the tests
// that need plate geometries and an outline without instancing: master
// plates with their polylines, one geometry per plate that has a thickness
// (mid line, faces at ±t/2, outline by the outline rule), and the outline
// united from the plate outlines.
#include <cmath>
#include <utility>
#include <vector>

#include "modelkeeper/core/PlaneGeometryTools.h"
#include "modelkeeper/section/subsection/SectionPolygonEdges.h"
#include "modelkeeper/section/foldedplate/CVND_SubSection_FoldedPlate.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/common/CompareTools.h"
#include "platform/shapes/PolygonServices.h"

namespace folded_plate_sections {

inline constexpr int kTopPlate = 0;
inline constexpr int kBottomPlate = 1;
inline constexpr int kWebPlate = 2;

inline CVND_MasterPlate MasterPlate(const char* name, int type, double thickness,
                                    const std::vector<CDblPoint>& points) {
    CVND_MasterPlate plate;
    plate.m_strName = name;
    plate.m_nType = type;
    plate.m_Thickness.SetValue(thickness);
    plate.m_bStartConstrained = plate.m_bEndConstrained = 1;
    for (size_t i = 0; i < points.size(); ++i) {
        CString point;
        point.Format("%s%d", name, static_cast<int>(i) + 1);
        plate.m_vecCoor.emplace_back(point, points[i].x, points[i].y, 0);
    }
    return plate;
}

inline CVND_RibLay RibLay(const char* rib, double position, int side) {
    CVND_RibLay lay;
    lay.m_strRibName = rib;
    lay.m_Position.SetValue(position);
    lay.m_nSide = side;
    return lay;
}

inline std::vector<CLine2> Face(const CQVCurve& midLine, double distance) {
    CQVCurve face;
    midLine.Offset(distance, face);
    std::vector<CLine2> lines;
    GetCurveLines(face, lines);
    return lines;
}

// The geometry of a plate as instancing makes it before any join.
inline MasterPlateGeometry PlateGeometry(const CVND_MasterPlate& plate) {
    MasterPlateGeometry geometry;
    geometry.m_bPlate = 1;
    geometry.m_nType = plate.m_nType;
    geometry.m_dThickness = std::fabs(plate.m_Thickness.GetValue());
    geometry.m_strName = plate.m_strName;
    std::vector<CLine2> lines;
    plate.GetPolyLine(lines);
    SetCurveLines(geometry.m_MidLine, lines);
    geometry.m_vecFaceLines1 = Face(geometry.m_MidLine, geometry.m_dThickness / 2);
    geometry.m_vecFaceLines2 = Face(geometry.m_MidLine, -geometry.m_dThickness / 2);
    geometry.m_vecOutline = MasterPlateGeometry::OutlineFromFaces(
        MasterPlateGeometry::ChainVertices(geometry.m_vecFaceLines2),
        MasterPlateGeometry::ChainVertices(geometry.m_vecFaceLines1));
    return geometry;
}

inline CVnPolygon2D ClosedOutline(const MasterPlateGeometry& geometry) {
    CVnPolygon2D polygon;
    polygon.m_bSolid = true;
    for (const CDblPoint& point : geometry.m_vecOutline) polygon.m_vecPoint.emplace_back(point.x, point.y);
    if (!polygon.m_vecPoint.empty()) polygon.m_vecPoint.push_back(polygon.m_vecPoint.front());
    return polygon;
}

// The plates, a geometry for every plate with a thickness, and the outline:
// the union of the geometries' outlines when unite is set, else each
// outline a solid of its own.
inline void SetPlates(CVND_SubSection_FoldedPlate& section, std::vector<CVND_MasterPlate> plates, bool unite = true) {
    section.m_vecMasterPlate = std::move(plates);
    section.m_vecGeometry.clear();
    std::vector<CVnPolygon2D> outlines;
    for (const CVND_MasterPlate& plate : section.m_vecMasterPlate) {
        if (IsEqualEps(plate.m_Thickness.GetValue(), 0)) continue;
        section.m_vecGeometry.push_back(PlateGeometry(plate));
        outlines.push_back(ClosedOutline(section.m_vecGeometry.back()));
    }
    std::vector<CVnPolygon2D> outline = outlines;
    if (unite && outlines.size() > 1) {
        outline.assign(outlines.begin(), outlines.begin() + 1);
        for (size_t i = 1; i < outlines.size(); ++i) {
            std::vector<CVnPolygon2D> united;
            bool_add(outline, {outlines[i]}, united);
            outline = std::move(united);
        }
    }
    section.m_vecSectionCoor.clear();
    section.m_vecSectionEdge.clear();
    Polygon2DList2CoordEdges(section.m_vecSectionCoor, section.m_vecSectionEdge, outline, {});
    section.ClearCache();
    section.RecalcRect();
}

// A steel I-girder of y 0 to 1000 between mid lines: a top plate 2000 × 20
// centred on x = 0, a web 12 thick at x = 0 and a bottom plate 1000 × 20.
inline std::vector<CVND_MasterPlate> IGirderPlates() {
    return {MasterPlate("顶板", kTopPlate, 20, {{-1000, 1000}, {1000, 1000}}),
            MasterPlate("腹板", kWebPlate, 12, {{0, 1000}, {0, 0}}),
            MasterPlate("底板", kBottomPlate, 20, {{-500, 0}, {500, 0}})};
}

}  // namespace folded_plate_sections
