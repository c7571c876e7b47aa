#include "host/JobLock.h"

#include <chrono>
#include <string>

#include "platform/afx/CodePage.h"
#include "platform/hostlink/HostLink.h"

namespace host {

bool LockJobFile(const char* job, const CString& file, std::unique_ptr<win32::FileLock>& lock) {
    std::string holder;
    lock = win32::FileLock::Acquire(codepage::ToFsPath(file), job, std::chrono::seconds(kJobLockWaitSeconds), holder);
    if (lock) return true;
    if (holder.empty()) return true;
    vn_print_info(hostlink::kMessageError, "文件\"%s\"正由任务 %s 使用, 等待 %d 秒后仍未释放, 本任务未执行",
                  file.GetString(), holder.c_str(), kJobLockWaitSeconds);
    return false;
}

}  // namespace host
