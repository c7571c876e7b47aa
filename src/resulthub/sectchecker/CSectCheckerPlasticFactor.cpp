#include "resulthub/sectchecker/CSectChecker.h"

bool CSectChecker::GetPlaticFactor(const CVnCheckSection*, double&, double&, double&, double&) const { return false; }
