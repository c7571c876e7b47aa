// The README's walkthrough of the shipped girder quotes what the program
// prints: every line it quotes under a job's command is found, whole, in
// that job's output on the girder, so that the two cannot drift apart.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/demo/SampleBridgeFixture.h"

namespace sample_bridge {

namespace {

struct Quote {
    std::string job;
    std::string line;
};

// The quoted lines of the "console" blocks of the walkthrough section:
// each line after a "$ varnel JOB" line until the next command or the
// block's end, FOLDER read as the folder the suite gave the demonstration.
std::vector<Quote> WalkthroughQuotes(const std::string& readme) {
    std::vector<Quote> quotes;
    std::istringstream in(readme);
    bool inSection = false, inBlock = false;
    std::string job;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("## ", 0) == 0) inSection = line.find("Walkthrough") != std::string::npos;
        if (!inSection) continue;
        if (!inBlock) {
            if (line == "```console") inBlock = true;
            job.clear();
            continue;
        }
        if (line == "```") {
            inBlock = false;
            continue;
        }
        if (line.rfind("$ varnel ", 0) == 0) {
            const std::string rest = line.substr(9);
            job = rest.substr(0, rest.find(' '));
            continue;
        }
        for (std::size_t at = line.find("FOLDER"); at != std::string::npos; at = line.find("FOLDER", at))
            line.replace(at, 6, "d");
        quotes.push_back({job, line});
    }
    return quotes;
}

}  // namespace

TEST_F(SampleBridge, TheReadmesWalkthroughQuotesWhatTheJobsPrint) {
    std::ifstream file(test_paths::SourceFolder() / "README.md");
    std::stringstream readme;
    readme << file.rdbuf();
    const std::vector<Quote> quotes = WalkthroughQuotes(readme.str());
    // The walkthrough quotes the stage models, the reactions and the checks.
    ASSERT_GE(quotes.size(), 30u);
    for (const Quote& quote : quotes) {
        ASSERT_TRUE(quote.job == "recalc" || quote.job == "solve" || quote.job == "postprocess")
            << "a quoted line the suite does not run the job of: \"" << quote.job << "\": " << quote.line;
        const HostRun& run = Run(quote.job.c_str());
        EXPECT_TRUE(HasWholeLine(run.out, quote.line) || HasWholeLine(run.err, quote.line))
            << quote.job << " does not print the README's line\n" << quote.line;
    }
}

}  // namespace sample_bridge
