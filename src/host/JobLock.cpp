#include "host/JobLock.h"

#include <chrono>
#include <string>

#include "platform/afx/CodePage.h"
#include "platform/hostlink/HostLink.h"
#include "platform/win32/SystemServices.h"

namespace host {

namespace {

using Refusal = win32::FileLock::Refusal;

void ReportRefusal(const CString& file, const CString& lockFile, const win32::FileLock::Outcome& outcome) {
    const CString reason = win32::SystemErrorText(outcome.error);
    switch (outcome.refusal) {
    case Refusal::kHeld:
        vn_print_info(hostlink::kMessageError, "文件\"%s\"正由任务 %s 使用 (锁文件\"%s\"), 等待 %d 秒后仍未释放, 本任务未执行",
                      file.GetString(), outcome.holder.c_str(), lockFile.GetString(), kJobLockWaitSeconds);
        return;
    case Refusal::kNotRegular:
        vn_print_info(hostlink::kMessageError,
                      "锁文件\"%s\"不是普通文件 (文件夹、链接或其他), 不能用来锁定\"%s\", 本任务未执行; 请删除它后重试",
                      lockFile.GetString(), file.GetString());
        return;
    case Refusal::kUnreadable:
        vn_print_info(hostlink::kMessageError,
                      "锁文件\"%s\"无法打开 (权限不足: %s), 等待 %d 秒后仍未释放, 本任务未执行; 它可能属于另一用户的任务, "
                      "请确认该任务已结束后删除它",
                      lockFile.GetString(), reason.GetString(), kJobLockWaitSeconds);
        return;
    case Refusal::kCannotCreate:
    case Refusal::kNoFolder:
    case Refusal::kNone:
        vn_print_info(hostlink::kMessageError, "无法建立锁文件\"%s\" (%s), 本任务未执行; 请检查文件夹的写入权限",
                      lockFile.GetString(), reason.GetString());
        return;
    }
}

}  // namespace

bool LockJobFile(const char* job, const CString& file, std::unique_ptr<win32::FileLock>& lock) {
    const std::filesystem::path target = codepage::ToFsPath(file);
    win32::FileLock::Outcome outcome;
    lock = win32::FileLock::Acquire(target, job, std::chrono::milliseconds(0), outcome);
    if (lock) return true;
    if (outcome.refusal == Refusal::kNoFolder) return true;
    // A folder where this user may make no file: a file that is not there
    // yet cannot be made by this job either, and nothing there is lost.
    std::error_code error;
    if (outcome.refusal == Refusal::kCannotCreate && !std::filesystem::exists(std::filesystem::symlink_status(target, error)))
        return true;
    if (outcome.refusal == Refusal::kHeld || outcome.refusal == Refusal::kUnreadable) {
        // Said before the wait, so that a user sees why nothing happens.
        if (outcome.refusal == Refusal::kHeld) {
            vn_print_info(hostlink::kMessageInformation, "文件\"%s\"正由任务 %s 使用, 等待其结束 (至多 %d 秒)",
                          file.GetString(), outcome.holder.c_str(), kJobLockWaitSeconds);
        }
        lock = win32::FileLock::Acquire(target, job, std::chrono::seconds(kJobLockWaitSeconds), outcome);
        if (lock) return true;
    }
    ReportRefusal(file, codepage::FromFsPath(win32::FileLock::LockPath(target)), outcome);
    return false;
}

}  // namespace host
