#include "rebardesk/commands/SteelObjectAccessors.h"

#include "rebardesk/core/CRefLinePoint.h"
#include "rebardesk/objects/JiaJinLeiLayoutData.h"
#include "rebardesk/objects/MasterPlateList.h"
#include "rebardesk/objects/RibTypeList.h"

CVnSteelBarPoint MakeSteelBarPoint(const CRefLinePoint& point) {
    CVnSteelBarPoint converted;
    converted.m_dDistX = point.GetXOffset();
    converted.m_strRefLineX = point.GetXRefLineName();
    converted.m_dDistY = point.GetYOffset();
    converted.m_strRefLineY = point.GetYRefLineName();
    converted.m_bAlongRefLine = point.GetFlag() != 0 ? 1 : 0;
    return converted;
}

void ToSteelBarItemLayout(std::vector<std::pair<SteelBarInstance, int>>& entries, const SteelBarInstance& instance) {
    for (auto& [entry, count] : entries) {
        SteelBarInstance renamed = entry;
        renamed.SetItemName(instance.GetItemName());
        if (renamed.IsSame(instance)) {
            ++count;
            return;
        }
    }
    entries.emplace_back(instance, 1);
}

void MapRibItemsToIds(const CP0DataBase* document, const std::vector<JiaJinLeiPlateInfo>& plates,
                      std::map<int, int>& shapes) {
    std::map<CString, int> ribShapes;
    CollectRibTypeIds(document, ribShapes);
    for (const JiaJinLeiPlateInfo& plate : plates)
        shapes.emplace(FindSubPlateId(plate.m_masterName), LookupRibType(plate.m_typeName, ribShapes));
}
