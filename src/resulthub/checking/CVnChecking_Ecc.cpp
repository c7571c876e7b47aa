#include "resulthub/checking/CVnChecking_Ecc.h"

// The item's work comes with the checks it runs.
int CVnChecking_Ecc::Run(int stageKind, int stageNumber) {
    (void)stageKind, (void)stageNumber;
    return false;
}
