#include "rebardesk/objects/KangJianLayoutData.h"

#include "rebardesk/objects/DistributedLayoutTools.h"

void KangJianLayoutData::RemoveZeroEntries() { ::RemoveZeroEntries(m_values); }

void KangJianLayoutData::UpdateEndPoint() { UpdateDistributedEndPoint(m_start, m_end, m_values); }

void KangJianLayoutData::Translate(double dx, double dy) {
    (void)dy;
    ShiftDistributedLayout(m_start, m_end, m_values, dx);
}

void KangJianLayoutData::Mirror(double x1, double y1, double x2, double y2) {
    MirrorDistributedLayout(m_start, m_end, m_values, CDblPoint(x1, y1), CDblPoint(x2, y2));
}
