#include "rebardesk/dialogs/CHXJJLDlg.h"

#include <cstdlib>
#include <memory>

#include "platform/common/TableTemplates.h"
#include "rebardesk/objects/RibTypeList.h"

IMPLEMENT_DYNAMIC(CHXJJLDlg, CQVPreDataBaseDialog)

namespace {

const DialogControlTemplate kCHXJJLDlgControls[] = {
    {CHXJJLDlg::kGridID, DialogControlKind::ListView, ""},
    {CHXJJLDlg::kPictureID, DialogControlKind::Label, ""},
    {IDOK, DialogControlKind::PushButton, "确定"},
    {IDCANCEL, DialogControlKind::PushButton, "取消"},
};

const DialogTemplate kCHXJJLDlgTemplate = {CHXJJLDlg::IDD, "横竖肋类型", 400, 300, "宋体", 9, kCHXJJLDlgControls};

const struct {
    int code;
    const char* name;
} kHXJJLDlgShapes[] = {{1, "L肋"}, {2, "T肋"}, {3, "U肋"}};

const char* const kHXJJLDlgPlateRib = "板肋";

CString HXJJLDlgShapeName(int code) {
    for (const auto& shape : kHXJJLDlgShapes) {
        if (shape.code == code) return shape.name;
    }
    return kHXJJLDlgPlateRib;
}

int HXJJLDlgShapeCode(const CString& name) {
    for (const auto& shape : kHXJJLDlgShapes) {
        if (name == shape.name) return shape.code;
    }
    return 0;
}

CString HXJJLDlgNumber(double value) {
    CString text;
    text.Format("%g", value);
    return text;
}

double HXJJLDlgRead(const CQVDataBase& grid, int row, const char* key) {
    return std::atof(grid.Get_Prop(row, key).GetString());
}

}  // namespace

CHXJJLDlg::CHXJJLDlg(CP0DataBase* document, CWnd* parent)
    : CQVPreDataBaseDialog(kCHXJJLDlgTemplate, parent), m_pDocument(document) {}

BOOL CHXJJLDlg::OnInitDialog() {
    CQVPreDataBaseDialog::OnInitDialog();
    m_mapBefore.clear();
    CollectRibTypes(m_pDocument, m_mapBefore);
    FillGrid();
    UpdateData(FALSE);
    return TRUE;
}

void CHXJJLDlg::FillGrid() {
    const std::unique_ptr<CQVDataBase> layout(vn_table_templates::create_data_base("Varnel-横向加劲肋类型"));
    m_grid = layout ? *layout : CQVDataBase();
    m_grid.SetRowHeight(0, 0);
    std::vector<CVn_Rib> ribs;
    GetRibTypeList(m_pDocument, ribs);
    m_grid.SetRowCount(std::max(m_grid.GetFixedRows() + static_cast<int>(ribs.size()), kMinimumRows));
    for (size_t i = 0; i < ribs.size(); ++i) {
        const CVn_Rib& rib = ribs[i];
        const int row = static_cast<int>(i);
        CString tag;
        tag.Format("%d", static_cast<int>(rib.m_typeName.m_nID));
        m_grid.SetRowTag(row, tag);
        m_grid.Set_Prop(row, "typeName", CQVVariant(rib.m_typeName.m_strName));
        m_grid.Set_Prop(row, "nType", CQVVariant(HXJJLDlgShapeName(rib.m_nType)));
        m_grid.Set_Prop(row, "hs", CQVVariant(HXJJLDlgNumber(rib.m_hs)));
        m_grid.Set_Prop(row, "ts", CQVVariant(HXJJLDlgNumber(rib.m_ts)));
        m_grid.Set_Prop(row, "ts0", CQVVariant(HXJJLDlgNumber(rib.m_ts0)));
        m_grid.Set_Prop(row, "bs", CQVVariant(HXJJLDlgNumber(rib.m_bs)));
        m_grid.Set_Prop(row, "bt", CQVVariant(HXJJLDlgNumber(rib.m_bt)));
    }
    m_grid.SetDirty(false);
}

void CHXJJLDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    if (m_grid.IsDirty()) {
        std::vector<CVn_Rib> ribs;
        for (int row = 0; row < m_grid.GetRowCount() - m_grid.GetFixedRows(); ++row) {
            const CString name = m_grid.Get_Prop(row, "typeName");
            if (name.IsEmpty()) continue;
            CVn_Rib rib;
            const CString tag = m_grid.GetRowTag(row);
            rib.m_typeName = NameIDStruc(name, tag.IsEmpty() ? NameIDStruc::kNoID
                                                             : static_cast<unsigned>(std::atoi(tag.GetString())));
            rib.m_nType = HXJJLDlgShapeCode(m_grid.Get_Prop(row, "nType"));
            rib.m_hs = HXJJLDlgRead(m_grid, row, "hs");
            rib.m_ts = HXJJLDlgRead(m_grid, row, "ts");
            rib.m_ts0 = HXJJLDlgRead(m_grid, row, "ts0");
            rib.m_bs = HXJJLDlgRead(m_grid, row, "bs");
            rib.m_bt = HXJJLDlgRead(m_grid, row, "bt");
            ribs.push_back(rib);
        }
        SetRibTypeList(m_pDocument, ribs);
        m_grid.SetDirty(false);
    }
    m_mapAfter.clear();
    CollectRibTypes(m_pDocument, m_mapAfter);
    if (m_mapAfter != m_mapBefore) UpdateAllRibTypes(m_pDocument, m_mapAfter);
    CQVPreDataBaseDialog::OnOK();
}
