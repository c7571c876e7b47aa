#include "resulthub/checking/CVnChecking_NeturalStress.h"

// The item's work comes with the checks it runs.
int CVnChecking_NeturalStress::Run(int stageKind, int stageNumber) {
    (void)stageKind, (void)stageNumber;
    return false;
}

void CVnChecking_NeturalStress::OnLastConsStageDone() {}
