#pragma once
// The model's water records, its child "m_Water", in user order.
#include <vector>

#include "modelkeeper/component/substructure/CVND_Water.h"
#include "modelkeeper/core/CVNMObject.h"

class CVNM_Water : public CVNMObject {
    DECLARE_SERIAL(CVNM_Water)

public:
    CVNM_Water() = default;
    ~CVNM_Water() override = default;

    void Serialize(CArchive& ar) override;
    // The same records in the same order.
    bool IsDataSame(const CVNMObject* other) const override;
    void SerializeCacheData(CArchive& ar) override;
    void Copy(const CVNMObject& other) override;

    // The non-empty names of the records, in order, duplicates kept.
    void GetWaterNames(std::vector<CString>& names) const;

    std::vector<CVND_Water> m_vecWater;
};
