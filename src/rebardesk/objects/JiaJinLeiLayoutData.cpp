#include "rebardesk/objects/JiaJinLeiLayoutData.h"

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
