#include "modelkeeper/query/display/CTableMultRowOrgInfo.h"

#include <algorithm>

#include "platform/afx/CArchive.h"

void CTableMultRowOrgInfo::AddTableMultRowInfo(const int& first, const int& second, const int& third,
                                               const CString& title, bool threeIndices) {
    const int key = threeIndices ? first * 10000 + second * 100 + third : first * 10000 + second;
    if (std::find(m_vecRowKeys.begin(), m_vecRowKeys.end(), key) == m_vecRowKeys.end()) m_vecRowKeys.push_back(key);
    if (std::find(m_vecTitles.begin(), m_vecTitles.end(), title) == m_vecTitles.end()) m_vecTitles.push_back(title);
}

void CTableMultRowOrgInfo::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << 1;
    } else {
        int version = 0;
        ar >> version;
    }
}
