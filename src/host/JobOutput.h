#pragma once
// The files a job writes on request (reports, drawings, exports): never one
// the job reads, nor a project, its cache or backup, nor a result file, and
// another existing file only through a temporary file renamed over it, so
// that a mistyped output name cannot destroy the engineer's data.
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/afx/CString.h"

namespace host {

class JobOutput {
public:
    // A file the job reads (GBK path text).
    void Reads(const CString& file);

    // True when output may be written; false, reported naming the file it
    // would replace, when it is one the job reads or a stored project (in
    // either form), cache, backup or result file, or when it names a lock
    // file.
    bool Allows(const CString& output) const;

private:
    std::vector<CString> m_inputs;
};

// Fills a temporary file beside output (write is given its path) and
// renames it over output when write answers true; false, reported, when
// the file cannot be written, and, whatever the caller checked, when output
// is a stored project or result file or a lock file.
bool WriteOutputThrough(const CString& output, const std::function<bool(const std::filesystem::path&)>& write);

}  // namespace host
