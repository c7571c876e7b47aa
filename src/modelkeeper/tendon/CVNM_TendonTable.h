#pragma once
// The model's table of tendon entries, its child "m_TendonTable":
// installation and recalculation of every entry, validation against the
// components, checks, the finders of tendons and vertical tendons, the
// quantity queries and the tendon reference-component manager.
#include <map>
#include <vector>

#include "modelkeeper/core/CVNMTableObject.h"
#include "modelkeeper/steel/reference/RefComponentManager.h"
#include "modelkeeper/tendon/CVnVerticalTendon.h"
#include "modelkeeper/tendon/OneTendonQueryInfo.h"
#include "modelkeeper/tendon/OneTendonShape.h"

class CVND_TendonMaterial;
class CVnLayoutItem;
class CVnTendon;
class CVNM_Tendon;

class CVNM_TendonTable : public CVNMTableObject {
    DECLARE_SERIAL(CVNM_TendonTable)

public:
    static const int m_sVersion;

    CVNM_TendonTable() = default;
    ~CVNM_TendonTable() override = default;

    // The table, version 1 and the manager; names unified after loading.
    void Serialize(CArchive& ar) override;
    // The table's cache data, then the int 1.
    void SerializeCacheData(CArchive& ar) override;
    void Copy(const CVNMObject& other) override;
    // After the model was copied: the manager follows the entries' paths.
    void PostCopy();

    // The names of the model's components along control lines that take
    // prestress, in component-table order.
    static std::vector<CString> GetPreStressComponentNames(CVNM_SynModel* model);
    // Every component of the entry's tendon object is among the names (an
    // entry without components passes).
    static bool EntryFitsNames(const CVNM_Tendon& entry, const std::vector<CString>& names);

    // Components that need tendons and have none, each reported when the
    // model is prestressed; then every entry's data check.
    std::vector<CString> Check();
    void InstallAllTendons(int clear);
    void RecalcAllTendons();
    void ValidateDispose();
    void UnifyName();
    // Drops an entry that repeats an earlier one of its name whole; entries
    // of one name that differ are kept, with a warning.
    void RepairData(const CString& first, const CString& second);

    CVNM_Tendon* GetTendon(const CString& name) const;
    void GetTendon(std::vector<CVNM_Tendon*>& out, const CString& batch) const;
    bool FindTendonProp(const CString& name, CVND_TendonMaterial& material) const;
    // From the calculated copy of the first entry that knows the instance.
    bool FindTendonProp(unsigned id, CVND_TendonMaterial& material, CVnLayoutItem& layout) const;
    // The vertical tendons on the component of every entry applied to it,
    // normalised and sorted by start; 1 when any was found.
    int FindVerTendon(const CString& component, std::vector<CVnVerticalTendon>& out) const;
    // The vertical tendons of the first acceptable entry of the name.
    void FindVerTendon(const CString& name, std::vector<CVnVerticalTendon*>& out) const;
    int FindVerTendonGroupName(const CString& component, std::vector<CString>& names) const;
    void GetAllVnTendon(std::vector<CVnTendon*>& out, int install);
    void GetAllVnTendon(std::vector<CVnTendon*>& out) const;
    void GetTendonGroupShapeByType(const CString& material, std::vector<OneTendonShape>& out,
                                   const CString& entryName) const;
    bool GetTendonIDList(std::vector<unsigned>& ids, int unused) const;

    // Material id to name of the prestressing steels that the bends and
    // vertical tendons use; emptied first.
    void GetUsedMaterialInfo(std::map<unsigned, CString>& used) const;
    // One row per tendon instance of the valid entries (of the entry of
    // that name when given); always 1.
    int GetTendonQueryInfo(std::vector<OneTendonQueryInfo>& rows, const CString& entryName) const;
    // kg of the tendons of the material; 0 for a material the model lacks.
    double GetTendonWeight(const CString& material, const CString& entryName) const;

    RefComponentManager m_TendonRefManager;
    std::map<CString, CString> m_mapCopyPathNames;

private:
    // Every archived field once; the archive and the copy are written from
    // it.
    static const auto& FieldTable();

    CVNM_Tendon* EntryAt(int position) const;
};
