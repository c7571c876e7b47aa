#include "modelkeeper/component/substructure/CVND_Fdn_PileCalc.h"

#include "modelkeeper/component/substructure/FdnFieldForms.h"

// The fields in declaration order, which is the archive's; the eighth
// number came with the second version.
const auto& CVND_Fdn_PileCalc::Fields() {
    using record_fields::Field;
    using Calc = CVND_Fdn_PileCalc;
    static const auto table =
        record_fields::Fields(Field("m_dValue1", &Calc::m_dValue1), Field("m_dValue2", &Calc::m_dValue2),
                              Field("m_dValue3", &Calc::m_dValue3), Field("m_dValue4", &Calc::m_dValue4),
                              Field("m_dValue5", &Calc::m_dValue5), Field("m_vecValue", &Calc::m_vecValue),
                              Field("m_nValue1", &Calc::m_nValue1), Field("m_nValue2", &Calc::m_nValue2),
                              Field("m_dValue6", &Calc::m_dValue6), Field("m_dValue7", &Calc::m_dValue7),
                              Field("m_dValue8", &Calc::m_dValue8).Since(2));
    return table;
}

template class FdnRecord<CVND_Fdn_PileCalc>;
