#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include "platform/afx/CodePage.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/MessageBuffer.h"
#include "platform/hostlink/MessageBox.h"
#include "platform/hostlink/ShellOpen.h"
#include "platform/hostlink/StopOnInterrupt.h"
#include "platform/hostlink/TerminalProgress.h"
#include "platform/hostlink/TerminalSink.h"
#include "platform/hostlink/vn_global_parameters.h"
#include "support/CapturingSink.h"
#include "support/bytes/FileBytes.h"
#include "support/TempFolder.h"

namespace {

using hostlink::RecordedMessage;

TEST(HostLink, EveryLevelReachesTheSinkFormatted) {
    CapturingSink sink;
    vn_print_info(hostlink::kMessageError, "单元[%d]的%s截面找不到", 12, "左");
    vn_print_info(hostlink::kMessageWarning, "正在打开高版本的Varnel文件");
    vn_print_info(hostlink::kMessageDataError, "公式 \"%s\" 计算出现错误", "a%%b");
    vn_print_info(hostlink::kMessageInformation, "前处理生成有限元结束: %.3fs", 1.5);
    vn_print_info(hostlink::kMessageDetail, "%s", "100%");
    // An escaped percent sign comes out single, as the callers rely on.
    vn_print_info(hostlink::kMessageDetail, "50%% done");
    GetCommandLineInterface()->print_info(hostlink::kMessageWarning, "模型计算取消,部分计算结果可能无法查询");

    const std::vector<RecordedMessage> expected = {
        {0, "单元[12]的左截面找不到"},
        {1, "正在打开高版本的Varnel文件"},
        {2, "公式 \"a%%b\" 计算出现错误"},
        {3, "前处理生成有限元结束: 1.500s"},
        {4, "100%"},
        {4, "50% done"},
        {1, "模型计算取消,部分计算结果可能无法查询"},
    };
    EXPECT_EQ(sink.Messages(), expected);
    EXPECT_EQ(sink.Texts(4), (std::vector<CString>{"100%", "50% done"}));
}

TEST(HostLink, ErrorCountCountsErrorsOnlyAndResets) {
    CapturingSink sink;
    command_line_interface* cli = GetCommandLineInterface();
    ASSERT_NE(cli, nullptr);
    EXPECT_EQ(cli->get_total_error_count(), 0);
    for (int level : {1, 2, 3, 4, 7, -1}) vn_print_info(level, "not an error");
    EXPECT_EQ(cli->get_total_error_count(), 0);
    vn_print_info(hostlink::kMessageError, "first");
    cli->print_info(hostlink::kMessageError, "second %d", 2);
    EXPECT_EQ(cli->get_total_error_count(), 2);
    // Closing a project forgets nothing: the command still failed.
    cli->on_project_closed();
    EXPECT_EQ(cli->get_total_error_count(), 2);
    cli->reset_total_error_count();
    EXPECT_EQ(cli->get_total_error_count(), 0);
    EXPECT_EQ(sink.Texts(0), (std::vector<CString>{"first", "second 2"}));
}

TEST(HostLink, StopFlagIsSetByCtrlCAndCleared) {
    vn_global_parameters::clear_stop_calculate();
    EXPECT_FALSE(vn_global_parameters::need_stop_calculate());
    vn_global_parameters::request_stop_calculate();
    EXPECT_TRUE(vn_global_parameters::need_stop_calculate());
    vn_global_parameters::clear_stop_calculate();
    {
        hostlink::StopOnInterrupt stopOnInterrupt;
        std::raise(SIGINT);
        EXPECT_TRUE(vn_global_parameters::need_stop_calculate());
        vn_global_parameters::clear_stop_calculate();
    }
    EXPECT_FALSE(vn_global_parameters::need_stop_calculate());
}

TEST(HostLink, ScopedSinkRestoresThePreviousOne) {
    CapturingSink outer;
    vn_print_info(3, "outer 1");
    {
        CapturingSink inner;
        vn_print_info(3, "inner");
        EXPECT_EQ(inner.Messages(), (std::vector<RecordedMessage>{{3, "inner"}}));
    }
    vn_print_info(3, "outer 2");
    EXPECT_EQ(outer.Messages(), (std::vector<RecordedMessage>{{3, "outer 1"}, {3, "outer 2"}}));

    const auto installed = hostlink::GetMessageSink();
    {
        hostlink::MessageSinkScope defaultSink(nullptr);
        EXPECT_NE(hostlink::GetMessageSink(), installed);
    }
    EXPECT_EQ(hostlink::GetMessageSink(), installed);
}

TEST(HostLink, AMessageBoxIsRecordedAndAnsweredWithoutWaiting) {
    CapturingSink sink;
    EXPECT_EQ(hostlink::ShowMessageBox("100% wrong"), hostlink::kAnswerOk);
    EXPECT_EQ(sink.Messages(), (std::vector<RecordedMessage>{{hostlink::kMessageWarning, "100% wrong"}}));

    std::vector<std::pair<CString, int>> shown;
    {
        hostlink::MessageBoxHookScope hook([&](const CString& text, int buttons) {
            shown.emplace_back(text, buttons);
            return 7;
        });
        EXPECT_EQ(hostlink::ShowMessageBox("asked", hostlink::kButtonsOk), 7);
    }
    EXPECT_EQ(shown, (std::vector<std::pair<CString, int>>{{"asked", hostlink::kButtonsOk}}));
    EXPECT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(hostlink::ShowMessageBox("again"), hostlink::kAnswerOk);
    EXPECT_EQ(sink.Messages().size(), 2u);
}

TEST(HostLink, MessagesFromTwoThreadsAreAllRecorded) {
    CapturingSink sink;
    constexpr int kPerThread = 2000;
    auto report = [](int level) {
        for (int i = 0; i < kPerThread; ++i) vn_print_info(level, "%d", i);
    };
    std::thread errors(report, hostlink::kMessageError);
    std::thread details(report, hostlink::kMessageDetail);
    errors.join();
    details.join();

    EXPECT_EQ(sink.Messages().size(), 2u * kPerThread);
    EXPECT_EQ(sink.ErrorCount(), kPerThread);
    for (int level : {hostlink::kMessageError, hostlink::kMessageDetail}) {
        const std::vector<CString> texts = sink.Texts(level);
        ASSERT_EQ(texts.size(), size_t{kPerThread});
        for (int i = 0; i < kPerThread; ++i) EXPECT_EQ(texts[i], CString(std::to_string(i)));
    }
}

TEST(HostLink, HeldMessagesComeWhenEmittedInTheirOrderAndCountThen) {
    CapturingSink sink;
    hostlink::MessageBuffer first;
    hostlink::MessageBuffer second;
    std::thread other([&second] {
        const hostlink::MessageBufferScope held(second);
        vn_print_info(hostlink::kMessageError, "second");
    });
    other.join();
    {
        const hostlink::MessageBufferScope held(first);
        vn_print_info(hostlink::kMessageWarning, "first %d", 1);
        vn_print_info(hostlink::kMessageError, "first %d", 2);
    }
    // Held: nothing reached the host, no error counted; the buffer of one
    // thread does not catch another's messages.
    vn_print_info(hostlink::kMessageDetail, "direct");
    EXPECT_EQ(sink.Messages(), (std::vector<RecordedMessage>{{4, "direct"}}));
    EXPECT_EQ(sink.ErrorCount(), 0);
    first.Emit();
    second.Emit();
    EXPECT_TRUE(first.IsEmpty());
    const std::vector<RecordedMessage> expected = {{4, "direct"}, {1, "first 1"}, {0, "first 2"}, {0, "second"}};
    EXPECT_EQ(sink.Messages(), expected);
    EXPECT_EQ(sink.ErrorCount(), 2);
    // Emitted inside an open scope, messages go into that scope's buffer.
    hostlink::MessageBuffer inner;
    hostlink::MessageBuffer outer;
    {
        const hostlink::MessageBufferScope heldOuter(outer);
        {
            const hostlink::MessageBufferScope heldInner(inner);
            vn_print_info(hostlink::kMessageWarning, "inner");
        }
        inner.Emit();
    }
    EXPECT_EQ(sink.Messages().size(), 4u);
    outer.Emit();
    EXPECT_EQ(sink.Messages().back(), (RecordedMessage{1, "inner"}));
}

TEST(HostLink, TerminalSinkPrefixesTheLevelAndWritesUtf8) {
    TempFolder folder;
    const auto path = folder / "stderr.txt";
    std::FILE* stream = std::fopen(path.c_str(), "wb");
    ASSERT_NE(stream, nullptr);
    {
        auto terminal = std::make_shared<hostlink::TerminalSink>(stream);
        EXPECT_FALSE(terminal->IsTerminal());
        hostlink::MessageSinkScope scope(terminal);
        vn_print_info(0, "不是Varnel4文件，打开失败");
        vn_print_info(1, "two\nlines\n");
        vn_print_info(2, "x");
        vn_print_info(3, "%s", "");
        vn_print_info(4, "y");
        vn_print_info(9, "z");
        // Progress is drawn only on a terminal: nothing reaches a file.
        hostlink::TerminalProgress progress(terminal);
        progress.Begin("进度", 10);
        progress.SetPosition(5);
        progress.End();
    }
    std::fclose(stream);
    EXPECT_EQ(ReadBytes(path),
              "error: \xE4\xB8\x8D\xE6\x98\xAF" "Varnel4\xE6\x96\x87\xE4\xBB\xB6\xEF\xBC\x8C\xE6\x89\x93\xE5\xBC\x80\xE5\xA4\xB1\xE8\xB4\xA5\n"
              "warning: two\nlines\n"
              "data error: x\n"
              "info: \n"
              "detail: y\n"
              "message 9: z\n");
}

TEST(HostLink, ProgressBarLine) {
    EXPECT_EQ(hostlink::TerminalProgress::BarLine("load", 0), "load [                              ] 0%");
    EXPECT_EQ(hostlink::TerminalProgress::BarLine("load", 50), "load [###############               ] 50%");
    EXPECT_EQ(hostlink::TerminalProgress::BarLine("", 140), "[##############################] 100%");
}

// Starting a program goes to the hook with the parameter as given; the
// terminal host's start drops the quotes and hands the file over as the one
// argument, with no shell between: touch makes exactly that file.
TEST(HostLink, AStartedProgramGetsTheUnquotedParameterAsItsOnlyArgument) {
    EXPECT_FALSE(hostlink::ShellStartProgram("/bin/true", "x"));  // no hook, nothing started
    std::vector<std::pair<CString, CString>> started;
    {
        hostlink::ShellStartHookScope hook([&](const CString& program, const CString& parameter) {
            started.emplace_back(program, parameter);
            return true;
        });
        EXPECT_TRUE(hostlink::ShellStartProgram("/opt/查看器", "\"a b.vn\""));
    }
    EXPECT_EQ(started, (std::vector<std::pair<CString, CString>>{{"/opt/查看器", "\"a b.vn\""}}));

    TempFolder folder;
    const std::filesystem::path made = folder / "result file;$(echo x).vn";
    const CString quoted = CString("\"") + codepage::FromFsPath(made) + "\"";
    ASSERT_TRUE(hostlink::SpawnWithOneArgument("/usr/bin/touch", quoted));
    for (int wait = 0; wait < 500 && !std::filesystem::exists(made); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(std::filesystem::exists(made));
    EXPECT_FALSE(hostlink::SpawnWithOneArgument(codepage::FromFsPath(folder / "none"), quoted));
    EXPECT_FALSE(hostlink::SpawnWithOneArgument("/usr/bin/touch", "\"\""));
}

}  // namespace
