#pragma once
// The model's water records, its child "m_Water". Its records and stored form
// come with the water table.
#include "modelkeeper/core/CVNMObject.h"

class CVNM_Water : public CVNMObject {
    DECLARE_SERIAL(CVNM_Water)

public:
    CVNM_Water() = default;
    ~CVNM_Water() override = default;
};
