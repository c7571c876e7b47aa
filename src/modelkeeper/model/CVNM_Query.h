#pragma once
// A result query that the user keeps with a model.
#include "modelkeeper/core/CVNM_Basic.h"

class CVNM_Query : public CVNMObject {
    DECLARE_SERIAL(CVNM_Query)

public:
    CVNM_Query();
    ~CVNM_Query() override = default;

    CString GetName() const override { return m_Basic.GetName(); }
    void SetName(const CString& name) override { m_Basic.SetName(name); }

    CVNM_Basic m_Basic;
};
