#pragma once
// The model's geology, its child "m_Geology". Its records and stored form come
// with the substructure tables.
#include "modelkeeper/core/CVNMObject.h"

class CVNM_Geology : public CVNMObject {
    DECLARE_SERIAL(CVNM_Geology)

public:
    CVNM_Geology() = default;
    ~CVNM_Geology() override = default;
};
