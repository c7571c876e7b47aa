#include "rebardesk/commands/GuJinHandler.h"

#include "rebardesk/commands/DistributedRowCreation.h"
#include "rebardesk/commands/LayoutCommandTools.h"
#include "rebardesk/core/CGeneralSteelP0Data.h"
#include "rebardesk/objects/CGuJinRefObj.h"
#include "rebardesk/objects/CLMSteelRefDataObject.h"
#include "rebardesk/objects/RefObjViewport.h"

IMPLEMENT_DYNCREATE(GuJinHandler, DistributeHandler)

void GuJinHandler::ResolveLayout(DistributeParam& record, unsigned planeID) { ResolveRowLayout(record, planeID); }

void GuJinHandler::CreateLayoutObjects(DistributeParam& record, unsigned planeID) {
    CGeneralSteelP0Data* document = GetLayoutDocument(*this);
    if (!document) return;
    const auto [start, end] = DistributedRowEnds(document, planeID, record);
    const SteelBarDefaults defaults = GetDefaultGuJinGrade(document);
    auto* row = new CGuJinRefObj;
    InitGuJinRefObjViewport(row, document, planeID);
    row->SetName(document->GetNamer().NewGuJinName());
    row->m_layout.m_diameter = defaults.m_dDiameter;
    row->m_layout.m_grade = defaults.m_strGrade;
    row->m_layout.m_legCount = defaults.m_nCount;
    row->m_layout.m_start = start;
    row->m_layout.m_end = end;
    row->m_layout.m_values = DistributedRowValues(record);
    row->m_layout.RemoveZeroEntries();
    UnbindGuJinPoints(row);
    document->Add(row, true);
}
