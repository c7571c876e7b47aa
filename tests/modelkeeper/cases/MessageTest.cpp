#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <regex>
#include <sstream>
#include <thread>

#include "modelkeeper/FakeResultHub.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/cases/VnMsgHold.h"
#include "platform/afx/CodePage.h"
#include "platform/hostlink/HostLink.h"
#include "support/CapturingSink.h"
#include "support/TempFolder.h"
#include "support/bytes/FileBytes.h"

namespace {

using hostlink::RecordedMessage;
using LogLine = FakeResultHub::LogLine;

// A current model whose post-processor keeps its log lines, and a sink that
// keeps what reaches the host.
class MessageTest : public ::testing::Test {
protected:
    MessageTest() : m_accessor(&m_hub) { VnCurrentModel(&m_model); }
    ~MessageTest() override {
        VnCurrentModel(nullptr);
        VnEcho(true);
    }

    std::string PathOf(const std::string& name) const { return (m_folder / name).string(); }

    CapturingSink m_sink;
    FakeResultHub m_hub;
    ResultHubAccessorScope m_accessor;
    CVNM_SynModel m_model;
    TempFolder m_folder;
};

// The text "5%%" (two percent signs) must come out as two signs at the host
// and in the log: doubled once before each sink formats it back.
TEST_F(MessageTest, EachFunctionReachesItsSinksWithPercentSignsKept) {
    VnPrint("报告 %s", "5%%");
    VnWarn("警告 %d", 7);
    VnError("单元[%d]的%s截面找不到", 12, "左");
    VnTrace("跟踪 %s", "100%");
    VnTraceEx("C:\\src\\a%d.cpp", 42, "步骤%d", 3);
    VnMessageBox("提示 %s", "50%");

    const std::vector<RecordedMessage> host = {
        {hostlink::kMessageInformation, "报告 5%%"},
        {hostlink::kMessageWarning, "警告 7"},
        {hostlink::kMessageError, "单元[12]的左截面找不到"},
        {hostlink::kMessageInformation, "提示 50%"},
    };
    EXPECT_EQ(m_sink.Messages(), host);
    const std::vector<LogLine> log = {
        {CVnResultHubBase::LOG_INFO, "报告 5%%"},
        {CVnResultHubBase::LOG_WARNING, "警告 7"},
        {CVnResultHubBase::LOG_ERROR, "单元[12]的左截面找不到"},
        {CVnResultHubBase::LOG_TRACE, "跟踪 100%"},
        {CVnResultHubBase::LOG_TRACE, "File: \"C:\\src\\a%d.cpp\" Line:42, 步骤3"},
    };
    EXPECT_EQ(m_hub.Lines(), log);
}

// Held messages reach neither sink until released, then arrive as sent
// directly: each function's level, text and percent signs kept, in the
// order given. An inner hold keeps its own messages apart and gives the
// outer one back.
TEST_F(MessageTest, HeldMessagesArriveUnchangedAndInOrderWhenReleased) {
    VnHeldMessages outer;
    VnHeldMessages inner;
    {
        const VnMsgHold holdOuter(outer);
        VnPrint("报告 %s", "5%%");
        {
            const VnMsgHold holdInner(inner);
            VnWarn("内层 %d", 1);
        }
        VnWarn("警告 %d", 7);
        VnError("单元[%d]的%s截面找不到", 12, "左");
        VnTrace("跟踪 %s", "100%");
        VnTraceEx("C:\\src\\a%d.cpp", 42, "步骤%d", 3);
        VnMessageBox("提示 %s", "50%");
        VnHostMessage(hostlink::kMessageDetail, "明细 %d%%", 9);
    }
    EXPECT_TRUE(m_sink.Messages().empty());
    EXPECT_TRUE(m_hub.Lines().empty());
    inner.Release();
    outer.Release();
    EXPECT_TRUE(outer.Empty());
    const std::vector<RecordedMessage> host = {
        {hostlink::kMessageWarning, "内层 1"},
        {hostlink::kMessageInformation, "报告 5%%"},
        {hostlink::kMessageWarning, "警告 7"},
        {hostlink::kMessageError, "单元[12]的左截面找不到"},
        {hostlink::kMessageInformation, "提示 50%"},
        {hostlink::kMessageDetail, "明细 9%"},
    };
    EXPECT_EQ(m_sink.Messages(), host);
    const std::vector<LogLine> log = {
        {CVnResultHubBase::LOG_WARNING, "内层 1"},
        {CVnResultHubBase::LOG_INFO, "报告 5%%"},
        {CVnResultHubBase::LOG_WARNING, "警告 7"},
        {CVnResultHubBase::LOG_ERROR, "单元[12]的左截面找不到"},
        {CVnResultHubBase::LOG_TRACE, "跟踪 100%"},
        {CVnResultHubBase::LOG_TRACE, "File: \"C:\\src\\a%d.cpp\" Line:42, 步骤3"},
    };
    EXPECT_EQ(m_hub.Lines(), log);
}

// A step that writes its detail file inside the hold writes it at once;
// once that file's scope ends, the hold takes the thread's text again.
TEST_F(MessageTest, ARedirectionOpenedInsideAHoldWritesItsFileAtOnce) {
    VnHeldMessages held;
    {
        const VnMsgHold hold(held);
        {
            VnMsgFileDirect redirect(PathOf("detail.txt"));
            VnPrint("明细%d", 1);
        }
        VnPrint("之后");
    }
    EXPECT_EQ(ReadBytes(PathOf("detail.txt")), CString("明细1").str());
    EXPECT_TRUE(m_sink.Messages().empty());
    held.Release();
    EXPECT_EQ(m_sink.Messages(), (std::vector<RecordedMessage>{{hostlink::kMessageInformation, "之后"}}));
}

TEST_F(MessageTest, NoCurrentModelOrPostProcessorMeansNoLogLines) {
    VnCurrentModel(nullptr);
    VnError("错误");
    EXPECT_TRUE(m_hub.Lines().empty());
    EXPECT_TRUE(m_sink.Contains(hostlink::kMessageError, "错误"));

    VnCurrentModel(&m_model);
    VnSetResultHubAccessor(nullptr);
    VnWarn("警告");
    EXPECT_TRUE(m_hub.Lines().empty());
    EXPECT_TRUE(m_sink.Contains(hostlink::kMessageWarning, "警告"));
}

TEST_F(MessageTest, EchoOffPrintsToStandardOutputAndStillLogs) {
    VnEcho(false);
    ::testing::internal::CaptureStdout();
    VnPrint("跨径 %d%%", 40);
    const std::string printed = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed, codepage::GbkToUtf8(CString("跨径 40%").str()) + "\n");
    EXPECT_TRUE(m_sink.Messages().empty());
    EXPECT_EQ(m_hub.Lines(), (std::vector<LogLine>{{CVnResultHubBase::LOG_INFO, "跨径 40%"}}));
}

