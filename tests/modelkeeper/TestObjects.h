#pragma once
// Small model classes that exist only in the tests.
#include "modelkeeper/core/CVNMObject.h"
#include "modelkeeper/core/CVNP1Obj.h"

// An interchange object that can be copied and remembers the flag it got.
class TestP1Obj : public CVNP1Obj {
    DECLARE_SERIAL(TestP1Obj)

public:
    void Serialize(CArchive& ar) override;
    CVNP1Obj* Clone() override;
    void SetNeedSynchronizeFlag(int flag) override { m_nFlag = flag; }

    int m_nValue = 0;
    int m_nFlag = 0;
};

// A named entry with a spot in the plane and a dependency on one object.
class TestEntry : public CVNMObject {
    DECLARE_SERIAL(TestEntry)

public:
    void Serialize(CArchive& ar) override;
    void Copy(const CVNMObject& other) override;
    CString GetName() const override { return m_strName; }
    void SetName(const CString& name) override { m_strName = name; }
    int IsRelationObject(const CVNMObject* other) const override { return other && other == m_pDependsOn ? 1 : 0; }
    void ToJsonValue(Json::Value& value) const override;
    void FromJsonValue(const Json::Value& value) override;
    using CVNMObject::GetBoundingBox;
    void GetBoundingBox(CVnBoundingBox2D& box) const override;

    CString m_strName;
    double m_x = 0.0;
    double m_y = 0.0;
    const CVNMObject* m_pDependsOn = nullptr;
};
