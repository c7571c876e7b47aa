// The README's tutorial builds a bridge from an empty folder: its input
// files, written from the section's "json NAME" blocks, and its commands,
// run in order, each done; every line it quotes under a command is found,
// whole, in what that command printed, so that the tutorial and the program
// cannot drift apart.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/HostRun.h"
#include "support/TempFolder.h"
#include "support/bytes/FileBytes.h"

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

Tutorial ReadmeTutorial() {
    std::ifstream file(test_paths::SourceFolder() / "README.md");
    std::stringstream readme;
    readme << file.rdbuf();
    return ReadTutorial(readme.str());
}

// The tutorial's files written into the folder and its commands run, each
// done, up to the first of the job named, and that one too when included.
void RunTutorialTo(const Tutorial& tutorial, const fs::path& folder, const std::string& job, bool included = true) {
    for (const TutorialFile& input : tutorial.files) WriteBytes(folder / input.name, input.text);
    for (const TutorialCommand& command : tutorial.commands) {
        if (!included && command.arguments.front() == job) return;
        const HostRun run = RunHost(folder, command.arguments);
        ASSERT_EQ(run.status, kDone) << testing::PrintToString(command.arguments) << "\n" << run.err;
        if (command.arguments.front() == job) return;
    }
    FAIL() << "the tutorial runs no " << job;
}

TEST(Tutorial, TheReadmesBridgeIsBuiltFromNothingToItsCalculationBook) {
    const Tutorial tutorial = ReadmeTutorial();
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

// Bars imported again, changed, after the recalculation: the stage models
// are those of the bars as they were, and solve says to recalculate rather
// than solving them (or failing as if the structure could not be solved).
TEST(Tutorial, ASolveAfterAnImportedScriptAsksForTheRecalculationFirst) {
    const Tutorial tutorial = ReadmeTutorial();
    TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(RunTutorialTo(tutorial, folder.path(), "recalc"));
    std::string bars = ReadBytes(folder / Utf8(u8"钢筋.json"));
    const std::string top = R"("diameter": 40)";
    ASSERT_NE(bars.find(top), std::string::npos);
    bars.replace(bars.find(top), top.size(), R"("diameter": 36)");
    WriteBytes(folder / Utf8(u8"钢筋.json"), bars);
    const std::vector<std::string> import = {"import-script", Utf8(u8"桥.vnr"), Utf8(u8"连续梁"), Utf8(u8"钢筋.json")};
    ASSERT_EQ(RunHost(folder.path(), import).status, kDone);
    const HostRun solve = RunHost(folder.path(), {"solve", Utf8(u8"桥.vnr")});
    EXPECT_EQ(solve.status, kFailed);
    EXPECT_THAT(solve.err, testing::HasSubstr(Utf8(u8"阶段模型已过时, 请先运行 recalc")));
    EXPECT_THAT(solve.err, testing::Not(testing::HasSubstr(Utf8(u8"结构无法求解"))));
    ASSERT_EQ(RunHost(folder.path(), {"recalc", Utf8(u8"桥.vnr")}).status, kDone);
    EXPECT_EQ(RunHost(folder.path(), {"solve", Utf8(u8"桥.vnr")}).status, kDone);
}

// A reinforced girder's one stage has no combined stresses to summarise:
// the summary says why, not only that they were not computed.
TEST(Tutorial, AStageWithoutStressesSaysWhyItWasNotComputed) {
    const Tutorial tutorial = ReadmeTutorial();
    TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(RunTutorialTo(tutorial, folder.path(), "solve"));
    const HostRun post = RunHost(folder.path(), {"postprocess", Utf8(u8"桥.vnr")});
    ASSERT_EQ(post.status, kDone) << post.err;
    const std::string line = Utf8(u8"  施工阶段 1 架梁: 未计算 (");
    EXPECT_THAT(post.out, testing::HasSubstr(line));
    EXPECT_FALSE(HasWholeLine(post.out, Utf8(u8"  施工阶段 1 架梁: 未计算")));
}

// Longitudinal bars of a material the model's material table lacks were
// refused once for every section they pass through (1,636 lines for the
// tutorial's girder), by an echo that named neither the material nor the
// bars. Every job that installs the bars now refuses them once for the
// material, in the table lookup's own words, naming the component, its bars
// and their count (the tutorial's four bar items, all HRB500 here, which the
// 2018 code's default table does not hold); the sections' echo comes
// gathered, once with its count, and the project is left as it was.
TEST(Tutorial, BarsOfAMaterialTheModelLacksAreRefusedOnceForTheMaterial) {
    Tutorial tutorial = ReadmeTutorial();
    for (TutorialFile& input : tutorial.files) {
        if (input.name != Utf8(u8"钢筋.json")) continue;
        for (std::size_t at = input.text.find("HRB400"); at != std::string::npos; at = input.text.find("HRB400", at))
            input.text.replace(at, 6, "HRB500");
        const std::string stirrups = Utf8(u8R"("name": "箍筋", "material": "HRB500")");
        ASSERT_NE(input.text.find(stirrups), std::string::npos);
        input.text.replace(input.text.find(stirrups), stirrups.size(), Utf8(u8R"("name": "箍筋", "material": "HRB400")"));
    }
    TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(RunTutorialTo(tutorial, folder.path(), "recalc", false));
    const std::string project = ReadBytes(folder / Utf8(u8"桥.vnr"));
    const std::string refusal =
        Utf8(u8"error: 构件<主梁>的纵筋<底筋, 底筋二排, 顶筋, 墩顶筋>：名称为\"HRB500\"的材料在总体信息-材料表中不存在。 ×4");
    const std::vector<std::vector<std::string>> jobs = {{"recalc", Utf8(u8"桥.vnr")},
                                                        {"steel", Utf8(u8"桥.vnr"), Utf8(u8"连续梁"), Utf8(u8"主梁")}};
    for (const std::vector<std::string>& job : jobs) {
        SCOPED_TRACE(job.front());
        const HostRun run = RunHost(folder.path(), job);
        EXPECT_EQ(run.status, kFailed);
        EXPECT_TRUE(HasWholeLine(run.err, refusal)) << run.err;
        EXPECT_EQ(run.err.find(refusal, run.err.find(refusal) + 1), std::string::npos) << run.err;
        const std::string echo = Utf8(u8"纵筋材料为空");
        const std::size_t gathered = run.err.find(echo);
        ASSERT_NE(gathered, std::string::npos) << run.err;
        EXPECT_EQ(run.err.find(echo, gathered + 1), std::string::npos) << run.err;
        EXPECT_THAT(run.err.substr(gathered), testing::HasSubstr(Utf8(u8"×")));
        EXPECT_EQ(ReadBytes(folder / Utf8(u8"桥.vnr")), project);
    }
}

}  // namespace
