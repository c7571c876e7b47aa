#include "platform/win32/FileLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "support/ForkSafeWork.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using win32::FileLock;

namespace {

constexpr std::chrono::milliseconds kNoWait{0};

std::string HolderWords(const std::string& job, pid_t process) {
    return job + " (进程 " + std::to_string(process) + ")";
}

}  // namespace

TEST(FileLock, ASecondTakerIsRefusedWithTheHolderNamedUntilTheHolderLetsGo) {
    TempFolder folder;
    const fs::path project = folder / "p.vnr";
    std::string holder;
    auto first = FileLock::Acquire(project, "add-model", kNoWait, holder);
    ASSERT_TRUE(first);
    EXPECT_TRUE(fs::exists(folder / "p.vnr.lock"));

    EXPECT_FALSE(FileLock::Acquire(project, "solve", kNoWait, holder));
    EXPECT_EQ(holder, HolderWords("add-model", ::getpid()));
    // Another spelling of the same path meets the same lock.
    EXPECT_FALSE(FileLock::Acquire(folder / "." / "p.vnr", "solve", kNoWait, holder));

    first.reset();
    EXPECT_FALSE(fs::exists(folder / "p.vnr.lock"));
    EXPECT_TRUE(FileLock::Acquire(project, "solve", kNoWait, holder));
}

TEST(FileLock, AWaitingTakerGetsTheLockOnceTheHolderLetsGo) {
    TempFolder folder;
    const fs::path project = folder / "p.vnr";
    std::string holder;
    auto first = FileLock::Acquire(project, "recalc", kNoWait, holder);
    ASSERT_TRUE(first);
    std::thread release([&first] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        first.reset();
    });
    const auto second = FileLock::Acquire(project, "solve", std::chrono::seconds(30), holder);
    release.join();
    EXPECT_TRUE(second);
}

// A job killed while it holds the lock never runs its destructor: the
// kernel lets go of the lock, and the file it leaves keeps nobody out.
TEST(FileLock, AHolderThatDiesLeavesTheLockFree) {
    const ForkSafeWork forkSafe;  // the holder is forked
    TempFolder folder;
    const fs::path project = folder / "p.vnr";
    const pid_t child = ForkWhenQuiet();
    if (child == 0) {
        std::string holder;
        auto lock = FileLock::Acquire(project, "solve", kNoWait, holder);
        ::_exit(lock ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(fs::exists(folder / "p.vnr.lock"));
    std::string holder;
    EXPECT_TRUE(FileLock::Acquire(project, "postprocess", kNoWait, holder));
}

TEST(FileLock, AFolderThatIsNotThereGivesNoLockAndNoHolder) {
    TempFolder folder;
    std::string holder = "stale";
    errno = 0;
    EXPECT_FALSE(FileLock::Acquire(folder / "missing" / "p.vnr", "new", kNoWait, holder));
    EXPECT_EQ(errno, ENOENT);
    EXPECT_TRUE(holder.empty());
}
