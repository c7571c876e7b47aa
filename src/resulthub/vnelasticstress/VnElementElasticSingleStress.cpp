#include "resulthub/vnelasticstress/VnElementElasticSingleStress.h"

#include "resulthub/records/UnbuiltForm.h"

namespace VnData {

VnElementElasticSingleStress::~VnElementElasticSingleStress() = default;

void VnElementElasticSingleStress::Write(CVnBlockFile* file) const {
    RefuseUnbuiltForm(file, "VnElementElasticSingleStress", true);
}

bool VnElementElasticSingleStress::Read(CVnBlockFile* file) {
    RefuseUnbuiltForm(file, "VnElementElasticSingleStress", false);
    return false;
}

}  // namespace VnData
