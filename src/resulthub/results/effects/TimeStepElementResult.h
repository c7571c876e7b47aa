#pragma once
// The basic results of one time step of a time-history analysis. Its type
// key, stored form and reports are those of the stage results, so the
// step itself is not stored and a stored block reads back as StgBasicRst.
#include "resulthub/results/effects/StgBasicRst.h"

namespace VnData {

class TimeStepElementResult : public StgBasicRst {
public:
    TimeStepElementResult() = default;
    TimeStepElementResult(const TimeStepElementResult&) = default;
    TimeStepElementResult(TimeStepElementResult&&) = default;
    TimeStepElementResult& operator=(const TimeStepElementResult&) = default;
    TimeStepElementResult& operator=(TimeStepElementResult&&) = default;
    ~TimeStepElementResult() override;

    int m_nStep = 0;
    double m_dTime = 0.0;
};

}  // namespace VnData
