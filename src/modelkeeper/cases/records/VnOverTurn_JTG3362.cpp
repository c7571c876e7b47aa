#include "modelkeeper/cases/records/VnOverTurn_JTG3362.h"

#include "modelkeeper/core/RecordFieldsInt32List.h"

namespace Vn {

namespace {

using record_fields::Field;
using Support = std::pair<int, CString>;

// A support: its node, then its name.
const auto& SupportFields() {
    static const auto table = record_fields::Fields(Field("first", &Support::first), Field("second", &Support::second));
    return table;
}

// The supports, the name and the two arm maps, in the order of both forms.
// The block counts the supports in an int32, the archive through its count
// check; the support pairs are never stored.
const auto& PierFields() {
    using Pier = VnOnePier_JTG3362;
    static const auto table =
        record_fields::Fields(Field("m_vecSupport", &Pier::m_vecSupport).Without(record_fields::kBlock),
                              Field("m_vecSupport", &Pier::m_vecSupport)
                                  .StoredAs<record_fields::Int32List<Support, &SupportFields>>()
                                  .Without(record_fields::kArchive),
                              Field("m_strName", &Pier::m_strName), Field("m_mapArmFirst", &Pier::m_mapArmFirst),
                              Field("m_mapArmLast", &Pier::m_mapArmLast));
    return table;
}

// The bodies, then the name and the flag, in both forms.
const auto& ObjectFields() {
    using Object = VnOverTurnObject_JTG3362;
    static const auto table =
        record_fields::Fields(Field("m_vecPier", &Object::m_vecPier), Field("m_strName", &Object::m_strName),
                              Field("m_nFlag", &Object::m_nFlag));
    return table;
}

}  // namespace

void VnOnePier_JTG3362::Write(CVnBlockFile* file) const { record_fields::WriteBlockFields(file, *this, PierFields()); }

bool VnOnePier_JTG3362::Read(CVnBlockFile* file) {
    m_vecSupportPair.clear();
    return record_fields::ReadBlockFields(file, *this, PierFields());
}

void VnOnePier_JTG3362::Serialize(CArchive& ar) {
    if (ar.IsLoading()) m_vecSupportPair.clear();
    record_fields::ArchiveFields(ar, *this, PierFields());
}

void VnOverTurnObject_JTG3362::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, ObjectFields());
}

bool VnOverTurnObject_JTG3362::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, ObjectFields());
}

void VnOverTurnObject_JTG3362::Serialize(CArchive& ar) { record_fields::ArchiveFields(ar, *this, ObjectFields()); }

}  // namespace Vn
