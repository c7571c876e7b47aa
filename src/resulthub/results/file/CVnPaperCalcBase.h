#pragma once
// The calculation sheets of the post-processor: a sheet covers a list of
// components, named explicitly or taken from a table of the model. The
// sheet's creator sets either; explicit names win over the table.
#include <vector>

#include "platform/afx/CString.h"
#include "platform/templates/CalcGeneral.h"

class CVNMTableObject;

class CVnPaperCalcBase : public CalcGeneral {
    DECLARE_DYNCREATE(CVnPaperCalcBase)

public:
    CVnPaperCalcBase() = default;
    ~CVnPaperCalcBase() override = default;

    // The explicit names replace what the list holds; without them the
    // names of the table's objects are appended in table order, and
    // without a table nothing is.
    void GetComponents(std::vector<CString>& components) const;
    std::vector<CString> GetComponents() const;

    // Not owned: the table must outlive the sheet.
    CVNMTableObject* m_pComponentTable = nullptr;
    std::vector<CString> m_vecComponentNames;
};
