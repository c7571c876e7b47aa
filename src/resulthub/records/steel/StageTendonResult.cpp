#include "resulthub/records/steel/StageTendonResult.h"

#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/records/containers/ContainerRecords.h"
#include "resulthub/results/effects/EleRst.h"
#include "resulthub/results/effects/ElementEffect.h"

namespace VnData {

void StageTendonResult::Write(CVnBlockFile* file) const {
    vncontainer::WriteValueMap(file, m_mapTendon, [file](const TendonStRst& tendon) { tendon.Write(file); });
    vncontainer::WriteValueMap(file, m_mapElement, [file](const TdBeamEffect& effect) { effect.Write(file); });
    vncontainer::WriteValueMap(file, m_mapLayerShears,
                               [file](const CompNodeLayerShear& shears) { shears.Write(file); });
    vncontainer::WriteValueMap(file, m_mapSubSectInitForce, [file](const std::map<int, ForcePair>& forces) {
        vncontainer::WriteValueMap(file, forces, [file](const ForcePair& pair) { pair.Write(file); });
    });
}

void StageTendonResult::Read(CVnBlockFile* file) {
    // The least of each entry: its key and the record's first count.
    constexpr std::size_t kLeast = sizeof(int) + sizeof(unsigned long long);
    const bool read =
        vncontainer::ReadValueMap(file, m_mapTendon, kLeast,
                                  [file](TendonStRst& tendon) {
                                      tendon.Read(file);
                                      return !file->IsFailed();
                                  }) &&
        vncontainer::ReadValueMap(file, m_mapElement, sizeof(int) + 12 * sizeof(double),
                                  [file](TdBeamEffect& effect) { return effect.Read(file); }) &&
        vncontainer::ReadValueMap(file, m_mapLayerShears, 2 * sizeof(unsigned long long),
                                  [file](CompNodeLayerShear& shears) { return shears.Read(file); });
    if (!read) return;
    vncontainer::ReadValueMap(file, m_mapSubSectInitForce, kLeast, [file](std::map<int, ForcePair>& forces) {
        return vncontainer::ReadValueMap(file, forces, sizeof(int) + 12 * sizeof(double),
                                         [file](ForcePair& pair) { return pair.Read(file); });
    });
}

bool StageTendonResult::GetElementForce(unsigned int element, ForcePair& pair) const {
    const auto found = m_mapElement.find(static_cast<int>(element));
    if (found == m_mapElement.end()) return false;
    pair.first = found->second.m_LeftForce;
    pair.second = found->second.m_RightForce;
    return true;
}

bool StageTendonResult::GetEffect(bool forces, unsigned int element, ElementEffect& effect) const {
    // Without forces asked for, the effect is zero whether the element has
    // a beam effect or not.
    ForcePair pair;
    if (forces && !GetElementForce(element, pair)) return false;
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
