#include "resulthub/checking/CVnChecking_NormalCapacity.h"

// The item's work comes with the checks it runs.
int CVnChecking_NormalCapacity::Run(int stageKind, int stageNumber) {
    (void)stageKind, (void)stageNumber;
    return false;
}
