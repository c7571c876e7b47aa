#include "platform/drawport/CGECircArc3d.h"

#include <cmath>
#include <numbers>

#include "platform/drawkit/CDrawObj.h"
#include "platform/drawkit/CGraph.h"

namespace {

// Angles closer than this (radians) to a whole turn make a full circle.
constexpr double CGECircArc3dTurnTolerance = 1e-9;

double CGECircArc3dDegrees(double radians) { return radians * 180.0 / std::numbers::pi; }

}  // namespace

bool CGECircArc3d::IsFullCircle() const {
    return std::fabs(m_dEndAngle - m_dStartAngle) >= 2 * std::numbers::pi - CGECircArc3dTurnTolerance;
}

void CGECircArc3d::DrawInto(CGraphBase& graph, const CString& layer) const {
    const CDblPoint centre(m_ptCentre.x, m_ptCentre.y);
    std::unique_ptr<CDrawObj> object;
    if (IsFullCircle())
        object = std::make_unique<CDrawCircle>(centre, m_dRadius, layer);
    else
        object = std::make_unique<CDrawArc>(centre, m_dRadius, CGECircArc3dDegrees(m_dStartAngle),
                                            CGECircArc3dDegrees(m_dEndAngle), layer);
    object->SetColourNumber(GetColour());
    graph.AddObject(std::move(object));
}
