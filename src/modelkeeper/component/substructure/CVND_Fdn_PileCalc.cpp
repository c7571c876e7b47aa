#include "modelkeeper/component/substructure/CVND_Fdn_PileCalc.h"

#include "modelkeeper/component/substructure/FdnRecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

namespace {

// The fields in declaration order, of one record or of two in step.
struct FdnPileCalcFields {
    template <class Visitor, class... Record>
    void operator()(Visitor&& visit, Record&... record) const {
        visit("m_dValue1", record.m_dValue1...);
        visit("m_dValue2", record.m_dValue2...);
        visit("m_dValue3", record.m_dValue3...);
        visit("m_dValue4", record.m_dValue4...);
        visit("m_dValue5", record.m_dValue5...);
        visit("m_vecValue", record.m_vecValue...);
        visit("m_nValue1", record.m_nValue1...);
        visit("m_nValue2", record.m_nValue2...);
        visit("m_dValue6", record.m_dValue6...);
        visit("m_dValue7", record.m_dValue7...);
        visit("m_dValue8", record.m_dValue8...);
    }
};

}  // namespace

void CVND_Fdn_PileCalc::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, 2);
    SerializeFields(ar, m_dValue1, m_dValue2, m_dValue3, m_dValue4, m_dValue5, m_vecValue);
    SerializeFields(ar, m_nValue1, m_nValue2, m_dValue6, m_dValue7);
    if (ar.IsStoring() || version >= 2) SerializeFields(ar, m_dValue8);
}

bool CVND_Fdn_PileCalc::IsDataSame(const CVND_Fdn_PileCalc& other) const { return FdnRecordSame(*this, other, FdnPileCalcFields{}); }

void CVND_Fdn_PileCalc::ToJsonValue(Json::Value& value) const { FdnRecordToJson(*this, value, FdnPileCalcFields{}); }

void CVND_Fdn_PileCalc::FromJsonValue(const Json::Value& value) { FdnRecordFromJson(*this, value, FdnPileCalcFields{}); }
