#include "resulthub/checking/CVnChecking_ElasticStress_Comb.h"

// The item's work comes with the checks it runs.
int CVnChecking_ElasticStress_Comb::Run(int stageKind, int stageNumber) {
    (void)stageKind, (void)stageNumber;
    return false;
}

void CVnChecking_ElasticStress_Comb::OnLastConsStageDone() {}
