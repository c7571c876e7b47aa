#pragma once
// The model's table of prestressing-steel materials, its child
// "m_TendonMaterial". Its materials, defaults and stored form come with the
// tendons.
#include "modelkeeper/core/CVNMTableObject.h"

class CVNM_TendonMaterial : public CVNMTableObject {
    DECLARE_SERIAL(CVNM_TendonMaterial)

public:
    CVNM_TendonMaterial() = default;
    ~CVNM_TendonMaterial() override = default;
};
