#pragma once
// A list view of a headless dialog: its columns and rows as records. Widths
// are in pixels of the dialog font, measured as a fixed width per byte, so
// that a double-byte character takes twice an ASCII one.
#include <vector>

#include "platform/afx/CWnd.h"

// Styles of the list view.
constexpr DWORD LVS_REPORT = 0x0001;
constexpr DWORD LVS_TYPEMASK = 0x0003;
constexpr DWORD LVS_EX_FULLROWSELECT = 0x0020;
// Column alignment.
constexpr int LVCFMT_LEFT = 0;
// SetColumnWidth: fit the contents, or fit the heading.
constexpr int LVSCW_AUTOSIZE = -1;
constexpr int LVSCW_AUTOSIZE_USEHEADER = -2;

class CListCtrl : public CWnd {
    DECLARE_DYNAMIC(CListCtrl)
public:
    struct Column {
        CString heading;
        int format = LVCFMT_LEFT;
        int width = 0;
    };

    // Pixels of one byte of text, and the padding a cell keeps around it.
    static constexpr int kByteWidth = 6;
    static constexpr int kCellPadding = 12;

    CListCtrl() = default;

    DWORD GetExtendedStyle() const { return m_dwExStyle; }
    DWORD SetExtendedStyle(DWORD style);

    // The index the column got (appended when index is past the end); -1
    // for a negative index.
    int InsertColumn(int index, const CString& heading, int format = LVCFMT_LEFT, int width = -1);
    BOOL DeleteColumn(int index);
    const std::vector<Column>& Columns() const { return m_vecColumns; }
    int GetColumnWidth(int column) const;
    // A width, LVSCW_AUTOSIZE or LVSCW_AUTOSIZE_USEHEADER; false for a
    // column that does not exist.
    BOOL SetColumnWidth(int column, int width);
    int GetStringWidth(const CString& text) const { return text.GetLength() * kByteWidth; }

    // A row whose first cell is text; the index it got (appended when index
    // is past the end), -1 for a negative index.
    int InsertItem(int index, const CString& text);
    BOOL SetItemText(int item, int subItem, const CString& text);
    // "" outside the rows or columns.
    CString GetItemText(int item, int subItem) const;
    int GetItemCount() const { return static_cast<int>(m_vecRows.size()); }
    BOOL DeleteAllItems();

private:
    bool HasColumn(int column) const { return column >= 0 && column < static_cast<int>(m_vecColumns.size()); }

    DWORD m_dwExStyle = 0;
    std::vector<Column> m_vecColumns;
    std::vector<std::vector<CString>> m_vecRows;
};
