#include "modelkeeper/section/foldedplate/CVND_RibLayGroup_Item.h"

#include "modelkeeper/section/template/SectionJsonMembers.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "modelkeeper/core/VnArchiveVersion.h"

void CVND_RibLayGroup_Item::Serialize(CArchive& ar) {
    SerializeKnownVersion(ar, 1);
    SerializeFields(ar, m_Count, m_Spacing);
}

void CVND_RibLayGroup_Item::ToJsonValue(Json::Value& value) const {
    ValueToJson(value, "m_Count", m_Count);
    ValueToJson(value, "m_Spacing", m_Spacing);
}

void CVND_RibLayGroup_Item::FromJsonValue(const Json::Value& value) {
    ValueFromJson(value, "m_Count", m_Count);
    ValueFromJson(value, "m_Spacing", m_Spacing);
}
