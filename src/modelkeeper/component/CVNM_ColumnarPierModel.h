#pragma once
// The columnar-pier model: a model-like object that the project's model
// table can hold beside the synthesis models. Its data come with the
// substructure.
#include "modelkeeper/core/CVNMObject.h"

class CVNM_ColumnarPierModel : public CVNMObject {
    DECLARE_SERIAL(CVNM_ColumnarPierModel)

public:
    CVNM_ColumnarPierModel() = default;
    ~CVNM_ColumnarPierModel() override = default;
};