TEST_F(MessageTest, RedirectionWritesPrintsIntoTheFileAndKeepsWarningsAtTheHost) {
    {
        VnMsgFileDirect redirect(PathOf("detail.txt"));
        VnPrint("第%d行\n", 1);
        VnPrint("%s", "100%");
        VnPrintTrace(" 块%s", "A");
        VnWarn("警告");
        VnError("错误");
        VnTrace("跟踪");
        VnTraceEx("a.cpp", 1, "跟踪");
        VnMessageBox("提示");
    }
    EXPECT_EQ(ReadBytes(PathOf("detail.txt")), CString("第1行\n100% 块A").str());
    const std::vector<RecordedMessage> host = {{hostlink::kMessageWarning, "警告"}, {hostlink::kMessageError, "错误"}};
    EXPECT_EQ(m_sink.Messages(), host);
    EXPECT_TRUE(m_hub.Lines().empty());

    VnPrint("之后");
    EXPECT_TRUE(m_sink.Contains(hostlink::kMessageInformation, "之后"));
    EXPECT_EQ(m_hub.Lines().size(), 1u);
}

TEST_F(MessageTest, HostMessagesKeepTheirLevelInEveryModeAndNeverLog) {
    VnHostMessage(hostlink::kMessageDetail, "保存%s", "50%");
    {
        VnMsgFileDirect collect;
        VnHostMessage(hostlink::kMessageInformation, "开始");
        EXPECT_TRUE(VnMsgFileDirect::m_strOutputText.IsEmpty());
    }
    const std::vector<RecordedMessage> host = {{hostlink::kMessageDetail, "保存50%"},
                                               {hostlink::kMessageInformation, "开始"}};
    EXPECT_EQ(m_sink.Messages(), host);
    EXPECT_TRUE(m_hub.Lines().empty());
}

// The inner scope's end used to close the file and leave the outer scope
// writing nowhere.
TEST_F(MessageTest, NestedRedirectionKeepsTheFirstFileUntilTheOuterEnds) {
    {
        VnMsgFileDirect outer(PathOf("outer.txt"));
        VnPrint("A");
        {
            VnMsgFileDirect inner(PathOf("inner.txt"));
            VnPrint("B");
        }
        VnPrint("C");
    }
    EXPECT_EQ(ReadBytes(PathOf("outer.txt")), "ABC");
    EXPECT_FALSE(std::filesystem::exists(PathOf("inner.txt")));
    VnPrint("D");
    EXPECT_TRUE(m_sink.Contains(hostlink::kMessageInformation, "D"));
}

