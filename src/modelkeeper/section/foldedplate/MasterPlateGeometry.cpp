#include "modelkeeper/section/foldedplate/MasterPlateGeometry.h"

#include <algorithm>

#include "modelkeeper/core/CurveArchive.h"
#include "modelkeeper/core/PlaneGeometryTools.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "platform/arcs/CQVCSLine2.h"
#include "platform/drawkit/CGraph.h"

namespace {

constexpr int kMasterPlateGeometryVersion = 2;
constexpr int kVersionWithMirrored = 2;
constexpr int kStripVersion = 1;
// How far a web's mid line is extended at both ends to find the plate
// segments it meets.
constexpr double kWebSearchExtension = 1000;

using record_fields::Field;
using record_fields::Fields;

// The mid line in its curve form.
struct ArchivedCurve {
    static void Archive(CArchive& ar, CQVCurve& curve) { SerializeCurve(ar, curve); }
};

// The strips: a version of their own, an int count through the count
// check, then per strip its thickness and its mid segment. The list is
// replaced once every strip is read.
struct ArchivedStrips {
    static void Archive(CArchive& ar, std::vector<MasterPlateGeometry::Strip>& strips) {
        SerializeVersion(ar, kStripVersion);
        record_fields::ArchiveValue(ar, strips);
    }
};

double MirroredX(double x0, double x) { return 2 * x0 - x; }

void MirrorLine(double x0, CLine2& line) {
    line.m_pt1.x = MirroredX(x0, line.m_pt1.x);
    line.m_pt2.x = MirroredX(x0, line.m_pt2.x);
}

// The plate segment a web end is cut at: the first segment, unless a later
// one crosses the extended web line; then the first such.
const CLine2& CuttingSegment(const std::vector<CLine2>& plate, const std::vector<CLine2>& web) {
    for (size_t i = 1; i < plate.size(); ++i) {
        CDblPoint crossing;
        for (const CLine2& line : web) {
            if (plate[i].Intersection(line, crossing, 0)) return plate[i];
        }
    }
    return plate.front();
}

}  // namespace

std::vector<CDblPoint> MasterPlateGeometry::ChainVertices(const std::vector<CLine2>& chain) {
    std::vector<CDblPoint> vertices;
    if (chain.empty()) return vertices;
    vertices.push_back(chain.front().m_pt1);
    for (const CLine2& line : chain) vertices.push_back(line.m_pt2);
    return vertices;
}

std::vector<CDblPoint> MasterPlateGeometry::OutlineFromFaces(const std::vector<CDblPoint>& secondFace,
                                                            const std::vector<CDblPoint>& firstFace) {
    std::vector<CDblPoint> outline = secondFace;
    outline.insert(outline.end(), firstFace.rbegin(), firstFace.rend());
    return outline;
}

void MasterPlateGeometry::GetPolyLine(std::vector<CDblPoint>& points) const { GetCurveLinePoints(m_MidLine, points); }

void MasterPlateGeometry::GetBoundingBox(CDblRect& box) const {
    if (m_vecOutline.size() < 2) return;
    const auto [minX, maxX] = std::minmax_element(m_vecOutline.begin(), m_vecOutline.end(),
                                                  [](const CDblPoint& a, const CDblPoint& b) { return a.x < b.x; });
    const auto [minY, maxY] = std::minmax_element(m_vecOutline.begin(), m_vecOutline.end(),
                                                  [](const CDblPoint& a, const CDblPoint& b) { return a.y < b.y; });
    box = CDblRect(minX->x, minY->y, maxX->x, maxY->y);
}

void MasterPlateGeometry::MirrorX(double x0) {
    m_MidLine.SelfMirror(CQVCSLine2("verline", CDblPoint(x0, -1e8), CDblPoint(x0, 1e8)));
    for (CLine2& line : m_vecFaceLines1) MirrorLine(x0, line);
    for (CLine2& line : m_vecFaceLines2) MirrorLine(x0, line);
    for (Strip& strip : m_vecStrip) MirrorLine(x0, strip.second);
    for (CDblPoint& point : m_vecOutline) point.x = MirroredX(x0, point.x);
    m_bMirrored = 1;
}

