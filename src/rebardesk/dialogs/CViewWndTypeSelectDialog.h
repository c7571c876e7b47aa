#pragma once
// The new-viewport dialog "新建视口" (resource 9722): the user names the
// viewport and chooses its view type and structure (a plane of the group);
// in the restricted form it offers only elevation planes and asks for a
// sub-component name ("子构件名"). OK takes the texts only when the
// structure is one the group offers, of a plane of the chosen view type,
// and the name is not empty.
#include <vector>

#include "platform/inputdesk/CQVPreDataBaseDialog.h"
#include "platform/inputdesk/CReferencePlaneGroup.h"

class CViewWndTypeSelectDialog : public CQVPreDataBaseDialog {
    DECLARE_DYNAMIC(CViewWndTypeSelectDialog)
public:
    static constexpr UINT IDD = 9722;
    static constexpr int kNameID = 1001;
    static constexpr int kViewTypeID = 1002;
    static constexpr int kStructureID = 1003;
    static constexpr int kSubComponentID = 1004;

    CViewWndTypeSelectDialog();
    ~CViewWndTypeSelectDialog() override = default;

    void SetReferencePlaneGroup(const CReferencePlaneGroup& group) { m_Group = group; }
    void SetRestricted(int restricted) { m_nRestricted = restricted; }
    int IsRestricted() const { return m_nRestricted; }
    // The planes offered: those of the group (elevation planes only when
    // restricted), in group order.
    std::vector<CString> GetOfferedStructures() const;

    const CString& GetViewportName() const { return m_strName; }
    const CString& GetViewTypeName() const { return m_strViewType; }
    const CString& GetStructure() const { return m_strStructure; }
    const CString& GetSubComponent() const { return m_strSubComponent; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CReferencePlaneGroup m_Group;
    int m_nRestricted = 0;
    CString m_strName;
    CString m_strViewType;
    CString m_strStructure;
    CString m_strSubComponent;
};
