#include "platform/afx/CWinApp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/AppFolder.h"

namespace fs = std::filesystem;

namespace {

std::string FileText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

}  // namespace

// The application folder's file gives the defaults and is never written;
// the user's file is read first and takes every write.
TEST(CWinApp, ReadsTheUsersSettingsOverTheInstalledOnesAndWritesOnlyTheUsers) {
    AppFolder folder;
    const fs::path installed = folder.path() / "varnel.ini";
    std::ofstream(installed, std::ios::binary) << "[Settings]\r\nX=10\r\nY=20\r\n";
    CWinApp application;
    EXPECT_EQ(application.GetProfileInt("Settings", "X", -1), 10u);
    EXPECT_EQ(static_cast<int>(application.GetProfileInt("Settings", "Z", -1)), -1);

    EXPECT_TRUE(application.WriteProfileInt("Settings", "X", 300));
    EXPECT_EQ(application.GetProfileInt("Settings", "X", -1), 300u);
    EXPECT_EQ(application.GetProfileInt("Settings", "Y", -1), 20u);  // not in the user's file
    EXPECT_EQ(FileText(installed), "[Settings]\r\nX=10\r\nY=20\r\n");
    EXPECT_EQ(application.GetProfileFileName(), CString((folder.path() / "user" / "varnel" / "varnel.ini").c_str()));
    EXPECT_NE(FileText(folder.path() / "user" / "varnel" / "varnel.ini").find("X=300"), std::string::npos);
}
