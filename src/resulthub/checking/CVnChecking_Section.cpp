#include "resulthub/checking/CVnChecking_Section.h"

// The item's work comes with the checks it runs.
int CVnChecking_Section::Run(int stageKind, int stageNumber) {
    (void)stageKind, (void)stageNumber;
    return false;
}
