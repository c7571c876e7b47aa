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

// False, reported, when the user has asked the job to stop before it began
// to write what (as the messages name it: 输出文件"FILE"): it stays as it
// was.
bool OutputMayBegin(const CString& what);

// Notes what (worded as for OutputMayBegin) as written whole by the job: a
// stop asked for after that comes too late to undo it, and the job's end
// says so.
void NoteOutputWritten(const CString& what);

// Fills a temporary file beside output (write is given its path) and
// renames it over output when write answers true, noting it as written
// (NoteOutputWritten); false, reported, when the file cannot be written or
// the job was asked to stop before, and, whatever the caller checked, when
// output is a stored project or result file or a lock file.
bool WriteOutputThrough(const CString& output, const std::function<bool(const std::filesystem::path&)>& write);

}  // namespace host
