#include "platform/afx/CComboBox.h"

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

void CComboBox::ResetContent() {
    m_vecEntries.clear();
    m_nCurSel = CB_ERR;
}

int CComboBox::AddString(const CString& text) {
    m_vecEntries.push_back(text);
    return GetCount() - 1;
}

int CComboBox::SetCurSel(int index) {
    if (index < 0 || index >= GetCount()) {
        m_nCurSel = CB_ERR;
        return CB_ERR;
    }
    m_nCurSel = index;
    return index;
}

int CComboBox::GetLBText(int index, CString& text) const {
    if (index < 0 || index >= GetCount()) return CB_ERR;
    text = m_vecEntries[static_cast<size_t>(index)];
    return text.GetLength();
}

int CComboBox::FindString(int startAfter, const CString& prefix) const {
    const int count = GetCount();
    if (count == 0) return CB_ERR;
    const int first = startAfter < 0 || startAfter >= count ? 0 : startAfter + 1;
    const int length = prefix.GetLength();
    for (int step = 0; step < count; ++step) {
        const int index = (first + step) % count;
        const CString& entry = m_vecEntries[static_cast<size_t>(index)];
        if (entry.GetLength() >= length && entry.Left(length).CompareNoCase(prefix.GetString()) == 0) return index;
    }
    return CB_ERR;
}
