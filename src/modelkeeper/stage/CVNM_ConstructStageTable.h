#pragma once
// A table of construction stages: the model keeps the stages as the user
// defines them ("m_ConsStageDefineTable") and as the analysis uses them
// ("m_ConsStageTable"). The stored forms and the recalculation steps come
// with the construction stages.
#include "modelkeeper/core/CVNMTableObject.h"

class CVNM_ConstructStageTable : public CVNMTableObject {
    DECLARE_SERIAL(CVNM_ConstructStageTable)

public:
    CVNM_ConstructStageTable() = default;
    ~CVNM_ConstructStageTable() override = default;
};
