#pragma once
// The model's table of tendons, its child "m_TendonTable". Its entries, checks,
// installation and stored form come with the tendons.
#include <vector>
#include <map>

#include "modelkeeper/core/CVNMTableObject.h"
#include "modelkeeper/tendon/CVnVerticalTendon.h"

class CVND_TendonMaterial;
class CVnLayoutItem;

class CVNM_TendonTable : public CVNMTableObject {
    DECLARE_SERIAL(CVNM_TendonTable)

public:
    CVNM_TendonTable() = default;
    ~CVNM_TendonTable() override = default;

    // After the model was copied: every entry binds its links to the copy.
    void PostCopy();
    // Installs every tendon into the component elements; the tendons come
    // with their own subsystem, so there is none to install yet.
    void InstallAllTendons(bool reinstallAll) { (void)reinstallAll; }
    void Check(std::vector<CString>& names) { names.clear(); }
    // Material id to name of the tendon material of every tendon item of
    // every entry, found by name in the model's tendon materials, a later
    // name replacing an earlier one; emptied first.
    void GetUsedMaterialInfo(std::map<unsigned, CString>& used) const;
    // The material and layout of a tendon instance, from the first entry
    // that knows it; false when none does.
    bool FindTendonProp(unsigned id, CVND_TendonMaterial& material, CVnLayoutItem& layout) const;
    // The vertical tendons of the entries that bear the component's name, in
    // table order; emptied first.
    void FindVerTendon(const CString& component, std::vector<CVnVerticalTendon>& tendons) const;
};
