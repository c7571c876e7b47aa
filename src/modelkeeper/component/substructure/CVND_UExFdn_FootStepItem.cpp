#include "modelkeeper/component/substructure/CVND_UExFdn_FootStepItem.h"

#include "modelkeeper/component/substructure/FdnFieldForms.h"

// The fields in declaration order, which is the archive's.
const auto& CVND_UExFdn_FootStepItem::Fields() {
    using record_fields::Field;
    using Step = CVND_UExFdn_FootStepItem;
    static const auto table =
        record_fields::Fields(Field("m_dValue1", &Step::m_dValue1), Field("m_dValue2", &Step::m_dValue2),
                              Field("m_dValue3", &Step::m_dValue3), Field("m_dValue4", &Step::m_dValue4));
    return table;
}

template class FdnRecord<CVND_UExFdn_FootStepItem>;
