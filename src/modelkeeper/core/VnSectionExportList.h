#pragma once
// The list of section files to export that a model folder's
// "exportsect.txt" holds: one line per file, fields separated by ";":
// component name; comma-separated names; node numbers; an integer; the
// output file name, which must stay inside the model folder.
#include <vector>

#include "platform/afx/CString.h"

struct VnSectionExportEntry {
    CString m_strComponent;
    CString m_strNames;
    CString m_strNodes;
    int m_nValue = 0;
    CString m_strOutputPath;  // model folder, a backslash and the file name
};

// The entries of the list file; lines with fewer than five fields are
// skipped, and so (with a warning) are output names that are absolute or
// climb out of the model folder. False when the file cannot be read.
bool ReadSectionExportList(const CString& listPath, const CString& modelFolder,
                           std::vector<VnSectionExportEntry>& entries);

// Whether an output file name stays inside the folder it is put in.
bool IsNameInsideFolder(const CString& name);
