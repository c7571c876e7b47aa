#pragma once
// The mechanics result reader as the host tests open it on a solved
// project's result file, and the operation stage's permanent load cases
// they read through it.
#include "resulthub/mechanicsresult/CMechanicsResult.h"

namespace host_test {

class ResultReader : public CMechanicsResult {};

// A permanent load case of the operation stage: systemName 1 for the
// system's own case ("结构重力"), 0 for one the user named ("二期恒载").
inline Vn::LoadCase OperationWeightCase(const char* name, int systemName) {
    Vn::LoadCase loadCase;
    loadCase.m_eLoadProp = Vn::LOAD_STRUCTURE_WEIGHT;
    loadCase.m_strName = name;
    loadCase.m_eStageType = Vn::STAGE_OPERATION;
    loadCase.m_bSystemName = systemName;
    return loadCase;
}

}  // namespace host_test
