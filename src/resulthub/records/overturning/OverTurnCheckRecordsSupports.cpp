// The supports of a pier: finding them, the ones taken out in turn, their
// lever arms, and the concurrent forces the body calculation hands them.
#include "resulthub/records/overturning/OverTurnCheckRecords.h"
#include "resulthub/records/overturning/VnOverTurnBodyCalc.h"

namespace VnData {

namespace {

VnSingleSupport* FindOwnSupport(std::vector<VnSingleSupport>& supports, int id) {
    for (VnSingleSupport& support : supports) {
        if (support.m_nSupportID == id) return &support;
    }
    return nullptr;
}

}  // namespace

void VnSingleSupport::GetMomentEffect(bool left, const VnOverTurnBodyCalc& body, double& stable,
                                      double& overturn) const {
    stable = 0.0;
    overturn = 0.0;
    for (const auto& [id, force] : m_mapStableForce) stable += force * body.GetLi(left, id);
    for (const auto& [id, force] : m_mapOverturnForce[left ? 0 : 1]) overturn += force * body.GetLi(left, id);
}

const VnSingleSupport* VnPier::FindSupport(int id) const {
    return FindOwnSupport(const_cast<std::vector<VnSingleSupport>&>(m_vecSupport), id);
}

int VnPier::GetInvalidSupportCount() const {
    return m_vecSupport.empty() ? 0 : static_cast<int>(m_vecSupport.size()) - 1;
}

const VnSingleSupport* VnPier::GetInvalidSupport(bool left, int i) const {
    const int count = static_cast<int>(m_vecSupport.size());
    const int position = left ? count - 1 - i : i;
    if (i < 0 || position < 0 || position >= count) return nullptr;
    return &m_vecSupport[static_cast<std::size_t>(position)];
}

bool VnPier::GetSupportLi(bool left, int id, double& out) const {
    const VnSingleSupport* support = FindSupport(id);
    if (!support) return false;
    out = support->GetLi(left);
    return true;
}

bool VnPier::SetLiveLoadConForce(bool left, int id, int key, double force) {
    VnSingleSupport* support = FindOwnSupport(m_vecSupport, id);
    if (!support) return false;
    support->m_mapOverturnForce[left ? 0 : 1][key] = force;
    if (const VnSingleSupport* keyed = m_pOwner ? m_pOwner->FindSupport(left, key) : nullptr) {
        support->m_mapConcurrentLever[key] = keyed->GetLi(left);
    }
    return true;
}

bool VnPier::SetStaticLoadConForce(int id, int key, double force) {
    VnSingleSupport* support = FindOwnSupport(m_vecSupport, id);
    if (!support) return false;
    support->m_mapStableForce[key] = force;
    return true;
}

bool VnPier::SetTkForce(const CString& comb, int id, int key, double force) {
    VnSingleSupport* support = FindOwnSupport(m_vecSupport, id);
    if (!support) return false;
    support->m_mapNamedForce[comb][key] = force;
    return true;
}

void VnOverTurnCheckResOne::SetResult(bool left, int id, int kind, double value) {
    VnOverTurnCof& result = m_mapResult[left ? 0 : 1][id];
    if (kind == 0) result.m_dFactor = value;
    if (kind == 1) result.m_dStable = value;
    if (kind == 2) result.m_dOverturn = value;
}

}  // namespace VnData
