#include "resulthub/records/overturning/OverTurnCheckRecords.h"

#include "resulthub/records/containers/UnbuiltForm.h"

namespace VnData {

namespace {

std::size_t Direction(bool left) { return left ? 0 : 1; }

}  // namespace

void VnPier::GetStableConEffect(bool left, bool, int id, SupportForceList& out) const {
    for (const VnSingleSupport& support : m_vecSupport) {
        const auto found = support.m_mapStableForce.find(id);
        if (found == support.m_mapStableForce.end()) continue;
        if (found->second * support.m_dLever[Direction(left)] != 0.0)
            out.emplace_back(support.m_nSupportID, found->second);
    }
}

void VnPier::GetUnStableConEffect(bool left, bool raw, int id, SupportForceList& out) const {
    for (const VnSingleSupport& support : m_vecSupport) {
        const std::map<int, double>& forces = support.m_mapOverturnForce[Direction(left)];
        const auto found = forces.find(id);
        if (found == forces.end()) continue;
        const double force = found->second;
        out.emplace_back(support.m_nSupportID, raw ? force : force * support.m_dLever[Direction(left)]);
    }
}

void VnPier::GetTkCombForce(const CString& comb, int id, std::map<int, double>& out) const {
    for (const VnSingleSupport& support : m_vecSupport) {
        const auto named = support.m_mapNamedForce.find(comb);
        if (named == support.m_mapNamedForce.end()) continue;
        const auto found = named->second.find(id);
        if (found != named->second.end()) out[support.m_nSupportID] = found->second;
    }
}

void VnOverTurnCof::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, "VnOverTurnCof", true); }

void VnOverTurnCof::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, "VnOverTurnCof", false); }

const VnOverTurnCof* VnOverTurnCheckResOne::GetResult(int id, bool left) const {
    const std::map<int, VnOverTurnCof>& results = m_mapResult[Direction(left)];
    const auto found = results.find(id);
    return found != results.end() ? &found->second : nullptr;
}

void VnOverTurnCheckResOne::GetStableConEffect(bool left, bool raw, int id, SupportForceList& out) const {
    for (const VnPier& pier : m_vecPier) pier.GetStableConEffect(left, raw, id, out);
}

void VnOverTurnCheckResOne::GetUnStableConEffect(bool left, bool raw, int id, SupportForceList& out) const {
    for (const VnPier& pier : m_vecPier) pier.GetUnStableConEffect(left, raw, id, out);
}

void VnOverTurnCheckResOne::GetTkCombForce(bool, const CString& comb, int id, std::map<int, double>& out) const {
    for (const VnPier& pier : m_vecPier) pier.GetTkCombForce(comb, id, out);
}

void VnOverTurnCheckResOne::GetValidSupportList(bool left, std::vector<int>& out) const {
    for (const VnPier& pier : m_vecPier) {
        if (pier.m_vecSupport.empty()) continue;
        out.push_back(left ? pier.m_vecSupport.front().m_nSupportID : pier.m_vecSupport.back().m_nSupportID);
    }
}

void VnOverTurnCheckResOne::GetConForce(bool left, const std::vector<int>&, int id, LabelledSupportForces& out,
                                        bool stable) const {
    SupportForceList forces;
    if (stable) {
        GetStableConEffect(left, true, id, forces);
        if (forces.size() > 1) out[kStableConcurrentLabel] = std::move(forces);
    } else {
        GetUnStableConEffect(left, true, id, forces);
        out[kUnstableConcurrentLabel] = std::move(forces);
    }
}

}  // namespace VnData
