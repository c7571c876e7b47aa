// The exhaustive blocks drawn in (N, My, Mz) space: the hull faces and, for
// the normal strength, the ultimate interaction surface around them, each
// face or surface line a closed 3-D polyline on layer "0" in colour 7.
#include "platform/drawport/CDrawProp.h"
#include "platform/drawport/CGEBody.h"
#include "platform/drawport/CGEPolyLine3d.h"
#include "resulthub/records/strengths/EnumNormalStrength.h"

namespace VnData {

namespace {

CDrawProp EnumDrawProperty() { return CDrawProp("0", 7, "", 0); }

void AddEnumClosedPolyline(CGEBody& body, const std::vector<Point3D>& points) {
    auto* polyline = new CGEPolyLine3d(false, false);
    bool first = true;
    for (const Point3D& point : points) {
        polyline->Add(CGEPoint3d(point.x, point.y, point.z), first, 0.0);
        first = false;
    }
    polyline->SetClosed(true);
    body.Add(polyline, EnumDrawProperty());
}

}  // namespace

void EnumCheckRes::OnDraw(const CString& drawing) {
    CGEBody body;
    body.SetFile(drawing, "");
    for (const Polygon& face : m_vecHullFace) {
        // An id the block holds no vertex of is passed over.
        std::vector<Point3D> points;
        for (const int id : face.m_vecVertexID) {
            const auto vertex = m_mapHullVertex.find(id);
            if (vertex != m_mapHullVertex.end()) points.push_back(vertex->second);
        }
        AddEnumClosedPolyline(body, points);
    }
    AppendDraw(&body);
    body.Export(true);
}

void EnumNormalStrength::AppendDraw(CGEBody* body) {
    if (!body) return;
    for (const VnPLine& latitude : m_Surface.m_vecLatitude) AddEnumClosedPolyline(*body, latitude.m_vecPoint);
    for (int index = 0; index < m_Surface.GetLongitudeCount(); ++index) {
        VnPLine longitude;
        m_Surface.GetLongitude(index, longitude);
        AddEnumClosedPolyline(*body, longitude.m_vecPoint);
    }
}

}  // namespace VnData
