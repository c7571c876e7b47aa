#include "resulthub/mechanicsresult/CMechanicsResult.h"

// The reader caches no check sections of its own: there is nothing to
// forget until a cache keeps them.
void CMechanicsResult::DeleteSectionBuffer(int) {}
