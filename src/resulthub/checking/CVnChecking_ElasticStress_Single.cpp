#include "resulthub/checking/CVnChecking_ElasticStress_Single.h"

// The item's work comes with the checks it runs.
int CVnChecking_ElasticStress_Single::Run(int stageKind, int stageNumber) {
    (void)stageKind, (void)stageNumber;
    return false;
}

void CVnChecking_ElasticStress_Single::OnLastConsStageDone() {}
