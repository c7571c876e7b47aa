#include "resulthub/sectchecker/CSectChecker.h"

CSectChecker::~CSectChecker() = default;
