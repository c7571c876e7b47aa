#include "host/JobOutput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string>
#include <system_error>
#include <thread>

#include "platform/afx/CodePage.h"
#include "platform/hostlink/HostLink.h"
#include "platform/win32/AtomicFile.h"
#include "platform/win32/FileLock.h"
#include "platform/win32/SystemServices.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// The extensions of the files the system stores its data in: projects in
// either form (".vnr", ".Json"), their caches and backups, and result files
// with their journals.
constexpr const char* kStoredExtensions[] = {".vnr",   ".json",   ".cache",  ".bak",
                                             ".p0",    ".vn",     ".vn-wal", ".vn-shm",
                                             ".vn-journal"};

std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char character) { return static_cast<char>(std::tolower(character)); });
    return text;
}

bool IsStoredData(const fs::path& path) {
    const std::string name = Lowered(path.filename().string());
    for (const char* extension : kStoredExtensions) {
        const std::string ending(extension);
        if (name.size() > ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0)
            return true;
    }
    return false;
}

// Whether the two paths name one file: the same file when both exist (a
// link or another spelling of the path included), else the same path once
// made absolute.
bool SameFile(const fs::path& first, const fs::path& second) {
    std::error_code error;
    if (fs::exists(first, error) && fs::exists(second, error)) {
        const bool same = fs::equivalent(first, second, error);
        if (!error) return same;
    }
    const fs::path a = fs::weakly_canonical(first, error);
    if (error) return first == second;
    const fs::path b = fs::weakly_canonical(second, error);
    return !error && a == b;
}

}  // namespace

void JobOutput::Reads(const CString& file) { m_inputs.push_back(file); }

namespace {

// Whether output names no stored file nor a lock file; reported otherwise.
bool IsFreeForOutput(const CString& output) {
    const fs::path target = codepage::ToFsPath(output);
    // A lock file replaced while its job holds it would let a second job in
    // beside the first; one made by an output would be taken for a lock.
    if (win32::FileLock::IsLockPath(target)) {
        vn_print_info(hostlink::kMessageError, "输出文件\"%s\"是任务的锁文件的名字, 不会写入; 请换一个文件名",
                      output.GetString());
        return false;
    }
    std::error_code error;
    if (fs::exists(fs::symlink_status(target, error)) && IsStoredData(target)) {
        vn_print_info(hostlink::kMessageError, "输出文件\"%s\"是已有的项目或结果文件, 不会覆盖", output.GetString());
        return false;
    }
    return true;
}

}  // namespace

bool JobOutput::Allows(const CString& output) const {
    const fs::path target = codepage::ToFsPath(output);
    for (const CString& input : m_inputs) {
        if (!SameFile(target, codepage::ToFsPath(input))) continue;
        vn_print_info(hostlink::kMessageError, "输出文件\"%s\"是本任务读取的文件\"%s\", 不会覆盖", output.GetString(),
                      input.GetString());
        return false;
    }
    return IsFreeForOutput(output);
}

namespace {

// The regular file a write replaces, held open while the new one is renamed
// over it: the rename then takes away only its name, and the freeing of its
// blocks (tens of milliseconds for a long report) waits for the close, which
// runs on a thread of its own. Nothing but a regular file is opened, and a
// link is never followed.
class ReplacedOutput {
public:
    explicit ReplacedOutput(const fs::path& path) {
        std::error_code error;
        if (!fs::is_regular_file(fs::symlink_status(path, error))) return;
        descriptor_ = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        struct stat status {};
        if (descriptor_ >= 0 && (::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode))) {
            ::close(descriptor_);
            descriptor_ = -1;
        }
    }
    ~ReplacedOutput() {
        if (descriptor_ < 0) return;
        // Should the process end first, its end closes the file; where no
        // thread can be started, the file closes here.
        try {
            std::thread([descriptor = descriptor_] { ::close(descriptor); }).detach();
        } catch (const std::system_error&) {
            ::close(descriptor_);
        }
    }
    ReplacedOutput(const ReplacedOutput&) = delete;
    ReplacedOutput& operator=(const ReplacedOutput&) = delete;

private:
    int descriptor_ = -1;
};

}  // namespace

bool WriteOutputThrough(const CString& output, const std::function<bool(const fs::path&)>& write) {
    bool filled = false;
    const auto fill = [&](const fs::path& temporary) { return filled = write(temporary); };
    if (!IsFreeForOutput(output)) return false;
    const fs::path target = codepage::ToFsPath(output);
    const ReplacedOutput replaced(target);
    if (win32::WriteFileThrough(target, fill)) return true;
    // A writer that failed has said why.
    if (!filled) return false;
    vn_print_info(hostlink::kMessageError, "无法写入\"%s\": %s", output.GetString(),
                  win32::SystemErrorText(errno).GetString());
    return false;
}

}  // namespace host
