#pragma once
// The line-choice dialog (resource 9720): it offers a list of names with a
// current one and, after OK, gives the chosen name, which must be one of
// the list.
#include <vector>

#include "platform/inputdesk/CQVPreDataBaseDialog.h"

class CGeneralSteelP0Data;
class CTraverseVertexObject;

class CGTendonSymmetricDialog : public CQVPreDataBaseDialog {
    DECLARE_DYNAMIC(CGTendonSymmetricDialog)
public:
    static constexpr UINT IDD = 9720;
    static constexpr int kNameID = 1001;
    static constexpr int kLabelID = 1002;

    CGTendonSymmetricDialog(CGeneralSteelP0Data* document, const CString& title, const CString& label,
                            const CString& prompt, CTraverseVertexObject* vertex);
    ~CGTendonSymmetricDialog() override = default;

    void SetNames(const std::vector<CString>& names, const CString& current);
    const CString& GetChosenName() const { return m_strChosen; }
    const CString& GetTitle() const { return m_strTitle; }
    const CString& GetPrompt() const { return m_strPrompt; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CGeneralSteelP0Data* m_pDocument;
    CString m_strTitle;
    CString m_strLabel;
    CString m_strPrompt;
    CTraverseVertexObject* m_pVertex;
    std::vector<CString> m_vecName;
    CString m_strChosen;
};
