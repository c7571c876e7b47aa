#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "platform/afx/CWinApp.h"
#include "platform/hostlink/AskHook.h"
#include "platform/hostlink/vn_global_parameters.h"
#include "resulthub/progress/CProgressWnd.h"
#include "resulthub/vnresulthub/CVnResultHub.h"
#include "support/AppFolder.h"
#include "support/RecordingProgress.h"

namespace {

// The bar a fresh thread gets from the control.
int BarOfNewThread(CMultiProgressCtrl& control) {
    int bar = 0;
    std::thread([&] { bar = control.GetThreadBar(); }).join();
    return bar;
}

std::vector<CString> Texts(const std::vector<ProgressPaintItem>& items) {
    std::vector<CString> texts;
    for (const ProgressPaintItem& item : items)
        if (item.kind == ProgressPaintItem::kText) texts.push_back(item.text);
    return texts;
}

int FilledRight(const std::vector<ProgressPaintItem>& items, int top) {
    for (const ProgressPaintItem& item : items)
        if (item.kind == ProgressPaintItem::kFill && item.top == top && item.colour == CMultiProgressCtrl::kFillColour)
            return item.right;
    return 0;
}

// A stop request that the test takes back whatever happens.
struct StopRequest {
    StopRequest() { vn_global_parameters::request_stop_calculate(); }
    ~StopRequest() { vn_global_parameters::clear_stop_calculate(); }
};

}  // namespace

TEST(MultiProgressCtrl, ThreadBarsFollowTheMapAndRunOut) {
    CMultiProgressCtrl control;
    EXPECT_EQ(control.GetThreadBar(), 1);
    EXPECT_EQ(control.GetThreadBar(), 1);  // the same thread keeps its bar
    for (int expected = 2; expected <= 9; ++expected) EXPECT_EQ(BarOfNewThread(control), expected);
    // The tenth thread finds every bar taken and must not write over one.
    std::thread([&] {
        EXPECT_EQ(control.GetThreadBar(), CMultiProgressCtrl::kNoBar);
        control.SetCaption("extra", true);
        control.SetRange(0, 5, true);
        control.SetPos(4, true);
    }).join();
    for (int bar = 0; bar < CMultiProgressCtrl::kBarCount; ++bar) {
        EXPECT_TRUE(control.GetBar(bar).caption.IsEmpty());
        EXPECT_EQ(control.GetBar(bar).position, 0);
    }

    control.SetPos(3, true);
    control.ResetThreadBars();
    EXPECT_EQ(control.GetBar(1).position, 0);
    EXPECT_EQ(control.FindThreadBar(0), 0);
    // The placeholder of thread id 0 counts: the first thread now gets bar 2.
    EXPECT_EQ(control.GetThreadBar(), 2);
    EXPECT_EQ(BarOfNewThread(control), 3);
}

TEST(MultiProgressCtrl, PaintShowsBarZeroAndBarsUnderWay) {
    CMultiProgressCtrl control;
    control.SetCaption("启动结构验算", false);
    control.SetRange(0, 4, false);
    control.SetPos(1, false);
    control.SetCaption("效应组合", true);
    control.SetRange(0, 10, true);  // thread bar at 0: not drawn
    std::vector<ProgressPaintItem> items = control.Paint(390, 72);
    EXPECT_EQ(Texts(items), (std::vector<CString>{"启动结构验算", "总进度: 25%"}));
    EXPECT_EQ(FilledRight(items, 17), 97);  // 390 x 1 / 4, truncated

    control.SetPos(5, true);
    items = control.Paint(390, 72);
    EXPECT_EQ(Texts(items), (std::vector<CString>{"启动结构验算", "总进度: 25%", "效应组合", "50%"}));
    EXPECT_EQ(FilledRight(items, 36 + 17), 195);
    int frames = 0;
    for (const ProgressPaintItem& item : items)
        if (item.kind == ProgressPaintItem::kFrame) ++frames;
    EXPECT_EQ(frames, 2);
}

TEST(MultiProgressCtrl, RangeZeroShowsNothingFilled) {
    CMultiProgressCtrl control;
    control.SetPos(3, false);  // before any range
    const std::vector<ProgressPaintItem> items = control.Paint(390, 36);
    EXPECT_EQ(Texts(items), (std::vector<CString>{"总进度: 0%"}));
    EXPECT_EQ(FilledRight(items, 17), 0);
}

