// The coordinate sub-section's own drawing adds its effective-section
// items, each on the layer of its own name.
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "modelkeeper/section/kinds/CVND_SubSection_CoordItem.h"
#include "platform/drawkit/CGraph.h"

void CVND_SubSection_Coord::ExportToDxfGraph(CGraph* graph) const {
    if (!graph) return;
    CVND_SubSection::ExportToDxfGraph(graph);
    for (const auto& item : m_vecValidItem) {
        if (item) item->ExportToDxfGraph(graph, CString());
    }
}
