// The shipped box girder gives one answer whatever the run: post-processed
// with the cache its recalculation wrote, without it, with a damaged one,
// and on one, two or eight cores, its summary, its calculation report, the
// report's appendix of check blocks and the shear check's drawing are the
// same to the byte, and on any number of cores so is its calculation log but
// for each line's time.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "host/HostRun.h"
#include "host/demo/SolvedSampleBridge.h"
#include "support/TempFolder.h"
#include "support/bytes/FileBytes.h"

namespace {

using namespace host_test;

const std::string kBridge = Utf8(u8"三跨预应力连续箱梁");

fs::path CachePath(const fs::path& folder) { return folder / "d" / (kBridge + ".cache"); }

fs::path SampleBookFolder(const fs::path& folder) { return folder / "d" / kBridge / kBridge / Utf8(u8"计算书"); }

fs::path ReportPath(const fs::path& folder) { return SampleBookFolder(folder) / Utf8(u8"运营阶段验算.xml"); }

fs::path SampleResultFolder(const fs::path& folder) { return folder / "d" / kBridge / kBridge / Utf8(u8"计算结果"); }

// The calculation logs beside the result file, named, without the times
// that change from run to run: each line's time, the run's start and the
// durations ("耗时 : 25 ms", "用时: 2.197s").
std::string ReadSampleLogs(const fs::path& folder) {
    std::vector<fs::path> logs;
    for (const auto& entry : fs::directory_iterator(SampleResultFolder(folder)))
        if (entry.path().extension() == ".log") logs.push_back(entry.path());
    std::sort(logs.begin(), logs.end());
    const std::regex clockTime(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2})");
    const std::regex duration(R"(\d+(\.\d+)? ?m?s$)");
    std::string text;
    for (const fs::path& log : logs) {
        text += log.filename().string() + "\n";
        std::istringstream lines(ReadBytes(log));
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            text += std::regex_replace(std::regex_replace(line, clockTime, "<time>"), duration, "<duration>") + "\n";
        }
    }
    return text;
}

std::string Project() { return "d/" + kBridge + ".vnr"; }

// The summary on stdout, the report, its appendix (every check block: the
// shear check points, the reinforcement ratios ...) and the shear check's
// drawing of its check points' cracks, of one post-processing.
struct Answer {
    std::string summary;
    std::string report;
    std::string appendix;
    std::string drawing;
    std::string log;
};

// Compared by a flag: a difference of megabytes is no message.
void ExpectSameSampleAnswer(const Answer& answer, const Answer& reference) {
    EXPECT_EQ(answer.summary, reference.summary);
    EXPECT_TRUE(answer.report == reference.report);
    EXPECT_TRUE(answer.appendix == reference.appendix);
    EXPECT_TRUE(answer.drawing == reference.drawing);
}

class SampleBridgeRuns : public testing::Test {
protected:
    // The project recalculated and solved once in the process; each case
    // post-processes a copy of that folder. The reference is the process's
    // post-processing of such a copy on all cores, read before anything
    // else runs in it.
    static void SetUpTestSuite() {
        const sample_bridge::SolvedSampleBridge& sample = sample_bridge::SharedSolvedSampleBridge();
        ASSERT_TRUE(sample.failure.empty()) << sample.failure;
        solved_ = &sample.solved;
        ASSERT_TRUE(fs::is_regular_file(CachePath(solved_->path())));
        reference_ = ReadAnswer(sample.runs.at("postprocess"), sample.postProcessed.path());
    }
    static void TearDownTestSuite() { solved_ = nullptr; }

    // What one post-processing in the folder answered.
    static Answer ReadAnswer(const HostRun& run, const fs::path& folder) {
        const fs::path book = SampleBookFolder(folder);
        return {run.out, ReadBytes(ReportPath(folder)), ReadBytes(book / Utf8(u8"运营阶段验算_附录.xml")),
                ReadBytes(book / Utf8(u8"斜截面强度_基本组合.dxf")), ReadSampleLogs(folder)};
    }

