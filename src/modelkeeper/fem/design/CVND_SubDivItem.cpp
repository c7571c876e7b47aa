#include "modelkeeper/fem/design/CVND_SubDivItem.h"

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

const auto& SubDivItemFields() {
    using record_fields::Field;
    static const auto table = record_fields::Fields(Field("m_nDays", &CVND_SubDivItem::m_nDays),
                                                    Field("m_nSubDivNum", &CVND_SubDivItem::m_nSubDivNum));
    return table;
}

}  // namespace

void CVND_SubDivItem::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    record_fields::ArchiveFields(ar, *this, SubDivItemFields());
}

bool CVND_SubDivItem::IsDataSame(const CVND_SubDivItem& other) const {
    return record_fields::SameFields(*this, other, SubDivItemFields());
}
