#pragma once
// The checking item "中性轴的剪应力" of the stage loop.
#include "resulthub/checking/CVnCheckingItemBase.h"

class CVnChecking_NeturalStress : public CVnCheckingItemBase {
public:
    CString GetKeyName() const override { return "NeturalStress"; }
    CString GetDisplayName() const override { return "中性轴的剪应力"; }
    int Run(int stageKind, int stageNumber) override;
    // Writes the stage envelope after the last construction stage.
    void OnLastConsStageDone() override;
};
