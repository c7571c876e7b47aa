// A Ctrl-C at a known moment of the jobs that store a change: just before
// a project's save, just after it, just after results are stored, and just
// before and after an output file is written. The
// host sends itself the SIGINT there (VARNEL_INTERRUPT_AT), which its
// handler takes as it takes a user's, so that each run meets the same
// moment.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "HostileFilesRun.h"

using namespace hostile_files;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr int kStopped = 130;

// The host run with a Ctrl-C at the point: the child inherits the variable.
HostRun RunInterrupted(const fs::path& folder, const char* point, const std::vector<std::string>& arguments) {
    ::setenv("VARNEL_INTERRUPT_AT", point, 1);
    HostRun run = RunHost(folder, arguments);
    ::unsetenv("VARNEL_INTERRUPT_AT");
    return run;
}

// The girder's calculation book: its folder and the operation stage's book.
fs::path Book(const fs::path& folder) { return (folder / kGirderResults).parent_path().parent_path() / Utf8(u8"计算书"); }
const std::string kOperationBook = Utf8(u8"运营阶段验算.xml");

// The bytes of the file, or a mark that it is not there.
std::string Stored(const fs::path& file) {
    std::error_code error;
    return fs::exists(file, error) ? ReadBytes(file) : std::string("(absent)");
}

struct SavingJob {
    const char* what;
    std::function<bool(const fs::path&)> setUp;  // false when the folder could not be made ready
    std::vector<std::string> arguments;
    std::string saved;  // the project file the job writes
};

bool NewProject(const fs::path& folder, std::vector<std::vector<std::string>> jobs) {
    for (const std::vector<std::string>& job : jobs) {
        if (RunHost(folder, job).status != kDone) return false;
    }
    return true;
}

const std::vector<SavingJob>& SavingJobs() {
    static const std::vector<SavingJob> jobs = {
        {"new", [](const fs::path&) { return true; }, {"new", "p.vnr"}, "p.vnr"},
        {"save-as", [](const fs::path& folder) { return NewProject(folder, {{"new", "p.vnr"}, {"add-model", "p.vnr", "A"}}); },
         {"save-as", "p.vnr", "q.vnr"}, "q.vnr"},
        {"add-model", [](const fs::path& folder) { return NewProject(folder, {{"new", "p.vnr"}}); },
         {"add-model", "p.vnr", "A"}, "p.vnr"},
        {"recalc", [](const fs::path& folder) { return NewProject(folder, {{"demo", "d"}}); },
         {"recalc", kGirderProject}, kGirderProject},
        {"solve --impact", CopySolvedGirder, {"solve", kGirderProject, "--impact", "--quiet"}, kGirderProject},
    };
    return jobs;
}

// recalc, new and save-as saved the project past the stop request's check,
// and a Ctrl-C that came after their save was reported as "已被用户中止"
// with exit 130, as though nothing had been stored. Before the save the
// job stops and the project stays as it was (solve --impact has stored its
// results by then, and says so); after it the job reports what it did,
// with exit 0.
TEST(HostileInterrupt, ACtrlCBeforeTheSaveStopsTheJobAndOneAfterItKeepsTheSave) {
    for (const SavingJob& job : SavingJobs()) {
        SCOPED_TRACE(job.what);
        {
            TempFolder folder;
            ASSERT_TRUE(job.setUp(folder.path()));
            const std::string before = Stored(folder / job.saved);
            const HostRun run = RunInterrupted(folder.path(), "save", job.arguments);
            EXPECT_EQ(run.status, kStopped) << run.err;
            EXPECT_THAT(run.err, HasSubstr(Utf8(u8"已被用户中止，项目\"") + job.saved + Utf8(u8"\"未保存")));
            EXPECT_THAT(run.err, Not(HasSubstr(Utf8(u8"已保存: 项目"))));
            EXPECT_EQ(Stored(folder / job.saved), before);
        }
        {
            TempFolder folder;
            ASSERT_TRUE(job.setUp(folder.path()));
            const HostRun run = RunInterrupted(folder.path(), "saved", job.arguments);
            EXPECT_EQ(run.status, kDone) << run.err;
            EXPECT_THAT(run.err, HasSubstr(Utf8(u8"在中止请求之前已完成, 修改已保存")));
            EXPECT_THAT(run.err, Not(HasSubstr(Utf8(u8"已被用户中止"))));
            EXPECT_EQ(RunHost(folder.path(), {"info", job.saved}).status, kDone);
        }
    }
}

