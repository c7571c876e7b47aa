// The headless dialog: its controls made from the template, the exchange
// with its members, and the modal driver that stands in for the user.
#include <gtest/gtest.h>

#include <vector>

#include "platform/afx/CButton.h"
#include "platform/afx/CComboBox.h"
#include "platform/afx/CDataExchange.h"
#include "platform/afx/CDialog.h"
#include "platform/afx/CListCtrl.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/MessageBox.h"
#include "platform/hostlink/do_command.h"
#include "platform/hostlink/vn_global_parameters.h"
#include "support/CapturingSink.h"

namespace {

constexpr int kFlag = 10;
constexpr int kCount = 11;
constexpr int kFactor = 12;
constexpr int kName = 13;
constexpr int kChoice = 14;
constexpr int kHidden = 15;
constexpr int kLabel = 16;

using Kind = DialogControlKind;

const DialogControlTemplate kControls[] = {
    {kFlag, Kind::CheckBox, "开关"},    {kCount, Kind::Edit, ""},       {kFactor, Kind::Edit, ""},
    {kName, Kind::Edit, ""},            {kChoice, Kind::DropDownList, ""}, {kHidden, Kind::PushButton, "隐藏", false, false},
    {kLabel, Kind::Label, "说明"},      {IDC_STATIC, Kind::GroupBox, "分组"}, {IDOK, Kind::PushButton, "确定"},
    {IDCANCEL, Kind::PushButton, "取消"},
};
const DialogTemplate kTemplate{900, "试验对话框", 200, 100, "MS Shell Dlg", 8, kControls};

class SampleDialog : public CDialog {
public:
    SampleDialog() : CDialog(kTemplate) {}

    int m_nFlag = 1;
    int m_nCount = 7;
    double m_dFactor = 0.001;
    CString m_strName = "梁";
    CComboBox m_cbChoice;
    std::vector<int> m_vecCommands;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, kChoice, m_cbChoice);
        DDX_Check(pDX, kFlag, m_nFlag);
        DDX_Text(pDX, kCount, m_nCount);
        DDX_Text(pDX, kFactor, m_dFactor);
        DDX_Text(pDX, kName, m_strName);
    }
    BOOL OnCommand(UINT id, UINT notifyCode) override {
        m_vecCommands.push_back(static_cast<int>(id));
        return CDialog::OnCommand(id, notifyCode);
    }
};

