#include "modelkeeper/component/substructure/CVND_Water.h"

#include "modelkeeper/component/substructure/FdnFieldForms.h"

// The fields in declaration order, which is the archive's.
const auto& CVND_Water::Fields() {
    using record_fields::Field;
    using W = CVND_Water;
    static const auto table = record_fields::Fields(
        Field("m_strName", &W::m_strName), Field("m_dValue1", &W::m_dValue1), Field("m_nValue1", &W::m_nValue1),
        Field("m_dValue2", &W::m_dValue2), Field("m_dValue3", &W::m_dValue3), Field("m_dValue4", &W::m_dValue4),
        Field("m_dValue5", &W::m_dValue5), Field("m_nValue2", &W::m_nValue2), Field("m_dValue6", &W::m_dValue6),
        Field("m_dValue7", &W::m_dValue7), Field("m_dValue8", &W::m_dValue8), Field("m_nValue3", &W::m_nValue3),
        Field("m_dValue9", &W::m_dValue9), Field("m_dValue10", &W::m_dValue10), Field("m_dValue11", &W::m_dValue11),
        Field("m_dValue12", &W::m_dValue12), Field("m_id", &W::m_id));
    return table;
}

template class SubstructureRecord<CVND_Water>;
