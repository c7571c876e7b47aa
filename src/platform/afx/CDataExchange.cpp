#include "platform/afx/CDataExchange.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "platform/afx/CButton.h"
#include "platform/afx/CDialog.h"
#include "platform/hostlink/MessageBox.h"

namespace {

bool IsBlank(char character) { return character == ' ' || character == '\t'; }

// Whether only blanks follow the parsed number.
bool OnlyBlanksFrom(const char* cursor) {
    while (IsBlank(*cursor)) ++cursor;
    return *cursor == '\0';
}

bool ParseInteger(const CString& text, int& value) {
    const char* start = text.GetString();
    char* end = nullptr;
    errno = 0;
    const long number = std::strtol(start, &end, 10);
    if (end == start || errno == ERANGE || number < INT_MIN || number > INT_MAX || !OnlyBlanksFrom(end)) return false;
    value = static_cast<int>(number);
    return true;
}

bool ParseNumber(const CString& text, double& value) {
    const char* start = text.GetString();
    char* end = nullptr;
    errno = 0;
    const double number = std::strtod(start, &end);
    if (end == start || errno == ERANGE || !std::isfinite(number) || !OnlyBlanksFrom(end)) return false;
    value = number;
    return true;
}

CString ControlText(CDataExchange* pDX, int id) {
    CString text;
    pDX->m_pDlgWnd->GetDlgItemText(id, text);
    return text;
}

void FailWith(CDataExchange* pDX, const char* prompt) {
    hostlink::ShowMessageBox(prompt);
    pDX->Fail();
}

}  // namespace

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
    if (pDX->HasFailed()) return;
    pDX->m_pDlgWnd->BindControl(id, control);
}

void DDX_Check(CDataExchange* pDX, int id, int& value) {
    if (pDX->HasFailed()) return;
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(pDX->m_pDlgWnd->IsDlgButtonChecked(id));
    else
        pDX->m_pDlgWnd->CheckDlgButton(id, value != 0 ? BST_CHECKED : BST_UNCHECKED);
}

void DDX_Text(CDataExchange* pDX, int id, CString& value) {
    if (pDX->HasFailed()) return;
    if (pDX->m_bSaveAndValidate)
        value = ControlText(pDX, id);
    else
        pDX->m_pDlgWnd->SetDlgItemText(id, value);
}

void DDX_Text(CDataExchange* pDX, int id, int& value) {
    if (pDX->HasFailed()) return;
    if (!pDX->m_bSaveAndValidate) {
        CString text;
        text.Format("%d", value);
        pDX->m_pDlgWnd->SetDlgItemText(id, text);
        return;
    }
    if (!ParseInteger(ControlText(pDX, id), value)) FailWith(pDX, "请输入一个整数。");
}

void DDX_Text(CDataExchange* pDX, int id, double& value) {
    if (pDX->HasFailed()) return;
    if (!pDX->m_bSaveAndValidate) {
        CString text;
        text.Format("%.*g", 15, value);
        pDX->m_pDlgWnd->SetDlgItemText(id, text);
        return;
    }
    if (!ParseNumber(ControlText(pDX, id), value)) FailWith(pDX, "请输入一个数字。");
}
