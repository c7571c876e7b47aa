// The result viewer command on a project of two models, the second named
// with a blank, with a recording start hook in place of the desktop's shell
// and a recording viewer link in place of its windows.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "modelkeeper/ProjectTestSupport.h"
#include "platform/common/FileTools.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/ShellOpen.h"
#include "platform/hostlink/ViewerLink.h"
#include "platform/hostlink/do_command.h"
#include "platform/hostlink/vn_global_parameters.h"
#include "support/CapturingSink.h"

namespace {

using StartedPrograms = std::vector<std::pair<CString, CString>>;

class RefreshedViewer : public hostlink::ViewerLink {
public:
    explicit RefreshedViewer(CString title) : m_title(std::move(title)) {}
    bool HasWindow(const CString& title) override { return title == m_title; }
    bool Post(const CString& title, unsigned message, unsigned long wParam, long lParam) override {
        posted.push_back({title, message, wParam, lParam});
        return HasWindow(title);
    }
    struct Message {
        CString title;
        unsigned message;
        unsigned long wParam;
        long lParam;
    };
    std::vector<Message> posted;

private:
    CString m_title;
};

class VnQueryCmdTest : public testing::Test {
protected:
    void SetUp() override {
        GetWorkingDataBase()->Clear();
        AddModels(*GetWorkingDataBase(), {"甲", "乙 桥"});
    }
    void TearDown() override { GetWorkingDataBase()->Clear(); }

    CVnManager& Project() { return *GetWorkingDataBase()->DirectGetProject(); }
    CString ResultFile(int model) {
        return static_cast<CVNM_SynModel*>(Project().GetModelTable()[model])->GetResultFileName();
    }
    static CString Viewer() { return file_tools::get_app_path_with_xg() + "RoRuzuroRazirizu.exe"; }

    int Run(const CString& argument) { return run_command("CVnQueryCmd", argument); }

    StartedPrograms m_started;
    hostlink::ShellStartHookScope m_hook{[this](const CString& program, const CString& parameter) {
        m_started.emplace_back(program, parameter);
        return true;
    }};
};

// Without a latest model the argument's object gives the model; its result
// file, blank and all, is the viewer's one quoted parameter.
TEST_F(VnQueryCmdTest, TheArgumentsModelStartsTheViewerOnItsQuotedResultFile) {
    ASSERT_NE(ResultFile(1).Find(' '), -1);
    EXPECT_EQ(Run("project\\m_ModelTable\\1\\m_Basic"), 1);
    EXPECT_EQ(m_started, (StartedPrograms{{Viewer(), "\"" + ResultFile(1) + "\""}}));

    // The latest model wins over the argument.
    Project().SetLatestModelPath("project\\m_ModelTable\\0");
    ASSERT_EQ(Project().GetLatestModel(), Project().GetModelTable()[0]);
    EXPECT_EQ(Run("project\\m_ModelTable\\1"), 1);
    ASSERT_EQ(m_started.size(), 2u);
    EXPECT_EQ(m_started[1].second, "\"" + ResultFile(0) + "\"");
}

TEST_F(VnQueryCmdTest, AnArgumentThatNamesNoObjectFailsAndStartsNothing) {
    for (const char* argument : {"project\\m_ModelTable\\7", "", "别处\\m_ModelTable\\0"})
        EXPECT_EQ(Run(argument), 0) << argument;
    EXPECT_TRUE(m_started.empty());
}

// A viewer that already shows the file is asked to refresh (1026, 0, 0)
// instead of a second viewer being started.
TEST_F(VnQueryCmdTest, AnOpenViewerOfTheFileIsRefreshedInstead) {
    const auto viewer = std::make_shared<RefreshedViewer>("VnDataExplorer - [" + ResultFile(1) + "]");
    hostlink::ViewerLinkScope link(viewer);
    EXPECT_EQ(Run("project\\m_ModelTable\\1"), 1);
    EXPECT_TRUE(m_started.empty());
    ASSERT_EQ(viewer->posted.size(), 1u);
    EXPECT_EQ(viewer->posted[0].title, "VnDataExplorer - [" + ResultFile(1) + "]");
    EXPECT_EQ(viewer->posted[0].message, 1026u);
    EXPECT_EQ(viewer->posted[0].wParam, 0ul);
    EXPECT_EQ(viewer->posted[0].lParam, 0l);

    // The other model's file is not on show: its viewer starts.
    EXPECT_EQ(Run("project\\m_ModelTable\\0"), 1);
    EXPECT_EQ(m_started, (StartedPrograms{{Viewer(), "\"" + ResultFile(0) + "\""}}));
}

TEST_F(VnQueryCmdTest, ACalculationDisablesIt) {
    CapturingSink sink;
    vn_global_parameters::set_calculating(true);
    EXPECT_EQ(Run("project\\m_ModelTable\\1"), 0);
    vn_global_parameters::set_calculating(false);
    EXPECT_TRUE(m_started.empty());
    EXPECT_EQ(sink.Texts(hostlink::kMessageError), std::vector<CString>{"命令\"CVnQueryCmd\"当前不可用"});
}

}  // namespace
