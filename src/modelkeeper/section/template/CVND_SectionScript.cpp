#include "modelkeeper/section/template/CVND_SectionScript.h"

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kSectionScriptVersion = 1;

using record_fields::Field;
using record_fields::Fields;

}  // namespace

// The lines, then each map as a count and its entries, a map of groups each
// group as a map of its own.
const auto& CVND_SectionScript::FieldTable() {
    using S = CVND_SectionScript;
    static const auto table = Fields(Field("m_vecScript", &S::m_vecScript), Field("m_mapValue", &S::m_mapValue),
                                     Field("m_mapText", &S::m_mapText), Field("m_mapGroup", &S::m_mapGroup));
    return table;
}

void CVND_SectionScript::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kSectionScriptVersion);
    record_fields::ArchiveFields(ar, *this, FieldTable(), version);
}
