#include "analysis/SolveProgress.h"

#include <algorithm>
#include <utility>

#include "platform/hostlink/ProgressSink.h"

namespace solver {

SolveProgress::SolveProgress(std::string model, int stages)
    : m_sink(hostlink::GetProgressSink()), m_model(std::move(model)), m_stages(std::max(stages, 1)) {}

SolveProgress::~SolveProgress() {
    if (m_done >= 0) m_sink->End();
}

void SolveProgress::BeginStage(const std::string& prefix) {
    m_prefix = prefix;
    ++m_done;
    Show("");
}

void SolveProgress::Show(const std::string& step) {
    m_sink->Begin(CString(Title(m_model, m_prefix, step).c_str()), m_stages);
    m_sink->SetPosition(std::max(m_done, 0));
}

std::string SolveProgress::Title(const std::string& model, const std::string& prefix, const std::string& step) {
    std::string title = "求解 " + model;
    if (!prefix.empty()) title += " " + prefix;
    if (!step.empty()) title += " " + step;
    return title;
}

}  // namespace solver
