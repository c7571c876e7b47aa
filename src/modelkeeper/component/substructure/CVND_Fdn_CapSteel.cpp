#include "modelkeeper/component/substructure/CVND_Fdn_CapSteel.h"

#include "modelkeeper/component/substructure/FdnFieldForms.h"

// The fields in declaration order, which is the archive's; the material
// type came with the second version.
const auto& CVND_Fdn_CapSteel::Fields() {
    using record_fields::Field;
    using Steel = CVND_Fdn_CapSteel;
    static const auto table =
        record_fields::Fields(Field("m_strMatName", &Steel::m_strMatName), Field("m_vecA1", &Steel::m_vecA1),
                              Field("m_vecA2", &Steel::m_vecA2), Field("m_vecA3", &Steel::m_vecA3),
                              Field("m_vecB1", &Steel::m_vecB1), Field("m_vecB2", &Steel::m_vecB2),
                              Field("m_vecB3", &Steel::m_vecB3), Field("m_nMatType", &Steel::m_nMatType).Since(2));
    return table;
}

template class FdnRecord<CVND_Fdn_CapSteel>;
