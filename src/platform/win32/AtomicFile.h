#pragma once
// Files are never left half-written: the new content goes to a temporary
// file beside the target, is flushed to disk, and is renamed over the target
// in one step. A failure leaves the old file as it was, gives false and
// leaves in errno the error of the step that failed.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace win32 {

// Writes bytes as the whole new content of target. The permission bits of an
// existing target carry over to the new file.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// For writers that only write to a named file: write makes the new content
// in the temporary file beside target whose path it is given, and answers
// whether it wrote all of it; the file is then flushed to disk and put in
// place as WriteFileAtomically puts its own. False when write answers false
// (errno as write left it) or a later step fails.
bool WriteFileThrough(const std::filesystem::path& target,
                      const std::function<bool(const std::filesystem::path& temporary)>& write);

// Copies source over target (created or replaced) through a temporary file.
bool CopyFileAtomically(const std::filesystem::path& source, const std::filesystem::path& target);

// Reads the whole content of source, its counterpart for readers that need
// the reason of a failure: false with errno set (EISDIR for a folder).
bool ReadWholeFile(const std::filesystem::path& source, std::string& bytes);

// ReadWholeFile for the readers of settings and data files, whose callers
// carry on with defaults when the file is missing: a file that is there but
// cannot be read (a folder of that name, no permission) is reported as an
// error naming it and the reason, once for each path in the process.
bool ReadWholeFileReported(const std::filesystem::path& source, std::string& bytes);

}  // namespace win32
