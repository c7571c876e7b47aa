#include "resulthub/records/steel/StageTendonResult.h"

#include "resulthub/records/containers/UnbuiltForm.h"
#include "resulthub/results/effects/EleRst.h"
#include "resulthub/results/effects/ElementEffect.h"

namespace VnData {

void StageTendonResult::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void StageTendonResult::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

bool StageTendonResult::GetElementForce(unsigned int element, ForcePair& pair) const {
    const auto found = m_mapElement.find(static_cast<int>(element));
    if (found == m_mapElement.end()) return false;
    pair.first = found->second.m_LeftForce;
    pair.second = found->second.m_RightForce;
    return true;
}

bool StageTendonResult::GetEffect(bool forces, unsigned int element, ElementEffect& effect) const {
    ForcePair pair;
    if (!forces || !GetElementForce(element, pair)) return false;
    EleRst result;
    result.SetForce(pair);
    effect.SetEffect(true, result);
    return true;
}

bool StageTendonResult::GetSubSectInitialForce(int element, int subSection, ForcePair& pair) const {
    const auto found = m_mapSubSectInitForce.find(element);
    if (found == m_mapSubSectInitForce.end()) return false;
    const auto part = found->second.find(subSection);
    if (part == found->second.end()) return false;
    pair = part->second;
    return true;
}

const TendonStRst* StageTendonResult::FindTendon(int tendon) const {
    const auto found = m_mapTendon.find(tendon);
    return found == m_mapTendon.end() ? nullptr : &found->second;
}

bool StageTendonResult::FindRst(int tendon, TendonStRst& out) const {
    const TendonStRst* record = FindTendon(tendon);
    if (record) out = *record;
    return record != nullptr;
}

bool StageTendonResult::GetEffectStress(int tendon, TendonStRst::Curve& out) const {
    const TendonStRst* record = FindTendon(tendon);
    return record && record->GetEffectStress(out);
}

bool StageTendonResult::GetSigmaP0(int tendon, TendonStRst::Curve& out) const {
    const TendonStRst* record = FindTendon(tendon);
    return record && record->GetSigmaP0(out);
}

bool StageTendonResult::GetEffectStressEx(int tendon, double distance, double& out) const {
    const TendonStRst* record = FindTendon(tendon);
    return record && record->GetEffectStressEx(distance, out);
}

bool StageTendonResult::GetSigmaP0Ex(int tendon, double distance, double& out) const {
    const TendonStRst* record = FindTendon(tendon);
    return record && record->GetSigmaP0Ex(distance, out);
}

double StageTendonResult::GetLayerShear(const CString& component, int node, int subSection) const {
    const auto found = m_mapLayerShears.find(component);
    return found == m_mapLayerShears.end() ? 0.0 : found->second.GetLayerShear(node, subSection);
}

double StageTendonResult::GetElementLayerShear(int element, int subSection) const {
    const auto found = m_mapElement.find(element);
    if (found == m_mapElement.end()) return 0.0;
    const std::vector<SectionForce>& forces = found->second.m_vecSubForces;
    if (subSection < 1 || subSection > static_cast<int>(forces.size())) return 0.0;
    double left = 0.0;
    double right = 0.0;
    return forces[static_cast<std::size_t>(subSection - 1)].GetElementLayerShear(left, right) ? left : 0.0;
}

bool StageTendonResult::GetLayerShearLoad(int element, int subSection, double& left, double& right) const {
    const auto found = m_mapElement.find(element);
    if (found == m_mapElement.end()) return false;
    const auto load = [subSection](const std::map<int, double>& loads) {
        const auto entry = loads.find(subSection);
        return entry != loads.end() ? entry->second : 0.0;
    };
    left = load(found->second.m_mapShearLoad[0]);
    right = load(found->second.m_mapShearLoad[1]);
    return true;
}

}  // namespace VnData
