#include "resulthub/checking/CVnChecking_Flex.h"

// The item's work comes with the checks it runs.
int CVnChecking_Flex::Run(int stageKind, int stageNumber) {
    (void)stageKind, (void)stageNumber;
    return false;
}
