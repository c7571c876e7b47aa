#include "platform/hostlink/StopOnInterrupt.h"

#include <cstdlib>
#include <cstring>

#include "platform/hostlink/vn_global_parameters.h"

namespace hostlink {

namespace {

// Only async-signal-safe calls: a lock-free atomic, signal and raise.
void OnInterrupt(int signalNumber) {
    if (vn_global_parameters::need_stop_calculate()) {
        std::signal(signalNumber, SIG_DFL);
        std::raise(signalNumber);
        return;
    }
    vn_global_parameters::request_stop_calculate();
}

}  // namespace

StopOnInterrupt::StopOnInterrupt() {
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &m_previous);
}

StopOnInterrupt::~StopOnInterrupt() {
    sigaction(SIGINT, &m_previous, nullptr);
}

void InterruptAtPoint(const char* point) {
    const char* named = std::getenv("VARNEL_INTERRUPT_AT");
    // raise sends the signal to this thread: the handler has run when it returns.
    if (named && std::strcmp(named, point) == 0) std::raise(SIGINT);
}

}  // namespace hostlink
