#pragma once
// The checking item "效应组合" of the stage loop.
#include "resulthub/checking/CVnCheckingItemBase.h"

class CVnChecking_Comb : public CVnCheckingItemBase {
public:
    CString GetKeyName() const override { return "Comb"; }
    CString GetDisplayName() const override { return "效应组合"; }
    int Run(int stageKind, int stageNumber) override;
};
