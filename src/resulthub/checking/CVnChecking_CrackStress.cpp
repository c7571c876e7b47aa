#include "resulthub/checking/CVnChecking_CrackStress.h"

// The item's work comes with the checks it runs.
int CVnChecking_CrackStress::Run(int stageKind, int stageNumber) {
    (void)stageKind, (void)stageNumber;
    return false;
}

void CVnChecking_CrackStress::OnLastConsStageDone() {}
