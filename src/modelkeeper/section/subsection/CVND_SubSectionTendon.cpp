/*
 * Archives one tendon record in a single sequence used for both directions: a common run of fields
 * first, then the fields that versions 2 and 3 added.
 */
#include "modelkeeper/section/subsection/CVND_SubSectionTendon.h"

#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

// Matches the highest version tested in Serialize; a newly appended field needs both a higher
// number here and its own test there.
constexpr int kSubSectionTendonVersion = 3;

}  // namespace

void CVND_SubSectionTendon::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kSubSectionTendonVersion);
    SerializeFields(ar, m_nInstance, m_Point, m_dTendonPos, m_nStrandCount, m_dDuctArea, m_nTensionSide,
                    m_bPreTension, m_dRelaxation, m_bExternal, m_nOption, m_dAnchorDrawIn, m_strMaterialName,
                    m_dExternalUltStress, m_dRelaxFactor, m_dBedLength, m_dExtValue, m_nSteelKind, m_dSteelE,
                    m_dSteelFpk, m_dSteelFpd, m_dOverTension, m_dStrandArea, m_nSteelSubKind, m_dStrandDiameter,
                    m_dSteelFpdp, m_dSteelGamma, m_dCodeH, m_dCodeI, m_dCodeJ, m_dFrictionCoef, m_dWobbleCoef,
                    m_dMaterialI, m_dConStress, m_dOverStress, m_strGradeName, m_dCodeK, m_dCodeL, m_dCodeM,
                    m_MatInfo, m_nCount, m_strTendonName, m_strTendonGroup);
    // Reading a version 2 archive fills the inclination and leaves the material id as it was, 0 in
    // a new record.
    if (version >= 2) SerializeField(ar, m_nInclined);
    if (version >= 3) SerializeField(ar, m_nMaterialID);
}
