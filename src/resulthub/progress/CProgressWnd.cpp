#include "resulthub/progress/CProgressWnd.h"

#include <cstdarg>
#include <cstdio>

#include "platform/afx/CWinApp.h"
#include "platform/hostlink/AskHook.h"
#include "platform/hostlink/ProgressSink.h"
#include "platform/hostlink/vn_global_parameters.h"

namespace {

// Metrics of the headless window: a line of the 12-pixel message font, the
// system's edge and the cancel button.
constexpr int kMargin = 10;
constexpr int kLineHeight = 16;
constexpr int kEdge = 2;
constexpr int kButtonHeight = 24;

bool OnScreen(int x, int y) {
    return x >= 0 && x <= CProgressWnd::kScreenWidth && y >= 0 && y <= CProgressWnd::kScreenHeight;
}

}  // namespace

CProgressWnd::CProgressWnd(CWnd* /*parent*/, const CString& caption, BOOL /*flag*/, int barCount)
    : m_nBarCount(barCount < 1 ? 1 : barCount), m_pSink(hostlink::GetProgressSink()) {
    if (!caption.IsEmpty()) m_strCaption = caption;
    m_wndProgress.EnableAnimation(true);
    PlaceWindow();
    m_bExists = true;
    m_bVisible = true;
}

CProgressWnd::~CProgressWnd() { DestroyWindow(); }

int CProgressWnd::GetWidth() const { return kTextWidth + 2 * kMargin; }

int CProgressWnd::GetHeight() const {
    const int textHeight = 2 * m_nBarCount * kLineHeight;
    return textHeight + 2 * kMargin + kButtonHeight + kMargin + 20;
}

void CProgressWnd::PlaceWindow() {
    const int x = static_cast<int>(AfxGetApp()->GetProfileInt(kProfileSection, "X", -1));
    const int y = static_cast<int>(AfxGetApp()->GetProfileInt(kProfileSection, "Y", -1));
    if (m_bPersistantPosition && OnScreen(x, y)) {
        m_nLeft = x;
        m_nTop = y;
        return;
    }
    m_nLeft = (kScreenWidth - GetWidth()) / 2;
    m_nTop = (kScreenHeight - GetHeight()) / 2;
}

void CProgressWnd::SaveWindowPosition() const {
    if (!m_bPersistantPosition) return;
    AfxGetApp()->WriteProfileInt(kProfileSection, "X", m_nLeft);
    AfxGetApp()->WriteProfileInt(kProfileSection, "Y", m_nTop);
}

void CProgressWnd::DestroyWindow() {
    if (!m_bExists.exchange(false)) return;
    SaveWindowPosition();
    m_bVisible = false;
    if (m_pSink) m_pSink->End();
}

void CProgressWnd::ReportOverall() {
    if (!m_pSink) return;
    const CMultiProgressCtrl::Bar bar = m_wndProgress.GetBar(0);
    m_pSink->Begin(bar.caption, bar.range);
    m_pSink->SetPosition(bar.position);
}

void CProgressWnd::SetRange(int lower, int upper, int /*step*/) {
    if (!m_bExists) return;
    m_wndProgress.SetRange(lower, upper, false);
    {
        std::lock_guard lock(m_labelMutex);
        m_start = std::chrono::steady_clock::now();
    }
    ReportOverall();
}

int CProgressWnd::SetThreadRange(int lower, int upper) {
    if (!m_bExists) return CMultiProgressCtrl::kNoBar;
    m_wndProgress.SetRange(lower, upper, true);
    m_wndProgress.SetPos(lower, true);
    return m_wndProgress.GetThreadBar();
}

void CProgressWnd::ShowAgain() { m_bVisible = true; }

int CProgressWnd::StepIt(bool perThread) {
    if (!m_bExists) return 0;
    ShowAgain();
    const int position = m_wndProgress.StepIt(perThread);
    if (!perThread && m_pSink) m_pSink->SetPosition(position);
    return 0;
}

int CProgressWnd::SetPos(int position, bool perThread) {
    if (!m_bExists) return 0;
    ShowAgain();
    m_wndProgress.SetPos(position, perThread);
    if (!perThread && m_pSink) m_pSink->SetPosition(m_wndProgress.GetBar(0).position);
    return 0;
}

void CProgressWnd::SetText(bool perThread, const char* format, ...) {
    if (!m_bExists) return;
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    m_wndProgress.SetCaption(CString(text), perThread);
    if (!perThread) ReportOverall();
}

void CProgressWnd::EndThreadProgress() {
    if (!m_bExists) return;
    const int bar = m_wndProgress.GetThreadBar();
    m_wndProgress.SetPos(m_wndProgress.GetBar(bar).lower, true);
}

void CProgressWnd::ResetThreadBars() {
    if (!m_bExists) return;
    m_wndProgress.ResetThreadBars();
}

void CProgressWnd::PeekAndPump(bool escapeCancels) {
    if (!m_bExists || m_bCancelled) return;
    if (escapeCancels && vn_global_parameters::need_stop_calculate()) AskCancel();
}

void CProgressWnd::OnCancel() {
    if (!m_bExists || m_bCancelled) return;
    AskCancel();
}

void CProgressWnd::AskCancel() {
    // Worker threads pump too: one question at a time, and none once the
    // run is cancelled.
    std::lock_guard lock(m_askMutex);
    if (m_bCancelled) return;
    if (hostlink::AskYesNoCancel(kCancelQuestion) != hostlink::kAnswerYes) {
        // The request is answered: a stop request that led here is taken
        // back, as a key press is taken from the queue.
        vn_global_parameters::clear_stop_calculate();
        return;
    }
    SaveWindowPosition();
    m_bCancelled = true;
    m_bVisible = false;
}

long long CProgressWnd::SecondsRunning() const {
    std::lock_guard lock(m_labelMutex);
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - m_start).count();
}

void CProgressWnd::OnTimer(int timerId) {
    if (!m_bExists || timerId != 1) return;
    const CString text = ElapsedText(SecondsRunning());
    std::lock_guard lock(m_labelMutex);
    m_strElapsed = text;
}

CString CProgressWnd::GetElapsedText() const {
    std::lock_guard lock(m_labelMutex);
    return m_strElapsed;
}

CString CProgressWnd::ElapsedText(long long seconds) {
    if (seconds < 0) seconds = 0;
    // The hours of a time span: the days are not shown.
    const long long hours = seconds / 3600 % 24;
    const long long minutes = seconds / 60 % 60;
    CString text = "用时: ";
    if (hours > 0) text.AppendFormat(" %d 小时", static_cast<int>(hours));
    if (minutes > 0) text.AppendFormat(" %d 分", static_cast<int>(minutes));
    text.AppendFormat(" %d 秒", static_cast<int>(seconds % 60));
    return text;
}

std::vector<ProgressPaintItem> CProgressWnd::Paint() const {
    return m_wndProgress.Paint(kTextWidth, CMultiProgressCtrl::kRowHeight * m_nBarCount);
}
