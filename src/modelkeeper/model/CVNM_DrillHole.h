#pragma once
// The model's drill holes, its child "m_DrillHole". Its records and stored form
// come with the substructure tables.
#include "modelkeeper/core/CVNMObject.h"

class CVNM_DrillHole : public CVNMObject {
    DECLARE_SERIAL(CVNM_DrillHole)

public:
    CVNM_DrillHole() = default;
    ~CVNM_DrillHole() override = default;
};
