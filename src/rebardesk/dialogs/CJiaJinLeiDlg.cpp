#include "rebardesk/dialogs/CJiaJinLeiDlg.h"

IMPLEMENT_DYNAMIC(CJiaJinLeiDlg, CQVPreDataBaseDialog)

namespace {

const DialogControlTemplate kCJiaJinLeiDlgControls[] = {
    {CJiaJinLeiDlg::kInputID, DialogControlKind::Edit, ""},
    {IDOK, DialogControlKind::PushButton, "确定"},
    {IDCANCEL, DialogControlKind::PushButton, "取消"},
};

const DialogTemplate kCJiaJinLeiDlgTemplate = {CJiaJinLeiDlg::IDD, "横竖肋属性", 200, 120, "宋体", 9, kCJiaJinLeiDlgControls};

}  // namespace

CJiaJinLeiDlg::CJiaJinLeiDlg(CWnd* parent) : CQVPreDataBaseDialog(kCJiaJinLeiDlgTemplate, parent) {}
