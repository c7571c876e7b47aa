#pragma once
// A named block of a model, wrapping its block definition.
#include "modelkeeper/component/general/CVND_Block.h"
#include "modelkeeper/core/CVNM_Basic.h"

class CVNM_Block : public CVNMObject {
    DECLARE_SERIAL(CVNM_Block)

public:
    CVNM_Block();
    ~CVNM_Block() override;

    void Serialize(CArchive& ar) override;
    void SerializeCacheData(CArchive& ar) override;
    void Copy(const CVNMObject& other) override;
    CString GetName() const override { return m_Basic.GetName(); }
    void SetName(const CString& name) override { m_Basic.SetName(name); }
    void SetRelationPointer() override;
    void ToJsonValue(Json::Value& value) const override;
    void FromJsonValue(const Json::Value& value) override;

    CVNM_Basic m_Basic;
    CVND_Block m_Block;
};
