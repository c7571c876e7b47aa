#include "modelkeeper/component/substructure/CVND_Fdn_Location.h"

#include "modelkeeper/component/substructure/FdnFieldForms.h"

// The fields in declaration order, which is the archive's.
const auto& CVND_Fdn_Location::Fields() {
    using record_fields::Field;
    using Location = CVND_Fdn_Location;
    static const auto table =
        record_fields::Fields(Field("m_ptPoint", &Location::m_ptPoint),
                              Field("m_vDirection", &Location::m_vDirection).StoredAs<fdn_fields::DirectionForm>(),
                              Field("m_NodeData", &Location::m_NodeData));
    return table;
}

template class FdnRecord<CVND_Fdn_Location>;
