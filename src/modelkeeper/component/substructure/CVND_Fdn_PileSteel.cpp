#include "modelkeeper/component/substructure/CVND_Fdn_PileSteel.h"

#include "modelkeeper/component/substructure/FdnFieldForms.h"

// The fields in declaration order, which is the archive's; the first
// group's material type came with the second version, the second group
// with the third.
const auto& CVND_Fdn_PileSteel::Fields() {
    using record_fields::Field;
    using Steel = CVND_Fdn_PileSteel;
    static const auto table = record_fields::Fields(
        Field("m_strMatName1", &Steel::m_strMatName1), Field("m_dValue1", &Steel::m_dValue1),
        Field("m_dValue2", &Steel::m_dValue2), Field("m_vecValue1", &Steel::m_vecValue1),
        Field("m_vecInt1", &Steel::m_vecInt1), Field("m_nMatType1", &Steel::m_nMatType1).Since(2),
        Field("m_strMatName2", &Steel::m_strMatName2).Since(3), Field("m_dValue3", &Steel::m_dValue3).Since(3),
        Field("m_vecValue2", &Steel::m_vecValue2).Since(3), Field("m_vecInt2", &Steel::m_vecInt2).Since(3),
        Field("m_nMatType2", &Steel::m_nMatType2).Since(3));
    return table;
}

template class FdnRecord<CVND_Fdn_PileSteel>;
