#pragma once
// The model-table entry of one control line.
#include "modelkeeper/component/curve/CVND_CtrlLine.h"
#include "modelkeeper/core/CVNM_Basic.h"

class CVNM_CtrlLine : public CVNMObject {
    DECLARE_SERIAL(CVNM_CtrlLine)

public:
    CVNM_CtrlLine();
    ~CVNM_CtrlLine() override = default;

    void Serialize(CArchive& ar) override;
    bool IsDataSame(const CVNMObject* other) const override;
    void Copy(const CVNMObject& other) override;
    CString GetName() const override { return m_Basic.GetName(); }
    void SetName(const CString& name) override { m_Basic.SetName(name); }
    // The curve data carry the table name.
    void SetRelationPointer() override { m_CtrlLine.m_strName = m_Basic.GetName(); }
    // "m_Basic" and an empty "m_CtrlLine": the curve is not in the JSON form.
    void ToJsonValue(Json::Value& value) const override;
    void FromJsonValue(const Json::Value& value) override;
    using CVNMObject::GetBoundingBox;
    // The plan extent of the points by which the curve is drawn.
    void GetBoundingBox(CVnBoundingBox2D& box) const override;

    CVNM_Basic m_Basic;
    CVND_CtrlLine m_CtrlLine;
};
