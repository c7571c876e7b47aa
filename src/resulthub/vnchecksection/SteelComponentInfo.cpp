#include "resulthub/vnchecksection/SteelComponentInfo.h"

namespace Vn {

SteelComponentInfo::~SteelComponentInfo() = default;

}  // namespace Vn
