#pragma once
// The model's ribs, its child "m_Rib". Its records, defaults and stored form come
// with the ribs.
#include "modelkeeper/core/CVNMObject.h"

class CVNM_Rib : public CVNMObject {
    DECLARE_SERIAL(CVNM_Rib)

public:
    CVNM_Rib() = default;
    ~CVNM_Rib() override = default;
};
