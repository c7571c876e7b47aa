#include "resulthub/checking/CVnChecking_SteelRate.h"

// The item's work comes with the checks it runs.
int CVnChecking_SteelRate::Run(int stageKind, int stageNumber) {
    (void)stageKind, (void)stageNumber;
    return false;
}
