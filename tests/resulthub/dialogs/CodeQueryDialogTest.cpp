// The code query dialog on a project whose models use two design codes:
// the checks it lists by stage and member type, and its CSV export.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modelkeeper/ProjectTestSupport.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/afx/CComboBox.h"
#include "platform/afx/CListCtrl.h"
#include "platform/afx/CodePage.h"
#include "platform/hostlink/FileDialog.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/ShellOpen.h"
#include "platform/hostlink/do_command.h"
#include "resulthub/dialogs/CCodeQueryDialog.h"
#include "support/CapturingSink.h"
#include "support/CodeLibraryScope.h"
#include "support/bytes/FileBytes.h"
#include "support/TempFolder.h"

namespace {

using Dialog = CCodeQueryDialog;

// Two member types with checks in the construction, operation and impact
// stages; "抗裂" of the beam comes from check types 2 and 5 and is listed
// once, at its place in type 2.
const char* const kFirstCode =
    "[规范]\nName=查询试验规范\nCalType=1\n"
    "[构件验算类型]\nName,CompType,StrengthType\n梁,2,钢筋混凝土\n墩,2,钢筋混凝土\n"
    "[验算项目]\nCheckType,Component,Condition,SubItem,Comb1,Comb2,SubKind,Value1,Value2,Value3\n"
    "5,梁,1,施工应力,,,,,,\n5,梁,2,压应力,标准组合,,,,,\n5,梁,2,抗裂,频遇组合,,,,,\n"
    "2,梁,2,抗裂,基本组合,,,,,\n1,墩,2,正截面强度,基本组合,,,,,\n1,墩,3,撞击强度,偶然组合,,,,,\n"
    "7,梁,3,撞击抗裂,偶然组合,,,,,\n";
const char* const kSecondCode =
    "[规范]\nName=另一试验规范\nCalType=1\n"
    "[构件验算类型]\nName,CompType,StrengthType\n拱,2,钢筋混凝土\n"
    "[验算项目]\nCheckType,Component,Condition,SubItem,Comb1,Comb2,SubKind,Value1,Value2,Value3\n"
    "1,拱,2,正截面强度,基本组合,,,,,\n";

const char* const kExport =
    "施工阶段,梁,施工应力,\n"
    "运营阶段,梁,抗裂,\n运营阶段,梁,压应力,\n运营阶段,墩,正截面强度,\n"
    "撞击阶段,梁,撞击抗裂,\n撞击阶段,墩,撞击强度,\n";

class CodeQueryDialogTest : public testing::Test {
protected:
    void SetUp() override {
        GetWorkingDataBase()->Clear();
        AddModels(*GetWorkingDataBase(), {"甲", "乙", "丙"});
        const char* codes[] = {"查询试验规范", "另一试验规范", "查询试验规范"};
        const CVNM_ModelTable& table = GetWorkingDataBase()->DirectGetProject()->GetModelTable();
        for (int position = 0; position < 3; ++position)
            static_cast<CVNM_SynModel*>(table[position])->m_SynModelGeneral.m_General.m_strCurCode = codes[position];
    }
    void TearDown() override { GetWorkingDataBase()->Clear(); }

    // Opens the dialog with the driver standing in for the user.
    void Open(const std::function<void(CDialog&)>& user) {
        Dialog dialog;
        CModalDriverScope driver(user);
        dialog.DoModal();
    }
    static std::vector<CString> Entries(CDialog& dialog, int id) {
        std::vector<CString> entries;
        const CComboBox& combo = *dialog.GetDlgItemAs<CComboBox>(id);
        for (int index = 0; index < combo.GetCount(); ++index) combo.GetLBText(index, entries.emplace_back());
        return entries;
    }
    static std::vector<std::pair<CString, CString>> Rows(CDialog& dialog) {
        std::vector<std::pair<CString, CString>> rows;
        const CListCtrl& list = *dialog.GetDlgItemAs<CListCtrl>(Dialog::IDC_CHECK_LIST);
        for (int item = 0; item < list.GetItemCount(); ++item)
            rows.emplace_back(list.GetItemText(item, 0), list.GetItemText(item, 1));
        return rows;
    }
    // Exports into the path, recording what the file dialog was asked and
    // what the shell was asked to open.
    void Export(const CString& path) {
        hostlink::FileDialogHookScope fileDialog([&](const hostlink::FileDialogRequest& request, CString& chosen) {
            m_requests.push_back(request);
            chosen = path;
            return true;
        });
        hostlink::ShellOpenHookScope shell([&](const CString& verb, const CString& opened) {
            m_opened.push_back(verb + " " + opened);
            return true;
        });
        Open([](CDialog& dialog) { ASSERT_TRUE(dialog.ClickButton(Dialog::IDC_EXPORT_ALL)); });
    }
    CString InTemp(const char* name) const { return codepage::FromFsPath(m_folder / name); }

