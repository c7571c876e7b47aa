#include "rebardesk/commands/DistributedRowCreation.h"

#include "platform/numerics/CLine2.h"
#include "rebardesk/commands/DistributeHandler.h"
#include "rebardesk/core/RefLineTools.h"

std::pair<CRefLinePoint, CRefLinePoint> DistributedRowEnds(CP0Data* document, unsigned planeID,
                                                           const DistributeParam& record) {
    CRefLinePoint start, end;
    start.SetOwner(document, planeID);
    start.SetPoint(GetTopBottomLineAt(*document, planeID, record.startPoint).m_pt1, CString(), CString());
    end.SetOwner(document, planeID);
    end.SetPoint(GetTopBottomLineAt(*document, planeID, record.endPoint).m_pt1, CString(), CString());
    return {start, end};
}
