#include "modelkeeper/component/substructure/CVND_Fdn_Envi.h"

#include "modelkeeper/component/substructure/FdnFieldForms.h"

// The texts in declaration order; the archive holds the third, which came
// with the second version, last.
const auto& CVND_Fdn_Envi::Fields() {
    using record_fields::Field;
    using Envi = CVND_Fdn_Envi;
    static const auto table =
        record_fields::Fields(Field("m_strText1", &Envi::m_strText1), Field("m_strText2", &Envi::m_strText2),
                              Field("m_strText3", &Envi::m_strText3).Since(2).ArchivePlace(5),
                              Field("m_strText4", &Envi::m_strText4), Field("m_strText5", &Envi::m_strText5));
    return table;
}

template class FdnRecord<CVND_Fdn_Envi>;
