#include "platform/drawkit/CDrawObjFactory.h"

#include <memory>

#include "platform/drawkit/CGraphBase.h"

namespace {

// The DXF polyline flag of a closed polyline.
constexpr int kClosed = 1;

template <class Object>
Object* Add(CGraphBase& graph, std::unique_ptr<Object> object) {
    Object* added = object.get();
    graph.AddObject(std::move(object));
    return added;
}

}  // namespace

CDrawLine* CDrawObjFactory::AddLine(const CDblPoint& start, const CDblPoint& end, const CString& layer) const {
    return Add(m_graph, std::make_unique<CDrawLine>(start, end, layer));
}

CDrawCircle* CDrawObjFactory::AddCircle(const CDblPoint& centre, double radius, const CString& layer) const {
    return Add(m_graph, std::make_unique<CDrawCircle>(centre, radius, layer));
}

CDrawArc* CDrawObjFactory::AddArc(const CDblPoint& centre, double radius, double startAngle, double endAngle,
                                  const CString& layer) const {
    return Add(m_graph, std::make_unique<CDrawArc>(centre, radius, startAngle, endAngle, layer));
}

CDrawText* CDrawObjFactory::AddText(const CString& text, const CDblPoint& position, double height, double angle,
                                    const CString& layer, const CString& style) const {
    return Add(m_graph, std::make_unique<CDrawText>(text, position, height, angle, layer, style));
}

CDrawLWPLine* CDrawObjFactory::AddDonut(const CDblPoint& centre, double innerRadius, double outerRadius,
                                        const CString& layer) const {
    const double middle = (innerRadius + outerRadius) / 2;
    // A bulge of 1 makes each segment a half circle.
    std::vector<CDrawVertex> vertices{{centre - CDblPoint(middle, 0), 1.0}, {centre + CDblPoint(middle, 0), 1.0}};
    return Add(m_graph, std::make_unique<CDrawLWPLine>(std::move(vertices), kClosed, outerRadius - innerRadius, layer));
}

CDrawLWPLine* CDrawObjFactory::AddLWPLine(const CDblPointArray& points, int flag, double width,
                                          const CString& layer) const {
    std::vector<CDrawVertex> vertices;
    vertices.reserve(points.size());
    for (const CDblPoint& point : points) vertices.push_back({point, 0.0});
    return Add(m_graph, std::make_unique<CDrawLWPLine>(std::move(vertices), flag, width, layer));
}
