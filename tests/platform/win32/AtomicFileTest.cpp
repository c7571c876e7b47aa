#include "platform/win32/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

void Write(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string Read(const fs::path& path) {
    std::string bytes;
    EXPECT_TRUE(win32::ReadWholeFile(path, bytes)) << path;
    return bytes;
}

// Lowers the process's limit of open descriptors so that no further file can
// be opened, even by root, and puts it back.
class NoFreeDescriptor {
public:
    NoFreeDescriptor() {
        ::getrlimit(RLIMIT_NOFILE, &m_saved);
        rlimit lowered = m_saved;
        lowered.rlim_cur = 3;  // stdin, stdout and stderr hold those
        ::setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~NoFreeDescriptor() { ::setrlimit(RLIMIT_NOFILE, &m_saved); }
    NoFreeDescriptor(const NoFreeDescriptor&) = delete;
    NoFreeDescriptor& operator=(const NoFreeDescriptor&) = delete;

private:
    rlimit m_saved {};
};

size_t EntriesIn(const fs::path& folder) {
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++count;
    return count;
}

// A failed write leaves errno at the failing step's error, never at the error
// of removing a temporary file that was never made, and changes no file.
TEST(AtomicFile, FailedWriteKeepsTheFailingStepsError) {
    TempFolder folder;
    Write(folder / "file", "old");
    fs::create_directory(folder / "folder");
    struct Case {
        const char* target;
        int error;
        bool noDescriptor;
    };
    const Case cases[] = {
        {"file/new", ENOTDIR, false},  // the temporary file cannot be made
        {"folder", EISDIR, false},     // the rename over the target fails
        {"new", EMFILE, true},         // the open fails; no temporary file exists
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.target);
        const size_t entries = EntriesIn(folder.path());
        errno = 0;
        bool written = true;
        {
            std::optional<NoFreeDescriptor> limit;
            if (test.noDescriptor) limit.emplace();
            written = win32::WriteFileAtomically(folder / test.target, "new");
        }
        const int error = errno;
        EXPECT_FALSE(written);
        EXPECT_EQ(error, test.error) << std::generic_category().message(error);
        EXPECT_EQ(EntriesIn(folder.path()), entries);
        EXPECT_EQ(Read(folder / "file"), "old");
    }
}

TEST(AtomicFile, ReadWholeFileTellsWhyItCannot) {
    TempFolder folder;
    const std::string bytes = std::string(100000, 'x') + "end";
    Write(folder / "file", bytes);
    EXPECT_EQ(Read(folder / "file"), bytes);
    struct Case {
        const char* source;
        int error;
    };
    const Case cases[] = {{"absent", ENOENT}, {".", EISDIR}, {"file/inside", ENOTDIR}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.source);
        std::string read = "stale";
        errno = 0;
        EXPECT_FALSE(win32::ReadWholeFile(folder / test.source, read));
        EXPECT_EQ(errno, test.error);
        EXPECT_TRUE(read.empty());
    }
}

}  // namespace

// A writer that only writes to a named file writes beside the target; what
// it leaves half-written never replaces the target.
TEST(AtomicFile, AWriterThroughANamedFileReplacesTheTargetOnlyWhenItSucceeds) {
    TempFolder folder;
    const fs::path target = folder / "drawing.dxf";
    Write(target, "old");
    fs::path used;
    const bool failed = win32::WriteFileThrough(target, [&](const fs::path& temporary) {
        used = temporary;
        Write(temporary, "half");
        errno = ENOSPC;
        return false;
    });
    EXPECT_FALSE(failed);
    EXPECT_EQ(errno, ENOSPC);
    EXPECT_EQ(used.parent_path(), folder.path());
    EXPECT_EQ(Read(target), "old");
    EXPECT_EQ(EntriesIn(folder.path()), 1u);

    EXPECT_TRUE(win32::WriteFileThrough(target, [](const fs::path& temporary) {
        Write(temporary, "new");
        return true;
    }));
    EXPECT_EQ(Read(target), "new");
    EXPECT_EQ(EntriesIn(folder.path()), 1u);
}

// Links planted at the names a temporary file beside the target took (the
// process id and a counter made them) were followed: the write truncated
// and filled the file they point to. A temporary name is now one nobody
// can guess and a temporary file is made new (O_EXCL, O_NOFOLLOW): the
// writes succeed with the outside file as it was, and a link at the target
// itself is replaced, never written through.
TEST(AtomicFile, NoWriteFollowsALinkPlantedBesideTheTarget) {
    TempFolder folder;
    const fs::path outside = folder / "outside.txt";
    Write(outside, "kept");
    const fs::path target = folder / "report.txt";
    const std::string stem = target.string() + ".tmp-" + std::to_string(::getpid()) + "-";
    for (int counter = 0; counter < 4096; ++counter) fs::create_symlink(outside, stem + std::to_string(counter));
    const struct {
        const char* name;
        std::function<bool()> write;
    } writes[] = {
        {"whole", [&] { return win32::WriteFileAtomically(target, "new"); }},
        {"through a named file",
         [&] {
             return win32::WriteFileThrough(target, [](const fs::path& temporary) {
                 std::ofstream(temporary) << "new";
                 return true;
             });
         }},
        {"copied", [&] { return win32::CopyFileAtomically(folder / "source.txt", target); }},
    };
    Write(folder / "source.txt", "new");
    for (const auto& row : writes) {
        SCOPED_TRACE(row.name);
        fs::remove(target);
        EXPECT_TRUE(row.write());
        EXPECT_EQ(Read(target), "new");
        EXPECT_EQ(Read(outside), "kept");
    }

    const fs::path link = folder / "linked.txt";
    fs::create_symlink(outside, link);
    ASSERT_TRUE(win32::WriteFileAtomically(link, "new"));
    EXPECT_FALSE(fs::is_symlink(link));
    EXPECT_EQ(Read(link), "new");
    EXPECT_EQ(Read(outside), "kept");
}
