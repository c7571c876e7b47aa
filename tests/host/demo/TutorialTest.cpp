// The README's tutorial builds a bridge from an empty folder: its input
// files, written from the section's "json NAME" blocks, and its commands,
// run in order, each done; every line it quotes under a command is found,
// whole, in what that command printed, so that the tutorial and the program
// cannot drift apart.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/HostRun.h"
#include "support/TempFolder.h"

using namespace host_test;

namespace {

struct TutorialFile {
    std::string name;
    std::string text;
};

struct TutorialCommand {
    std::vector<std::string> arguments;  // after "varnel"
    std::vector<std::string> quoted;
};

struct Tutorial {
    std::vector<TutorialFile> files;
    std::vector<TutorialCommand> commands;
};

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

Tutorial ReadTutorial(const std::string& readme) {
    Tutorial tutorial;
    std::istringstream in(readme);
    bool inSection = false;
    enum { None, File, Console } block = None;
    for (std::string line; std::getline(in, line);) {
        if (block == None && line.rfind("## ", 0) == 0) inSection = line.find("Tutorial") != std::string::npos;
        if (!inSection) continue;
        if (block == None) {
            if (line.rfind("```json ", 0) == 0) {
                tutorial.files.push_back({line.substr(8), ""});
                block = File;
            } else if (line == "```console") {
                block = Console;
            }
        } else if (line == "```") {
            block = None;
        } else if (block == File) {
            tutorial.files.back().text += line + "\n";
        } else if (line.rfind("$ varnel ", 0) == 0) {
            tutorial.commands.push_back({Words(line.substr(9)), {}});
        } else if (!tutorial.commands.empty()) {
            tutorial.commands.back().quoted.push_back(line);
        }
    }
    return tutorial;
}

bool HasWholeLine(const std::string& text, const std::string& line) {
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) {
        const bool starts = at == 0 || text[at - 1] == '\n';
        const std::size_t end = at + line.size();
        if (starts && (end == text.size() || text[end] == '\n')) return true;
    }
    return false;
}

TEST(Tutorial, TheReadmesBridgeIsBuiltFromNothingToItsCalculationBook) {
    std::ifstream file(test_paths::SourceFolder() / "README.md");
    std::stringstream readme;
    readme << file.rdbuf();
    const Tutorial tutorial = ReadTutorial(readme.str());
    ASSERT_EQ(tutorial.files.size(), 5u);
    ASSERT_GE(tutorial.commands.size(), 10u);
    TempFolder folder;
    for (const TutorialFile& input : tutorial.files) WriteBytes(folder / input.name, input.text);
    for (const TutorialCommand& command : tutorial.commands) {
        const std::string shown = testing::PrintToString(command.arguments);
        const HostRun run = RunHost(folder.path(), command.arguments);
        ASSERT_EQ(run.status, kDone) << shown << "\n" << run.err;
        for (const std::string& line : command.quoted) {
            EXPECT_TRUE(HasWholeLine(run.out, line) || HasWholeLine(run.err, line))
                << shown << " does not print the README's line\n" << line;
        }
    }
    // What the tutorial sends the reader to open.
    EXPECT_TRUE(fs::exists(folder / Utf8(u8"桥/连续梁/计算书/运营阶段验算.xml")));
}

}  // namespace
