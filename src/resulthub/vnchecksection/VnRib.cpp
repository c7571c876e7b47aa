#include "resulthub/vnchecksection/VnRib.h"

#include "resulthub/records/containers/UnbuiltForm.h"

namespace Vn {

VnRib::~VnRib() = default;

void VnRib::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, "VnRib", true); }

void VnRib::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, "VnRib", false); }

}  // namespace Vn
