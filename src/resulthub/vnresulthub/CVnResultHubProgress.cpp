#include "platform/hostlink/vn_global_parameters.h"
#include "resulthub/progress/CProgressWnd.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

void CVnResultHub::BeginProgress(const CString& title, int steps) const {
    if (!m_pProgress || !m_bShowProgress) return;
    m_pProgress->SetText(true, "%s", title.GetString());
    m_pProgress->SetThreadRange(0, steps);
}

void CVnResultHub::StepProgress() const {
    if (!m_pProgress || !m_bShowProgress) return;
    m_pProgress->StepIt(true);
    // This is where a cancel is noticed.
    m_pProgress->PeekAndPump(true);
}

void CVnResultHub::EndProgress() const {
    if (!m_pProgress || !m_bShowProgress) return;
    m_pProgress->EndThreadProgress();
}

void CVnResultHub::BeginTasks() {
    if (!m_pProgress || !m_bShowProgress) return;
    m_pProgress->ResetThreadBars();
}

void CVnResultHub::SetProgressText(const CString& text) {
    if (!m_pProgress) return;
    m_pProgress->SetText(true, "%s", text.GetString());
}

bool CVnResultHub::IsCaculationContinue() { return !vn_global_parameters::need_stop_calculate(); }

bool CVnResultHub::IsCaculationContinueEx() const {
    if (m_pProgress && m_pProgress->Cancelled()) return false;
    return IsCaculationContinue() && !m_bNoCheckRun;
}
