#include "modelkeeper/component/substructure/CVND_Fdn_Check.h"

#include "modelkeeper/component/substructure/FdnFieldForms.h"

// The texts in declaration order, which is the archive's.
const auto& CVND_Fdn_Check::Fields() {
    using record_fields::Field;
    using Check = CVND_Fdn_Check;
    static const auto table =
        record_fields::Fields(Field("m_strText1", &Check::m_strText1), Field("m_strText2", &Check::m_strText2),
                              Field("m_strText3", &Check::m_strText3), Field("m_strText4", &Check::m_strText4));
    return table;
}

template class FdnRecord<CVND_Fdn_Check>;
