#pragma once
// The cable assist results of one stage (0 the operation stage), as the
// construction-stage data item files them: the block, or null when the
// stage's results could not be computed. The block that computes them
// comes with the cable checks; until then no stage has any.
#include <memory>

class CVnResultHub;
class DataBlock;

std::unique_ptr<DataBlock> CalcCableAssistResults(CVnResultHub* hub, int stage);