TEST(ProgressWnd, ElapsedTextShowsOnlyTheNonZeroParts) {
    const struct {
        long long seconds;
        const char* text;
    } cases[] = {
        {0, "用时:  0 秒"},
        {59, "用时:  59 秒"},
        {61, "用时:  1 分 1 秒"},
        {3600, "用时:  1 小时 0 秒"},
        {3725, "用时:  1 小时 2 分 5 秒"},
        {25 * 3600 + 7, "用时:  1 小时 7 秒"},  // the hours of a time span
    };
    for (const auto& row : cases) EXPECT_EQ(CProgressWnd::ElapsedText(row.seconds), CString(row.text)) << row.seconds;
}

TEST(ProgressWnd, TimerWritesTheLabelAndDestroyedWindowDoesNothing) {
    AppFolder folder;
    CProgressWnd window(nullptr, "结构验算", 1, 2);
    EXPECT_EQ(window.GetCaption(), CString("结构验算"));
    window.SetRange(0, 3);
    window.OnTimer(1);
    EXPECT_EQ(window.GetElapsedText(), CString("用时:  0 秒"));
    window.DestroyWindow();
    window.StepIt(false);
    window.SetText(false, "%s", "late");
    EXPECT_EQ(window.GetProgressCtrl().GetBar(0).position, 0);
    EXPECT_TRUE(window.GetProgressCtrl().GetBar(0).caption.IsEmpty());
}

TEST(ProgressWnd, OverallBarReachesTheHostSink) {
    AppFolder folder;
    RecordingProgress progress;
    {
        CProgressWnd window(nullptr, "结构验算", 1, 2);
        window.SetRange(0, 6);
        window.SetText(false, "施工阶段: %d/%d", 1, 5);
        window.StepIt(false);
        window.StepIt(true);  // thread bars stay in the window
    }
    EXPECT_EQ(progress.Lines(), (std::vector<std::string>{"begin  6", "position 0", "begin " + std::string(CString("施工阶段: 1/5").GetString()) + " 6",
                                                          "position 0", "position 1", "end"}));
}

TEST(ProgressWnd, CancelAsksAndOnlyYesCancels) {
    AppFolder folder;
    std::vector<CString> questions;
    int answer = hostlink::kAnswerNo;
    hostlink::AskHookScope hook([&](const CString& question) {
        questions.push_back(question);
        return answer;
    });
    CProgressWnd window(nullptr, "结构验算", 1, 1);
    for (int refused : {hostlink::kAnswerNo, hostlink::kAnswerCancel}) {
        answer = refused;
        window.OnCancel();
        EXPECT_FALSE(window.Cancelled());
        EXPECT_TRUE(window.IsWindowVisible());
    }
    answer = hostlink::kAnswerYes;
    window.OnCancel();
    EXPECT_TRUE(window.Cancelled());
    EXPECT_FALSE(window.IsWindowVisible());
    EXPECT_EQ(questions, std::vector<CString>(3, CProgressWnd::kCancelQuestion));
    window.OnCancel();  // once cancelled nothing is asked again
    EXPECT_EQ(questions.size(), 3u);
    // The cancel saved the position; a later step shows the window again.
    EXPECT_EQ(static_cast<int>(AfxGetApp()->GetProfileInt("Settings", "X", -1)), window.GetLeft());
    EXPECT_EQ(static_cast<int>(AfxGetApp()->GetProfileInt("Settings", "Y", -1)), window.GetTop());
    window.StepIt(false);
    EXPECT_TRUE(window.IsWindowVisible());
    EXPECT_TRUE(window.Cancelled());
}

TEST(ProgressWnd, StopRequestCountsAsEscapeWhilePumping) {
    AppFolder folder;
    int answer = hostlink::kAnswerNo;
    hostlink::AskHookScope hook([&](const CString&) { return answer; });
    CProgressWnd window(nullptr, "结构验算", 1, 1);
    {
        StopRequest stop;
        window.PeekAndPump(false);  // escape not asked to cancel
        EXPECT_TRUE(vn_global_parameters::need_stop_calculate());
        window.PeekAndPump(true);
        EXPECT_FALSE(window.Cancelled());
        EXPECT_FALSE(vn_global_parameters::need_stop_calculate());  // answered No: taken back
    }
    StopRequest stop;
    answer = hostlink::kAnswerYes;
    window.PeekAndPump(true);
    EXPECT_TRUE(window.Cancelled());
    EXPECT_TRUE(vn_global_parameters::need_stop_calculate());
}

