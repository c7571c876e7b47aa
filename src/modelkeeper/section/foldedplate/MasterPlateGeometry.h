#pragma once
// The computed plane geometry of one plate of a folded-plate section, or of
// one placed rib piece: the plate's mid line, its two faces as chains of
// straight segments, a rib's walls as strips (thickness and mid segment),
// and the closed outline polygon (the edge from the last point back to the
// first is implied).
//
// The outline rule: wherever an outline is rebuilt from the two faces it
// is the vertices of the second face from first to last, then those of the
// first face from last to first. A chain's vertices are the start of its
// first segment and the end of every segment.
#include <utility>
#include <vector>

#include "platform/afx/CString.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/numerics/CDblPoint.h"
#include "platform/numerics/CDblRect.h"
#include "platform/numerics/CLine2.h"

class CArchive;
class CGraph;

class MasterPlateGeometry {
public:
    using Strip = std::pair<double, CLine2>;

    // The vertices of a chain of segments.
    static std::vector<CDblPoint> ChainVertices(const std::vector<CLine2>& chain);
    // The outline by the outline rule from the second and the first face.
    static std::vector<CDblPoint> OutlineFromFaces(const std::vector<CDblPoint>& secondFace,
                                                   const std::vector<CDblPoint>& firstFace);

    // The vertices of the mid line.
    void GetPolyLine(std::vector<CDblPoint>& points) const;
    // (least x, least y, greatest x, greatest y) of the outline; the
    // rectangle is left as it was when the outline has fewer than 2 points.
    void GetBoundingBox(CDblRect& box) const;
    // Mirrors every coordinate about the vertical line x = x0 and marks the
    // geometry mirrored.
    void MirrorX(double x0);
    // Mirrors every coordinate about the horizontal line y = y0; the
    // mirrored mark, which tells a mirror about a vertical line, stays.
    void MirrorY(double y0);
    // On layer "midline" a line per straight segment of the mid line and per
    // strip; on layer "outline" the outline's edges, the closing one
    // included when there are at least 3 points. Nothing for a null graph.
    void ExportToDxfGraph(CGraph* graph) const;
    // The outline by the outline rule from the two face curves' vertices;
    // the face chains are not changed.
    void RefineOutline(const CQVCurve& firstFace, const CQVCurve& secondFace);
    // A web's faces extended or trimmed to the mid lines of the top and the
    // bottom plate that it joins, and its outline rebuilt. Nothing unless
    // both face chains hold segments.
    void RefineWebOutline(const MasterPlateGeometry& topPlate, const MasterPlateGeometry& bottomPlate);

    void Serialize(CArchive& ar);

    int m_bPlate = 0;  // 1 a master plate, 0 a placed rib piece
    // A master plate's type (0 top, 1 bottom, 2 web); a rib piece's shape
    // type (0 plate, 1 L, 2 T, 3 U).
    int m_nType = 0;
    double m_dThickness = 0;
    CQVCurve m_MidLine;
    // The faces, made as the mid line offset by +thickness / 2 and by
    // -thickness / 2; after the same-type plates are joined the first is the
    // upper face and the second the lower one.
    std::vector<CLine2> m_vecFaceLines1;
    std::vector<CLine2> m_vecFaceLines2;
    std::vector<Strip> m_vecStrip;
    std::vector<CDblPoint> m_vecOutline;
    CString m_strName;  // a master plate's name; empty for a rib piece
    int m_bMirrored = 0;

private:
    // Every field once, in the archive's order.
    static const auto& FieldTable();
};
