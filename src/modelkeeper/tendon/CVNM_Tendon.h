#pragma once
// One entry of the model's tendon table: the tendons of one component, whose
// name the entry bears. Its items, layout and stored form come with the
// tendons.
#include "modelkeeper/core/CVNM_Basic.h"

class CVNM_Tendon : public CVNMObject {
    DECLARE_SERIAL(CVNM_Tendon)

public:
    CVNM_Tendon();
    ~CVNM_Tendon() override = default;

    CString GetName() const override { return m_Basic.GetName(); }
    void SetName(const CString& name) override { m_Basic.SetName(name); }
    // Whether the entry holds no tendons; it holds none until its items
    // are built.
    virtual int IsEmpty(int flag) const {
        (void)flag;
        return 1;
    }

    CVNM_Basic m_Basic;
};
