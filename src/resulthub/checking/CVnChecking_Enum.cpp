#include "resulthub/checking/CVnChecking_Enum.h"

// The item's work comes with the checks it runs.
int CVnChecking_Enum::Run(int stageKind, int stageNumber) {
    (void)stageKind, (void)stageNumber;
    return false;
}
