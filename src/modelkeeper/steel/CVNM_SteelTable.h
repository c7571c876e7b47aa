#pragma once
// The model's table of ordinary reinforcement, its child "m_SteelTable". Its entries, checks,
// installation and stored form come with the ordinary reinforcement.
#include <map>

#include "modelkeeper/core/CVNMTableObject.h"

class CVNM_SteelTable : public CVNMTableObject {
    DECLARE_SERIAL(CVNM_SteelTable)

public:
    CVNM_SteelTable() = default;
    ~CVNM_SteelTable() override = default;

    // After the model was copied: every entry binds its links to the copy.
    void PostCopy();
    // Material id to name of every bar item of every entry, a later name
    // replacing an earlier one; emptied first.
    void GetUsedMaterialInfo(std::map<unsigned, CString>& used) const;
};