TEST(ProgressWnd, RemembersItsPositionWithinTheScreen) {
    AppFolder folder;
    const struct {
        int x, y;
        bool kept;
    } cases[] = {{100, 200, true}, {0, 0, true}, {-5, 200, false}, {100, CProgressWnd::kScreenHeight + 1, false}};
    for (const auto& row : cases) {
        AfxGetApp()->WriteProfileInt("Settings", "X", row.x);
        AfxGetApp()->WriteProfileInt("Settings", "Y", row.y);
        CProgressWnd window(nullptr, "结构验算", 1, 2);
        const int x = row.kept ? row.x : (CProgressWnd::kScreenWidth - window.GetWidth()) / 2;
        const int y = row.kept ? row.y : (CProgressWnd::kScreenHeight - window.GetHeight()) / 2;
        EXPECT_EQ(window.GetLeft(), x) << row.x << "," << row.y;
        EXPECT_EQ(window.GetTop(), y) << row.x << "," << row.y;
    }
}

TEST(ResultHubProgress, ForwardsToTheWindowOnlyWhenShown) {
    AppFolder folder;
    CVnResultHub hub;
    hub.BeginProgress("none", 5);  // no window: nothing happens
    CProgressWnd window(nullptr, "结构验算", 1, 2);
    hub.SetProgress(&window);
    const CMultiProgressCtrl& bars = window.GetProgressCtrl();

    hub.BeginProgress("效应组合", 4);
    hub.StepProgress();
    EXPECT_EQ(bars.GetBar(1).range, 0);
    hub.SetProgressText("弹性应力");  // the caption needs the window only
    EXPECT_EQ(bars.GetBar(1).caption, CString("弹性应力"));

    hub.SetShowProgress(1);
    hub.BeginProgress("效应组合", 4);
    hub.StepProgress();
    hub.StepProgress();
    EXPECT_EQ(bars.GetBar(1).caption, CString("效应组合"));
    EXPECT_EQ(bars.GetBar(1).range, 4);
    EXPECT_EQ(bars.GetBar(1).position, 2);
    hub.EndProgress();
    EXPECT_EQ(bars.GetBar(1).position, 0);
    hub.BeginTasks();
    EXPECT_TRUE(bars.GetBar(1).caption.IsEmpty());
    hub.BeginProgress("开裂应力", 2);
    EXPECT_EQ(bars.GetBar(2).caption, CString("开裂应力"));
    hub.SetProgress(nullptr);
}

TEST(ResultHubProgress, ContinueExStopsOnCancelStopAndNoCheckRun) {
    AppFolder folder;
    hostlink::AskHookScope hook([](const CString&) { return hostlink::kAnswerYes; });
    CVnResultHub hub;
    EXPECT_TRUE(hub.IsCaculationContinueEx());
    {
        StopRequest stop;
        EXPECT_FALSE(CVnResultHub::IsCaculationContinue());
        EXPECT_FALSE(hub.IsCaculationContinueEx());
    }
    hub.SetNoCheckRun(true);
    EXPECT_TRUE(CVnResultHub::IsCaculationContinue());
    EXPECT_FALSE(hub.IsCaculationContinueEx());
    hub.SetNoCheckRun(false);
    CProgressWnd window(nullptr, "结构验算", 1, 1);
    hub.SetProgress(&window);
    window.OnCancel();
    EXPECT_FALSE(hub.IsCaculationContinueEx());
    hub.SetProgress(nullptr);
}

TEST(ProgressWnd, WithNobodyToAskAStopRequestCancels) {
    AppFolder folder;
    CProgressWnd window(nullptr, "结构验算", 1, 1);
    StopRequest stop;
    window.PeekAndPump(true);
    EXPECT_TRUE(window.Cancelled());
}

TEST(MultiProgressCtrl, ThreadsArrivingTogetherGetDistinctBars) {
    CMultiProgressCtrl control;
    constexpr int kThreads = 12;
    std::atomic<int> waiting{kThreads};
    std::vector<int> bars(kThreads);
    std::vector<std::thread> threads;
    for (int index = 0; index < kThreads; ++index) {
        threads.emplace_back([&, index] {
            --waiting;
            while (waiting > 0) std::this_thread::yield();
            bars[index] = control.GetThreadBar();
            EXPECT_EQ(control.GetThreadBar(), bars[index]);
        });
    }
    for (std::thread& thread : threads) thread.join();
    std::sort(bars.begin(), bars.end());
    EXPECT_EQ(bars, (std::vector<int>{-1, -1, -1, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}
