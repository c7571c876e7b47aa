#include "modelkeeper/material/CVND_BarSteel.h"

#include "platform/afx/CArchive.h"

IMPLEMENT_DYNCREATE(CVND_BarSteel, CVND_Material)

namespace {

constexpr int kVersion = 1;

}  // namespace

void CVND_BarSteel::Copy(const CVND_BarSteel& other) {
    m_MatInfo = other.m_MatInfo;
    m_strCodeName = other.m_strCodeName;
    m_strRemarks = other.m_strRemarks;
    m_fExtraValue = other.m_fExtraValue;
    m_nFactorSwitch = other.m_nFactorSwitch;
    m_fE = other.m_fE;
    m_fG = other.m_fG;
    m_fAlfa = other.m_fAlfa;
    m_fPossion = other.m_fPossion;
    m_fGama = other.m_fGama;
    m_fFactor1 = other.m_fFactor1;
    m_fFactor2 = other.m_fFactor2;
    SetModel(other.GetModel());
    set_id(other.id());
    m_fFSk = other.m_fFSk;
    m_fFSd = other.m_fFSd;
    m_fFSdp = other.m_fFSdp;
    sigma_sZ = other.sigma_sZ;
    sigma_sF = other.sigma_sF;
    m_bEpoxyResin = other.m_bEpoxyResin;
    m_nCodeFlag = other.m_nCodeFlag;
    m_fCodeValue1 = other.m_fCodeValue1;
    m_fCodeValue2 = other.m_fCodeValue2;
    m_fCodeValue3 = other.m_fCodeValue3;
    m_fCodeValue4 = other.m_fCodeValue4;
}

void CVND_BarSteel::Serialize(CArchive& ar) {
    CVND_Material::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kVersion << m_fFSk << m_fFSd << m_fFSdp << sigma_sZ << sigma_sF << m_bEpoxyResin << m_nCodeFlag
           << m_fCodeValue1 << m_fCodeValue2 << m_fCodeValue3 << m_fCodeValue4;
        return;
    }
    int version = 0;
    ar >> version >> m_fFSk >> m_fFSd >> m_fFSdp >> sigma_sZ >> sigma_sF >> m_bEpoxyResin >> m_nCodeFlag >>
        m_fCodeValue1 >> m_fCodeValue2 >> m_fCodeValue3 >> m_fCodeValue4;
}
