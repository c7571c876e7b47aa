#include "resulthub/checkingitem/CVnCheckingItemBase.h"

CVnCheckingItemBase* g_pCurrentCheckingItem = nullptr;
