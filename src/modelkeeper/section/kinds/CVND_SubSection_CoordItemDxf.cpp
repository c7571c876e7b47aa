// An effective-section item drawn as its outline.
#include "modelkeeper/section/kinds/CVND_SubSection_CoordItem.h"
#include "modelkeeper/section/subsection/SectionDxfDrawing.h"
#include "platform/drawkit/CGraph.h"
#include "platform/drawkit/DxfLayerName.h"

void CVND_SubSection_CoordItem::ExportToDxfGraph(CGraph* graph, const CString& layer) const {
    if (!graph) return;
    CString cleaned = drawkit::CleanLayerName(layer.IsEmpty() ? m_strName : layer);
    if (cleaned.IsEmpty()) cleaned = "主截面有效截面";
    section_dxf::DrawOutlines(*graph, get_polygons(), cleaned);
}

void CVND_SubSection_CoordItem::ExportToDxf(const CString& file) const {
    CGraph graph;
    ExportToDxfGraph(&graph, CString());
    graph.ExportToDXF(file);
}
