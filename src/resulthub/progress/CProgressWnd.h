#pragma once
// The progress window of a post-processing run, headless: it keeps the
// overall bar and one bar per worker thread, the elapsed time and the
// cancelled flag. The overall bar and its caption go to the host's progress
// sink; the confirmation of a cancel goes to the host's ask hook, and a stop
// request of the host counts as the Escape key.
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/afx/CString.h"
#include "resulthub/progress/CMultiProgressCtrl.h"

class CWnd;

namespace hostlink {
class ProgressSink;
}

class CProgressWnd {
public:
    static constexpr const char* kCancelQuestion = "取消验算可能导致部分验算结果无法查看,确定取消吗?";
    static constexpr const char* kProfileSection = "Settings";
    // The screen of the headless host and the window's own size.
    static constexpr int kScreenWidth = 1920;
    static constexpr int kScreenHeight = 1080;
    static constexpr int kTextWidth = 390;

    // Creates and shows the window (parent null: the application's main
    // window); the flag has no effect.
    CProgressWnd(CWnd* parent, const CString& caption, BOOL flag, int barCount);
    ~CProgressWnd();
    CProgressWnd(const CProgressWnd&) = delete;
    CProgressWnd& operator=(const CProgressWnd&) = delete;

    // The overall range; starts the elapsed time. The step has no effect.
    void SetRange(int lower, int upper, int step = 1);
    // The calling thread's range, its position back to 0; answers its bar.
    int SetThreadRange(int lower, int upper);
    int StepIt(bool perThread);
    int SetPos(int position, bool perThread);
    void SetText(bool perThread, const char* format, ...) __attribute__((format(printf, 3, 4)));
    void EndThreadProgress();
    void ResetThreadBars();
    // Handles what waits: a stop request of the host, with escapeCancels,
    // asks for the cancel as the Escape key does.
    void PeekAndPump(bool escapeCancels = true);
    bool Cancelled() const { return m_bCancelled; }
    // Saves the window position and destroys the window; afterwards every
    // operation does nothing.
    void DestroyWindow();

    // The cancel button: asks, and on Yes cancels.
    void OnCancel();
    // Timer 1 refreshes the elapsed-time label.
    void OnTimer(int timerId);

    // "用时: " then the hours and minutes when there are any, then the seconds.
    static CString ElapsedText(long long seconds);

    bool IsWindowVisible() const { return m_bVisible; }
    bool Exists() const { return m_bExists; }
    CString GetCaption() const { return m_strCaption; }
    CString GetElapsedText() const;
    int GetLeft() const { return m_nLeft; }
    int GetTop() const { return m_nTop; }
    int GetWidth() const;
    int GetHeight() const;
    const CMultiProgressCtrl& GetProgressCtrl() const { return m_wndProgress; }
    std::vector<ProgressPaintItem> Paint() const;

private:
    void PlaceWindow();
    void SaveWindowPosition() const;
    void AskCancel();
    void ShowAgain();
    void ReportOverall();
    long long SecondsRunning() const;

    CMultiProgressCtrl m_wndProgress;
    CString m_strCaption = "进度";
    CString m_strCancelText = " 取消 ";
    CString m_strElapsed;
    int m_nBarCount = 1;
    std::atomic<bool> m_bCancelled{false};
    std::atomic<bool> m_bVisible{false};
    std::atomic<bool> m_bExists{false};
    bool m_bPersistantPosition = true;
    int m_nLeft = 0;
    int m_nTop = 0;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    std::mutex m_askMutex;
    mutable std::mutex m_labelMutex;
    std::shared_ptr<hostlink::ProgressSink> m_pSink;
};
