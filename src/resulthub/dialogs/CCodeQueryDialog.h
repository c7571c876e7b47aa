#pragma once
// The check configuration of the design codes: which checks a code
// prescribes for a member type in a stage, listed read-only, and the whole
// configuration of the current code exported as CSV. The codes are those of
// the working project's models; the current code is the first of them.
#include <map>
#include <vector>

#include "platform/afx/CComboBox.h"
#include "platform/afx/CDialog.h"
#include "platform/afx/CListCtrl.h"

class CGuiFanP0;

class CCodeQueryDialog : public CDialog {
    DECLARE_DYNAMIC(CCodeQueryDialog)
public:
    static constexpr UINT IDD = 316;
    static constexpr int IDC_CODE = 1045;
    static constexpr int IDC_STAGE = 1047;
    static constexpr int IDC_MEMBER_TYPE = 1046;
    static constexpr int IDC_EXPORT_ALL = 1001;
    static constexpr int IDC_CHECK_LIST = 1048;
    // The stages of the list, in stage-type order from the construction
    // stage.
    static constexpr int kStageCount = 5;

    explicit CCodeQueryDialog(CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(UINT id, UINT notifyCode) override;

private:
    void CollectCodes();
    void FillMemberTypes();
    // The check contents of a stage (index 0 construction ... 4 overload)
    // for a member type, each text once, at its first place.
    std::vector<CString> GetCheckContents(int stage, const CString& memberType) const;
    void RefreshList();
    void OnExportAll();
    std::string ExportText() const;

    std::map<CString, CGuiFanP0*> m_mapCodes;
    std::vector<CString> m_vecCodeNames;
    std::vector<CString> m_vecMemberTypes;
    CGuiFanP0* m_pCurrentCode = nullptr;
    CComboBox m_cbCode;
    CComboBox m_cbStage;
    CComboBox m_cbMemberType;
    CListCtrl m_listChecks;
};
