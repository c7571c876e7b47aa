#include "modelkeeper/steel/bars/SecLayoutObjInfo.h"

#include "modelkeeper/steel/base/SteelEntryForms.h"
#include "platform/afx/CArchive.h"

const int SecLayoutObjInfo::m_sVersion = 2;

namespace {

// In the archive's order; the reference length came with the second
// version.
const auto& SectionObjectFields() {
    using record_fields::Field;
    using Object = SecLayoutObjInfo;
    static const auto table = record_fields::Fields(
        Field("m_strName", &Object::m_strName), Field("m_strBarName", &Object::m_strBarName),
        Field("m_strRefLine", &Object::m_strRefLine), Field("m_dOffset", &Object::m_dOffset),
        Field("m_vecPosition", &Object::m_vecPosition).StoredAs<steel_entry_forms::SteelCounted>(),
        Field("m_dRefLength", &Object::m_dRefLength).Since(2));
    return table;
}

}  // namespace

void SecLayoutObjInfo::Serialize(CArchive& ar) {
    const int version = steel_entry_forms::SerializeUncheckedVersion(ar, m_sVersion);
    record_fields::ArchiveFieldsInPlace(ar, *this, SectionObjectFields(), version);
}

void SecLayoutObjInfo::ReplaceRefLine(const std::map<CString, CString>& renames) {
    const auto found = renames.find(m_strRefLine);
    if (found != renames.end()) m_strRefLine = found->second;
}
