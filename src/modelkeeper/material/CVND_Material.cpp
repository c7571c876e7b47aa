#include "modelkeeper/material/CVND_Material.h"

#include "platform/afx/CArchive.h"

IMPLEMENT_DYNCREATE(CVND_Material, CObject)

namespace {

constexpr int kMaterialVersion = 5;

}  // namespace

void CVND_Material::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << kMaterialVersion;
        m_MatInfo.Serialize(ar);
        ar << m_strCodeName << m_strRemarks << m_fE << m_fG << m_fAlfa << m_fPossion << m_fGama << m_nID
           << m_fExtraValue << m_nFactorSwitch << m_fFactor1 << m_fFactor2;
        return;
    }
    int version = 0;
    ar >> version;
    m_MatInfo.Serialize(ar);
    ar >> m_strCodeName >> m_strRemarks >> m_fE >> m_fG >> m_fAlfa >> m_fPossion >> m_fGama >> m_nID;
    if (version > 1) ar >> m_fExtraValue;
    if (version > 2) ar >> m_nFactorSwitch;
    if (version >= 4) ar >> m_fFactor1 >> m_fFactor2;
    if (version <= 4 && m_fFactor1 == -1.0 && m_fFactor2 == -1.0) {
        m_fFactor1 = m_fFactor2 = m_nFactorSwitch != 0 ? 1.0 : 0.0;
    }
}
