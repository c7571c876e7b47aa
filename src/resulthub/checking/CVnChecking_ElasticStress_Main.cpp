#include "resulthub/checking/CVnChecking_ElasticStress_Main.h"

// The item's work comes with the checks it runs.
int CVnChecking_ElasticStress_Main::Run(int stageKind, int stageNumber) {
    (void)stageKind, (void)stageNumber;
    return false;
}
