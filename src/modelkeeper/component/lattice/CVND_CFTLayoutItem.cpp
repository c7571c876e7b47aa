#include "modelkeeper/component/lattice/CVND_CFTLayoutItem.h"

#include <json/value.h>

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

// In stored order, compared exactly; a key the document lacks keeps its
// field.
const auto& LayoutItemFields() {
    using record_fields::Field;
    static const auto table = record_fields::Fields(Field("m_vecPos", &CVND_CFTLayoutItem::m_vecPos),
                                                    Field("m_nPosType", &CVND_CFTLayoutItem::m_nPosType));
    return table;
}

}  // namespace

void CVND_CFTLayoutItem::Serialize(CArchive& ar) {
    SerializeKnownVersion(ar, 1);
    record_fields::ArchiveFields(ar, *this, LayoutItemFields());
}

bool CVND_CFTLayoutItem::IsDataSame(const CVND_CFTLayoutItem& other) const {
    return record_fields::SameFields(*this, other, LayoutItemFields());
}

void CVND_CFTLayoutItem::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, LayoutItemFields());
}

void CVND_CFTLayoutItem::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, LayoutItemFields());
}
