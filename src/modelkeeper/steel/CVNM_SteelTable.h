#pragma once
// The model's table of ordinary reinforcement, its child "m_SteelTable". Its entries, checks,
// installation and stored form come with the ordinary reinforcement.
#include <vector>
#include <map>

#include "modelkeeper/core/CVNMTableObject.h"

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
};
