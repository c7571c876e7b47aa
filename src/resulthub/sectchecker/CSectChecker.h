#pragma once
// The section checker through which the checks of a run reach the design
// code's section engines. A check makes one on its stack for the
// post-processor, sets its switches, runs one check and lets it go.
#include "resulthub/sectchecker/CSectCheckerBase.h"

class CSectChecker : public CSectCheckerBase {
public:
    CSectChecker() = default;
    CSectChecker(CVnResultHub* resultHub, MessageFunction messageFunction)
        : CSectCheckerBase(resultHub, messageFunction) {}
    CSectChecker(const CSectChecker&) = default;
    CSectChecker& operator=(const CSectChecker&) = default;
    virtual ~CSectChecker();
};
