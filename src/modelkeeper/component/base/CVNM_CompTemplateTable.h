#pragma once
// The model's table of component templates, its child "m_CompTemplateTable".
// A new table, and one that is empty after loading, holds the default
// templates of the application's "default.csv".
#include "modelkeeper/core/CVNMTableObject.h"

class CVNM_CompTemplate;

class CVNM_CompTemplateTable : public CVNMTableObject {
    DECLARE_SERIAL(CVNM_CompTemplateTable)

public:
    CVNM_CompTemplateTable() = default;
    ~CVNM_CompTemplateTable() override = default;

    void Serialize(CArchive& ar) override;
    // Replaces the content by the default templates; a missing or unreadable
    // file leaves the table empty.
    void Init() override;
    // Reads the templates from a default file: the header row is skipped,
    // every further row is one template.
    void LoadDefaultFile(const CString& path);

    // The first template of that name (exact text). An empty name is
    // reported as detail, an unknown one as an error, both naming the
    // component that asked; null then.
    const CVNM_CompTemplate* GetCompTemplate(const CString& name, const CString& componentName) const;
};
