#include "modelkeeper/component/substructure/CVND_Fdn_CapSteel.h"

#include "modelkeeper/component/substructure/FdnRecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

namespace {

// The fields in declaration order, of one record or of two in step.
struct FdnCapSteelFields {
    template <class Visitor, class... Record>
    void operator()(Visitor&& visit, Record&... record) const {
        visit("m_strMatName", record.m_strMatName...);
        visit("m_vecA1", record.m_vecA1...);
        visit("m_vecA2", record.m_vecA2...);
        visit("m_vecA3", record.m_vecA3...);
        visit("m_vecB1", record.m_vecB1...);
        visit("m_vecB2", record.m_vecB2...);
        visit("m_vecB3", record.m_vecB3...);
        visit("m_nMatType", record.m_nMatType...);
    }
};

}  // namespace

void CVND_Fdn_CapSteel::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, 2);
    SerializeFields(ar, m_strMatName, m_vecA1, m_vecA2, m_vecA3, m_vecB1, m_vecB2, m_vecB3);
    if (ar.IsStoring() || version > 1) SerializeFields(ar, m_nMatType);
}

bool CVND_Fdn_CapSteel::IsDataSame(const CVND_Fdn_CapSteel& other) const { return FdnRecordSame(*this, other, FdnCapSteelFields{}); }

void CVND_Fdn_CapSteel::ToJsonValue(Json::Value& value) const { FdnRecordToJson(*this, value, FdnCapSteelFields{}); }

void CVND_Fdn_CapSteel::FromJsonValue(const Json::Value& value) { FdnRecordFromJson(*this, value, FdnCapSteelFields{}); }
