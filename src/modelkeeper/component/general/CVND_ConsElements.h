#pragma once
// One cached construction segment of a component: its name, its id and the
// ids of its elements in order. The installation refills the cache; the
// pointer form handed to callers is ConsElements.
#include <vector>

#include "platform/afx/CString.h"

class CArchive;

class CVND_ConsElements {
public:
    void Serialize(CArchive& ar);
    // Names, ids and id lists equal.
    bool IsDataSame(const CVND_ConsElements& other) const;

    CString m_strName;
    int m_nID = 0;
    std::vector<unsigned> m_vecElementID;
};
