#pragma once
// The model's table of blocks.
#include "modelkeeper/core/CVNMTableObject.h"

class CVNM_Block;

class CVNM_BlockTable : public CVNMTableObject {
    DECLARE_SERIAL(CVNM_BlockTable)

public:
    CVNM_BlockTable() = default;
    ~CVNM_BlockTable() override = default;

    void Serialize(CArchive& ar) override;
    void SerializeCacheData(CArchive& ar) override;

    // The first block of that name in table order; null when none.
    CVNM_Block* GetBlock(const CString& name) const;
};
