#pragma once
// A drop-down list of a headless dialog: its entries in order and the
// selected one.
#include <vector>

#include "platform/afx/CWnd.h"

constexpr int CB_ERR = -1;

class CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)
public:
    CComboBox() = default;

    void ResetContent();
    // The index of the new entry, appended at the end.
    int AddString(const CString& text);
    int GetCount() const { return static_cast<int>(m_vecEntries.size()); }
    // -1 clears the selection; an index outside the list clears it too and
    // answers CB_ERR. Otherwise the index selected.
    int SetCurSel(int index);
    // The selected index, CB_ERR when none.
    int GetCurSel() const { return m_nCurSel; }
    // The entry's text; an index outside the list leaves text alone and
    // answers CB_ERR, else the text's length.
    int GetLBText(int index, CString& text) const;
    // The first entry after startAfter (-1: from the first), going round to
    // the start, whose text begins with prefix, compared without case;
    // CB_ERR when none does.
    int FindString(int startAfter, const CString& prefix) const;

private:
    std::vector<CString> m_vecEntries;
    int m_nCurSel = CB_ERR;
};
