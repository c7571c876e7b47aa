#pragma once
// The checking item "准备验算截面" of the stage loop.
#include "resulthub/checking/CVnCheckingItemBase.h"

class CVnChecking_Section : public CVnCheckingItemBase {
public:
    CString GetKeyName() const override { return "Section"; }
    CString GetDisplayName() const override { return "准备验算截面"; }
    int Run(int stageKind, int stageNumber) override;
};
