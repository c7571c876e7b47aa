#pragma once
// The design object of one construction stage. Only the installed
// components are held so far; the stage's loads, supports and settings come
// with the construction stages.
#include <vector>

#include "modelkeeper/component/CVND_ConstructSet.h"

class CVND_ConstructStage {
public:
    CVND_ConstructStage() = default;
    virtual ~CVND_ConstructStage() = default;
    CVND_ConstructStage(const CVND_ConstructStage&) = default;
    CVND_ConstructStage& operator=(const CVND_ConstructStage&) = default;

    // The construction sets installed in this stage.
    std::vector<CVND_ConstructSet> m_vecInstalledComp;
};
