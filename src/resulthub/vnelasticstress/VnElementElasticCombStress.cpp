#include "resulthub/vnelasticstress/VnElementElasticCombStress.h"

#include "resulthub/records/UnbuiltForm.h"

namespace VnData {

VnElementElasticCombStress::~VnElementElasticCombStress() = default;

void VnElementElasticCombStress::Write(CVnBlockFile* file) const {
    RefuseUnbuiltForm(file, "VnElementElasticCombStress", true);
}

void VnElementElasticCombStress::Read(CVnBlockFile* file) {
    RefuseUnbuiltForm(file, "VnElementElasticCombStress", false);
}

}  // namespace VnData
