#include "resulthub/stress/VnPointElasticCombStress.h"

#include "resulthub/records/UnbuiltForm.h"

namespace VnData {

VnPointElasticCombStress::VnPointElasticCombStress(const VnPointElasticCombStress& other)
    : VnPointElasticStress() {
    Copy(other);
}

VnPointElasticCombStress& VnPointElasticCombStress::operator=(const VnPointElasticCombStress& other) {
    Copy(other);
    return *this;
}

VnPointElasticCombStress::~VnPointElasticCombStress() = default;

void VnPointElasticCombStress::Write(CVnBlockFile* file) const {
    RefuseUnbuiltForm(file, "VnPointElasticCombStress", true);
}

bool VnPointElasticCombStress::Read(CVnBlockFile* file) {
    RefuseUnbuiltForm(file, "VnPointElasticCombStress", false);
    return false;
}

void VnPointElasticCombStress::Copy(const VnPointElasticStress& other) {
    if (const auto* comb = dynamic_cast<const VnPointElasticCombStress*>(&other)) m_mapExtreme = comb->m_mapExtreme;
}

}  // namespace VnData
