#include "resulthub/results/TimeStepElementResult.h"

namespace VnData {

TimeStepElementResult::~TimeStepElementResult() = default;

}  // namespace VnData
