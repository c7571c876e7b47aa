#pragma once
// The documents the profile reads last loaded, so that reading an
// unchanged file again asks only for its state: a recalculation reads its
// switches every time, and opening, reading and decoding even a small file
// costs several times more than that one question.
//
// A file is unchanged while its device, inode, size, modification time and
// change time are those it had when it was loaded. A file whose change
// time lies within kRacyWindow of its loading is never kept: a file
// system's clock may be too coarse for a write just after it to change its
// times. The caller serialises every call (the profile's own lock).
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/win32/IniDocument.h"

namespace win32 {

class ProfileDocuments {
public:
    // Files on some file systems keep their times to two seconds.
    static constexpr std::chrono::seconds kRacyWindow{2};
    // Beyond this many files, all are forgotten and read afresh.
    static constexpr std::size_t kMostFiles = 16;

    // The document of the file named by the text (GBK, as callers name
    // it), loaded again when it changed. A missing or unreadable file gives
    // an empty document, as loading it does.
    std::shared_ptr<const IniDocument> Read(const char* fileName);
    // Forgets the file, after this process wrote it.
    void Forget(const char* fileName);

private:
    struct Identity {
        unsigned long long device = 0;
        unsigned long long inode = 0;
        long long size = 0;
        long long modified = 0;  // nanoseconds since the epoch
        long long changed = 0;
        bool operator==(const Identity&) const = default;
    };
    struct Known {
        std::filesystem::path path;
        Identity identity;
        std::shared_ptr<const IniDocument> document;
    };

    // The identity of a regular file, or false.
    static bool IdentityOf(const std::filesystem::path& path, Identity& identity);

    std::unordered_map<std::string, Known> m_known;
};

}  // namespace win32
