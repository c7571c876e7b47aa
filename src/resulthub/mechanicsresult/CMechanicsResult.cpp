#include "resulthub/mechanicsresult/CMechanicsResult.h"

CMechanicsResult::~CMechanicsResult() = default;
