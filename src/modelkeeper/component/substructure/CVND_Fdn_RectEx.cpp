#include "modelkeeper/component/substructure/CVND_Fdn_RectEx.h"

#include "modelkeeper/component/substructure/FdnRecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

namespace {

// The fields in declaration order, of one record or of two in step.
struct FdnRectExFields {
    template <class Visitor, class... Record>
    void operator()(Visitor&& visit, Record&... record) const {
        visit("m_dValue1", record.m_dValue1...);
        visit("m_dValue2", record.m_dValue2...);
        visit("m_vecStep", record.m_vecStep...);
        visit("m_Material", record.m_Material...);
        visit("m_strText", record.m_strText...);
        visit("m_nMatType", record.m_nMatType...);
    }
};

}  // namespace

void CVND_Fdn_RectEx::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, 2);
    SerializeFields(ar, m_dValue1, m_dValue2, m_vecStep, m_Material, m_strText);
    if (ar.IsStoring() || version > 1) SerializeFields(ar, m_nMatType);
}

bool CVND_Fdn_RectEx::IsDataSame(const CVND_Fdn_RectEx& other) const { return FdnRecordSame(*this, other, FdnRectExFields{}); }

void CVND_Fdn_RectEx::ToJsonValue(Json::Value& value) const { FdnRecordToJson(*this, value, FdnRectExFields{}); }

void CVND_Fdn_RectEx::FromJsonValue(const Json::Value& value) { FdnRecordFromJson(*this, value, FdnRectExFields{}); }