TEST(Dialog, OpeningShowsTheMembersAndOkTakesTheControlsBack) {
    SampleDialog dialog;
    CModalDriverScope driver([](CDialog& shown) {
        EXPECT_EQ(shown.IsDlgButtonChecked(kFlag), BST_CHECKED);
        CString text;
        shown.GetDlgItemText(kCount, text);
        EXPECT_EQ(text, "7");
        shown.GetDlgItemText(kFactor, text);
        EXPECT_EQ(text, "0.001");
        shown.GetDlgItemText(kName, text);
        EXPECT_EQ(text, "梁");
        CString title;
        shown.GetWindowText(title);
        EXPECT_EQ(title, "试验对话框");
        // The member control answers for its id.
        auto& sample = static_cast<SampleDialog&>(shown);
        EXPECT_EQ(shown.GetDlgItem(kChoice), &sample.m_cbChoice);
        sample.m_cbChoice.AddString("甲");
        sample.m_cbChoice.AddString("乙");

        EXPECT_TRUE(shown.ClickButton(kFlag));
        EXPECT_TRUE(shown.EnterText(kCount, " -12 "));
        EXPECT_TRUE(shown.EnterText(kFactor, "2.5e-4"));
        EXPECT_TRUE(shown.EnterText(kName, "墩"));
        EXPECT_TRUE(shown.SelectEntry(kChoice, 1));
        EXPECT_TRUE(shown.ClickButton(IDOK));
        EXPECT_FALSE(shown.ClickButton(IDCANCEL));  // ended
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_nFlag, 0);
    EXPECT_EQ(dialog.m_nCount, -12);
    EXPECT_DOUBLE_EQ(dialog.m_dFactor, 2.5e-4);
    EXPECT_EQ(dialog.m_strName, "墩");
    EXPECT_EQ(dialog.m_cbChoice.GetCurSel(), 1);
    EXPECT_EQ(dialog.m_vecCommands, (std::vector<int>{kFlag, kChoice, IDOK}));
}

TEST(Dialog, NobodyToAnswerOrADriverThatLeavesItOpenCancels) {
    SampleDialog alone;
    EXPECT_EQ(alone.DoModal(), IDCANCEL);
    SampleDialog left;
    CModalDriverScope driver([](CDialog& shown) { shown.EnterText(kCount, "3"); });
    EXPECT_EQ(left.DoModal(), IDCANCEL);
    EXPECT_EQ(left.m_nCount, 7);
}

TEST(Dialog, WhatAUserCannotReachIsRefused) {
    SampleDialog dialog;
    CModalDriverScope driver([](CDialog& shown) {
        EXPECT_FALSE(shown.ClickButton(kHidden));  // hidden and disabled
        EXPECT_FALSE(shown.ClickButton(99));       // no such control
        EXPECT_FALSE(shown.ClickButton(kCount));   // an edit is no button
        EXPECT_FALSE(shown.EnterText(kLabel, "x"));
        EXPECT_FALSE(shown.SelectEntry(kChoice, 0));  // the list is empty
        shown.GetDlgItem(kName)->EnableWindow(FALSE);
        EXPECT_FALSE(shown.EnterText(kName, "x"));
        shown.GetDlgItem(kFlag)->ShowWindow(SW_HIDE);
        EXPECT_FALSE(shown.ClickButton(kFlag));
        EXPECT_EQ(shown.IsDlgButtonChecked(kFlag), BST_CHECKED);
    });
    dialog.DoModal();
    EXPECT_TRUE(dialog.m_vecCommands.empty());
}

TEST(Dialog, ATextThatIsNoNumberIsShownAndKeepsTheDialogOpen) {
    const struct {
        int id;
        const char* text;
        const char* prompt;
    } rows[] = {{kCount, "12a", "请输入一个整数。"},  {kCount, "", "请输入一个整数。"},
                {kCount, "99999999999", "请输入一个整数。"}, {kFactor, "0,5", "请输入一个数字。"},
                {kFactor, "inf", "请输入一个数字。"}};
    for (const auto& row : rows) {
        std::vector<CString> prompts;
        hostlink::MessageBoxHookScope box([&](const CString& text, int) {
            prompts.push_back(text);
            return hostlink::kAnswerOk;
        });
        SampleDialog dialog;
        CModalDriverScope driver([&](CDialog& shown) {
            shown.EnterText(kName, "墩");
            shown.EnterText(row.id, row.text);
            shown.ClickButton(IDOK);
            EXPECT_FALSE(shown.IsEnded()) << row.text;
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(prompts, std::vector<CString>{row.prompt}) << row.text;
        EXPECT_EQ(dialog.m_nCount, 7);
        EXPECT_DOUBLE_EQ(dialog.m_dFactor, 0.001);
        EXPECT_EQ(dialog.m_strName, "梁");  // exchanged after the failure
    }
}

TEST(ListCtrl, ColumnsAndRowsAreKeptAsRecordsAndFitTheirTexts) {
    CListCtrl list;
    EXPECT_EQ(list.InsertColumn(0, "编号", LVCFMT_LEFT, 100), 0);
    EXPECT_EQ(list.InsertColumn(5, "验算内容", LVCFMT_LEFT, 100), 1);
    EXPECT_EQ(list.InsertItem(0, "1"), 0);
    EXPECT_TRUE(list.SetItemText(0, 1, "抗裂验算"));
    EXPECT_FALSE(list.SetItemText(0, 2, "x"));
    EXPECT_EQ(list.InsertItem(0, "0"), 0);
    EXPECT_EQ(list.GetItemText(1, 1), "抗裂验算");
    EXPECT_EQ(list.GetItemText(0, 1), "");
    EXPECT_EQ(list.GetItemText(5, 0), "");

    // GBK: two bytes a character, so 抗裂验算 is 8 bytes and 编号 4.
    ASSERT_TRUE(list.SetColumnWidth(1, LVSCW_AUTOSIZE));
    EXPECT_EQ(list.GetColumnWidth(1), 8 * CListCtrl::kByteWidth + CListCtrl::kCellPadding);
    ASSERT_TRUE(list.SetColumnWidth(0, LVSCW_AUTOSIZE_USEHEADER));
    EXPECT_EQ(list.GetColumnWidth(0), 4 * CListCtrl::kByteWidth + CListCtrl::kCellPadding);
    EXPECT_FALSE(list.SetColumnWidth(2, 10));

    EXPECT_TRUE(list.DeleteColumn(0));
    EXPECT_EQ(list.GetItemText(1, 0), "抗裂验算");
    list.DeleteAllItems();
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_TRUE(list.DeleteColumn(0));
    EXPECT_FALSE(list.DeleteColumn(0));
}

// A command of the framework's kind, counting its runs.
class CountingCommand : public do_command {
    DECLARE_DYNCREATE(CountingCommand)
public:
    static inline int s_runs = 0;
    int run() override { return ++s_runs; }
    bool is_enabled() override { return !vn_global_parameters::is_calculating(); }
};
IMPLEMENT_DYNCREATE(CountingCommand, do_command)

// A command that takes the host's text and answers whether it was given.
class ArgumentCommand : public do_command {
    DECLARE_DYNCREATE(ArgumentCommand)
public:
    static inline CString s_argument;
    bool execute(const CString& argument) override {
        s_argument = argument;
        return !argument.IsEmpty();
    }
    bool is_enabled() override { return true; }
};
IMPLEMENT_DYNCREATE(ArgumentCommand, do_command)

TEST(HostCommand, ExecuteTakesTheArgumentAndAFalseAnswerIsAFailure) {
    EXPECT_EQ(run_command("ArgumentCommand", "project\\m_ModelTable\\桥"), 1);
    EXPECT_EQ(ArgumentCommand::s_argument, CString("project\\m_ModelTable\\桥"));
    EXPECT_EQ(run_command("ArgumentCommand"), 0);
    EXPECT_TRUE(ArgumentCommand::s_argument.IsEmpty());
    // A command built on run() ignores the argument.
    CountingCommand::s_runs = 0;
    EXPECT_EQ(run_command("CountingCommand", "任意"), 1);
    EXPECT_EQ(CountingCommand::s_runs, 1);
}

TEST(HostCommand, IsCreatedByItsClassNameAndRunsOnlyWhenEnabled) {
    CapturingSink sink;
    CountingCommand::s_runs = 0;
    EXPECT_EQ(run_command("CountingCommand"), 1);
    vn_global_parameters::set_calculating(true);
    EXPECT_EQ(run_command("CountingCommand"), 0);
    vn_global_parameters::set_calculating(false);
    EXPECT_EQ(CountingCommand::s_runs, 1);
    EXPECT_EQ(run_command("CButton"), 0);  // a class, but no command
    EXPECT_EQ(run_command("无此命令"), 0);
    EXPECT_EQ(sink.Texts(hostlink::kMessageError),
              (std::vector<CString>{"命令\"CountingCommand\"当前不可用", "命令\"CButton\"不存在", "命令\"无此命令\"不存在"}));
}

}  // namespace

namespace {

TEST(ComboBox, FindStringMatchesAPrefixWithoutCaseGoingRound) {
    CComboBox combo;
    for (const char* text : {"HRB400", "hpb300", "HRB500"}) combo.AddString(text);
    const struct {
        int startAfter;
        const char* prefix;
        int expected;
    } rows[] = {{-1, "hrb", 0}, {0, "HRB", 2}, {2, "hrb", 0}, {-1, "HPB", 1}, {-1, "", 0}, {-1, "HRB4000", CB_ERR},
                {-1, "RB", CB_ERR}};
    for (const auto& row : rows) EXPECT_EQ(combo.FindString(row.startAfter, row.prefix), row.expected) << row.prefix;
    EXPECT_EQ(CComboBox().FindString(-1, ""), CB_ERR);
}

}  // namespace
