#pragma once
// The cable forces of a stage table by stage index (from 0): the forces the
// stage script works out for the defined stages, which the working stages
// take after the script has run. It has no JSON form.
#include <map>

#include "modelkeeper/core/CVNMObject.h"
#include "modelkeeper/stage/records/CVND_CableForce.h"

class CVNM_CableForce : public CVNMObject {
    DECLARE_SERIAL(CVNM_CableForce)

public:
    CVNM_CableForce() = default;
    ~CVNM_CableForce() override = default;

    // A version, the count, then each stage index and its record in index
    // order. A stage index stored twice keeps its first record.
    void Serialize(CArchive& ar) override;
    void Copy(const CVNMObject& other) override;
    void ToJsonValue(Json::Value& value) const override { (void)value; }
    void FromJsonValue(const Json::Value& value) override { (void)value; }

    std::map<int, CVND_CableForce> m_mapCableForce;
};
