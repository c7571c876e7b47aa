#include "resulthub/vnchecksection/TorsionSection.h"

namespace Vn {

TorsionSection::~TorsionSection() = default;

}  // namespace Vn
