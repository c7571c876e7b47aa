#pragma once
// The main-cable shape-finding model: a model-like object that the
// project's model table can hold. Its data come with the cable structures.
#include "modelkeeper/core/CVNMObject.h"

class CVNM_CableShapeFindModel : public CVNMObject {
    DECLARE_SERIAL(CVNM_CableShapeFindModel)

public:
    CVNM_CableShapeFindModel() = default;
    ~CVNM_CableShapeFindModel() override = default;
};
