#pragma once
// The child "m_Basic" that holds the name of most named model objects. A
// holder registers it as a named child, so that the base comparison of the
// holder compares names through it.
#include "modelkeeper/core/CVNMObject.h"

class CVNM_Basic : public CVNMObject {
    DECLARE_SERIAL(CVNM_Basic)

public:
    CVNM_Basic() = default;
    ~CVNM_Basic() override = default;

    void Serialize(CArchive& ar) override;
    bool IsDataSame(const CVNMObject* other) const override;
    void SerializeCacheData(CArchive& ar) override;
    void Copy(const CVNMObject& other) override;
    CString GetName() const override { return m_strName; }
    void SetName(const CString& name) override { m_strName = name; }
    void ToJsonValue(Json::Value& value) const override;
    void FromJsonValue(const Json::Value& value) override;

    // Makes this the holder's named child "m_Basic".
    void AttachTo(CVNMObject* holder);

    CString m_strName;
};
