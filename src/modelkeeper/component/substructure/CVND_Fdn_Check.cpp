#include "modelkeeper/component/substructure/CVND_Fdn_Check.h"

#include "modelkeeper/component/substructure/FdnRecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

namespace {

// The fields in declaration order, of one record or of two in step.
struct FdnCheckFields {
    template <class Visitor, class... Record>
    void operator()(Visitor&& visit, Record&... record) const {
        visit("m_strText1", record.m_strText1...);
        visit("m_strText2", record.m_strText2...);
        visit("m_strText3", record.m_strText3...);
        visit("m_strText4", record.m_strText4...);
    }
};

}  // namespace

void CVND_Fdn_Check::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    SerializeFields(ar, m_strText1, m_strText2, m_strText3, m_strText4);
}

bool CVND_Fdn_Check::IsDataSame(const CVND_Fdn_Check& other) const { return FdnRecordSame(*this, other, FdnCheckFields{}); }

void CVND_Fdn_Check::ToJsonValue(Json::Value& value) const { FdnRecordToJson(*this, value, FdnCheckFields{}); }

void CVND_Fdn_Check::FromJsonValue(const Json::Value& value) { FdnRecordFromJson(*this, value, FdnCheckFields{}); }
