#include "modelkeeper/component/substructure/CVND_Fdn_RectEx.h"

#include "modelkeeper/component/substructure/FdnFieldForms.h"

// The fields in declaration order, which is the archive's; the material
// type came with the second version.
const auto& CVND_Fdn_RectEx::Fields() {
    using record_fields::Field;
    using Foundation = CVND_Fdn_RectEx;
    static const auto table = record_fields::Fields(
        Field("m_dValue1", &Foundation::m_dValue1), Field("m_dValue2", &Foundation::m_dValue2),
        Field("m_vecStep", &Foundation::m_vecStep), Field("m_Material", &Foundation::m_Material),
        Field("m_strText", &Foundation::m_strText), Field("m_nMatType", &Foundation::m_nMatType).Since(2));
    return table;
}

template class FdnRecord<CVND_Fdn_RectEx>;
