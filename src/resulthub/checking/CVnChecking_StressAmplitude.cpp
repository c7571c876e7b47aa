#include "resulthub/checking/CVnChecking_StressAmplitude.h"

// The item's work comes with the checks it runs.
int CVnChecking_StressAmplitude::Run(int stageKind, int stageNumber) {
    (void)stageKind, (void)stageNumber;
    return false;
}
