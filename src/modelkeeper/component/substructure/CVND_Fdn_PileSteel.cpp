#include "modelkeeper/component/substructure/CVND_Fdn_PileSteel.h"

#include "modelkeeper/component/substructure/FdnRecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

namespace {

// The fields in declaration order, of one record or of two in step.
struct FdnPileSteelFields {
    template <class Visitor, class... Record>
    void operator()(Visitor&& visit, Record&... record) const {
        visit("m_strMatName1", record.m_strMatName1...);
        visit("m_dValue1", record.m_dValue1...);
        visit("m_dValue2", record.m_dValue2...);
        visit("m_vecValue1", record.m_vecValue1...);
        visit("m_vecInt1", record.m_vecInt1...);
        visit("m_nMatType1", record.m_nMatType1...);
        visit("m_strMatName2", record.m_strMatName2...);
        visit("m_dValue3", record.m_dValue3...);
        visit("m_vecValue2", record.m_vecValue2...);
        visit("m_vecInt2", record.m_vecInt2...);
        visit("m_nMatType2", record.m_nMatType2...);
    }
};

}  // namespace

void CVND_Fdn_PileSteel::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, 3);
    SerializeFields(ar, m_strMatName1, m_dValue1, m_dValue2, m_vecValue1, m_vecInt1);
    if (ar.IsStoring() || version > 1) SerializeFields(ar, m_nMatType1);
    if (ar.IsStoring() || version >= 3) SerializeFields(ar, m_strMatName2, m_dValue3, m_vecValue2, m_vecInt2, m_nMatType2);
}

bool CVND_Fdn_PileSteel::IsDataSame(const CVND_Fdn_PileSteel& other) const { return FdnRecordSame(*this, other, FdnPileSteelFields{}); }

void CVND_Fdn_PileSteel::ToJsonValue(Json::Value& value) const { FdnRecordToJson(*this, value, FdnPileSteelFields{}); }

void CVND_Fdn_PileSteel::FromJsonValue(const Json::Value& value) { FdnRecordFromJson(*this, value, FdnPileSteelFields{}); }
