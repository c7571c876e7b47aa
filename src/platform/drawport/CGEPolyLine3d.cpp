#include "platform/drawport/CGEPolyLine3d.h"

#include <memory>

#include "platform/drawkit/CDrawPolyLine3d.h"
#include "platform/drawkit/CGraphBase.h"

void CGEPolyLine3d::Add(const CGEPoint3d& point, bool start, double) {
    if (start) m_vecPoint.clear();
    m_vecPoint.push_back(point);
}

void CGEPolyLine3d::DrawInto(CGraphBase& graph, const CString& layer) const {
    std::vector<CDblPoint3> vertices;
    vertices.reserve(m_vecPoint.size());
    for (const CGEPoint3d& point : m_vecPoint) vertices.emplace_back(point.x, point.y, point.z);
    auto polyline = std::make_unique<CDrawPolyLine3d>(std::move(vertices), m_bClosed, layer);
    polyline->SetColourNumber(GetColour());
    graph.AddObject(std::move(polyline));
}
