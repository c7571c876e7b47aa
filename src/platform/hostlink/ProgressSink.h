#pragma once
// Where long operations show how far they are. One sink is current for the
// whole process; by default progress is not shown. A user's request to stop
// is the host's stop flag (vn_global_parameters), not part of the sink.
#include <memory>

#include "platform/afx/CString.h"

namespace hostlink {

class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    // title is GBK; total is the number of steps (below 1: one step).
    virtual void Begin(const CString& title, int total) = 0;
    virtual void SetPosition(int position) = 0;
    virtual void End() = 0;
};

std::shared_ptr<ProgressSink> GetProgressSink();
// Installs sink (null: the silent default) and returns the one it replaces.
std::shared_ptr<ProgressSink> SetProgressSink(std::shared_ptr<ProgressSink> sink);

class ProgressSinkScope {
public:
    explicit ProgressSinkScope(std::shared_ptr<ProgressSink> sink) : m_previous(SetProgressSink(std::move(sink))) {}
    ~ProgressSinkScope() { SetProgressSink(std::move(m_previous)); }
    ProgressSinkScope(const ProgressSinkScope&) = delete;
    ProgressSinkScope& operator=(const ProgressSinkScope&) = delete;

private:
    std::shared_ptr<ProgressSink> m_previous;
};

}  // namespace hostlink
