#include "resulthub/records/overturning/OverTurnCheckRecords.h"

#include "modelkeeper/core/RecordFields.h"
#include "platform/blockstore/CVnBlockFile.h"

namespace VnData {

namespace {

std::size_t Direction(bool left) { return left ? 0 : 1; }

const auto& FactorFields() {
    using record_fields::Field;
    using Factor = VnOverTurnCof;
    static const auto table =
        record_fields::Fields(Field("m_dFactor", &Factor::m_dFactor), Field("m_dStable", &Factor::m_dStable),
                              Field("m_dOverturn", &Factor::m_dOverturn));
    return table;
}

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

void VnOverTurnCof::Write(CVnBlockFile* file) const { record_fields::WriteBlockFields(file, *this, FactorFields()); }

bool VnOverTurnCof::Read(CVnBlockFile* file) { return record_fields::ReadBlockFields(file, *this, FactorFields()); }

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

double VnOverTurnCheckResOne::GetSupportForce(int, bool, bool) const { return 0.0; }

void VnOverTurnPierRes::GetName(int id, CString& name) const {
    name.Empty();
    const auto found = m_mapSupport.find(id);
    if (found != m_mapSupport.end()) name = found->second.m_strName;
}

bool VnOverTurnRes::GetCofList(std::map<CString, VnOverTurnCof>& out) const {
    out.clear();
    for (const auto& [pierName, pier] : m_mapPier) {
        for (const auto& [supportId, support] : pier.m_mapSupport) {
            for (const auto& [id, factor] : support.m_mapCof) {
                CString name;
                pier.GetName(id, name);
                out[name] = factor;
            }
        }
    }
    return !out.empty();
}

}  // namespace VnData
