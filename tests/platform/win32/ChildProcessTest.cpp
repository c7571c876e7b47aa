// A child process started from an argument vector, with its input file and
// working folder, awaited within a bound.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/win32/ChildProcess.h"
#include "support/bytes/FileBytes.h"
#include "support/TempFolder.h"

using win32::RunChildProcess;

TEST(ChildProcess, TheChildReadsItsInputInItsOwnFolderAndGivesItsExitCode) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "work");
    {
        std::ofstream input(folder / "in.txt");
        input << "first line\n";
    }
    const std::filesystem::path before = std::filesystem::current_path();
    const win32::ChildOutcome outcome =
        RunChildProcess({"sh", "-c", "pwd > where.txt; read line; echo \"$line\" > line.txt; exit 3"},
                        CString((folder / "in.txt").string()), CString((folder / "work").string()), 10, 500);
    EXPECT_TRUE(outcome.m_bStarted);
    EXPECT_FALSE(outcome.m_bTimedOut);
    EXPECT_EQ(outcome.m_nExitCode, 3);
    EXPECT_FALSE(outcome.Succeeded());
    EXPECT_EQ(std::filesystem::current_path(), before);
    EXPECT_EQ(ReadBytes(folder / "work" / "line.txt"), "first line\n");
    EXPECT_EQ(ReadBytes(folder / "work" / "where.txt"), std::filesystem::canonical(folder / "work").string() + "\n");
}

TEST(ChildProcess, ArgumentsReachTheProgramAsTheyAre) {
    TempFolder folder;
    const win32::ChildOutcome outcome =
        RunChildProcess({"touch", "a;b $(x) 'c'"}, CString(), CString(folder.path().string()), 10, 500);
    EXPECT_TRUE(outcome.Succeeded());
    EXPECT_TRUE(std::filesystem::exists(folder / "a;b $(x) 'c'"));
}

TEST(ChildProcess, AMissingProgramOrFolderDoesNotStartAndAnOverdueChildIsKilled) {
    TempFolder folder;
    const win32::ChildOutcome missing = RunChildProcess({"varnel-no-such-program"}, CString(), CString(), 10, 5);
    EXPECT_FALSE(missing.m_bStarted);
    EXPECT_NE(missing.m_nError, 0);
    const win32::ChildOutcome noFolder =
        RunChildProcess({"true"}, CString(), CString((folder / "absent").string()), 10, 5);
    EXPECT_FALSE(noFolder.m_bStarted);
    EXPECT_FALSE(RunChildProcess({}, CString(), CString(), 10, 5).m_bStarted);

    const win32::ChildOutcome overdue = RunChildProcess({"sleep", "30"}, CString(), CString(), 10, 3);
    EXPECT_TRUE(overdue.m_bStarted);
    EXPECT_TRUE(overdue.m_bTimedOut);
    EXPECT_EQ(overdue.m_nExitCode, -1);
}
