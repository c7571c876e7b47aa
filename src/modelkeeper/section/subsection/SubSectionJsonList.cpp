#include "modelkeeper/section/subsection/SubSectionJsonList.h"

#include <json/value.h>

#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "platform/afx/CRuntimeClass.h"

void SubSectionList2Json(Json::Value& value, const std::vector<std::unique_ptr<CVND_SubSection>>& subSections) {
    value = Json::Value();
    for (const std::unique_ptr<CVND_SubSection>& subSection : subSections) {
        if (!subSection) continue;
        Json::Value entry;
        entry["classname"] = subSection->GetRuntimeClass()->m_lpszClassName;
        subSection->ToJsonValue(entry);
        value.append(entry);
    }
}

void Json2SubSectionList(const Json::Value& value, std::vector<std::unique_ptr<CVND_SubSection>>& subSections) {
    std::vector<std::unique_ptr<CVND_SubSection>> read;
    for (const Json::Value& entry : value) {
        if (!entry.isObject()) continue;
        const CString className = JsonText(entry.get("classname", ""));
        std::unique_ptr<CObject> created(CRuntimeClass::CreateObject(className));
        if (!created || !created->IsKindOf(RUNTIME_CLASS(CVND_SubSection))) continue;
        read.emplace_back(static_cast<CVND_SubSection*>(created.release()));
        read.back()->FromJsonValue(entry);
    }
    subSections = std::move(read);
}
