#include "platform/cellview/CQVDataBase.h"

#include <algorithm>

void CQVDataBase::SetRowCount(int rows) {
    const size_t count = static_cast<size_t>(std::max(rows, m_nFixedRows));
    if (count != m_rows.size()) m_bDirty = true;
    m_rows.resize(count);
    if (m_extras.size() > count) m_extras.resize(count);
}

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
    m_bDirty = true;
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

void CQVDataBase::SetColKey(int col, const CString& key) {
    if (col >= 0 && !key.IsEmpty()) m_mapColKeys[key] = col;
}

int CQVDataBase::GetColByKey(const CString& key) const {
    const auto found = m_mapColKeys.find(key);
    return found == m_mapColKeys.end() ? -1 : found->second;
}

CString CQVDataBase::Get_Prop(int dataRow, const CString& key) const {
    const int col = GetColByKey(key);
    return col < 0 || dataRow < 0 ? CString() : GetCellText(m_nFixedRows + dataRow, col);
}

void CQVDataBase::Set_Prop(int dataRow, const CString& key, const CQVVariant& value) {
    const int col = GetColByKey(key);
    if (col >= 0 && dataRow >= 0) SetCellText(m_nFixedRows + dataRow, col, value.GetText());
}

CQVDataBase::RowExtra& CQVDataBase::Extra(int row) {
    if (static_cast<size_t>(row) >= m_extras.size()) m_extras.resize(static_cast<size_t>(row) + 1);
    return m_extras[static_cast<size_t>(row)];
}

CString CQVDataBase::GetRowTag(int dataRow) const {
    const int row = m_nFixedRows + dataRow;
    return dataRow < 0 || static_cast<size_t>(row) >= m_extras.size() ? CString() : m_extras[static_cast<size_t>(row)].tag;
}

void CQVDataBase::SetRowTag(int dataRow, const CString& tag) {
    if (dataRow < 0) return;
    const int row = m_nFixedRows + dataRow;
    if (row >= GetRowCount()) m_rows.resize(static_cast<size_t>(row) + 1);
    Extra(row).tag = tag;
    m_bDirty = true;
}

int CQVDataBase::GetRowHeight(int row) const {
    if (row < 0 || static_cast<size_t>(row) >= m_extras.size() || m_extras[static_cast<size_t>(row)].height < 0)
        return kDefaultRowHeight;
    return m_extras[static_cast<size_t>(row)].height;
}

void CQVDataBase::SetRowHeight(int row, int height) {
    if (row >= 0) Extra(row).height = std::max(height, 0);
}

void CQVDataBase::SetEnvVariable(const CString& name, const std::vector<CString>& values, int /*flag*/) {
    m_mapVariables[name] = values;
}

std::vector<CString> CQVDataBase::GetEnvVariable(const CString& name) const {
    const auto found = m_mapVariables.find(name);
    return found == m_mapVariables.end() ? std::vector<CString>() : found->second;
}

void CQVDataBase::SortByCol(int col, bool ascending) {
    if (col < 0 || GetRowCount() <= m_nFixedRows) return;
    m_extras.resize(m_rows.size());
    std::vector<std::pair<std::vector<CString>, RowExtra>> rows;
    for (size_t row = static_cast<size_t>(m_nFixedRows); row < m_rows.size(); ++row)
        rows.emplace_back(std::move(m_rows[row]), std::move(m_extras[row]));
    const auto text = [col](const std::vector<CString>& cells) {
        return static_cast<size_t>(col) < cells.size() ? cells[static_cast<size_t>(col)] : CString();
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
        const int order = text(a.first).Compare(text(b.first));
        return ascending ? order < 0 : order > 0;
    });
    for (size_t i = 0; i < rows.size(); ++i) {
        m_rows[static_cast<size_t>(m_nFixedRows) + i] = std::move(rows[i].first);
        m_extras[static_cast<size_t>(m_nFixedRows) + i] = std::move(rows[i].second);
    }
    m_bDirty = true;
}
