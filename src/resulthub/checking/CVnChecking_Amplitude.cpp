#include "resulthub/checking/CVnChecking_Amplitude.h"

// The item's work comes with the checks it runs.
int CVnChecking_Amplitude::Run(int stageKind, int stageNumber) {
    (void)stageKind, (void)stageNumber;
    return false;
}
