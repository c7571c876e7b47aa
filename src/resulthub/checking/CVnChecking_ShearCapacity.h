#pragma once
// The checking item "抗剪验算" of the stage loop.
#include "resulthub/checking/CVnCheckingItemBase.h"

class CVnChecking_ShearCapacity : public CVnCheckingItemBase {
public:
    CString GetKeyName() const override { return "ShearCapacity"; }
    CString GetDisplayName() const override { return "抗剪验算"; }
    int Run(int stageKind, int stageNumber) override;
};
