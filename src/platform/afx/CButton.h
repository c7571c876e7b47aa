#pragma once
// A push button or a check box of a headless dialog: a window with a check
// state. Clicking an automatic check box toggles it.
#include "platform/afx/CWnd.h"

constexpr UINT BST_UNCHECKED = 0;
constexpr UINT BST_CHECKED = 1;

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
public:
    explicit CButton(bool checkBox = false) : m_bCheckBox(checkBox) {}

    bool IsCheckBox() const { return m_bCheckBox; }
    void SetCheck(int check) { m_nCheck = check; }
    int GetCheck() const { return m_nCheck; }

private:
    bool m_bCheckBox;
    int m_nCheck = BST_UNCHECKED;
};
