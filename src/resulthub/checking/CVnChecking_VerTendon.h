#pragma once
// The checking item "竖向预应力" of the stage loop.
#include "resulthub/checking/CVnCheckingItemBase.h"

class CVnChecking_VerTendon : public CVnCheckingItemBase {
public:
    CString GetKeyName() const override { return "VerTendon"; }
    CString GetDisplayName() const override { return "竖向预应力"; }
    int Run(int stageKind, int stageNumber) override;
    bool IsItemEnabled() const override;
};
