#include "platform/hostlink/MessageGroups.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/afx/CodePage.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/QuietRunSink.h"
#include "platform/hostlink/RecordingSink.h"
#include "support/TempFolder.h"

namespace {

using hostlink::kMessageDataError;
using hostlink::kMessageWarning;

CString ShearSide(int element) {
    CString text;
    text.Format("抗剪计算: 单元%d的左端和右端受压侧不一致,插值计算的h0可能不准确", element);
    return text;
}

std::vector<hostlink::RecordedMessage> Summary(const std::vector<std::pair<int, CString>>& messages) {
    hostlink::MessageGroups groups;
    for (const auto& [type, text] : messages) groups.Add(type, text);
    return groups.Summary();
}

}  // namespace

// The shear check's warning at the ends of four elements, one of them three
// times, is one line with its count and the elements in increasing order;
// the digit of "h0" is wording, as is "2018" where it never varies. A
// message that came once stands as it came, one that came twice word for
// word gets its count alone, a wording of up to three texts (two tendons)
// is told text by text, and the order they came in does not matter.
TEST(MessageGroups, TextsDifferingInTheirNumbersAreToldOnceWithTheirCountAndValues) {
    const std::vector<std::pair<int, CString>> messages{
        {kMessageWarning, ShearSide(28)},
        {kMessageDataError, "构件[主梁]没有输入钢筋数据"},
        {kMessageWarning, ShearSide(29)},
        {kMessageWarning, ShearSide(28)},
        {kMessageWarning, "规范[2018公路规范]没有给出钢束弯起判别的百分比"},
        {kMessageWarning, ShearSide(11)},
        {kMessageWarning, ShearSide(28)},
        {kMessageDataError, "构件[主梁]没有输入钢筋数据"},
        {kMessageWarning, ShearSide(1)},
        {kMessageWarning, "钢束 2 的钢筋松弛损失未计算"},
        {kMessageWarning, "钢束 1 的钢筋松弛损失未计算"},
    };
    // By type, then by the wording's GBK bytes ("钢" B8D6, "规" B9E6, "抗"
    // BFB9).
    const std::vector<hostlink::RecordedMessage> expected{
        {kMessageWarning, "钢束 1 的钢筋松弛损失未计算"},
        {kMessageWarning, "钢束 2 的钢筋松弛损失未计算"},
        {kMessageWarning, "规范[2018公路规范]没有给出钢束弯起判别的百分比"},
        {kMessageWarning, "抗剪计算: 单元1, 11, 28, 29的左端和右端受压侧不一致,插值计算的h0可能不准确 ×6"},
        {kMessageDataError, "构件[主梁]没有输入钢筋数据 ×2"},
    };
    EXPECT_EQ(Summary(messages), expected);
    std::vector<std::pair<int, CString>> reversed(messages.rbegin(), messages.rend());
    EXPECT_EQ(Summary(reversed), expected);
}

// Signed and decimal numbers vary as numbers (sorted by value, not by
// text), a number that stays keeps its place, past eight values the list
// ends in "…", and every number that varies is listed where it stands,
// after an '=' or inside '[]' too, so that no grouped message reads
// "单元=的" or "单元[]".
TEST(MessageGroups, ManyValuesAreCutAfterEight) {
    std::vector<std::pair<int, CString>> messages;
    for (int step = 0; step < 10; ++step) {
        CString text;
        text.Format("拉应力 %.2f MPa 超限, 位置 x = 12.5 m", -0.05 * step - 0.5);
        messages.emplace_back(kMessageWarning, text);
    }
    for (int element = 1; element <= 4; ++element) {
        CString text;
        text.Format("抗扭承载力计算单元=%d的左截面: 未收录", element);
        messages.emplace_back(kMessageWarning, text);
        text.Format("单元[%d]右截面抗剪计算: 截面数据不全", element);
        messages.emplace_back(kMessageWarning, text);
        text.Format("单元%d的右截面\"墩顶\"不存在, x = %d m", element, 10 * element);
        messages.emplace_back(kMessageWarning, text);
    }
    const std::vector<hostlink::RecordedMessage> expected{
        {kMessageWarning, "单元1, 2, 3, 4的右截面\"墩顶\"不存在, x = 10, 20, 30, 40 m ×4"},
        {kMessageWarning, "单元[1, 2, 3, 4]右截面抗剪计算: 截面数据不全 ×4"},
        {kMessageWarning, "抗扭承载力计算单元=1, 2, 3, 4的左截面: 未收录 ×4"},
        {kMessageWarning, "拉应力 -0.95, -0.90, -0.85, -0.80, -0.75, -0.70, -0.65, -0.60 … MPa 超限, 位置 x = 12.5 m "
                          "×10"},
    };
    EXPECT_EQ(Summary(messages), expected);
}

