#pragma once
// The model's table of component templates, its child "m_CompTemplateTable".
// The templates, their defaults and the stored form come with the
// components.
#include "modelkeeper/core/CVNMTableObject.h"

class CVNM_CompTemplate;

class CVNM_CompTemplateTable : public CVNMTableObject {
    DECLARE_SERIAL(CVNM_CompTemplateTable)

public:
    CVNM_CompTemplateTable() = default;
    ~CVNM_CompTemplateTable() override = default;

    // The template of that name (exact text); null when there is none. The
    // text is the caller's context and is not changed.
    const CVNM_CompTemplate* GetCompTemplate(const CString& name, CString& text) const;
};
