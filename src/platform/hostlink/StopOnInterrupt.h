#pragma once
// While one lives, Ctrl-C (SIGINT) sets the host's stop flag, so that a long
// calculation ends at its next poll. A second Ctrl-C, with the flag still
// set, ends the process as usual: a job that never polls can still be left.
#include <csignal>

namespace hostlink {

class StopOnInterrupt {
public:
    StopOnInterrupt();
    ~StopOnInterrupt();
    StopOnInterrupt(const StopOnInterrupt&) = delete;
    StopOnInterrupt& operator=(const StopOnInterrupt&) = delete;

private:
    struct sigaction m_previous {};
};

}  // namespace hostlink
