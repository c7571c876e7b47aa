#pragma once
// The checking item "钢结构截面" of the stage loop.
#include "resulthub/checking/CVnCheckingItemBase.h"

class CVnChecking_SteelStress : public CVnCheckingItemBase {
public:
    CString GetKeyName() const override { return "SteelStress"; }
    CString GetDisplayName() const override { return "钢结构截面"; }
    int Run(int stageKind, int stageNumber) override;
    bool IsItemEnabled() const override;
};
