#pragma once
// The checking item "塑性铰区抗剪" of the stage loop.
#include "resulthub/checking/CVnCheckingItemBase.h"

class CVnChecking_HingzoneShearCapacity : public CVnCheckingItemBase {
public:
    explicit CVnChecking_HingzoneShearCapacity(CVnResultHub* hub) : m_pConstructionHub(hub) {}

    CString GetKeyName() const override { return "HingzoneShearCapacity"; }
    CString GetDisplayName() const override { return "塑性铰区抗剪"; }
    int Run(int stageKind, int stageNumber) override;

private:
    CVnResultHub* m_pConstructionHub;  // the hub it was built with
};
