#pragma once
// The row keys and row titles of a table pane with several rows per item.
// The two lists grow on their own: a key and the title at its place need
// not belong together.
#include <vector>

#include "platform/afx/CString.h"

class CArchive;

class CTableMultRowOrgInfo {
public:
    // The key first * 10000 + second * 100 + third, or without the third
    // index first * 10000 + second; key and title are each added once.
    void AddTableMultRowInfo(const int& first, const int& second, const int& third, const CString& title,
                             bool threeIndices);
    bool IsEmpty() const { return m_vecTitles.empty() || m_vecRowKeys.empty(); }
    // The version 1 only; loading reads it and keeps the lists.
    void Serialize(CArchive& ar);

    std::vector<CString> m_vecTitles;
    std::vector<int> m_vecRowKeys;
};
