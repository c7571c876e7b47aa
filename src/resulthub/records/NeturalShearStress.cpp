#include "resulthub/records/NeturalShearStress.h"

#include "resulthub/records/UnbuiltForm.h"

namespace VnData {

void StructNeturalShearStress::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void StructNeturalShearStress::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

void NeturalEnvelopStress::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void NeturalEnvelopStress::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
