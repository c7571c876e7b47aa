#include "platform/hostlink/MessageSink.h"

#include <cstdio>
#include <mutex>

#include "platform/hostlink/TerminalSink.h"

namespace hostlink {

namespace {

std::mutex g_sinkMutex;

std::shared_ptr<MessageSink> DefaultSink() {
    static const std::shared_ptr<MessageSink> sink = std::make_shared<TerminalSink>(stderr);
    return sink;
}

// The sink is copied out under the lock and called outside it: a sink that is
// replaced while another thread writes to it lives until that write ends, and
// a sink may itself print without dead-locking.
std::shared_ptr<MessageSink>& CurrentSink() {
    static std::shared_ptr<MessageSink> sink = DefaultSink();
    return sink;
}

}  // namespace

std::shared_ptr<MessageSink> GetMessageSink() {
    std::lock_guard lock(g_sinkMutex);
    return CurrentSink();
}

std::shared_ptr<MessageSink> SetMessageSink(std::shared_ptr<MessageSink> sink) {
    if (!sink) sink = DefaultSink();
    std::lock_guard lock(g_sinkMutex);
    CurrentSink().swap(sink);
    return sink;
}

}  // namespace hostlink
