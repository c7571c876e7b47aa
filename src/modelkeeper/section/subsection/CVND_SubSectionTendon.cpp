#include "modelkeeper/section/subsection/CVND_SubSectionTendon.h"

#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kVersion = 3;

}  // namespace

void CVND_SubSectionTendon::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kVersion);
    SerializeFields(ar, m_nInstance, m_Point, m_dTendonPos, m_nMaterialIntA, m_dMaterialA, m_nMaterialIntB,
                    m_nMaterialIntC, m_dMaterialB, m_nMaterialIntD, m_nMaterialIntE, m_dMaterialC, m_strMaterialName,
                    m_dMaterialD, m_dMaterialE, m_dMaterialF, m_dMaterialG, m_nCodeKind, m_dCodeA, m_dCodeB,
                    m_dCodeC, m_dMaterialH, m_dCodeD, m_nCodeInt, m_dCodeE, m_dCodeF, m_dCodeG, m_dCodeH, m_dCodeI,
                    m_dCodeJ, m_dFrictionCoef, m_dWobbleCoef, m_dMaterialI, m_dConStress, m_dOverStress,
                    m_strCodeName, m_dCodeK, m_dCodeL, m_dCodeM, m_MatInfo, m_nCount, m_strTendonName,
                    m_strTendonGroup);
    if (version >= 2) SerializeField(ar, m_nDuctFlag);
    if (version >= 3) SerializeField(ar, m_nMaterialIntF);
}
