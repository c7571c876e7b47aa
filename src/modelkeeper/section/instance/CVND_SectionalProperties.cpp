#include "modelkeeper/section/instance/CVND_SectionalProperties.h"

#include <utility>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

namespace {
constexpr int kSectionalPropertiesVersion = 3;
constexpr int kFirstWithMassArea = 2;
constexpr int kFirstWithTorsion = 3;
}  // namespace

void CVND_SectionalProperties::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        SerializeValues(ar, SerializeVersion(ar, kSectionalPropertiesVersion));
        return;
    }
    // Read into a copy, so that a cut record changes nothing and an older
    // one keeps the fields it does not store.
    CVND_SectionalProperties read = *this;
    read.SerializeValues(ar, SerializeKnownVersion(ar, kSectionalPropertiesVersion));
    *this = std::move(read);
}

void CVND_SectionalProperties::SerializeValues(CArchive& ar, int version) {
    SerializeFields(ar, m_fArea, m_fIy, m_fIz, m_fJ, m_fShearAreaY, m_fShearAreaZ, m_fTheoryThickness, m_fxC, m_fyC,
                    m_fXs, m_fYs, m_fIww);
    if (version >= kFirstWithMassArea) SerializeField(ar, m_fAreaM);
    if (version >= kFirstWithTorsion) SerializeRecordList(ar, m_vecStressPointTorsion);
}
