#include "resulthub/checking/CVnCheckingItemBase.h"

std::atomic<CVnCheckingItemBase*> g_pCurrentCheckingItem{nullptr};
