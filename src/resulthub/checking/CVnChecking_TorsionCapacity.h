#pragma once
// The checking item "抗扭验算" of the stage loop.
#include "resulthub/checking/CVnCheckingItemBase.h"

class CVnChecking_TorsionCapacity : public CVnCheckingItemBase {
public:
    CString GetKeyName() const override { return "TorsionCapacity"; }
    CString GetDisplayName() const override { return "抗扭验算"; }
    int Run(int stageKind, int stageNumber) override;
    bool IsItemEnabled() const override;
};
