#pragma once
// A named group of components of a model's general settings.
#include <vector>

#include "platform/afx/CString.h"

class CArchive;

class CVND_ComponentGroup {
public:
    // Stored with version 1; a later version raises the archive's error.
    void Serialize(CArchive& ar);
    bool IsDataSame(const CVND_ComponentGroup& other) const;

    CString m_strName;
    std::vector<CString> m_vecComponent;
};
