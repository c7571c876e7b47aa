#pragma once
// One component template of the model: its name and the kind of element its
// components are made of (for example "梁单元"). Its other settings and its
// stored form come with the components.
#include "modelkeeper/core/CVNM_Basic.h"

class CVNM_CompTemplate : public CVNMObject {
    DECLARE_SERIAL(CVNM_CompTemplate)

public:
    CVNM_CompTemplate();
    ~CVNM_CompTemplate() override = default;

    CString GetName() const override { return m_Basic.GetName(); }
    void SetName(const CString& name) override { m_Basic.SetName(name); }

    CVNM_Basic m_Basic;
    CString m_strElementKind;
    // Its components are steel-concrete composite beams.
    int m_bCompositeBeam = 0;
};
