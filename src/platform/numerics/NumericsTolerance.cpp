#include "platform/numerics/NumericsTolerance.h"

thread_local double EqualDistance = 1e-6;
