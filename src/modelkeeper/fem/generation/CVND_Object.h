#pragma once
// The root of the design objects that the model stores beside its tables:
// it holds no data, stores a version of its own in both the project and the
// cache archive, and has no JSON form.
#include "platform/afx/CObject.h"

namespace Json {
class Value;
}

class CVND_Object : public CObject {
    DECLARE_SERIAL(CVND_Object)

public:
    CVND_Object() = default;
    ~CVND_Object() override = default;

    void Serialize(CArchive& ar) override;
    void AssertValid() const override {}
    void Dump(CDumpContext& dc) const override { (void)dc; }
    virtual void SerializeCacheData(CArchive& ar);
    virtual void ToJsonValue(Json::Value& value) const { (void)value; }
    virtual void FromJsonValue(const Json::Value& value) { (void)value; }
};