// A quiet run keeps details and traces in its log alone, shows errors and
// information at once and the warnings only when told, gathered; its log
// holds every message in the order it came, those before the log was named
// first. A sink that is not quiet passes everything on at once.
TEST(QuietRunSink, DetailsGoToTheLogAndWarningsWaitForTheJobsEnd) {
    TempFolder folder;
    auto terminal = std::make_shared<hostlink::RecordingSink>();
    hostlink::QuietRunSink quiet(terminal);
    quiet.Write(hostlink::kMessageTrace, "    \\施工\\1\\截面应力\\组合\\标准组合");
    quiet.Write(kMessageWarning, ShearSide(3));
    ASSERT_TRUE(quiet.OpenLog(folder.path() / "桥.log"));
    quiet.Write(hostlink::kMessageDetail, "安装钢束<B1>");
    quiet.Write(kMessageWarning, ShearSide(7));
    quiet.Write(hostlink::kMessageError, "无法打开结果文件");
    quiet.Write(hostlink::kMessageInformation, "报告写入");
    const std::vector<hostlink::RecordedMessage> atOnce{
        {hostlink::kMessageError, "无法打开结果文件"},
        {hostlink::kMessageInformation, "报告写入"},
    };
    EXPECT_EQ(terminal->Messages(), atOnce);
    quiet.TellGroups();
    std::vector<hostlink::RecordedMessage> told = atOnce;
    told.push_back({kMessageWarning, ShearSide(3)});
    told.push_back({kMessageWarning, ShearSide(7)});
    EXPECT_EQ(terminal->Messages(), told);
    std::ostringstream log;
    log << std::ifstream(folder.path() / "桥.log").rdbuf();
    const std::string expectedLog = "trace: " + codepage::GbkToUtf8(CString("    \\施工\\1\\截面应力\\组合\\标准组合").str()) +
                                    "\nwarning: " +
                                    codepage::GbkToUtf8(ShearSide(3).str()) + "\ndetail: " +
                                    codepage::GbkToUtf8(CString("安装钢束<B1>").str()) + "\nwarning: " +
                                    codepage::GbkToUtf8(ShearSide(7).str()) + "\nerror: " +
                                    codepage::GbkToUtf8(CString("无法打开结果文件").str()) + "\ninfo: " +
                                    codepage::GbkToUtf8(CString("报告写入").str()) + "\n";
    EXPECT_EQ(log.str(), expectedLog);

    auto shown = std::make_shared<hostlink::RecordingSink>();
    hostlink::QuietRunSink verbose(shown, false);
    verbose.Write(hostlink::kMessageTrace, "XOZ_MAX");
    verbose.Write(kMessageWarning, ShearSide(3));
    EXPECT_EQ(shown->Messages().size(), 2u);
}

namespace {

// One mistake met at many places: the first three of its errors are shown
// at once, the rest come at the job's end as one line with their count and
// every number where it stands; an error of another wording is shown at
// once whatever came before. The log holds each as it came.
TEST(QuietRunSink, ErrorsOfOneWordingBeyondTheFirstThreeAreToldOnceAtTheEnd) {
    auto terminal = std::make_shared<hostlink::RecordingSink>();
    hostlink::QuietRunSink quiet(terminal);
    const auto section = [](int element) {
        CString text;
        text.Format("构件主梁单元%d左截面,截面\"箱梁\"，应该有且仅有一个实区。", element);
        return text;
    };
    for (int element = 1; element <= 5; ++element) quiet.Write(hostlink::kMessageError, section(element));
    quiet.Write(hostlink::kMessageError, "无法打开结果文件");
    const std::vector<hostlink::RecordedMessage> atOnce{
        {hostlink::kMessageError, section(1)},
        {hostlink::kMessageError, section(2)},
        {hostlink::kMessageError, section(3)},
        {hostlink::kMessageError, "无法打开结果文件"},
    };
    EXPECT_EQ(terminal->Messages(), atOnce);
    quiet.TellGroups();
    std::vector<hostlink::RecordedMessage> told = atOnce;
    told.push_back({hostlink::kMessageError, "构件主梁单元1, 2, 3, 4, 5左截面,截面\"箱梁\"，应该有且仅有一个实区。 ×5"});
    EXPECT_EQ(terminal->Messages(), told);
}

}  // namespace
