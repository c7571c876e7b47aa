#include "resulthub/records/overturning/VnOverTurnBodyCalc.h"

#include <cmath>

namespace VnData {

namespace {

constexpr double kNoMoment = 1e-30;
// The factor of a body that cannot turn, and of one without stabilising
// moment.
constexpr double kSafeFactor = 100.0;
constexpr double kUnstableFactor = -100.0;

}  // namespace

int VnOverTurnBodyCalc::GetSupportID(int column) const {
    const auto found = m_mapSupportColumn.find(column);
    return found == m_mapSupportColumn.end() ? -1 : found->second;
}

double VnOverTurnBodyCalc::StabilityFactor(double stable, double overturn) {
    if (stable < 0.0 || std::fabs(stable) <= kNoMoment) return kUnstableFactor;
    // An overturning moment acts against the stabilising one, with the
    // opposite sign; one of the same sign does not turn the body.
    if (std::fabs(overturn) <= kNoMoment || overturn > 0.0) return kSafeFactor;
    const double factor = -stable / overturn;
    return factor < kSafeFactor ? factor : kSafeFactor;
}

void VnOverTurnBodyCalc::CalcFactor(bool left, VnOverTurnCheckResOne& result) const {
    const std::size_t side = left ? 0 : 1;
    const double stable = m_dStableMoment[side];
    const double overturn = m_dOverturnMoment[side];
    result.SetResult(left, m_nCurrentID, 1, stable);
    result.SetResult(left, m_nCurrentID, 2, overturn);
    result.SetResult(left, m_nCurrentID, 0, StabilityFactor(stable, overturn));
}

const VnSingleSupport* VnOverTurnBodyCalc::FindSupport(bool, int id) const {
    for (const VnPier& pier : m_vecPier) {
        if (const VnSingleSupport* support = pier.FindSupport(id)) return support;
    }
    return nullptr;
}

double VnOverTurnBodyCalc::GetLi(bool left, int id) const {
    double lever = 0.0;
    for (const VnPier& pier : m_vecPier) {
        if (pier.GetSupportLi(left, id, lever)) return lever;
    }
    return 0.0;
}

bool VnOverTurnBodyCalc::IsInvalidSupport(bool left, int id) const {
    for (const VnPier& pier : m_vecPier) {
        for (int i = 0; i < pier.GetInvalidSupportCount(); ++i) {
            const VnSingleSupport* support = pier.GetInvalidSupport(left, i);
            if (support && support->m_nSupportID == id) return true;
        }
    }
    return false;
}

bool VnOverTurnBodyCalc::SetLiveLoadConForce(bool left, int id, int key, double force) {
    for (VnPier& pier : m_vecPier) {
        pier.m_pOwner = this;
        if (pier.SetLiveLoadConForce(left, id, key, force)) return true;
    }
    return false;
}

bool VnOverTurnBodyCalc::SetStaticLoadConForce(int id, int key, double force) {
    for (VnPier& pier : m_vecPier) {
        pier.m_pOwner = this;
        if (pier.SetStaticLoadConForce(id, key, force)) return true;
    }
    return false;
}

bool VnOverTurnBodyCalc::SetTkForce(const CString& comb, int id, int key, double force) {
    for (VnPier& pier : m_vecPier) {
        if (pier.SetTkForce(comb, id, key, force)) return true;
    }
    return false;
}

}  // namespace VnData
