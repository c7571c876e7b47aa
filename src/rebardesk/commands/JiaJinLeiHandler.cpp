#include "rebardesk/commands/JiaJinLeiHandler.h"

#include "rebardesk/commands/DistributedRowCreation.h"
#include "rebardesk/commands/LayoutCommandTools.h"
#include "rebardesk/core/CGeneralSteelP0Data.h"
#include "rebardesk/objects/CJiaJinLeiRefObj.h"
#include "rebardesk/objects/RefObjViewport.h"

IMPLEMENT_DYNCREATE(JiaJinLeiHandler, DistributeHandler)

void JiaJinLeiHandler::ResolveLayout(DistributeParam& record, unsigned planeID) { ResolveRowLayout(record, planeID); }

void JiaJinLeiHandler::CreateLayoutObjects(DistributeParam& record, unsigned planeID) {
    CGeneralSteelP0Data* document = GetLayoutDocument(*this);
    if (!document) return;
    auto [start, end] = DistributedRowEnds(document, planeID, record);
    // The end keeps its distances from the right end and the top edge.
    end.BindRefLines(true, LayoutRightEndLine(), true, LayoutTopEdgeLine());
    auto* row = new CJiaJinLeiRefObj;
    InitRefObjViewport(row, document, planeID);
    row->SetName(document->GetNamer().NewJiaJinLeiName());
    row->m_layout = GetJiaJinLeiDefaults();
    row->m_layout.m_start = start;
    row->m_layout.m_end = end;
    row->m_layout.m_values = DistributedRowValues(record);
    row->m_layout.RemoveZeroEntries();
    UnbindJiaJinLeiPoints(row);
    document->Add(row, true);
}
