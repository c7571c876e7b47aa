#include "resulthub/checking/CVnChecking_TorsionCapacity.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

// The item's work comes with the checks it runs.
int CVnChecking_TorsionCapacity::Run(int stageKind, int stageNumber) {
    (void)stageKind, (void)stageNumber;
    return false;
}

bool CVnChecking_TorsionCapacity::IsItemEnabled() const { return m_pHub && m_pHub->IsHaveTorsionSection(); }
