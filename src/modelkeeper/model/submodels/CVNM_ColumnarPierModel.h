#pragma once
// A columnar-pier model: one of the model kinds the project's model table
// holds beside the synthesis models. It keeps nothing but its name.
#include "modelkeeper/core/CVNM_Basic.h"

class CVNM_ColumnarPierModel : public CVNMObject {
    DECLARE_SERIAL(CVNM_ColumnarPierModel)

public:
    CVNM_ColumnarPierModel();
    ~CVNM_ColumnarPierModel() override = default;

    // The header, version 1 (any value reads), the name.
    void Serialize(CArchive& ar) override;
    // The header's cache form, version 1 (any value reads).
    void SerializeCacheData(CArchive& ar) override;
    // The base part, and the name from another columnar-pier model: a copy
    // that lost the model's only datum would restore an unnamed model.
    void Copy(const CVNMObject& other) override;
    CString GetName() const override { return m_Basic.GetName(); }
    void SetName(const CString& name) override { m_Basic.SetName(name); }

    CVNM_Basic m_Basic;
};
