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

// A Ctrl-C at a known moment of a job, for the tests of what a job does
// when one comes there: where the environment's VARNEL_INTERRUPT_AT names
// the point, the process sends itself SIGINT at it, which its handler takes
// as it takes a user's before this returns. Nothing otherwise.
void InterruptAtPoint(const char* point);

}  // namespace hostlink
