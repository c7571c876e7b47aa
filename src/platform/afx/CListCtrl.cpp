#include "platform/afx/CListCtrl.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

DWORD CListCtrl::SetExtendedStyle(DWORD style) {
    const DWORD previous = m_dwExStyle;
    m_dwExStyle = style;
    return previous;
}

int CListCtrl::InsertColumn(int index, const CString& heading, int format, int width) {
    if (index < 0) return -1;
    const int position = std::min(index, static_cast<int>(m_vecColumns.size()));
    Column column{heading, format, width >= 0 ? width : 0};
    m_vecColumns.insert(m_vecColumns.begin() + position, column);
    for (std::vector<CString>& row : m_vecRows) {
        if (position < static_cast<int>(row.size())) row.insert(row.begin() + position, CString());
    }
    return position;
}

BOOL CListCtrl::DeleteColumn(int index) {
    if (!HasColumn(index)) return FALSE;
    m_vecColumns.erase(m_vecColumns.begin() + index);
    for (std::vector<CString>& row : m_vecRows) {
        if (index < static_cast<int>(row.size())) row.erase(row.begin() + index);
    }
    return TRUE;
}

int CListCtrl::GetColumnWidth(int column) const {
    return HasColumn(column) ? m_vecColumns[static_cast<size_t>(column)].width : 0;
}

BOOL CListCtrl::SetColumnWidth(int column, int width) {
    if (!HasColumn(column)) return FALSE;
    Column& target = m_vecColumns[static_cast<size_t>(column)];
    if (width == LVSCW_AUTOSIZE) {
        int widest = 0;
        for (int item = 0; item < GetItemCount(); ++item)
            widest = std::max(widest, GetStringWidth(GetItemText(item, column)));
        target.width = widest + kCellPadding;
    } else if (width == LVSCW_AUTOSIZE_USEHEADER) {
        target.width = GetStringWidth(target.heading) + kCellPadding;
    } else {
        target.width = std::max(width, 0);
    }
    return TRUE;
}

int CListCtrl::InsertItem(int index, const CString& text) {
    if (index < 0) return -1;
    const int position = std::min(index, GetItemCount());
    std::vector<CString> row(std::max<size_t>(m_vecColumns.size(), 1));
    row[0] = text;
    m_vecRows.insert(m_vecRows.begin() + position, std::move(row));
    return position;
}

BOOL CListCtrl::SetItemText(int item, int subItem, const CString& text) {
    if (item < 0 || item >= GetItemCount() || subItem < 0) return FALSE;
    if (subItem > 0 && !HasColumn(subItem)) return FALSE;
    std::vector<CString>& row = m_vecRows[static_cast<size_t>(item)];
    if (subItem >= static_cast<int>(row.size())) row.resize(static_cast<size_t>(subItem) + 1);
    row[static_cast<size_t>(subItem)] = text;
    return TRUE;
}

CString CListCtrl::GetItemText(int item, int subItem) const {
    if (item < 0 || item >= GetItemCount() || subItem < 0) return CString();
    const std::vector<CString>& row = m_vecRows[static_cast<size_t>(item)];
    return subItem < static_cast<int>(row.size()) ? row[static_cast<size_t>(subItem)] : CString();
}

BOOL CListCtrl::DeleteAllItems() {
    m_vecRows.clear();
    return TRUE;
}
