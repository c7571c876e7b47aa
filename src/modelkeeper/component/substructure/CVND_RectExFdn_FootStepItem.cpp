#include "modelkeeper/component/substructure/CVND_RectExFdn_FootStepItem.h"

#include "modelkeeper/component/substructure/FdnFieldForms.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kRectExStepVersion = 1;

// The fields in declaration order, which is the archive's.
const auto& RectExStepFields() {
    using record_fields::Field;
    using Step = CVND_RectExFdn_FootStepItem;
    static const auto table =
        record_fields::Fields(Field("m_dValue1", &Step::m_dValue1), Field("m_dValue2", &Step::m_dValue2),
                              Field("m_dValue3", &Step::m_dValue3), Field("m_dValue4", &Step::m_dValue4),
                              Field("m_dValue5", &Step::m_dValue5));
    return table;
}

}  // namespace

void CVND_RectExFdn_FootStepItem::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, kRectExStepVersion);
    record_fields::ArchiveFields(ar, *this, RectExStepFields(), version);
}

bool CVND_RectExFdn_FootStepItem::IsDataSame(const CVND_RectExFdn_FootStepItem& other) const {
    return record_fields::SameFields(*this, other, RectExStepFields(), fdn_fields::Same());
}

void CVND_RectExFdn_FootStepItem::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, RectExStepFields());
}

void CVND_RectExFdn_FootStepItem::FromJsonValue(const Json::Value& value) {
    curve_fields::ReadJsonFields(value, *this, RectExStepFields());
}
