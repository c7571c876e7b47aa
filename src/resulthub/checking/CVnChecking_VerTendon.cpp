#include "resulthub/checking/CVnChecking_VerTendon.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

// The item's work comes with the checks it runs.
int CVnChecking_VerTendon::Run(int stageKind, int stageNumber) {
    (void)stageKind, (void)stageNumber;
    return false;
}

bool CVnChecking_VerTendon::IsItemEnabled() const { return m_pHub && m_pHub->IsHaveVerticalTendon(); }
