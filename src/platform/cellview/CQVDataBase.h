#pragma once
// The data of one grid: rows of text cells, the first of them fixed header
// rows, and named properties, each a variant. The host's table templates
// come as one (vn_table_templates::create_data_base).
#include <map>
#include <vector>

#include "platform/afx/CString.h"
#include "platform/cellview/CQVVariant.h"

class CQVDataBase {
public:
    CQVDataBase() = default;
    CQVDataBase(const CQVDataBase&) = default;
    CQVDataBase& operator=(const CQVDataBase&) = default;
    virtual ~CQVDataBase() = default;

    // All rows, the fixed header rows included.
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    // Rows are added empty or cut off at the end; never below the fixed rows.
    void SetRowCount(int rows);
    int GetFixedRows() const { return m_nFixedRows; }
    // At least 0; the grid grows to hold them.
    void SetFixedRows(int rows);
    // The widest row's cell count.
    int GetColCount() const;

    // The cell's text; empty for a cell without a value and outside the grid.
    CString GetCellText(int row, int col) const;
    // Grows the grid to hold the cell; a negative row or column does nothing.
    void SetCellText(int row, int col, const CString& text);

    bool HasProp(const CString& name) const { return m_mapProps.count(name) != 0; }
    // The property as text; empty when there is none.
    CString Get_Prop(const CString& name) const;
    // Sets the property, or adds it, with the value's kind.
    void Set_Prop(const CString& name, const CQVVariant& value);
    // Fills the value with the property, converted to the value's own kind
    // (its flags kept), and gives true. A property it does not hold leaves
    // the value as it was and gives false. The option is 0 for the stored
    // value; no other option is known.
    virtual bool GetPropValue(const CString& name, CQVVariant& value, int option) const;

private:
    int m_nFixedRows = 0;
    std::vector<std::vector<CString>> m_rows;
    std::map<CString, CQVVariant> m_mapProps;
};
