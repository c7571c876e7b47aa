#include "resulthub/vnresulthub/CVnResultHub.h"

// The foundation check has no body yet: the stage loop calls it, times it
// and puts the live-load rule back afterwards.
void CVnResultHub::FdnCheck() {}
