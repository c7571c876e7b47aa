#pragma once
// One entry of the model's steel table: the ordinary reinforcement of one component, whose
// name the entry bears. Its items, layout and stored form come with the
// ordinary reinforcement.
#include "modelkeeper/core/CVNM_Basic.h"

class CVNM_Steel : public CVNMObject {
    DECLARE_SERIAL(CVNM_Steel)

public:
    CVNM_Steel();
    ~CVNM_Steel() override = default;

    CString GetName() const override { return m_Basic.GetName(); }
    void SetName(const CString& name) override { m_Basic.SetName(name); }
    // Whether the entry holds no ordinary reinforcement; it holds none until its items
    // are built.
    virtual int IsEmpty(int flag) const {
        (void)flag;
        return 1;
    }

    CVNM_Basic m_Basic;
};
