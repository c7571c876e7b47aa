#include "modelkeeper/component/substructure/CVND_Fdn_PileStruct.h"

#include "modelkeeper/component/substructure/FdnFieldForms.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kPileStructVersion = 2;

// The fields in declaration order; the archive holds the material type,
// which came with the second version, last.
const auto& PileStructFields() {
    using record_fields::Field;
    using Piles = CVND_Fdn_PileStruct;
    static const auto table = record_fields::Fields(
        Field("m_nPileValue", &Piles::m_nPileValue), Field("m_strMatName", &Piles::m_strMatName),
        Field("m_dValue1", &Piles::m_dValue1), Field("m_dValue2", &Piles::m_dValue2),
        Field("m_dValue3", &Piles::m_dValue3), Field("m_nMatType", &Piles::m_nMatType).Since(2).ArchivePlace(8),
        Field("m_PileSteel", &Piles::m_PileSteel), Field("m_PileCalc", &Piles::m_PileCalc));
    return table;
}

}  // namespace

void CVND_Fdn_PileStruct::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, kPileStructVersion);
    record_fields::ArchiveFields(ar, *this, PileStructFields(), version);
}

bool CVND_Fdn_PileStruct::IsDataSame(const CVND_Fdn_PileStruct& other) const {
    return record_fields::SameFields(*this, other, PileStructFields(), fdn_fields::Same());
}

void CVND_Fdn_PileStruct::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, PileStructFields());
}

void CVND_Fdn_PileStruct::FromJsonValue(const Json::Value& value) {
    curve_fields::ReadJsonFields(value, *this, PileStructFields());
}
