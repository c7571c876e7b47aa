#pragma once
// The checking item "截面组合后的单项效应" of the stage loop.
#include "resulthub/checking/CVnCheckingItemBase.h"

class CVnChecking_SecondStageEffect_Single : public CVnCheckingItemBase {
public:
    CString GetKeyName() const override { return "SecondStageEffect_Single"; }
    CString GetDisplayName() const override { return "截面组合后的单项效应"; }
    int Run(int stageKind, int stageNumber) override;
};
