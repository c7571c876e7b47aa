#include "modelkeeper/component/curve/CVND_CurveCompGeneral.h"

#include "platform/hostlink/HostLink.h"

namespace {

CVND_Coeff DefaultRow(double value) {
    CVND_Coeff row;
    row.m_dValue = value;
    return row;
}

}  // namespace

CVND_CurveCompGeneral::CVND_CurveCompGeneral()
    : m_vecStabilityCoeff3{DefaultRow(1.0)},
      m_vecStabilityCoeff4{DefaultRow(1.0)},
      m_vecStabilityCoeff5{DefaultRow(1.0)},
      m_vecStabilityCoeff6{DefaultRow(1.0)},
      m_vecBendingMomentInfluCoeff{DefaultRow(1.0)},
      m_vecPrestressIncCoeff{DefaultRow(0.9)} {}

CVND_CurveCompGeneral::~CVND_CurveCompGeneral() { Clear(); }

CVND_CurveCompGeneral::CVND_CurveCompGeneral(const CVND_CurveCompGeneral& other) { Copy(other); }

CVND_CurveCompGeneral& CVND_CurveCompGeneral::operator=(const CVND_CurveCompGeneral& other) {
    Copy(other);
    return *this;
}

void CVND_CurveCompGeneral::Clear() {
    m_vecRib.clear();
    m_vecTransRibsLay.clear();
    m_vecBendingMomentInfluCoeff.clear();
    m_vecPrestressIncCoeff.clear();
    m_vecShearConnector.clear();
    m_vecCrackScope.clear();
    for (std::vector<CVND_Coeff>* list :
         {&m_vecStabilityCoeff1, &m_vecStabilityCoeff2, &m_vecStabilityCoeff3, &m_vecStabilityCoeff4,
          &m_vecStabilityCoeff5, &m_vecStabilityCoeff6, &m_vecStabilityCoeff7, &m_vecStabilityCoeff8})
        list->clear();
    m_vecCrossCut.clear();
    m_vecShearCoeff.clear();
}

const CVND_Rib* CVND_CurveCompGeneral::GetRibStruct(const CString& name) const {
    for (const std::unique_ptr<CVND_Rib>& rib : m_vecRib) {
        if (rib && rib->m_strName == name) return rib.get();
    }
    return nullptr;
}

void CVND_CurveCompGeneral::SetBendingMomentInfluCoeff(const std::vector<CVND_Coeff>& in) {
    m_vecBendingMomentInfluCoeff = in;
    if (m_vecBendingMomentInfluCoeff.empty()) vn_print_info(hostlink::kMessageWarning, "异号弯矩影响系数为空，请检查。");
}

void CVND_CurveCompGeneral::SetPrestressIncCoeff(const std::vector<CVND_Coeff>& in) {
    m_vecPrestressIncCoeff = in;
    if (m_vecPrestressIncCoeff.empty()) vn_print_info(hostlink::kMessageWarning, "预应力提高系数为空，请检查。");
}
