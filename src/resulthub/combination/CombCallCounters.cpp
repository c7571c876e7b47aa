#include "resulthub/combination/CombCallCounters.h"

std::atomic<int> g_nCombCallCount{0};
std::atomic<int> g_nCombCallCount2{0};
