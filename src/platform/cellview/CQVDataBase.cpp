#include "platform/cellview/CQVDataBase.h"

#include <algorithm>

void CQVDataBase::SetRowCount(int rows) { m_rows.resize(static_cast<size_t>(std::max(rows, m_nFixedRows))); }

void CQVDataBase::SetFixedRows(int rows) {
    m_nFixedRows = std::max(rows, 0);
    if (GetRowCount() < m_nFixedRows) m_rows.resize(static_cast<size_t>(m_nFixedRows));
}

int CQVDataBase::GetColCount() const {
    size_t widest = 0;
    for (const std::vector<CString>& row : m_rows) widest = std::max(widest, row.size());
    return static_cast<int>(widest);
}

CString CQVDataBase::GetCellText(int row, int col) const {
    if (row < 0 || col < 0 || row >= GetRowCount()) return CString();
    const std::vector<CString>& cells = m_rows[static_cast<size_t>(row)];
    return static_cast<size_t>(col) < cells.size() ? cells[static_cast<size_t>(col)] : CString();
}

void CQVDataBase::SetCellText(int row, int col, const CString& text) {
    if (row < 0 || col < 0) return;
    if (row >= GetRowCount()) m_rows.resize(static_cast<size_t>(row) + 1);
    std::vector<CString>& cells = m_rows[static_cast<size_t>(row)];
    if (static_cast<size_t>(col) >= cells.size()) cells.resize(static_cast<size_t>(col) + 1);
    cells[static_cast<size_t>(col)] = text;
}

CString CQVDataBase::Get_Prop(const CString& name) const {
    const auto found = m_mapProps.find(name);
    return found == m_mapProps.end() ? CString() : found->second.GetText();
}

void CQVDataBase::Set_Prop(const CString& name, const CQVVariant& value) { m_mapProps[name] = value; }

bool CQVDataBase::GetPropValue(const CString& name, CQVVariant& value, int /*option*/) const {
    const auto found = m_mapProps.find(name);
    if (found == m_mapProps.end()) return false;
    value.AssignValue(found->second);
    return true;
}
