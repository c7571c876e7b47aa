#include "modelkeeper/component/substructure/CVND_UExFdn_FootStepItem.h"

#include "modelkeeper/component/substructure/FdnRecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

namespace {

// The fields in declaration order, of one record or of two in step.
struct UExFdnFootStepItemFields {
    template <class Visitor, class... Record>
    void operator()(Visitor&& visit, Record&... record) const {
        visit("m_dValue1", record.m_dValue1...);
        visit("m_dValue2", record.m_dValue2...);
        visit("m_dValue3", record.m_dValue3...);
        visit("m_dValue4", record.m_dValue4...);
    }
};

}  // namespace

void CVND_UExFdn_FootStepItem::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    SerializeFields(ar, m_dValue1, m_dValue2, m_dValue3, m_dValue4);
}

bool CVND_UExFdn_FootStepItem::IsDataSame(const CVND_UExFdn_FootStepItem& other) const { return FdnRecordSame(*this, other, UExFdnFootStepItemFields{}); }

void CVND_UExFdn_FootStepItem::ToJsonValue(Json::Value& value) const { FdnRecordToJson(*this, value, UExFdnFootStepItemFields{}); }

void CVND_UExFdn_FootStepItem::FromJsonValue(const Json::Value& value) { FdnRecordFromJson(*this, value, UExFdnFootStepItemFields{}); }
