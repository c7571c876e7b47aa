#include "resulthub/checking/preparation/CableAssistCalc.h"

#include "resulthub/steelcheck/CableAssistResults.h"

bool CalcCableAssistResults(VnData::CableAssistResults& results, CVnResultHub* hub, int stage) {
    return results.Calc(hub, stage);
}
