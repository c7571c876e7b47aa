#include "resulthub/stress/VnPointElasticCombStress.h"

#include "resulthub/records/TendonStress.h"
#include "resulthub/records/UnbuiltForm.h"
#include "resulthub/results/VnAdjustCombFactor.h"

namespace VnData {

VnPointElasticCombStress::VnPointElasticCombStress(const VnPointElasticCombStress& other)
    : VnPointElasticStress() {
    Copy(other);
}

VnPointElasticCombStress& VnPointElasticCombStress::operator=(const VnPointElasticCombStress& other) {
    Copy(other);
    return *this;
}

VnPointElasticCombStress::VnPointElasticCombStress() = default;

VnPointElasticCombStress::~VnPointElasticCombStress() = default;

void VnPointElasticCombStress::Write(CVnBlockFile* file) const {
    RefuseUnbuiltForm(file, "VnPointElasticCombStress", true);
}

bool VnPointElasticCombStress::Read(CVnBlockFile* file) {
    RefuseUnbuiltForm(file, "VnPointElasticCombStress", false);
    return false;
}

void VnPointElasticCombStress::Copy(const VnPointElasticStress& other) {
    const auto* comb = dynamic_cast<const VnPointElasticCombStress*>(&other);
    if (!comb || comb == this) return;
    m_mapExtreme = comb->m_mapExtreme;
    m_pAdjustFactor = comb->m_pAdjustFactor ? std::make_unique<VnAdjustCombFactor>(*comb->m_pAdjustFactor) : nullptr;
}


bool VnPointElasticCombStress::GetMaxAndMinSigmaX(double& max, double& min) const {
    const auto found = m_mapExtreme.find(1);
    if (found == m_mapExtreme.end()) return false;
    max = found->second.first;
    min = found->second.second;
    return true;
}

bool VnPointElasticCombStress::ExtractTendonStress(bool left, ElementTendonStress& stress) const {
    double max = 0.0;
    double min = 0.0;
    if (!GetMaxAndMinSigmaX(max, min)) return false;
    TendonStress& end = left ? stress.m_Left : stress.m_Right;
    end.m_dMaxStress = max;
    end.m_dMinStress = min;
    return true;
}

}  // namespace VnData
