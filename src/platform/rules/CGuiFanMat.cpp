#include "platform/rules/CGuiFanMat.h"

#include "platform/rules/CGuiFanTextFile.h"

void CGuiFanMatBase::ReadRow(const CGuiFanRowReader& row) {
    m_strName = row.Text("Name");
    m_dE = row.Number("E");
    m_dG = row.Number("G");
    m_dAlpha = row.Number("Alpha");
    m_dPoisson = row.Number("Poisson");
    m_dGamma = row.Number("Gamma");
}

void CGuiFanMatHNT::ReadRow(const CGuiFanRowReader& row) {
    CGuiFanMatBase::ReadRow(row);
    m_nR = row.Integer("R");
    m_dFck = row.Number("fck");
    m_dFtk = row.Number("ftk");
    m_dFcd = row.Number("fcd");
    m_dFtd = row.Number("ftd");
    m_dSigma_c = row.Number("Sigma_c");
    m_dSigma_b = row.Number("Sigma_b");
    m_dSigma_tp1 = row.Number("Sigma_tp1");
    m_dSigma_tp2 = row.Number("Sigma_tp2");
    m_dSigma_tp3 = row.Number("Sigma_tp3");
    m_dTau_c = row.Number("Tau_c");
    m_dC = row.Number("C");
    m_dSigma_c1 = row.Number("Sigma_c1");
    m_dCodeValue1 = row.Number("CodeValue1");
    m_dCodeValue2 = row.Number("CodeValue2");
    m_strCodeText1 = row.Text("CodeText1");
    m_strCodeText2 = row.Text("CodeText2");
}

void CGuiFanMatSteel::ReadRow(const CGuiFanRowReader& row) {
    CGuiFanMatBase::ReadRow(row);
    m_dFsk = row.Number("fsk");
    m_dFsd = row.Number("fsd");
    m_dFsdp = row.Number("fsd'");
    m_dSigma_sZ = row.Number("Sigma_sZ");
    m_dSigma_sF = row.Number("Sigma_sF");
    m_bEpoxyResin = row.Integer("Epoxy");
    m_nCodeFlag = row.Integer("CodeFlag");
    m_dCodeValue1 = row.Number("CodeValue1");
    m_dCodeValue2 = row.Number("CodeValue2");
    m_dCodeValue3 = row.Number("CodeValue3");
    m_dCodeValue4 = row.Number("CodeValue4");
}

void CCGuiFanMatPreSteel::ReadRow(const CGuiFanRowReader& row) {
    CGuiFanMatBase::ReadRow(row);
    m_dFpk = row.Number("fpk");
    m_dFpd = row.Number("fpd");
    m_dFpdp = row.Number("fpd'");
    m_dArea = row.Number("Area");
    m_dDiameter = row.Number("Diameter");
    m_dS = row.Number("S");
    m_nType = row.Integer("Kind");
    m_bEpoxyResin = row.Integer("Epoxy");
}

void CCGuiFanMatGangban::ReadRow(const CGuiFanRowReader& row) {
    CGuiFanMatBase::ReadRow(row);
    m_dSigma = row.Number("Sigma");
    m_dSigma_w = row.Number("Sigma_w");
    m_dTau = row.Number("Tau");
    m_dCodeValue1 = row.Number("CodeValue1");
    m_dCodeValue2 = row.Number("CodeValue2");
    m_dCodeValue3 = row.Number("CodeValue3");
}

void CCGuiFanMatWugong::ReadRow(const CGuiFanRowReader& row) {
    CGuiFanMatBase::ReadRow(row);
    m_nType = row.Integer("Kind");
    m_dSha = row.Number("Sha");
    m_dRaj = row.Number("Raj");
    m_dRlj = row.Number("Rlj");
    m_dRwlj = row.Number("Rwlj");
    m_dRjj = row.Number("Rjj");
    m_dRc = row.Number("Rc");
    m_dSigma_c = row.Number("Sigma_c");
    m_dSigma_b = row.Number("Sigma_b");
    m_dSigma_bl = row.Number("Sigma_bl");
    m_dTau_c = row.Number("Tau_c");
    m_dSigma_c1 = row.Number("Sigma_c1");
    m_strCodeText1 = row.Text("CodeText1");
    m_strCodeText2 = row.Text("CodeText2");
}

void CGuiFanMatLanSuo::ReadRow(const CGuiFanRowReader& row) {
    CGuiFanMatBase::ReadRow(row);
    m_dCodeValue1 = row.Number("CodeValue1");
    m_dCodeValue2 = row.Number("CodeValue2");
}

void CGuiFanMatXianWei::ReadRow(const CGuiFanRowReader& row) {
    CGuiFanMatBase::ReadRow(row);
    m_dCodeValue1 = row.Number("CodeValue1");
    m_dCodeValue2 = row.Number("CodeValue2");
    m_dCodeValue3 = row.Number("CodeValue3");
    m_strFiberKind = row.Text("FiberKind");
}
