#include "modelkeeper/component/substructure/CVND_Fdn_Envi.h"

#include "modelkeeper/component/substructure/FdnRecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

namespace {

// The fields in declaration order, of one record or of two in step.
struct FdnEnviFields {
    template <class Visitor, class... Record>
    void operator()(Visitor&& visit, Record&... record) const {
        visit("m_strText1", record.m_strText1...);
        visit("m_strText2", record.m_strText2...);
        visit("m_strText3", record.m_strText3...);
        visit("m_strText4", record.m_strText4...);
        visit("m_strText5", record.m_strText5...);
    }
};

}  // namespace

void CVND_Fdn_Envi::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, 2);
    SerializeFields(ar, m_strText1, m_strText2, m_strText4, m_strText5);
    if (ar.IsStoring() || version > 1) SerializeFields(ar, m_strText3);
}

bool CVND_Fdn_Envi::IsDataSame(const CVND_Fdn_Envi& other) const { return FdnRecordSame(*this, other, FdnEnviFields{}); }

void CVND_Fdn_Envi::ToJsonValue(Json::Value& value) const { FdnRecordToJson(*this, value, FdnEnviFields{}); }

void CVND_Fdn_Envi::FromJsonValue(const Json::Value& value) { FdnRecordFromJson(*this, value, FdnEnviFields{}); }
