#pragma once
// The checking item "开裂应力" of the stage loop.
#include "resulthub/checking/CVnCheckingItemBase.h"

class CVnChecking_CrackStress : public CVnCheckingItemBase {
public:
    CString GetKeyName() const override { return "CrackStress"; }
    CString GetDisplayName() const override { return "开裂应力"; }
    int Run(int stageKind, int stageNumber) override;
    // Writes the stage envelope after the last construction stage.
    void OnLastConsStageDone() override;
};