    CodeLibraryScope m_codes{kFirstCode, kSecondCode};
    CapturingSink m_sink;
    TempFolder m_folder;
    std::vector<hostlink::FileDialogRequest> m_requests;
    std::vector<CString> m_opened;
};

using RowList = std::vector<std::pair<CString, CString>>;

TEST_F(CodeQueryDialogTest, ListsEachCodeOnceAndTheChecksOfTheSelectedStageAndMemberType) {
    Open([](CDialog& dialog) {
        EXPECT_EQ(Entries(dialog, Dialog::IDC_CODE), (std::vector<CString>{"查询试验规范", "另一试验规范"}));
        EXPECT_EQ(dialog.GetDlgItemAs<CComboBox>(Dialog::IDC_CODE)->GetCurSel(), 0);
        EXPECT_EQ(Entries(dialog, Dialog::IDC_MEMBER_TYPE), (std::vector<CString>{"梁", "墩"}));
        EXPECT_EQ(Entries(dialog, Dialog::IDC_STAGE),
                  (std::vector<CString>{"施工阶段", "运营阶段", "撞击阶段", "地震阶段", "超载阶段"}));
        EXPECT_EQ(Rows(dialog), (RowList{{"     1", "施工应力"}}));

        ASSERT_TRUE(dialog.SelectEntry(Dialog::IDC_STAGE, 1));
        EXPECT_EQ(Rows(dialog), (RowList{{"     1", "抗裂"}, {"     2", "压应力"}}));
        const CListCtrl& list = *dialog.GetDlgItemAs<CListCtrl>(Dialog::IDC_CHECK_LIST);
        ASSERT_EQ(list.Columns().size(), 2u);
        EXPECT_EQ(list.Columns()[0].heading, "编号");
        EXPECT_EQ(list.Columns()[1].heading, "验算内容");
        // The wider of contents and heading, plus 2: "     1" is six bytes,
        // the heading "验算内容" eight.
        EXPECT_EQ(list.GetColumnWidth(0), 6 * CListCtrl::kByteWidth + CListCtrl::kCellPadding + 2);
        EXPECT_EQ(list.GetColumnWidth(1), 8 * CListCtrl::kByteWidth + CListCtrl::kCellPadding + 2);
        EXPECT_EQ(list.GetStyle() & LVS_TYPEMASK, LVS_REPORT);
        EXPECT_TRUE(list.GetExtendedStyle() & LVS_EX_FULLROWSELECT);
        EXPECT_TRUE(list.IsRedrawOn());

        ASSERT_TRUE(dialog.SelectEntry(Dialog::IDC_MEMBER_TYPE, 1));
        EXPECT_EQ(Rows(dialog), (RowList{{"     1", "正截面强度"}}));
        ASSERT_TRUE(dialog.SelectEntry(Dialog::IDC_STAGE, 4));
        EXPECT_TRUE(Rows(dialog).empty());
        EXPECT_EQ(list.Columns().size(), 2u);
    });
    EXPECT_TRUE(m_sink.Messages().empty());
}

TEST_F(CodeQueryDialogTest, ExportWritesEveryStageAndMemberTypeOfTheCurrentCodeAndOpensTheFile) {
    const CString path = InTemp("checks.csv");
    WriteBytes(m_folder / "checks.csv", "旧的导出\n");
    Export(path);
    ASSERT_EQ(m_requests.size(), 1u);
    EXPECT_FALSE(m_requests[0].open);
    EXPECT_EQ(m_requests[0].defaultExtension, "csv");
    EXPECT_EQ(m_requests[0].fileName, "*.csv");
    EXPECT_EQ(m_requests[0].filter, "csv(*.csv)|*.csv");
    EXPECT_EQ(m_requests[0].flags, hostlink::OFN_HIDEREADONLY | hostlink::OFN_OVERWRITEPROMPT);
    // GBK bytes, as the literal is.
    EXPECT_EQ(ReadBytes(m_folder / "checks.csv"), kExport);
    EXPECT_EQ(m_opened, std::vector<CString>{"open " + path});
}

TEST_F(CodeQueryDialogTest, AFileThatCannotBeWrittenIsReportedAndNotOpened) {
    const CString path = InTemp("missing/checks.csv");
    Export(path);
    EXPECT_TRUE(m_opened.empty());
    ASSERT_EQ(m_sink.Texts(hostlink::kMessageError).size(), 1u);
    EXPECT_EQ(m_sink.Texts(hostlink::kMessageError)[0].Find("无法写入文件\"" + path + "\": "), 0);
    EXPECT_FALSE(std::filesystem::exists(m_folder / "missing"));
}

TEST_F(CodeQueryDialogTest, ACancelledFileDialogWritesNothing) {
    hostlink::ShellOpenHookScope shell([&](const CString&, const CString& opened) {
        m_opened.push_back(opened);
        return true;
    });
    Open([](CDialog& dialog) { dialog.ClickButton(Dialog::IDC_EXPORT_ALL); });
    EXPECT_TRUE(m_opened.empty());
    EXPECT_TRUE(std::filesystem::is_empty(m_folder.path()));
}

// An empty file would read as a configuration that checks nothing: without
// a design code nothing is written or opened, and the user is told why.
TEST_F(CodeQueryDialogTest, WithoutModelsTheListsStayEmptyAndNothingIsExported) {
    GetWorkingDataBase()->Clear();
    Open([](CDialog& dialog) {
        EXPECT_TRUE(Entries(dialog, Dialog::IDC_CODE).empty());
        EXPECT_TRUE(Entries(dialog, Dialog::IDC_MEMBER_TYPE).empty());
        EXPECT_TRUE(Rows(dialog).empty());
    });
    Export(InTemp("empty.csv"));
    EXPECT_FALSE(std::filesystem::exists(m_folder / "empty.csv"));
    EXPECT_TRUE(m_opened.empty());
    EXPECT_TRUE(m_sink.Contains(hostlink::kMessageError, "项目中没有指定规范的模型,没有可导出的构件验算配置"));
}

TEST_F(CodeQueryDialogTest, TheCommandShowsTheDialog) {
    const CString path = InTemp("command.csv");
    hostlink::FileDialogHookScope fileDialog([&](const hostlink::FileDialogRequest&, CString& chosen) {
        chosen = path;
        return true;
    });
    CModalDriverScope driver([](CDialog& dialog) { dialog.ClickButton(Dialog::IDC_EXPORT_ALL); });
    EXPECT_EQ(run_command("CQueryCodeCommand"), 1);
    EXPECT_EQ(ReadBytes(m_folder / "command.csv"), kExport);
}

}  // namespace
