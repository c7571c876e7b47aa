#include "resulthub/checking/CVnChecking_CrackWidth.h"

// The item's work comes with the checks it runs.
int CVnChecking_CrackWidth::Run(int stageKind, int stageNumber) {
    (void)stageKind, (void)stageNumber;
    return false;
}
