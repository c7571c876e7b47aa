#pragma once
// Where a job's messages go. A quiet run (the default) keeps the details and
// traces in the job's log, shows errors and information at once and the
// warnings gathered with their counts at the job's end; a verbose run
// (--verbose, -v) shows everything as it comes, a message repeated at once
// with its count. Both write the log.
#include <memory>

#include "platform/afx/CString.h"

namespace hostlink {
class QuietRunSink;
class RepeatFoldingSink;
}  // namespace hostlink

namespace host {

// Set once by the host before any job runs.
void SetVerboseOutput(bool verbose);

// The messages of one job, for its lifetime.
class JobMessages {
public:
    explicit JobMessages(const char* jobName);
    ~JobMessages();
    JobMessages(const JobMessages&) = delete;
    JobMessages& operator=(const JobMessages&) = delete;

    // The warnings gathered or repeated so far, told now.
    void Finish();

private:
    std::shared_ptr<hostlink::QuietRunSink> m_quiet;
    std::shared_ptr<hostlink::RepeatFoldingSink> m_folding;
    std::shared_ptr<void> m_scope;
};

// The running job's log goes beside the result file (GBK path text): the
// file's name with ".log" for its extension, appended to, after the runs
// there before are cut to the last nine (the log holds the last ten runs).
// Nothing outside a job. False, warned, when the log cannot be opened
// there.
bool LogBesideResults(const CString& resultFile);

}  // namespace host
