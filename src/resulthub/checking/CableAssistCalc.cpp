#include "resulthub/checking/CableAssistCalc.h"

#include "resulthub/records/DataBlock.h"

std::unique_ptr<DataBlock> CalcCableAssistResults(CVnResultHub* hub, int stage) {
    (void)hub, (void)stage;
    return nullptr;
}
