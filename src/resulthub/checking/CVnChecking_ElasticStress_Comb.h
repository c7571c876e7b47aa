#pragma once
// The checking item "弹性应力组合" of the stage loop.
#include "resulthub/checking/CVnCheckingItemBase.h"

class CVnChecking_ElasticStress_Comb : public CVnCheckingItemBase {
public:
    CString GetKeyName() const override { return "ElasticStress_Comb"; }
    CString GetDisplayName() const override { return "弹性应力组合"; }
    int Run(int stageKind, int stageNumber) override;
    // Writes the stage envelope after the last construction stage.
    void OnLastConsStageDone() override;
};
