#pragma once
// The computation of a stage's cable assist results (0 the operation stage)
// into their block: true when they were computed. It belongs to the block
// and comes with the cable checks; until then no stage's results can be
// computed.
class CVnResultHub;

namespace VnData {
class CableAssistResults;
}

bool CalcCableAssistResults(VnData::CableAssistResults& results, CVnResultHub* hub, int stage);
