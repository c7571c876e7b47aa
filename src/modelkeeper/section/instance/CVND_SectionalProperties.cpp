#include "modelkeeper/section/instance/CVND_SectionalProperties.h"

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kSectionalPropertiesVersion = 3;
constexpr int kFirstWithMassArea = 2;
constexpr int kFirstWithTorsion = 3;

using record_fields::Field;
using record_fields::Fields;

}  // namespace

const auto& CVND_SectionalProperties::FieldTable() {
    using P = CVND_SectionalProperties;
    static const auto table = Fields(
        Field("m_fArea", &P::m_fArea), Field("m_fIy", &P::m_fIy), Field("m_fIz", &P::m_fIz), Field("m_fJ", &P::m_fJ),
        Field("m_fShearAreaY", &P::m_fShearAreaY), Field("m_fShearAreaZ", &P::m_fShearAreaZ),
        Field("m_fTheoryThickness", &P::m_fTheoryThickness), Field("m_fxC", &P::m_fxC), Field("m_fyC", &P::m_fyC),
        Field("m_fXs", &P::m_fXs), Field("m_fYs", &P::m_fYs), Field("m_fIww", &P::m_fIww),
        Field("m_fAreaM", &P::m_fAreaM).Since(kFirstWithMassArea),
        Field("m_vecStressPointTorsion", &P::m_vecStressPointTorsion).Since(kFirstWithTorsion));
    return table;
}

// Read into a copy, so that a cut record changes nothing and an older one
// keeps the fields it does not store.
void CVND_SectionalProperties::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kSectionalPropertiesVersion);
    record_fields::ArchiveFields(ar, *this, FieldTable(), version);
}
