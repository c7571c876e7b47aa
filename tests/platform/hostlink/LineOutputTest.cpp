// The messages of working threads and a job's own lines share one file (a
// terminal, or stdout and stderr sent to one file) without cutting into one
// another's lines.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/afx/CodePage.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/LineOutput.h"
#include "platform/hostlink/MessageSink.h"
#include "platform/hostlink/TerminalSink.h"
#include "support/TempFolder.h"
#include "support/bytes/FileBytes.h"

namespace {

constexpr int kThreads = 4;
constexpr int kLinesPerThread = 200;

// A long line of two-byte characters (GBK, UTF-8 on the file), so that a
// line cut anywhere shows: about 3 kB, more than the streams' buffers.
CString LongText(int thread) {
    CString text;
    text.Format("线程%d:", thread);
    for (int i = 0; i < 1000; ++i) text += "汇";
    return text;
}

// Both streams stand on one open file, as stdout and stderr do after
// "2>&1", each with a buffer far smaller than a line.
TEST(LineOutput, SinkMessagesAndPrintedLinesStayWholeAcrossThreads) {
    TempFolder folder;
    const auto path = folder / "out.txt";
    std::FILE* messages = std::fopen(path.c_str(), "wb");
    ASSERT_NE(messages, nullptr);
    std::FILE* printed = ::fdopen(::dup(::fileno(messages)), "wb");
    ASSERT_NE(printed, nullptr);
    char messageBuffer[64];
    char printedBuffer[64];
    std::setvbuf(messages, messageBuffer, _IOFBF, sizeof messageBuffer);
    std::setvbuf(printed, printedBuffer, _IOFBF, sizeof printedBuffer);
    {
        hostlink::MessageSinkScope scope(std::make_shared<hostlink::TerminalSink>(messages));
        std::vector<std::thread> threads;
        for (int thread = 0; thread < kThreads; ++thread) {
            threads.emplace_back([thread, printed] {
                const CString text = LongText(thread);
                const std::string line = "out: " + codepage::GbkToUtf8(text.str()) + "\n";
                for (int i = 0; i < kLinesPerThread; ++i) {
                    vn_print_info(hostlink::kMessageInformation, "%s", text.GetString());
                    hostlink::WriteLines(printed, line);
                }
            });
        }
        for (std::thread& thread : threads) thread.join();
    }
    std::fclose(printed);
    std::fclose(messages);

    // Every line is one of the lines written, and each as often as written.
    std::map<std::string, int> expected;
    for (int thread = 0; thread < kThreads; ++thread) {
        const std::string utf8 = codepage::GbkToUtf8(LongText(thread).str());
        expected["info: " + utf8] = kLinesPerThread;
        expected["out: " + utf8] = kLinesPerThread;
    }
    std::map<std::string, int> found;
    std::istringstream lines(ReadBytes(path));
    for (std::string line; std::getline(lines, line);) ++found[line];
    EXPECT_TRUE(found == expected) << "lines: " << found.size() << " kinds for " << expected.size();
}

}  // namespace
