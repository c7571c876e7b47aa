// What the road of the shipped box girder shows a user: a quiet terminal
// with the run's log beside the result file, and the calculation book with
// every stage's checks under their clauses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/demo/SampleBridgeFixture.h"

namespace sample_bridge {

namespace {

using testing::HasSubstr;
using testing::Not;

fs::path LogPath(const fs::path& folder) {
    return folder / "d" / kBridge / kBridge / Utf8(u8"计算结果") / (kBridge + ".log");
}

fs::path BookFolder(const fs::path& folder) { return folder / "d" / kBridge / kBridge / Utf8(u8"计算书"); }

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The log's lines of its first run of the job: the suite's own.
std::vector<std::string> FirstRunOf(const std::string& log, const std::string& job) {
    const std::vector<std::string> lines = Lines(log);
    std::size_t start = lines.size();
    for (std::size_t at = lines.size(); at-- > 0;)
        if (lines[at].rfind("detail: varnel " + job + ",", 0) == 0) start = at;
    if (start == lines.size()) return {};
    std::vector<std::string> run(lines.begin() + static_cast<long>(start) + 1, lines.end());
    const auto next = std::find_if(run.begin(), run.end(),
                                   [](const std::string& line) { return line.rfind("detail: varnel ", 0) == 0; });
    run.erase(next, run.end());
    return run;
}

const std::string kShearSides = Utf8(u8"抗剪计算: 单元");
const std::string kShearSidesEnd = Utf8(u8"的左端和右端受压侧不一致,插值计算的h0可能不准确");

}  // namespace

// Without -v the post-processing prints none of its traces (the shear
// iteration's "XOZ_MAX" lines, the paths of the blocks it writes) and no
// thread-pool notice; they are in the log beside the result file, which
// holds every warning as it came. The terminal tells the shear warning
// once: its count and elements are those of the log's lines.
TEST_F(SampleBridge, AQuietRunKeepsItsTracesInTheLogBesideTheResults) {
    for (const char* job : {"recalc", "solve", "postprocess"}) {
        EXPECT_THAT(Run(job).err, Not(HasSubstr("TBB"))) << job;
        EXPECT_THAT(Run(job).err, Not(HasSubstr("trace:"))) << job;
    }
    const std::string& err = Run("postprocess").err;
    EXPECT_THAT(err, Not(HasSubstr("XOZ_MAX")));
    for (const std::string& line : Lines(err)) EXPECT_EQ(line.find("info:     \\"), std::string::npos) << line;

    const std::vector<std::string> log = FirstRunOf(ReadBytes(LogPath(folder_->path())), "postprocess");
    ASSERT_FALSE(log.empty());
    const auto has = [&log](const std::string& start) {
        return std::any_of(log.begin(), log.end(), [&](const std::string& line) { return line.rfind(start, 0) == 0; });
    };
    EXPECT_TRUE(has("trace: XOZ_MAX: "));
    EXPECT_TRUE(has(Utf8(u8"trace:     \\运营\\0\\正截面强度\\基本组合")));
    EXPECT_TRUE(has(Utf8(u8"trace:     \\施工\\1\\截面配筋率")));
    int warned = 0;
    std::set<int> elements;
    for (const std::string& line : log) {
        const std::string head = "warning: " + kShearSides;
        if (line.rfind(head, 0) != 0 || line.find(kShearSidesEnd) == std::string::npos) continue;
        ++warned;
        elements.insert(std::atoi(line.c_str() + head.size()));
    }
    ASSERT_GT(warned, 1);
    std::string listed;
    for (const int element : elements) listed += (listed.empty() ? "" : ", ") + std::to_string(element);
    if (elements.size() > 8) GTEST_SKIP() << "the terminal lists the first eight only";
    const std::string told = "warning: " + Utf8(u8"抗剪计算: 单元") + listed + kShearSidesEnd + Utf8(u8" ×") +
                             std::to_string(warned) + "\n";
    EXPECT_THAT(err, HasSubstr(told));
    // The shear warning is told once, whatever its count.
    const std::vector<std::string> shown = Lines(err);
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                            [](const std::string& line) { return line.find(kShearSides) != std::string::npos; }),
              1);
}

// -v shows every message as it comes, the traces among them.
TEST_F(SampleBridge, AVerboseRunShowsTheTraces) {
    const HostRun verbose = RunHost(folder_->path(), {"-v", "postprocess", Project()});
    ASSERT_EQ(verbose.status, kDone) << verbose.err;
    EXPECT_THAT(verbose.err, HasSubstr("trace: XOZ_MAX: "));
    EXPECT_THAT(verbose.err, HasSubstr(Utf8(u8"trace:     \\运营\\0\\正截面强度\\基本组合")));
    EXPECT_THAT(verbose.err, HasSubstr("warning: " + kShearSides + "28" + kShearSidesEnd));
}

