#include "resulthub/checking/CVnChecking_DisEngaging.h"

// The item's work comes with the checks it runs.
int CVnChecking_DisEngaging::Run(int stageKind, int stageNumber) {
    (void)stageKind, (void)stageNumber;
    return false;
}
