#pragma once
// Where the shape dumps of bar and tendon objects go: each call writes into
// a folder of its own (made private under the temporary folder, or the one
// the caller names), every file whole, and shows it through the host's
// shell-open hook.
#include <string>
#include <utility>
#include <vector>

#include "platform/afx/CString.h"

class ShapeDumpFiles {
public:
    // An empty folder means a new private one under the temporary folder.
    explicit ShapeDumpFiles(const CString& folder);

    // False when the folder could not be made or the file not written.
    bool Write(const char* fileName, const std::string& text);
    const CString& Folder() const { return m_folder; }
    bool IsReady() const { return !m_folder.IsEmpty(); }

private:
    CString m_folder;
};

// The option words of a dump call, in any case.
CString ShapeDumpOptions(const CString& options);
// printf into a std::string.
std::string ShapeDumpFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

class CVND_CompElement;
class CVNM_SynModel;
class RefComList;

// The elements of the applied components by finite-element id, and the
// start point: the first element's left node, else the origin.
struct ShapeDumpElements {
    std::vector<std::pair<unsigned, CVND_CompElement*>> elements;
    double x0 = 0, y0 = 0, z0 = 0;
};
ShapeDumpElements ShapeDumpCollect(CVNM_SynModel* model, const RefComList& list);
