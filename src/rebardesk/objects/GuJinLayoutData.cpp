#include "rebardesk/objects/GuJinLayoutData.h"

#include "rebardesk/objects/DistributedLayoutTools.h"

CString GuJinLayoutData::GetTypeName() const {
    if (m_kind == 1) return "焊接环箍筋";
    if (m_kind == 2) return "螺旋箍筋";
    return "普通箍筋";
}

void GuJinLayoutData::SetTypeByName(const CString& name) {
    m_kind = name == "焊接环箍筋" ? 1 : name == "螺旋箍筋" ? 2 : 0;
}

std::vector<CString> GuJinLayoutData::GetGuJinKindNames(bool circular) {
    if (circular) return {"焊接环箍筋", "螺旋箍筋"};
    return {"普通箍筋"};
}

void GuJinLayoutData::RemoveZeroEntries() { ::RemoveZeroEntries(m_values); }

void GuJinLayoutData::UpdateEndPoint() { UpdateDistributedEndPoint(m_start, m_end, m_values); }

void GuJinLayoutData::Translate(double dx, double dy) {
    (void)dy;
    ShiftDistributedLayout(m_start, m_end, m_values, dx);
}

void GuJinLayoutData::Mirror(double x1, double y1, double x2, double y2) {
    MirrorDistributedLayout(m_start, m_end, m_values, CDblPoint(x1, y1), CDblPoint(x2, y2));
}
