#include "modelkeeper/fem/design/CVND_ComponentGroup.h"

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

const auto& ComponentGroupFields() {
    using record_fields::Field;
    static const auto table = record_fields::Fields(Field("m_strName", &CVND_ComponentGroup::m_strName),
                                                    Field("m_vecComponent", &CVND_ComponentGroup::m_vecComponent));
    return table;
}

}  // namespace

void CVND_ComponentGroup::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    record_fields::ArchiveFields(ar, *this, ComponentGroupFields());
}

bool CVND_ComponentGroup::IsDataSame(const CVND_ComponentGroup& other) const {
    return record_fields::SameFields(*this, other, ComponentGroupFields());
}
