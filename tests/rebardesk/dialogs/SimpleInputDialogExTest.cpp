// The one-line input box: a choice list opening on the typed value or its
// first entry, a typed answer, and the lock box.
#include <gtest/gtest.h>

#include "platform/afx/CComboBox.h"
#include "rebardesk/dialogs/CSimpleInputDialogEx.h"

namespace {

INT_PTR SimpleInputRun(CSimpleInputDialogEx& dialog, const std::function<void(CDialog&)>& user) {
    CModalDriverScope driver([&](CDialog& shown) { user(shown); });
    return dialog.DoModal();
}

TEST(SimpleInputDialogEx, ChoicesOpenOnTheTypedValueOrTheFirstEntry) {
    const struct {
        const char* input;
        int selected;
        const char* result;
    } rows[] = {{"18", 0, "16"}, {"20", 1, "20"}, {"2", 0, "16"}};
    for (const auto& row : rows) {
        CSimpleInputDialogEx dialog(nullptr);
        dialog.m_vecChoices = {"16", "20"};
        dialog.m_strInput = row.input;
        int selected = -2;
        bool editShown = true;
        EXPECT_EQ(SimpleInputRun(dialog,
                                 [&](CDialog& shown) {
                                     selected =
                                         shown.GetDlgItemAs<CComboBox>(CSimpleInputDialogEx::kChoiceID)->GetCurSel();
                                     editShown =
                                         shown.GetDlgItem(CSimpleInputDialogEx::kEditID)->IsWindowVisible() != FALSE;
                                     shown.ClickButton(IDOK);
                                 }),
                  IDOK);
        EXPECT_EQ(selected, row.selected) << row.input;
        EXPECT_FALSE(editShown);
        EXPECT_EQ(dialog.m_strResult, CString(row.result)) << row.input;
    }
}

TEST(SimpleInputDialogEx, TypedAnswerAndLockBox) {
    CSimpleInputDialogEx dialog(nullptr);
    dialog.m_strCaption = "间距";
    dialog.m_nShowLock = 1;
    CString title;
    SimpleInputRun(dialog, [&](CDialog& shown) {
        shown.GetWindowText(title);
        EXPECT_FALSE(shown.GetDlgItem(CSimpleInputDialogEx::kChoiceID)->IsWindowVisible());
        shown.EnterText(CSimpleInputDialogEx::kEditID, "3*100");
        shown.ClickButton(CSimpleInputDialogEx::kLockID);
        shown.ClickButton(IDOK);
    });
    EXPECT_EQ(title, CString("间距"));
    EXPECT_EQ(dialog.m_strResult, CString("3*100"));
    EXPECT_EQ(dialog.m_nLockChecked, 0);

    dialog.m_nShowLock = 0;
    SimpleInputRun(dialog, [](CDialog& shown) {
        EXPECT_FALSE(shown.ClickButton(CSimpleInputDialogEx::kLockID));
        shown.ClickButton(IDOK);
    });
    EXPECT_EQ(dialog.m_nLockChecked, 0);
    dialog.m_nShowLock = 1;
    SimpleInputRun(dialog, [](CDialog& shown) { shown.ClickButton(IDOK); });
    EXPECT_EQ(dialog.m_nLockChecked, 1);
    EXPECT_EQ(SimpleInputRun(dialog, [](CDialog& shown) { shown.ClickButton(IDCANCEL); }), IDCANCEL);
}

}  // namespace
