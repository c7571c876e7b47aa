#pragma once
// The lock a job takes on the file it writes, held for the whole job: a
// second job on the same project waits a while for the first and then
// refuses, naming it, so that neither loses what the other wrote.
#include <memory>

#include "platform/afx/CString.h"
#include "platform/win32/FileLock.h"

namespace host {

// How long a job waits for another job's lock on its file.
inline constexpr int kJobLockWaitSeconds = 10;

// The lock on file for the job. False, reported with the holder, when
// another job holds it longer than the wait. A place where no lock file
// can be made beside file (a folder that is not there or not writable, a
// path through a file) gives true without a lock: the job cannot write
// there either, and its own write reports why in its own words.
bool LockJobFile(const char* job, const CString& file, std::unique_ptr<win32::FileLock>& lock);

}  // namespace host
