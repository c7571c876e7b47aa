#include "modelkeeper/component/substructure/CVND_Fdn_Location.h"

#include "modelkeeper/component/substructure/FdnRecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

namespace {

// The fields in declaration order, of one record or of two in step.
struct Fields {
    template <class Visitor, class... Record>
    void operator()(Visitor&& visit, Record&... record) const {
        visit("m_ptPoint", record.m_ptPoint...);
        visit("m_vDirection", record.m_vDirection...);
        visit("m_NodeData", record.m_NodeData...);
    }
};

}  // namespace

void CVND_Fdn_Location::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    SerializeFields(ar, m_ptPoint, m_vDirection, m_NodeData);
}

bool CVND_Fdn_Location::IsDataSame(const CVND_Fdn_Location& other) const { return FdnRecordSame(*this, other, Fields{}); }

void CVND_Fdn_Location::ToJsonValue(Json::Value& value) const { FdnRecordToJson(*this, value, Fields{}); }

void CVND_Fdn_Location::FromJsonValue(const Json::Value& value) { FdnRecordFromJson(*this, value, Fields{}); }
