#include "resulthub/vnchecksection/VnSteelMate.h"

#include "resulthub/records/containers/UnbuiltForm.h"

namespace Vn {

VnSteelMate::~VnSteelMate() = default;

void VnSteelMate::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, "VnSteelMate", true); }

void VnSteelMate::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, "VnSteelMate", false); }

}  // namespace Vn
