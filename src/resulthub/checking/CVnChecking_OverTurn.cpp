#include "resulthub/checking/CVnChecking_OverTurn.h"

// The item's work comes with the checks it runs.
int CVnChecking_OverTurn::Run(int stageKind, int stageNumber) {
    (void)stageKind, (void)stageNumber;
    return false;
}
