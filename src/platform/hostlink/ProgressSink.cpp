#include "platform/hostlink/ProgressSink.h"

#include <mutex>

namespace hostlink {

namespace {

class SilentProgress : public ProgressSink {
public:
    void Begin(const CString&, int) override {}
    void SetPosition(int) override {}
    void End() override {}
};

std::mutex g_progressMutex;

std::shared_ptr<ProgressSink> DefaultProgress() {
    static const std::shared_ptr<ProgressSink> sink = std::make_shared<SilentProgress>();
    return sink;
}

std::shared_ptr<ProgressSink>& CurrentProgress() {
    static std::shared_ptr<ProgressSink> sink = DefaultProgress();
    return sink;
}

}  // namespace

std::shared_ptr<ProgressSink> GetProgressSink() {
    std::lock_guard lock(g_progressMutex);
    return CurrentProgress();
}

std::shared_ptr<ProgressSink> SetProgressSink(std::shared_ptr<ProgressSink> sink) {
    if (!sink) sink = DefaultProgress();
    std::lock_guard lock(g_progressMutex);
    CurrentProgress().swap(sink);
    return sink;
}

}  // namespace hostlink
