#include "resulthub/checking/CVnChecking_ShearCapacity.h"

// The item's work comes with the checks it runs.
int CVnChecking_ShearCapacity::Run(int stageKind, int stageNumber) {
    (void)stageKind, (void)stageNumber;
    return false;
}
