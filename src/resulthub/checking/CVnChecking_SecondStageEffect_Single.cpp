#include "resulthub/checking/CVnChecking_SecondStageEffect_Single.h"

// The item's work comes with the checks it runs.
int CVnChecking_SecondStageEffect_Single::Run(int stageKind, int stageNumber) {
    (void)stageKind, (void)stageNumber;
    return false;
}
