#pragma once
// The model's table of ordinary reinforcement, its child "m_SteelTable". Its entries, checks,
// installation and stored form come with the ordinary reinforcement.
#include <vector>
#include <map>
#include <set>

#include "modelkeeper/core/CVNMTableObject.h"
#include "modelkeeper/steel/CVnGuJin.h"
#include "modelkeeper/steel/CVnJiaJinLei.h"
#include "modelkeeper/steel/CVnKangJian.h"
#include "modelkeeper/steel/CVn_Rib.h"

class CVNM_SteelTable : public CVNMTableObject {
    DECLARE_SERIAL(CVNM_SteelTable)

public:
    CVNM_SteelTable() = default;
    ~CVNM_SteelTable() override = default;

    // After the model was copied: every entry binds its links to the copy.
    void PostCopy();
    // Installs every bar into the component elements; the bars come with
    // the reinforcement, so there is none to install yet.
    void InstallAllSteels(bool reinstall) { (void)reinstall; }
    // Checks the reinforcement data and reports; the names it returns are
    // left empty until the bars are built.
    void Check(std::vector<CString>& names, int pass) {
        (void)pass;
        names.clear();
    }
    // Material id to name of every bar item of every entry, a later name
    // replacing an earlier one; emptied first.
    void GetUsedMaterialInfo(std::map<unsigned, CString>& used) const;

    // What the reinforcement lays on a component: its shear-connector sets
    // and its stiffener sets in table order, and its volumetric hoop ratios
    // by position. The sets and ratios come with the reinforcement items:
    // until then a component has none.
    std::vector<CVnKangJian> FindKangJian(const CString& component) const;
    std::vector<CVnJiaJinLei> FindJiaJinLei(const CString& component) const;
    std::map<double, double> GetSteelRatio(const CString& component) const;
    // Appends the stirrup sets of the bar sets of the entries that bear the
    // component's name whose sub-section is one of the names, in table
    // order; the count appended.
    int FindGuJin(const CString& component, std::vector<CVnGuJin>& sets, const std::set<CString>& subSections) const;

    // The rib types the reinforcement data defines, in order.
    std::vector<CVn_Rib> m_vecRibType;
};
