#include "resulthub/checking/CVnChecking_Connector.h"

// The item's work comes with the checks it runs.
int CVnChecking_Connector::Run(int stageKind, int stageNumber) {
    (void)stageKind, (void)stageNumber;
    return false;
}
