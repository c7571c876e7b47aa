#include "modelkeeper/steel/sets/JJLData.h"

#include <algorithm>

#include "modelkeeper/steel/base/SteelEntryForms.h"
#include "platform/afx/CArchive.h"

const int JJLData::m_sVersion = 3;

namespace {

// In the newest archive's order; the side came with the third version.
const auto& StiffenerRowFields() {
    using record_fields::Field;
    static const auto table =
        record_fields::Fields(Field("m_bDiaphragm", &JJLData::m_bDiaphragm), Field("m_nValue", &JJLData::m_nValue),
                              Field("m_typeName", &JJLData::m_typeName), Field("m_masterName", &JJLData::m_masterName),
                              Field("m_layoutSide", &JJLData::m_layoutSide).Since(3));
    return table;
}

}  // namespace

bool JJLData::operator==(const JJLData& other) const {
    return record_fields::SameFields(*this, other, StiffenerRowFields());
}

int JJLData::IsEqual(const std::vector<JJLData>& a, const std::vector<JJLData>& b) {
    if (a.size() != b.size()) return 0;
    for (const JJLData& row : a)
        if (std::find(b.begin(), b.end(), row) == b.end()) return 0;
    return 1;
}

// The first version kept the plate and the rib type by name alone, the
// plate first.
void JJLData::Serialize(CArchive& ar) {
    const int version = steel_entry_forms::SerializeEntryVersion(ar, m_sVersion);
    if (!ar.IsStoring() && version == 1) {
        ar >> m_masterName.m_strName >> m_bDiaphragm >> m_typeName.m_strName >> m_nValue;
        return;
    }
    record_fields::ArchiveFieldsInPlace(ar, *this, StiffenerRowFields(), version);
}
