#include "modelkeeper/steel/bars/CVnSteelRatio.h"

#include "modelkeeper/steel/base/SteelEntryForms.h"
#include "platform/afx/CArchive.h"

const int CVnSteelRatio::m_sVersion = 1;

namespace {

// In the archive's order.
const auto& SteelRatioFields() {
    using record_fields::Field;
    static const auto table = record_fields::Fields(Field("m_strRefLine", &CVnSteelRatio::m_strRefLine),
                                                    Field("m_dOffset", &CVnSteelRatio::m_dOffset),
                                                    Field("m_dRatio", &CVnSteelRatio::m_dRatio));
    return table;
}

}  // namespace

void CVnSteelRatio::Serialize(CArchive& ar) {
    steel_entry_forms::SerializeEntryVersion(ar, m_sVersion, m_sVersion);
    record_fields::ArchiveFieldsInPlace(ar, *this, SteelRatioFields());
}
