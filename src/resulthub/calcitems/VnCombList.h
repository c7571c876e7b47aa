#pragma once
// An ordered list of combination names: one result kind's entry in the
// combination summary of a stage item.
#include <vector>

#include "platform/afx/CString.h"

class CVnBlockFile;

namespace VnData {

class VnCombList {
public:
    // Appends the name unless the list holds it already.
    void AddUnique(const CString& name);
    bool Contains(const CString& name) const;

    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    friend bool operator==(const VnCombList&, const VnCombList&) = default;

    std::vector<CString> m_vecName;
};

}  // namespace VnData
