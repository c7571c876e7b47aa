#include "platform/drawport/CGELine3d.h"

#include "platform/drawkit/CDrawObj.h"
#include "platform/drawkit/CGraph.h"

void CGELine3d::DrawInto(CGraphBase& graph, const CString& layer) const {
    auto line = std::make_unique<CDrawLine>(CDblPoint(m_ptStart.x, m_ptStart.y), CDblPoint(m_ptEnd.x, m_ptEnd.y), layer);
    line->SetColourNumber(GetColour());
    graph.AddObject(std::move(line));
}
