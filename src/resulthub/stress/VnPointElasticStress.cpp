#include "resulthub/stress/VnPointElasticStress.h"

namespace VnData {

VnPointElasticStress::~VnPointElasticStress() = default;

}  // namespace VnData