void MasterPlateGeometry::MirrorY(double y0) {
    m_MidLine.SelfMirror(CQVCSLine2("horline", CDblPoint(-1e8, y0), CDblPoint(1e8, y0)));
    const auto mirror = [y0](CDblPoint& point) { point.y = 2 * y0 - point.y; };
    for (std::vector<CLine2>* face : {&m_vecFaceLines1, &m_vecFaceLines2}) {
        for (CLine2& line : *face) {
            mirror(line.m_pt1);
            mirror(line.m_pt2);
        }
    }
    for (Strip& strip : m_vecStrip) {
        mirror(strip.second.m_pt1);
        mirror(strip.second.m_pt2);
    }
    for (CDblPoint& point : m_vecOutline) mirror(point);
}

void MasterPlateGeometry::ExportToDxfGraph(CGraph* graph) const {
    if (!graph) return;
    const CDrawObjFactory& factory = *graph->GetObjFactory();
    std::vector<CLine2> midLines;
    GetCurveLines(m_MidLine, midLines);
    for (const CLine2& line : midLines) factory.AddLine(line.m_pt1, line.m_pt2, "midline");
    for (const Strip& strip : m_vecStrip) factory.AddLine(strip.second.m_pt1, strip.second.m_pt2, "midline");
    for (size_t i = 1; i < m_vecOutline.size(); ++i) factory.AddLine(m_vecOutline[i - 1], m_vecOutline[i], "outline");
    if (m_vecOutline.size() >= 3) factory.AddLine(m_vecOutline.back(), m_vecOutline.front(), "outline");
}

void MasterPlateGeometry::RefineOutline(const CQVCurve& firstFace, const CQVCurve& secondFace) {
    std::vector<CDblPoint> first;
    std::vector<CDblPoint> second;
    GetCurveLinePoints(firstFace, first);
    GetCurveLinePoints(secondFace, second);
    m_vecOutline = OutlineFromFaces(second, first);
}

void MasterPlateGeometry::RefineWebOutline(const MasterPlateGeometry& topPlate, const MasterPlateGeometry& bottomPlate) {
    if (m_vecFaceLines1.empty() || m_vecFaceLines2.empty()) return;
    std::vector<CLine2> top;
    std::vector<CLine2> bottom;
    std::vector<CLine2> web;
    GetCurveLines(topPlate.m_MidLine, top);
    GetCurveLines(bottomPlate.m_MidLine, bottom);
    CQVCurve extended = m_MidLine;
    extended.SelfTangentExtend(kWebSearchExtension);
    GetCurveLines(extended, web);
    if (top.empty() || bottom.empty() || web.empty()) return;
    // A web that runs upward starts at the bottom plate.
    const bool upward = web.back().m_pt2.y > web.front().m_pt1.y;
    const CLine2& startCut = CuttingSegment(upward ? bottom : top, web);
    const CLine2& endCut = CuttingSegment(upward ? top : bottom, web);
    std::vector<CLine2> first = m_vecFaceLines1;
    std::vector<CLine2> second = m_vecFaceLines2;
    for (std::vector<CLine2>* face : {&first, &second}) {
        face->front().ExTrimStart(startCut);
        face->back().ExTrimEnd(endCut);
    }
    m_vecFaceLines1 = std::move(first);
    m_vecFaceLines2 = std::move(second);
    m_vecOutline = OutlineFromFaces(ChainVertices(m_vecFaceLines2), ChainVertices(m_vecFaceLines1));
}

// A file older than the mirrored mark reads the geometry as not mirrored.
const auto& MasterPlateGeometry::FieldTable() {
    using G = MasterPlateGeometry;
    static const auto table =
        Fields(Field("m_bPlate", &G::m_bPlate), Field("m_nType", &G::m_nType), Field("m_dThickness", &G::m_dThickness),
               Field("m_MidLine", &G::m_MidLine).StoredAs<ArchivedCurve>(),
               Field("m_vecFaceLines1", &G::m_vecFaceLines1), Field("m_vecFaceLines2", &G::m_vecFaceLines2),
               Field("m_vecStrip", &G::m_vecStrip).StoredAs<ArchivedStrips>(), Field("m_vecOutline", &G::m_vecOutline),
               Field("m_strName", &G::m_strName), Field("m_bMirrored", &G::m_bMirrored).Since(kVersionWithMirrored, 0));
    return table;
}

void MasterPlateGeometry::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, kMasterPlateGeometryVersion);
    record_fields::ArchiveFieldsInPlace(ar, *this, FieldTable(), version);
}
