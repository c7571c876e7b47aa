// "varnel JOB --help" of every job the host lists: its usage, every word of
// the usage explained, and examples that are command lines of the job with
// the options its usage names.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "HostRun.h"
#include "support/TempFolder.h"

using namespace host_test;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The job names of "varnel help": the first word of each line between
// "任务:" and the blank line after them.
std::vector<std::string> ListedJobs(const std::string& help) {
    std::vector<std::string> jobs;
    bool listing = false;
    for (const std::string& line : Lines(help)) {
        if (line == Utf8(u8"任务:")) {
            listing = true;
        } else if (listing && line.empty()) {
            break;
        } else if (listing) {
            jobs.push_back(line.substr(2, line.find(' ', 2) - 2));
        }
    }
    return jobs;
}

// The lines after the heading up to the next blank line.
std::vector<std::string> Block(const std::vector<std::string>& lines, const std::string& heading) {
    std::vector<std::string> block;
    auto line = std::find(lines.begin(), lines.end(), heading);
    if (line == lines.end()) return block;
    for (++line; line != lines.end() && !line->empty(); ++line) block.push_back(*line);
    return block;
}

// The argument words and options of a usage line: "FILE.vnr", "MODEL",
// "--impact".
std::set<std::string> UsageWords(const std::string& usage) {
    static const std::regex word(R"(--[a-z0-9-]+|\b[A-Z][A-Z0-9]*(\.[A-Za-z]+)?\b)");
    std::set<std::string> words;
    for (std::sregex_iterator at(usage.begin(), usage.end(), word), end; at != end; ++at) words.insert(at->str());
    return words;
}

TEST(JobHelp, EveryJobExplainsItsUsageAndGivesAnExample) {
    TempFolder folder;
    const HostRun help = RunHost(folder.path(), {"help"});
    ASSERT_EQ(help.status, kDone) << help.err;
    const std::vector<std::string> jobs = ListedJobs(help.out);
    ASSERT_GE(jobs.size(), 37u) << help.out;
    for (const std::string& job : jobs) {
        SCOPED_TRACE(job);
        const HostRun run = RunHost(folder.path(), {job, "--help"});
        EXPECT_EQ(run.status, kDone);
        EXPECT_EQ(run.err, "");
        const std::vector<std::string> lines = Lines(run.out);
        ASSERT_GE(lines.size(), 5u) << run.out;
        const std::string usagePrefix = Utf8(u8"用法: varnel ") + job;
        ASSERT_THAT(lines[0], StartsWith(usagePrefix));
        const std::string usage = lines[0].substr(usagePrefix.size());
        // Every argument word and option of the usage is explained.
        std::string details;
        for (const std::string& line : Block(lines, Utf8(u8"参数:"))) details += line + "\n";
        EXPECT_NE(details, "");
        for (const std::string& word : UsageWords(usage)) EXPECT_THAT(details, HasSubstr(word)) << "in " << usage;
        // Each example is a command line of the job using only the options
        // its usage names.
        const std::vector<std::string> examples = Block(lines, Utf8(u8"例:"));
        ASSERT_FALSE(examples.empty()) << run.out;
        for (const std::string& example : examples) {
            EXPECT_THAT(example, StartsWith("  varnel " + job));
            std::istringstream words(example);
            for (std::string word; words >> word;) {
                if (word.rfind("--", 0) == 0) EXPECT_THAT(usage, HasSubstr(word)) << example;
            }
        }
    }
    // The short form, and --help among other arguments: the help, and the
    // job not run.
    EXPECT_EQ(RunHost(folder.path(), {"solve", "-h"}).out, RunHost(folder.path(), {"solve", "--help"}).out);
    const HostRun among = RunHost(folder.path(), {"new", "p.vnr", "--help"});
    EXPECT_EQ(among.status, kDone);
    EXPECT_THAT(among.out, StartsWith(Utf8(u8"用法: varnel new FILE.vnr\n")));
    EXPECT_FALSE(std::filesystem::exists(folder / "p.vnr"));
}

}  // namespace