TEST_F(MessageTest, CollectionGathersLinesAndNestsWithoutLosingText) {
    CString inner;
    CString outer;
    {
        VnMsgFileDirect collect;
        VnPrint("A");
        VnPrint("B");
        {
            VnMsgFileDirect nested;
            VnPrint("C");
            inner = VnMsgFileDirect::m_strOutputText;
        }
        VnPrint("D");
        outer = VnMsgFileDirect::m_strOutputText;
        VnTrace("跟踪");
        VnWarn("警告");
    }
    EXPECT_EQ(inner, "\nC");
    EXPECT_EQ(outer, "\nA\nB\nC\nD");
    EXPECT_TRUE(VnMsgFileDirect::m_strOutputText.IsEmpty());
    EXPECT_EQ(m_sink.Messages(), (std::vector<RecordedMessage>{{hostlink::kMessageWarning, "警告"}}));
    EXPECT_TRUE(m_hub.Lines().empty());
}

TEST_F(MessageTest, RedirectionAndCollectionNestEitherWay) {
    CString collected;
    {
        VnMsgFileDirect redirect(PathOf("mixed.txt"));
        VnPrint("1");
        {
            VnMsgFileDirect collect;
            VnPrint("2");
            {
                VnMsgFileDirect again(PathOf("ignored.txt"));
                VnPrint("3");
            }
            VnPrint("4");
            collected = VnMsgFileDirect::m_strOutputText;
        }
        VnPrint("5");
    }
    EXPECT_EQ(ReadBytes(PathOf("mixed.txt")), "135");
    EXPECT_EQ(collected, "\n2\n4");
    VnPrint("6");
    EXPECT_EQ(m_sink.Texts(hostlink::kMessageInformation), (std::vector<CString>{"6"}));
}

// A redirection on one thread used to switch every thread away from the
// host and drop their lines.
TEST_F(MessageTest, OneThreadsRedirectionLeavesOtherThreadsAlone) {
    std::promise<void> redirected;
    std::promise<void> printed;
    std::thread worker([&] {
        VnMsgFileDirect redirect(PathOf("worker.txt"));
        redirected.set_value();
        printed.get_future().wait();
        VnPrint("工作线程");
    });
    redirected.get_future().wait();
    VnPrint("主线程");
    VnTrace("主线程跟踪");
    printed.set_value();
    worker.join();

    EXPECT_EQ(ReadBytes(PathOf("worker.txt")), CString("工作线程").str());
    EXPECT_EQ(m_sink.Texts(hostlink::kMessageInformation), (std::vector<CString>{"主线程"}));
    const std::vector<LogLine> log = {{CVnResultHubBase::LOG_INFO, "主线程"}, {CVnResultHubBase::LOG_TRACE, "主线程跟踪"}};
    EXPECT_EQ(m_hub.Lines(), log);
}

TEST_F(MessageTest, TwoThreadsRedirectIntoTheirOwnFilesAtOnce) {
    auto work = [&](const std::string& name) {
        VnMsgFileDirect redirect(PathOf(name));
        for (int line = 0; line < 200; ++line) VnPrint("%s%d\n", name.c_str(), line);
    };
    std::thread first(work, "a.txt");
    std::thread second(work, "b.txt");
    first.join();
    second.join();
    for (const std::string name : {"a.txt", "b.txt"}) {
        std::string expected;
        for (int line = 0; line < 200; ++line) expected += name + std::to_string(line) + "\n";
        EXPECT_EQ(ReadBytes(PathOf(name)), expected);
    }
    VnPrint("结束");
    EXPECT_EQ(m_sink.Texts(hostlink::kMessageInformation), (std::vector<CString>{"结束"}));
}

// A thread without a scope of its own is collected too: collection gathers
// every thread's text.
TEST_F(MessageTest, CollectionGathersOtherThreadsText) {
    CString collected;
    {
        VnMsgFileDirect collect;
        std::thread([] { VnPrint("工作线程"); }).join();
        collected = VnMsgFileDirect::m_strOutputText;
    }
    EXPECT_EQ(collected, "\n工作线程");
}

TEST_F(MessageTest, ScopeEndedOnAnotherThreadLeavesNoModeBehind) {
    auto* redirect = new VnMsgFileDirect(PathOf("moved.txt"));
    auto* collect = new VnMsgFileDirect;
    std::thread([&] {
        delete redirect;
        delete collect;
    }).join();
    VnPrint("回到主机");
    EXPECT_EQ(m_sink.Texts(hostlink::kMessageInformation), (std::vector<CString>{"回到主机"}));
}

TEST_F(MessageTest, FileThatCannotBeOpenedDropsPrintsAndRestoresTheMode) {
    {
        VnMsgFileDirect redirect(PathOf("missing-folder/detail.txt"));
        VnPrint("丢弃");
        VnWarn("仍然显示");
    }
    VnPrint("恢复");
    const std::vector<RecordedMessage> host = {{hostlink::kMessageWarning, "仍然显示"},
                                               {hostlink::kMessageInformation, "恢复"}};
    EXPECT_EQ(m_sink.Messages(), host);
}

TEST(MessageTime, CurrentTimeStringHasTheDateAndTimeLayout) {
    const std::string text = GetCurrentTimeString().str();
    EXPECT_TRUE(std::regex_match(text, std::regex(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2})"))) << text;
}

}  // namespace
