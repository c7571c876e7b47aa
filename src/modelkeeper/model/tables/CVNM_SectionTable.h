#pragma once
// The model's table of sections, its child "m_SectionTable": entries of
// CVNM_Section, found by name or id, listed, reordered, and the materials
// their templates use.
#include <map>
#include <vector>

#include "modelkeeper/core/CVNMTableObject.h"

class CVNM_Section;

class CVNM_SectionTable : public CVNMTableObject {
    DECLARE_SERIAL(CVNM_SectionTable)

public:
    CVNM_SectionTable() = default;
    ~CVNM_SectionTable() override = default;

    // The table form, then its version.
    void Serialize(CArchive& ar) override;

    // The first section of that exact name in table order; null when none.
    CVNM_Section* GetSection(const CString& name) const;
    // Every section's name in table order, empty names included.
    void GetAllSectionName(std::vector<CString>& names) const;
    // The name of the section with that id; name unchanged for the ids 0 and
    // 0xFFFFFFFF and when no section has the id.
    void UpdateSectionName(unsigned id, CString& name) const;
    // Puts the named sections first, in the order of the names; a section
    // left out follows them in its present order, and a name given twice or
    // matching nothing takes no further section, so that every section
    // stays in the table exactly once.
    void orderSection(const std::vector<CString>& names);
    // The materials the templates' sub-sections and scripts use, by
    // material id; empty without a model.
    void GetUsedMaterialInfo(std::map<unsigned, CString>& used) const;
};
