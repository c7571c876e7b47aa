#pragma once
#include "platform/numerics/CDblPoint.h"
