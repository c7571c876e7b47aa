#include "resulthub/results/effects/TimeStepElementResult.h"

namespace VnData {

TimeStepElementResult::~TimeStepElementResult() = default;

}  // namespace VnData
