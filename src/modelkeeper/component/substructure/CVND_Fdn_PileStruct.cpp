#include "modelkeeper/component/substructure/CVND_Fdn_PileStruct.h"

#include "modelkeeper/component/substructure/FdnRecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

namespace {

// The fields in declaration order, of one record or of two in step.
struct FdnPileStructFields {
    template <class Visitor, class... Record>
    void operator()(Visitor&& visit, Record&... record) const {
        visit("m_nPileValue", record.m_nPileValue...);
        visit("m_strMatName", record.m_strMatName...);
        visit("m_dValue1", record.m_dValue1...);
        visit("m_dValue2", record.m_dValue2...);
        visit("m_dValue3", record.m_dValue3...);
        visit("m_nMatType", record.m_nMatType...);
        visit("m_PileSteel", record.m_PileSteel...);
        visit("m_PileCalc", record.m_PileCalc...);
    }
};

}  // namespace

void CVND_Fdn_PileStruct::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, 2);
    SerializeFields(ar, m_nPileValue, m_strMatName, m_dValue1, m_dValue2, m_dValue3, m_PileSteel, m_PileCalc);
    if (ar.IsStoring() || version >= 2) SerializeFields(ar, m_nMatType);
}

bool CVND_Fdn_PileStruct::IsDataSame(const CVND_Fdn_PileStruct& other) const { return FdnRecordSame(*this, other, FdnPileStructFields{}); }

void CVND_Fdn_PileStruct::ToJsonValue(Json::Value& value) const { FdnRecordToJson(*this, value, FdnPileStructFields{}); }

void CVND_Fdn_PileStruct::FromJsonValue(const Json::Value& value) { FdnRecordFromJson(*this, value, FdnPileStructFields{}); }
