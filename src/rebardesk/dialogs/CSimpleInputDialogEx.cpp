#include "rebardesk/dialogs/CSimpleInputDialogEx.h"

IMPLEMENT_DYNAMIC(CSimpleInputDialogEx, CQVPreDataBaseDialog)

namespace {

const DialogControlTemplate kCSimpleInputDialogExControls[] = {
    {CSimpleInputDialogEx::kInputID, DialogControlKind::Edit, ""},
    {IDOK, DialogControlKind::PushButton, "确定"},
    {IDCANCEL, DialogControlKind::PushButton, "取消"},
};

const DialogTemplate kCSimpleInputDialogExTemplate = {CSimpleInputDialogEx::IDD, "Dialog", 200, 120, "宋体", 9, kCSimpleInputDialogExControls};

}  // namespace

CSimpleInputDialogEx::CSimpleInputDialogEx(CWnd* parent) : CQVPreDataBaseDialog(kCSimpleInputDialogExTemplate, parent) {}
