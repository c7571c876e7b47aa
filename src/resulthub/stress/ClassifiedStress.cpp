#include "resulthub/stress/ClassifiedStress.h"

namespace VnData {

ClassifiedStress::~ClassifiedStress() = default;

}  // namespace VnData
