#include "resulthub/checking/CVnChecking_HoopGap.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

// The item's work comes with the checks it runs.
int CVnChecking_HoopGap::Run(int stageKind, int stageNumber) {
    (void)stageKind, (void)stageNumber;
    return false;
}

bool CVnChecking_HoopGap::IsItemEnabled() const { return m_pHub && m_pHub->IsRailwayCode(); }
