#pragma once
// The checking item "正截面验算" of the stage loop.
#include "resulthub/checking/CVnCheckingItemBase.h"

class CVnChecking_NormalCapacity : public CVnCheckingItemBase {
public:
    CString GetKeyName() const override { return "NormalCapacity"; }
    CString GetDisplayName() const override { return "正截面验算"; }
    int Run(int stageKind, int stageNumber) override;
};
