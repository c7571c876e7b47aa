#include "modelkeeper/component/substructure/CVND_Fdn_PileStruct.h"

#include "modelkeeper/component/substructure/FdnFieldForms.h"

// The fields in declaration order; the archive holds the material type,
// which came with the second version, last.
const auto& CVND_Fdn_PileStruct::Fields() {
    using record_fields::Field;
    using Piles = CVND_Fdn_PileStruct;
    static const auto table = record_fields::Fields(
        Field("m_nPileValue", &Piles::m_nPileValue), Field("m_strMatName", &Piles::m_strMatName),
        Field("m_dValue1", &Piles::m_dValue1), Field("m_dValue2", &Piles::m_dValue2),
        Field("m_dValue3", &Piles::m_dValue3), Field("m_nMatType", &Piles::m_nMatType).Since(2).ArchivePlace(8),
        Field("m_PileSteel", &Piles::m_PileSteel), Field("m_PileCalc", &Piles::m_PileCalc));
    return table;
}

template class FdnRecord<CVND_Fdn_PileStruct>;
