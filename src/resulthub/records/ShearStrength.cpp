#include "resulthub/records/ShearStrength.h"

#include "resulthub/records/UnbuiltForm.h"

namespace VnData {

SectShearStrength::~SectShearStrength() = default;

void SectShearStrength::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, "SectShearStrength", true); }

void SectShearStrength::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, "SectShearStrength", false); }

void CheckSectShearStrength::Write(CVnBlockFile* file) const {
    RefuseUnbuiltForm(file, "CheckSectShearStrength", true);
}

void CheckSectShearStrength::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, "CheckSectShearStrength", false); }

CheckPointShearStrengths::~CheckPointShearStrengths() = default;

void CheckPointShearStrengths::Write(CVnBlockFile* file) const {
    RefuseUnbuiltForm(file, "CheckPointShearStrengths", true);
}

void CheckPointShearStrengths::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, "CheckPointShearStrengths", false); }

}  // namespace VnData
