// The solver's result file is written beside the one it replaces: until it
// is finished the earlier file stays as it was, and what a killed writer
// left is cleared by the next one.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <string>

#include "analysis/SolverResultWriter.h"
#include "resulthub/results/file/CVnFileVersion.h"
#include "analysis/SolverTestResults.h"
#include "support/ForkSafeWork.h"
#include "support/TempFolder.h"
#include "support/bytes/FileBytes.h"

namespace {

std::vector<solver::LoadCaseResult> Results(const char* name, double n) { return {SolverTestAxialResult(name, n)}; }

std::set<std::string> FolderNames(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

class SolverResultWriterReplace : public ::testing::Test {
protected:
    void SetUp() override {
        solver::SolverResultWriter writer(m_name);
        ASSERT_TRUE(writer.IsOpen());
        ASSERT_TRUE(writer.WriteFrame(solver::FrameModel(), Results("恒载", 1.0)));
        ASSERT_TRUE(writer.Finish({{"施工分析1", "恒载"}}, {}));
        m_earlier = ReadBytes(m_folder / "result.vn");
        ASSERT_FALSE(m_earlier.empty());
    }

    CVnDataFile::Completion CompletionOf() {
        CVnResultFile file;
        CVnDataFile::Completion completion;
        EXPECT_EQ(file.OpenEx(m_name, CVnDataFile::modeQuery, CVnFileVersion::nVersion), 1);
        EXPECT_TRUE(file.ReadCompletion(completion));
        return completion;
    }

    const ForkSafeWork m_forkSafe;  // the killed writers are forked
    TempFolder m_folder;
    CString m_name{CString((m_folder / "result.vn").string())};
    std::string m_earlier;
};

TEST_F(SolverResultWriterReplace, TheEarlierFileStaysUntilTheNewOneIsFinished) {
    const CVnDataFile::Completion first = CompletionOf();
    EXPECT_TRUE(first.complete);
    EXPECT_EQ(first.held, (std::vector<CVnDataFile::Action>{{"施工分析1", "恒载"}}));
    {
        solver::SolverResultWriter writer(m_name);
        ASSERT_TRUE(writer.WriteFrame(solver::FrameModel(), Results("活载", 2.0)));
        EXPECT_EQ(ReadBytes(m_folder / "result.vn"), m_earlier);  // written beside it
        writer.Abandon();
    }
    EXPECT_EQ(ReadBytes(m_folder / "result.vn"), m_earlier);
    EXPECT_EQ(FolderNames(m_folder.path()), (std::set<std::string>{"result.vn"}));
    {
        solver::SolverResultWriter writer(m_name);
        ASSERT_TRUE(writer.WriteFrame(solver::FrameModel(), Results("活载", 2.0)));
    }  // dropped unfinished, as a solve that fails part way drops it
    EXPECT_EQ(ReadBytes(m_folder / "result.vn"), m_earlier);
    {
        solver::SolverResultWriter writer(m_name);
        ASSERT_TRUE(writer.WriteFrame(solver::FrameModel(), Results("活载", 2.0)));
        ASSERT_TRUE(writer.Finish({{"运营分析", "活载"}}, {"荷载工况\"温度\""}));
    }
    const CVnDataFile::Completion second = CompletionOf();
    EXPECT_TRUE(second.complete);
    EXPECT_EQ(second.held, (std::vector<CVnDataFile::Action>{{"运营分析", "活载"}}));
    EXPECT_EQ(second.leftOut, (std::vector<CString>{"荷载工况\"温度\""}));
    EXPECT_EQ(FolderNames(m_folder.path()), (std::set<std::string>{"result.vn"}));
}

// A writer killed part way leaves its file beside the result file; the
// next writer removes it, once its process is gone.
TEST_F(SolverResultWriterReplace, AKilledWritersFileIsClearedByTheNext) {
    const pid_t child = ForkWhenQuiet();
    ASSERT_GE(child, 0);
    if (child == 0) {
        solver::SolverResultWriter writer(m_name);
        const bool written = writer.WriteFrame(solver::FrameModel(), Results("活载", 2.0));
        ::_exit(written ? 9 : 3);  // no destructor: as if killed
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 9);
    EXPECT_EQ(ReadBytes(m_folder / "result.vn"), m_earlier);
    const std::string left = "result.vn.new-" + std::to_string(child);
    EXPECT_EQ(FolderNames(m_folder.path()).count(left), 1u);

    solver::SolverResultWriter writer(m_name);
    EXPECT_EQ(FolderNames(m_folder.path()).count(left), 0u);
    writer.Abandon();
    EXPECT_EQ(FolderNames(m_folder.path()), (std::set<std::string>{"result.vn"}));
}

// A solve killed while it cleared a dead writer's files can leave that
// writer's log files without their database: the next writer clears them
// too, and leaves alone what is not a writer's file.
TEST_F(SolverResultWriterReplace, LogFilesALostWriterLeftAloneAreClearedByTheNext) {
    const pid_t child = ForkWhenQuiet();
    ASSERT_GE(child, 0);
    if (child == 0) ::_exit(0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const std::string lost = "result.vn.new-" + std::to_string(child);
    for (const char* side : {"-wal", "-shm", "-journal"}) WriteBytes(m_folder / (lost + side), "x");
    WriteBytes(m_folder / (lost + "-notes"), "x");

    solver::SolverResultWriter writer(m_name);
    writer.Abandon();
    EXPECT_EQ(FolderNames(m_folder.path()), (std::set<std::string>{"result.vn", lost + "-notes"}));
}

}  // namespace
