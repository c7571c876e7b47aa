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

    // Columns by key: a template names its columns in a "key" line, and
    // data cells are then reached by data row (0 the first row after the
    // fixed rows) and key. -1 for a key no column has.
    void SetColKey(int col, const CString& key);
    int GetColByKey(const CString& key) const;
    // The cell's text; empty for an unknown key or row.
    CString Get_Prop(int dataRow, const CString& key) const;
    // Grows the grid to hold the row; an unknown key does nothing.
    void Set_Prop(int dataRow, const CString& key, const CQVVariant& value);

    // A text carried by a data row, not shown; empty when none was set.
    CString GetRowTag(int dataRow) const;
    void SetRowTag(int dataRow, const CString& tag);
    // Row heights in pixels; a row without one has the default height.
    static constexpr int kDefaultRowHeight = 20;
    int GetRowHeight(int row) const;
    void SetRowHeight(int row, int height);

    // Named lists that the drop-down columns of a template offer (the flag
    // is the library's and not used); empty for an unknown name.
    void SetEnvVariable(const CString& name, const std::vector<CString>& values, int flag);
    std::vector<CString> GetEnvVariable(const CString& name) const;

    // Set by every change of a cell, a tag or the row count; cleared by
    // the owner once it has read the grid.
    bool IsDirty() const { return m_bDirty; }
    void SetDirty(bool dirty) { m_bDirty = dirty; }
    // The data rows sorted by the column's texts (byte order), stable; the
    // fixed rows, and each row's tag and height, go with their rows.
    void SortByCol(int col, bool ascending);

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
    struct RowExtra {
        CString tag;
        int height = -1;
    };
    RowExtra& Extra(int row);

    int m_nFixedRows = 0;
    std::vector<std::vector<CString>> m_rows;
    std::vector<RowExtra> m_extras;
    std::map<CString, CQVVariant> m_mapProps;
    std::map<CString, int> m_mapColKeys;
    std::map<CString, std::vector<CString>> m_mapVariables;
    bool m_bDirty = false;
};
