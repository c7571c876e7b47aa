#pragma once
// The project's design-code table. The design codes themselves are written
// into the project file by the design-code manager behind a marker text;
// until that manager exists, the table's part of the file is the version
// and the marker alone.
#include <vector>

#include "modelkeeper/core/CVNMTableObject.h"

class CVNM_GuiFanTable : public CVNMTableObject {
    DECLARE_SERIAL(CVNM_GuiFanTable)

public:
    CVNM_GuiFanTable() = default;
    ~CVNM_GuiFanTable() override = default;

    void Serialize(CArchive& ar) override;

    // Resets the project to one design code, the one whose name contains
    // the given name (an empty name stands for the current road code).
    void RefreshGuiFan(CString name);
    bool IsNeedRefresh(bool clear);

    // The design codes the project's models use; the project fills it right
    // before it stores the table.
    std::vector<CString> m_vecUsingRuleNames;

private:
    bool m_bNeedRefresh = false;
};
