#include "resulthub/checking/CVnChecking_HingzoneShearCapacity.h"

// The item's work comes with the checks it runs.
int CVnChecking_HingzoneShearCapacity::Run(int stageKind, int stageNumber) {
    (void)stageKind, (void)stageNumber;
    return false;
}