// A job that saves a project and then goes on stops at its next step, and
// says which project it had saved: the demonstration saves its girder
// first.
TEST(HostileInterrupt, AJobStoppedAfterASaveNamesTheProjectSaved) {
    TempFolder folder;
    const HostRun run = RunInterrupted(folder.path(), "saved", {"demo", "d"});
    EXPECT_EQ(run.status, kStopped) << run.err;
    EXPECT_THAT(run.err, HasSubstr(Utf8(u8"已被用户中止; 在此之前已保存: 项目\"d/")));
}

// solve and postprocess stored their results, and a Ctrl-C after that (at
// the end of the job) was reported as "已被用户中止" with exit 130.
TEST(HostileInterrupt, ACtrlCAfterTheResultsAreStoredKeepsTheJobDone) {
    for (const char* job : {"solve", "postprocess"}) {
        SCOPED_TRACE(job);
        TempFolder folder;
        ASSERT_TRUE(CopySolvedGirder(folder.path())) << "the girder did not solve";
        const HostRun run = RunInterrupted(folder.path(), "results-saved", {job, kGirderProject});
        EXPECT_EQ(run.status, kDone) << run.err;
        EXPECT_THAT(run.err, HasSubstr(Utf8(u8"在中止请求之前已完成, 修改已保存 (结果文件\"") + kGirderResults));
        // The job's work stays: the girder's results can be read, and
        // after a post-processing its calculation book is there.
        EXPECT_EQ(RunHost(folder.path(), {"results", kGirderResults}).status, kDone);
        EXPECT_EQ(fs::exists(Book(folder.path()) / kOperationBook), std::string(job) == "postprocess");
    }
}

// A Ctrl-C while the post-processing calculated cut it short, with part of
// its results already in the result file, and the job said only that it
// was stopped, as though it had left the file as it was. It names what it
// left there, and makes no summary or book of the part.
TEST(HostileInterrupt, APostProcessCutShortWritesNoBookAndNamesWhatItLeft) {
    TempFolder folder;
    ASSERT_TRUE(CopySolvedGirder(folder.path())) << "the girder did not solve";
    const fs::path book = Book(folder.path());
    ASSERT_FALSE(fs::exists(book / kOperationBook));
    const HostRun run = RunInterrupted(folder.path(), "post-calculated", {"postprocess", kGirderProject});
    EXPECT_EQ(run.status, kStopped) << run.err;
    EXPECT_THAT(run.err, HasSubstr(Utf8(u8"已被用户中止; 在此之前已保存: 结果文件\"") + kGirderResults +
                                   Utf8(u8"\"中的部分后处理结果")));
    EXPECT_THAT(run.out, Not(HasSubstr(Utf8(u8"通过"))));
    EXPECT_FALSE(fs::exists(book / kOperationBook));
}

