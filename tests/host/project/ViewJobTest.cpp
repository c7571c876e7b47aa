// "varnel view" starts the result viewer of the application folder on the
// model's result file. The folder's viewer here is a script that writes
// down the arguments it was given.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "host/HostRun.h"
#include "support/TempFolder.h"

using namespace host_test;
using testing::HasSubstr;

namespace {

class ViewJob : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(m_home / "config" / "guifan");
        fs::copy_file(test_paths::AppDir() / "config" / "guifan" / "JTG3362-2018.txt",
                      m_home / "config" / "guifan" / "JTG3362-2018.txt");
        WriteBytes(m_home / "RoRuzuroRazirizu.exe",
                   "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$(dirname \"$0\")/viewer-arguments.tmp\"\n"
                   "mv \"$(dirname \"$0\")/viewer-arguments.tmp\" \"$(dirname \"$0\")/viewer-arguments\"\n");
        fs::permissions(m_home / "RoRuzuroRazirizu.exe", fs::perms::owner_all);
        m_options.home = m_home.string() + "/";
        ASSERT_EQ(Run({"new", "p.vnr"}).status, kDone);
        const HostRun added = Run({"add-model", "p.vnr", Utf8(u8"主 桥"), Utf8(u8"2018公路规范")});
        ASSERT_EQ(added.status, kDone) << added.err;
    }

    HostRun Run(const std::vector<std::string>& arguments) { return RunHost(m_folder.path(), arguments, m_options); }

    // What the viewer was given, once it has run.
    std::string ViewerArguments() {
        const fs::path written = m_home / "viewer-arguments";
        for (int wait = 0; wait < 500 && !fs::exists(written); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return fs::exists(written) ? ReadBytes(written) : std::string();
    }

    TempFolder m_folder;
    fs::path m_home = m_folder / "home";
    Options m_options;
};

// The result file's path, blank and all, is the viewer's one argument,
// without the quotes the command puts around it.
TEST_F(ViewJob, TheViewerGetsTheResultFileOfTheObjectsModelAsItsOneArgument) {
    const HostRun run = Run({"view", "p.vnr", "project\\m_ModelTable\\0"});
    ASSERT_EQ(run.status, kDone) << run.err;
    const std::string arguments = ViewerArguments();
    ASSERT_THAT(arguments, testing::StartsWith("1\n"));
    EXPECT_THAT(arguments, HasSubstr(Utf8(u8"主 桥.vn\n")));
    EXPECT_THAT(arguments, testing::Not(HasSubstr("\"")));
}

// A project's only model is its latest; one without models, and an object
// path that names none, give nothing to show.
TEST_F(ViewJob, AProjectWithoutModelsFailsAndStartsNothing) {
    ASSERT_EQ(Run({"new", "q.vnr"}).status, kDone);
    const HostRun run = Run({"view", "q.vnr", "project\\m_ModelTable\\0"});
    EXPECT_EQ(run.status, kFailed);
    EXPECT_THAT(run.err, HasSubstr(Utf8(u8"项目中没有可查看结果的模型")));
    EXPECT_FALSE(fs::exists(m_home / "viewer-arguments"));
}

}  // namespace
