#pragma once
// Files are never left half-written: the new content goes to a temporary
// file beside the target, is flushed to disk, and is renamed over the target
// in one step. A failure leaves the old file as it was.
#include <filesystem>
#include <string_view>

namespace win32 {

// Writes bytes as the whole new content of target. The permission bits of an
// existing target carry over to the new file.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// Copies source over target (created or replaced) through a temporary file.
bool CopyFileAtomically(const std::filesystem::path& source, const std::filesystem::path& target);

}  // namespace win32
