#include "modelkeeper/component/substructure/CVND_Fdn_UEx.h"

#include "modelkeeper/component/substructure/FdnRecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

namespace {

// The fields in declaration order, of one record or of two in step.
struct FdnUExFields {
    template <class Visitor, class... Record>
    void operator()(Visitor&& visit, Record&... record) const {
        visit("m_dValue1", record.m_dValue1...);
        visit("m_nValue", record.m_nValue...);
        visit("m_dValue2", record.m_dValue2...);
        visit("m_dValue3", record.m_dValue3...);
        visit("m_dValue4", record.m_dValue4...);
        visit("m_dValue5", record.m_dValue5...);
        visit("m_dValue6", record.m_dValue6...);
        visit("m_vecStep", record.m_vecStep...);
        visit("m_Material", record.m_Material...);
        visit("m_strText", record.m_strText...);
        visit("m_nMatType", record.m_nMatType...);
    }
};

}  // namespace

void CVND_Fdn_UEx::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, 2);
    SerializeFields(ar, m_dValue1, m_nValue, m_dValue2, m_dValue3, m_dValue4, m_dValue5, m_dValue6);
    SerializeFields(ar, m_vecStep, m_Material, m_strText);
    if (ar.IsStoring() || version >= 2) SerializeFields(ar, m_nMatType);
}

bool CVND_Fdn_UEx::IsDataSame(const CVND_Fdn_UEx& other) const { return FdnRecordSame(*this, other, FdnUExFields{}); }

void CVND_Fdn_UEx::ToJsonValue(Json::Value& value) const { FdnRecordToJson(*this, value, FdnUExFields{}); }

void CVND_Fdn_UEx::FromJsonValue(const Json::Value& value) { FdnRecordFromJson(*this, value, FdnUExFields{}); }