// The book holds the operation stage's checks and each construction
// stage's, every one a table of its governing sections under the clause of
// JTG 3362-2018 it follows (the support uplift, for which the code's data
// give no clause, says so), each row with its verdict, and names the
// governing places by component, element and x: element 21's left end
// lies 20 × 2.5 m = 50 m along the girder, node 41 at 40 × 2.5 m = 100 m.
// --utf8 writes the same book in UTF-8 beside it.
TEST_F(SampleBridge, TheCalculationBookHoldsEveryStagesChecksUnderTheirClauses) {
    const std::string book = codepage::GbkToUtf8(ReadBytes(BookFolder(folder_->path()) / Utf8(u8"运营阶段验算.xml")));
    const std::regex section(Utf8(u8"<验算 阶段=\"([^\"]*)\" 项目=\"([^\"]*)\" 条文=\"([^\"]*)\">\n((?:<控制截面 [^\n]*/>\n)+)</验算>"));
    const std::regex row(Utf8(u8"<控制截面 构件=\"([^\"]*)\" 截面=\"([^\"]*)\" x_m=\"([^\"]*)\" 组合=\"[^\"]*\" "
                              u8"验算项目=\"[^\"]*\" 设计值=\"[^\"]*\" 抗力或限值=\"[^\"]*\" 单位=\"([^\"]*)\" "
                              u8"条文=\"([^\"]*)\" 结论=\"([^\"]*)\"/>"));
    std::vector<std::string> stages;
    int sections = 0;
    for (auto match = std::sregex_iterator(book.begin(), book.end(), section); match != std::sregex_iterator(); ++match) {
        ++sections;
        const std::string stage = (*match)[1], check = (*match)[2], clause = (*match)[3], rows = (*match)[4];
        // Every check cites its clause, the support uplift 4.1.8.
        EXPECT_EQ(clause.rfind("JTG 3362-2018 ", 0), 0u) << stage << " " << check << ": " << clause;
        if (check == Utf8(u8"支座脱空")) {
            EXPECT_EQ(clause, "JTG 3362-2018 4.1.8");
        }
        int count = 0;
        for (auto cells = std::sregex_iterator(rows.begin(), rows.end(), row); cells != std::sregex_iterator(); ++cells) {
            ++count;
            const std::string rowClause = (*cells)[5], verdict = (*cells)[6];
            EXPECT_TRUE(rowClause == clause || rowClause.rfind("JTG 3362-2018 ", 0) == 0) << check << ": " << rowClause;
            EXPECT_NE(verdict, Utf8(u8"—")) << check;
        }
        EXPECT_EQ(count, std::count(rows.begin(), rows.end(), '\n')) << check << "\n" << rows;
        if (stage.rfind(Utf8(u8"施工阶段"), 0) == 0) {
            EXPECT_EQ(check, Utf8(u8"短暂状况正应力"));
            EXPECT_EQ(clause, "JTG 3362-2018 7.2.8");
            EXPECT_THAT(rows, HasSubstr(Utf8(u8"结论=\"通过\"")));
            stages.push_back(stage);
        }
    }
    EXPECT_EQ(sections, 9 + 3);
    EXPECT_EQ(stages, (std::vector<std::string>{Utf8(u8"施工阶段 1 第一跨"), Utf8(u8"施工阶段 2 第二跨"),
                                                Utf8(u8"施工阶段 3 第三跨合龙")}));
    EXPECT_THAT(book, testing::AnyOf(HasSubstr(Utf8(u8"<控制截面 构件=\"主梁\" 截面=\"单元21 左端\" x_m=\"50\" 组合=\"基本组合 MAX_MY\" "
                                                    u8"验算项目=\"抗弯承载力 γ0·Md ≤ Mu\"")),
                                     HasSubstr(Utf8(u8"<控制截面 构件=\"主梁\" 截面=\"单元20 右端\" x_m=\"50\" 组合=\"基本组合 MAX_MY\" "
                                                    u8"验算项目=\"抗弯承载力 γ0·Md ≤ Mu\""))));
    EXPECT_THAT(book, HasSubstr(Utf8(u8"<控制截面 构件=\"主梁\" 截面=\"Z3 节点41\" x_m=\"100\" 组合=\"基本组合 MIN_QZ\"")));

    const HostRun utf8 = RunHost(folder_->path(), {"postprocess", Project(), "--utf8"});
    ASSERT_EQ(utf8.status, kDone) << utf8.err;
    std::string copy = ReadBytes(BookFolder(folder_->path()) / Utf8(u8"运营阶段验算_UTF8.xml"));
    const std::string declared = "encoding=\"UTF-8\"";
    // "<?xml version="1.0" " is 20 bytes.
    ASSERT_EQ(copy.find(declared), 20u) << copy.substr(0, 80);
    copy.replace(20, declared.size(), "encoding=\"GB2312\"");
    EXPECT_EQ(copy, book);
}

}  // namespace sample_bridge
