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

// The lock on file for the job. A job never runs unlocked: false, reported
// naming the lock file and why, when another job holds it longer than the
// wait, when the lock's place holds a folder, a link or anything but a
// regular file, or when the lock file cannot be opened or made. Only where
// the file's folder is not there, or no lock file can be made beside a file
// that is not there either, is true given without a lock: nothing exists
// there to protect, and the job's own write reports why it cannot.
bool LockJobFile(const char* job, const CString& file, std::unique_ptr<win32::FileLock>& lock);

}  // namespace host