// The demonstration's folder "d" with a section template and a
// section-check case beside it, written once for the process; each row
// copies it into a folder of its own.
bool CopyDemo(const fs::path& into) {
    static TempFolder folder;
    static const bool made = [] {
        std::error_code box, beam;
        fs::copy_file(test_paths::AppDir() / "template" / "box-girder.json", folder / "box.json", box);
        fs::copy_file(test_paths::AppDir() / "samples" / "section-check-beam.json", folder / "case.json", beam);
        return !box && !beam && RunHost(folder.path(), {"demo", "d"}).status == kDone;
    }();
    if (!made) return false;
    std::error_code error;
    fs::copy(folder.path(), into, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    return !error;
}

struct OutputJob {
    const char* what;
    std::vector<std::string> arguments;
    std::string written;  // a file the job writes
    std::string named;    // how the job names what it writes
};

const std::string kBridgeProject = "d/" + Utf8(u8"三跨预应力连续箱梁") + ".vnr";

const std::vector<OutputJob>& OutputJobs() {
    const std::string girder = Utf8(u8"两跨连续梁");
    const std::string flags = Utf8(u8"\\演示\\ResultFlags");
    const std::string shear = Utf8(u8"\\演示\\StageShearStrength");
    const std::string xml = "d/" + girder + "/" + girder + "/" + Utf8(u8"计算结果") + "/" + girder + "_Model.xml";
    const auto file = [](const std::string& path) { return Utf8(u8"输出文件\"") + path + "\""; };
    static const std::vector<OutputJob> jobs = {
        {"results --out", {"results", "d/demo.vn", flags, "--out", "r.txt"}, "r.txt", file("r.txt")},
        {"results --draw", {"results", "d/demo.vn", shear, "--draw", "r.dxf"}, "r.dxf", file("r.dxf")},
        {"export-checks", {"export-checks", kGirderProject, "c.csv"}, "c.csv", file("c.csv")},
        {"export-xml", {"export-xml", kGirderProject, girder}, xml, file(xml)},
        {"section --dxf", {"section", "box.json", "--dxf", "s.dxf"}, "s.dxf", file("s.dxf")},
        {"section-check --detail", {"section-check", "case.json", "--detail", "s.xml"}, "s.xml", file("s.xml")},
        {"rebar --dxf", {"rebar", kGirderProject, girder, Utf8(u8"主梁"), "--dxf", "b.dxf"}, "b.dxf", file("b.dxf")},
        {"dump --out", {"dump", kBridgeProject, Utf8(u8"三跨预应力连续箱梁"), Utf8(u8"主梁"), "ELE", "--out", "dumps"},
         "dumps/TrueIn.csv", Utf8(u8"输出文件夹\"dumps\"中的转储文件")},
    };
    return jobs;
}

// The jobs that write an output file said "已被用户中止" with exit 130 when
// the Ctrl-C came after the file was written whole, as though nothing had
// been written. Before the write the job stops and an earlier file of the
// name stays as it was; after it the job says what it wrote, with exit 0.
TEST(HostileInterrupt, ACtrlCBeforeAnOutputStopsTheJobAndOneAfterItKeepsTheOutput) {
    const std::string earlier = "earlier output\n";
    for (const OutputJob& job : OutputJobs()) {
        SCOPED_TRACE(job.what);
        {
            TempFolder folder;
            ASSERT_TRUE(CopyDemo(folder.path()));
            fs::create_directories((folder / job.written).parent_path());
            WriteBytes(folder / job.written, earlier);
            const HostRun run = RunInterrupted(folder.path(), "output", job.arguments);
            EXPECT_EQ(run.status, kStopped) << run.err;
            EXPECT_THAT(run.err, HasSubstr(Utf8(u8"已被用户中止，") + job.named + Utf8(u8"未写入")));
            EXPECT_THAT(run.err, Not(HasSubstr(Utf8(u8"已保存"))));
            EXPECT_EQ(Stored(folder / job.written), earlier);
        }
        {
            TempFolder folder;
            ASSERT_TRUE(CopyDemo(folder.path()));
            const HostRun run = RunInterrupted(folder.path(), "output-written", job.arguments);
            EXPECT_EQ(run.status, kDone) << run.err;
            EXPECT_THAT(run.err, HasSubstr(Utf8(u8"在中止请求之前已完成, 修改已保存 (") + job.named + ")"));
            EXPECT_THAT(run.err, Not(HasSubstr(Utf8(u8"已被用户中止"))));
            EXPECT_NE(Stored(folder / job.written), "(absent)");
        }
    }
}

// A job that writes an output and then goes on stops at its next step and
// names the file it wrote: the editor's drawing comes before its save, and
// the project stays as it was.
TEST(HostileInterrupt, AJobStoppedAfterAnOutputNamesTheFileWritten) {
    TempFolder folder;
    ASSERT_TRUE(CopyDemo(folder.path()));
    const std::string before = Stored(folder / kGirderProject);
    const HostRun run = RunInterrupted(folder.path(), "output-written",
                                       {"rebar", kGirderProject, kGirder, Utf8(u8"主梁"), "--dxf", "b.dxf", "--save"});
    EXPECT_EQ(run.status, kStopped) << run.err;
    EXPECT_THAT(run.err, HasSubstr(Utf8(u8"已被用户中止; 在此之前已保存: 输出文件\"b.dxf\"")));
    EXPECT_THAT(run.err, Not(HasSubstr(Utf8(u8"项目\"") + kGirderProject + Utf8(u8"\"已保存"))));
    EXPECT_EQ(Stored(folder / kGirderProject), before);
    EXPECT_TRUE(fs::exists(folder / "b.dxf"));
}

}  // namespace