    // Post-processes a fresh copy of the solved folder after `prepare` has
    // had its way with the copy, on `cpus` cores (all when 0).
    template <class Prepare>
    static Answer PostProcessCopy(Prepare prepare, int cpus) {
        TempFolder copy;
        fs::copy(solved_->path(), copy.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        prepare(copy.path());
        Options options;
        options.cpus = cpus;
        const HostRun run = RunHost(copy.path(), {"postprocess", Project()}, options);
        EXPECT_EQ(run.status, kDone) << run.err.substr(0, 2000);
        return ReadAnswer(run, copy.path());
    }

    static inline const TempFolder* solved_ = nullptr;
    static inline Answer reference_;
};

// The cache only saves the rebuilding: a model rebuilt without it, or in
// place of a damaged one, is checked the same. The shear check of the end
// section rebuilt once counted the straight tendons of its crack a second
// time in h0 (its upper limit 6812.6 kN for 7320.6 kN); restored from the
// cache it found no crack line at all. The tendon points of a section came
// in the order the parallel installation reached them, so that the tendon
// summary's governing point changed from run to run.
TEST_F(SampleBridgeRuns, WithoutTheCacheOrWithADamagedOneTheReportIsTheSame) {
    ASSERT_FALSE(reference_.summary.empty());
    ASSERT_FALSE(reference_.report.empty());
    ASSERT_FALSE(reference_.appendix.empty());
    ASSERT_FALSE(reference_.drawing.empty());
    // The upper limit 0.51e-3·√fcu,k·b·h0 (JTG 3362-2018 5.2.11) of the end
    // section's check at x = 0.5 m, from its web b = 1801.78 mm (the two
    // webs of T = 400 mm) and h0 to the resultant of the tension steel
    // below the centroid: 19 Φ20 at 1940 mm (As·fsd = 19 × 314.16 × 330 =
    // 1.9698e6 N) and the nine 15-strand tendons of B1 at 1059.37 mm
    // (Ap·fpd = 9 × 2100 × 1260 = 23.814e6 N):
    // h0 = (1.9698e6 × 1940 + 23.814e6 × 1059.37) / 25.784e6 = 1126.65 mm,
    // 0.51e-3 × √50 × 1801.78 × 1126.65 = 7320.6 kN, in the appendix's
    // record of that check point (the summary's governing section is at the
    // second pier since the bent tendons resist the end sections' shear).
    const std::size_t endPoint = reference_.appendix.find("xi=\"500.000\"");
    ASSERT_NE(endPoint, std::string::npos);
    EXPECT_NE(reference_.appendix.substr(endPoint, 1500).find("7.32059E+06"), std::string::npos);
    const struct {
        const char* what;
        void (*prepare)(const fs::path&);
    } cases[] = {
        {"without the cache", [](const fs::path& folder) { fs::remove(CachePath(folder)); }},
        {"one byte of the cache changed",
         [](const fs::path& folder) {
             std::string bytes = ReadBytes(CachePath(folder));
             bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x5A);
             WriteBytes(CachePath(folder), bytes);
         }},
        {"the cache cut short",
         [](const fs::path& folder) {
             const std::string bytes = ReadBytes(CachePath(folder));
             WriteBytes(CachePath(folder), bytes.substr(0, bytes.size() / 3));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectSameSampleAnswer(PostProcessCopy(c.prepare, kDefaultHostCores), reference_);
    }
}

// The rebuilt model's checks on one core and twice on eight (fewer where
// the machine has fewer): the groups of the parallel loops (the
// element-wise checks, the shear check points, the reinforcement ratios)
// follow the cores and the answer does not. Two cores are the reference's
// and the run without the cache above.
TEST_F(SampleBridgeRuns, EveryThreadCountGivesTheSameReport) {
    std::string firstLog;
    for (const int cpus : {1, 8, 8}) {
        SCOPED_TRACE(cpus);
        const Answer answer = PostProcessCopy([](const fs::path& folder) { fs::remove(CachePath(folder)); }, cpus);
        ExpectSameSampleAnswer(answer, reference_);
        // The runs without the cache log alike; the reference used it.
        if (firstLog.empty()) firstLog = answer.log;
        EXPECT_FALSE(answer.log.empty());
        EXPECT_TRUE(answer.log == firstLog);
    }
}

// A folder where the cache belongs cannot take the cache: the save names
// it instead of ending as though all were written.
TEST_F(SampleBridgeRuns, AFolderInTheCachesPlaceIsReported) {
    TempFolder copy;
    fs::copy(solved_->path(), copy.path(), fs::copy_options::recursive);
    fs::remove(CachePath(copy.path()));
    fs::create_directory(CachePath(copy.path()));
    const HostRun run = RunHost(copy.path(), {"recalc", Project()});
    const std::string named = Utf8(u8"缓存数据文件\"") + (fs::path("d") / (kBridge + ".cache")).string() + Utf8(u8"\"未能写入");
    EXPECT_NE(run.err.find("warning: " + named), std::string::npos) << run.err.substr(run.err.size() > 3000 ? run.err.size() - 3000 : 0);
    EXPECT_TRUE(fs::is_directory(CachePath(copy.path())));
}

}  // namespace
