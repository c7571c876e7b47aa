#pragma once
// The model's table of reinforcement entries, its child "m_SteelTable":
// installation, checks, the per-component finders, weights, the rib types
// of the model and the two reference-component managers.
#include <map>
#include <set>
#include <vector>

#include "modelkeeper/core/CVNMTableObject.h"
#include "modelkeeper/steel/sets/CVnGuJin.h"
#include "modelkeeper/steel/sets/CVnJiaJinLei.h"
#include "modelkeeper/steel/sets/CVnKangJian.h"
#include "modelkeeper/steel/table/CVn_Rib.h"
#include "modelkeeper/steel/reference/RefComponentManager.h"

class CVND_Material;
class CVNM_Steel;
class CVnSteelBar;
class OneSteelShape;

class CVNM_SteelTable : public CVNMTableObject {
    DECLARE_SERIAL(CVNM_SteelTable)

public:
    static const int m_sVersion;

    CVNM_SteelTable() = default;
    ~CVNM_SteelTable() override = default;

    void Serialize(CArchive& ar) override;
    void SerializeCacheData(CArchive& ar) override;
    void Copy(const CVNMObject& other) override;
    void PostCopy();

    // The components along control lines that take bars (forBars) or ribs,
    // in component-table order.
    static std::vector<CString> GetReinforceableComponentNames(CVNM_SynModel* model, bool forBars);
    // Empties the bar (kind 0) or tendon records of every sub-section.
    static void ClearSectionInstSteels(CVNM_SynModel* model, int kind);

    // Components that need reinforcement and have none; each reported.
    void Check(std::vector<CString>& result, int kind);
    void InstallAllSteels(int clearFirst);
    void RecalcAllSteels();
    void GetAllVnSteelBar(std::vector<CVnSteelBar*>& out) const;
    void GetAllVnSteelBar(std::vector<CVnSteelBar*>& out, int install);
    void ValidateDispose();
    void UnifyName();
    // Drops an entry that repeats an earlier one of its name whole (the same
    // components and data); entries of one name that differ are kept, with a
    // warning.
    void RepairData(const CString& first, const CString& second);

    int FindGuJin(const CString& component, std::vector<CVnGuJin>& out,
                  const std::set<CString>* subSections = nullptr) const;
    void FindGuJin(const CString& component, std::vector<CVnGuJin*>& out) const;
    int FindJiaJinLei(const CString& component, std::vector<CVnJiaJinLei>& out) const;
    int FindJiaJinLei(const CString& component, const CString& subSection, std::vector<CVnJiaJinLei>& out) const;
    void FindJiaJinLei(const CString& component, std::vector<CVnJiaJinLei*>& out) const;
    int FindKangJian(const CString& component, std::vector<CVnKangJian>& out) const;
    int FindKangJian(const CString& component, const CString& subSection, std::vector<CVnKangJian>& out) const;
    void FindKangJian(const CString& component, std::vector<CVnKangJian*>& out) const;
    int GetSteelRatio(const CString& component, std::map<double, double>& out) const;

    bool FindSteelProp(const CString& material, CVND_Material& out) const;
    void GetSteelGroupShapeByType(const CString& material, std::vector<OneSteelShape>& out) const;
    // Bars of a material the model lacks weigh 0, with a warning.
    double GetSteelWeight(const CString& material) const;
    // Material id to name of the bar items and stirrups, later ones winning.
    void GetUsedMaterialInfo(std::map<unsigned, CString>& used) const;

    void SetRibVec(const std::vector<CVn_Rib>& ribs);
    // One past the largest rib-type id this table holds (1 for a table without ids).
    unsigned GenIDNext() const;
    // Every name of the entry's components is among the names.
    static bool EntryFitsNames(const CVNM_Steel& entry, const std::vector<CString>& names);

    std::vector<CVn_Rib> m_vecRib;
    RefComponentManager m_SteelRefManager;
    RefComponentManager m_JiaJinRefManager;
    std::map<CString, CString> m_mapCopiedPathName;

private:
    // Every archived field once, in the archive's order; the archive and
    // the copy are written from it.
    static const auto& FieldTable();

    CVNM_Steel* EntryAt(int position) const;
};
