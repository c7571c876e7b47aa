// The application folder belongs to the installation: a run only reads it,
// and what a run remembers (the progress window's place) goes to the
// user's configuration folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "HostRun.h"
#include "support/TempFolder.h"

using namespace host_test;

namespace {

// Every file under the folder with its bytes.
std::map<std::string, std::string> FolderBytes(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = ReadBytes(entry.path());
    return files;
}

// XDG_CONFIG_HOME set for the runs the object's lifetime covers.
class ConfigHome {
public:
    explicit ConfigHome(const fs::path& folder) {
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) m_saved = old;
        ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    }
    ~ConfigHome() {
        if (m_saved)
            ::setenv("XDG_CONFIG_HOME", m_saved->c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
    }
    ConfigHome(const ConfigHome&) = delete;
    ConfigHome& operator=(const ConfigHome&) = delete;

private:
    std::optional<std::string> m_saved;
};

}  // namespace

TEST(AppFolder, APostProcessingLeavesTheApplicationFolderAsItWas) {
    TempFolder folder;
    const fs::path home = folder / "home";
    fs::create_directories(home);
    for (const char* part : {"config", "template", "samples"})
        fs::copy(test_paths::AppDir() / part, home / part, fs::copy_options::recursive);
    const ConfigHome config(folder / "config");
    const std::map<std::string, std::string> before = FolderBytes(home);
    Options options;
    options.home = home.string();
    const DemoGirderRun run = PostProcessDemoGirder(folder.path(), options);
    ASSERT_TRUE(run.failure.empty()) << run.failure;
    EXPECT_EQ(FolderBytes(home), before);
    // The progress window's place is the user's.
    const std::string settings = ReadBytes(folder / "config" / "varnel" / "varnel.ini");
    EXPECT_NE(settings.find("[Settings]"), std::string::npos) << settings;
}
