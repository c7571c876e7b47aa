#pragma once
// The model's piers and abutments, its child "m_PierAbut". Its records and stored
// form come with the substructure tables.
#include "modelkeeper/core/CVNMObject.h"

class CVNM_PierAbut : public CVNMObject {
    DECLARE_SERIAL(CVNM_PierAbut)

public:
    CVNM_PierAbut() = default;
    ~CVNM_PierAbut() override = default;
};
