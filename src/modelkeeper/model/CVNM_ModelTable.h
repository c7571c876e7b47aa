#pragma once
// The project's table of models.
#include "modelkeeper/core/CVNMTableObject.h"

class CVNM_ModelTable : public CVNMTableObject {
    DECLARE_SERIAL(CVNM_ModelTable)

public:
    CVNM_ModelTable() = default;
    ~CVNM_ModelTable() override = default;

    void Serialize(CArchive& ar) override;
    void SerializeCacheData(CArchive& ar) override;
};
