#include "resulthub/checking/CVnChecking_Comb.h"

// The item's work comes with the checks it runs.
int CVnChecking_Comb::Run(int stageKind, int stageNumber) {
    (void)stageKind, (void)stageNumber;
    return false;
}
