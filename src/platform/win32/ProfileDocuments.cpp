#include "platform/win32/ProfileDocuments.h"

#include <sys/stat.h>

#include <ctime>

#include "platform/afx/CodePage.h"

namespace win32 {
namespace {

constexpr long long kNanosecondsPerSecond = 1'000'000'000;

long long Nanoseconds(const timespec& time) {
    return static_cast<long long>(time.tv_sec) * kNanosecondsPerSecond + time.tv_nsec;
}

long long NowNanoseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return Nanoseconds(now);
}

}  // namespace

bool ProfileDocuments::IdentityOf(const std::filesystem::path& path, Identity& identity) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    identity.device = static_cast<unsigned long long>(status.st_dev);
    identity.inode = static_cast<unsigned long long>(status.st_ino);
    identity.size = static_cast<long long>(status.st_size);
    identity.modified = Nanoseconds(status.st_mtim);
    identity.changed = Nanoseconds(status.st_ctim);
    return true;
}

std::shared_ptr<const IniDocument> ProfileDocuments::Read(const char* fileName) {
    const std::string name(fileName);
    auto found = m_known.find(name);
    const std::filesystem::path path = found != m_known.end() ? found->second.path : codepage::ToFsPath(fileName);
    // The clock is read before the file's state, so that a write after
    // that state was taken lies within the window of it.
    const long long loading = NowNanoseconds();
    Identity identity;
    const bool regular = IdentityOf(path, identity);
    if (regular && found != m_known.end() && found->second.identity == identity) return found->second.document;
    if (found != m_known.end()) m_known.erase(found);

    auto document = std::make_shared<IniDocument>();
    const bool loaded = document->Load(path);
    const long long window = std::chrono::nanoseconds(kRacyWindow).count();
    if (loaded && regular && identity.changed < loading - window && identity.modified < loading - window) {
        if (m_known.size() >= kMostFiles) m_known.clear();
        m_known.emplace(name, Known{path, identity, document});
    }
    return document;
}

void ProfileDocuments::Forget(const char* fileName) { m_known.erase(std::string(fileName)); }

}  // namespace win32
