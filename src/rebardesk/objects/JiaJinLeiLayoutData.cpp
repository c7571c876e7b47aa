#include "rebardesk/objects/JiaJinLeiLayoutData.h"

#include "rebardesk/objects/DistributedLayoutTools.h"

void JiaJinLeiLayoutData::UpdateRibType(JiaJinLeiPlateInfo& plate, const std::map<CString, int>& types) {
    const auto found = types.find(plate.m_typeName);
    if (found != types.end()) {
        plate.m_typeId = found->second;
        return;
    }
    for (const auto& [name, id] : types) {
        if (id == plate.m_typeId) plate.m_typeName = name;
    }
}

void JiaJinLeiLayoutData::RemoveZeroEntries() { ::RemoveZeroEntries(m_values); }

void JiaJinLeiLayoutData::UpdateEndPoint() { UpdateDistributedEndPoint(m_start, m_end, m_values); }

void JiaJinLeiLayoutData::Translate(double dx, double dy) {
    (void)dy;
    ShiftDistributedLayout(m_start, m_end, m_values, dx);
}

void JiaJinLeiLayoutData::Mirror(double x1, double y1, double x2, double y2) {
    MirrorDistributedLayout(m_start, m_end, m_values, CDblPoint(x1, y1), CDblPoint(x2, y2));
}
