#include "resulthub/checking/CVnChecking_SteelStress.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

// The item's work comes with the checks it runs.
int CVnChecking_SteelStress::Run(int stageKind, int stageNumber) {
    (void)stageKind, (void)stageNumber;
    return false;
}

bool CVnChecking_SteelStress::IsItemEnabled() const { return m_pHub && m_pHub->IsHavePlateSection(); }
