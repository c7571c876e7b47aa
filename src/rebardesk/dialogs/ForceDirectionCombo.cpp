#include "rebardesk/dialogs/ForceDirectionCombo.h"

#include "platform/afx/CComboBox.h"

namespace {

const char* const kForceDirectionTexts[] = {"My方向", "Mz方向", "My和Mz方向"};

}  // namespace

CString ForceDirectionToText(int code) {
    return code >= 0 && code < 3 ? kForceDirectionTexts[code] : kForceDirectionTexts[0];
}

int ForceDirectionFromText(const CString& text) {
    for (int code = 0; code < 3; ++code) {
        if (text == kForceDirectionTexts[code]) return code;
    }
    return 0;
}

void FillForceDirectionCombo(CComboBox& combo, int code) {
    combo.ResetContent();
    for (const char* text : kForceDirectionTexts) combo.AddString(text);
    const int found = combo.FindString(-1, ForceDirectionToText(code));
    combo.SetCurSel(found == CB_ERR ? 0 : found);
}

int GetForceDirectionFromCombo(const CComboBox& combo) {
    CString text;
    if (combo.GetLBText(combo.GetCurSel(), text) == CB_ERR) return 0;
    return ForceDirectionFromText(text);
}
