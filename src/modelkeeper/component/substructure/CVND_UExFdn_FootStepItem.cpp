#include "modelkeeper/component/substructure/CVND_UExFdn_FootStepItem.h"

#include "modelkeeper/component/substructure/FdnFieldForms.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kUExStepVersion = 1;

// The fields in declaration order, which is the archive's.
const auto& UExStepFields() {
    using record_fields::Field;
    using Step = CVND_UExFdn_FootStepItem;
    static const auto table =
        record_fields::Fields(Field("m_dValue1", &Step::m_dValue1), Field("m_dValue2", &Step::m_dValue2),
                              Field("m_dValue3", &Step::m_dValue3), Field("m_dValue4", &Step::m_dValue4));
    return table;
}

}  // namespace

void CVND_UExFdn_FootStepItem::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, kUExStepVersion);
    record_fields::ArchiveFields(ar, *this, UExStepFields(), version);
}

bool CVND_UExFdn_FootStepItem::IsDataSame(const CVND_UExFdn_FootStepItem& other) const {
    return record_fields::SameFields(*this, other, UExStepFields(), fdn_fields::Same());
}

void CVND_UExFdn_FootStepItem::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, UExStepFields());
}

void CVND_UExFdn_FootStepItem::FromJsonValue(const Json::Value& value) {
    curve_fields::ReadJsonFields(value, *this, UExStepFields());
}
